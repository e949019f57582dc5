#include "screenshot.h"

#include <QHash>

#include <algorithm>

Screenshot::Screenshot(const QImage &image)
    : m_image(image.convertToFormat(QImage::Format_RGB32))
{
}

QColor Screenshot::colorAt(QPoint point) const
{
    if (!m_image.rect().contains(point))
        return {};
    return QColor::fromRgb(m_image.pixel(point));
}

std::optional<QPoint> Screenshot::find(const QImage &picture, const QRect &topLeftArea) const
{
    const QImage needle = picture.convertToFormat(QImage::Format_RGB32);
    const QRect placements = topLeftArea.intersected(
        QRect(QPoint(0, 0), m_image.size() - needle.size() + QSize(1, 1)));
    for (int y = placements.top(); y <= placements.bottom(); ++y) {
        for (int x = placements.left(); x <= placements.right(); ++x) {
            bool same = true;
            for (int row = 0; same && row < needle.height(); ++row) {
                const auto *want = reinterpret_cast<const QRgb *>(needle.constScanLine(row));
                const auto *have = reinterpret_cast<const QRgb *>(m_image.constScanLine(y + row)) + x;
                for (int column = 0; column < needle.width(); ++column) {
                    if ((want[column] ^ have[column]) & 0xFFFFFF) {
                        same = false;
                        break;
                    }
                }
            }
            if (same)
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

std::optional<QPoint> Screenshot::firstDifference(const QImage &other, const QRect &except) const
{
    const QImage reference = other.convertToFormat(QImage::Format_RGB32);
    if (reference.size() != m_image.size())
        return QPoint(0, 0);
    for (int y = 0; y < m_image.height(); ++y) {
        const auto *want = reinterpret_cast<const QRgb *>(reference.constScanLine(y));
        const auto *have = reinterpret_cast<const QRgb *>(m_image.constScanLine(y));
        const bool crossesExcept = y >= except.top() && y <= except.bottom();
        for (int x = 0; x < m_image.width(); ++x) {
            if (crossesExcept && x == except.left())
                x = except.right() + 1;
            if (x < m_image.width() && (want[x] ^ have[x]) & 0xFFFFFF)
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

int Screenshot::darkest(const QRect &area) const
{
    return extremeGray(area, true);
}

int Screenshot::lightest(const QRect &area) const
{
    return extremeGray(area, false);
}

int Screenshot::extremeGray(const QRect &area, bool darkest) const
{
    const QRect inside = area.intersected(m_image.rect());
    int extreme = darkest ? 255 : 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int gray = qGray(m_image.pixel(x, y));
            extreme = darkest ? std::min(extreme, gray) : std::max(extreme, gray);
        }
    }
    return extreme;
}

QRect Screenshot::inkBounds(const QRect &area, const QColor &background) const
{
    const QRect inside = area.intersected(m_image.rect());
    const QRgb paper = background.rgb() & 0xFFFFFF;
    QRect bounds;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if ((m_image.pixel(x, y) & 0xFFFFFF) != paper)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QColor Screenshot::mostCommon(const QRect &area) const
{
    const QRect inside = area.intersected(m_image.rect());
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[m_image.pixel(x, y)];
    }
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    return most == counts.cend() ? QColor() : QColor::fromRgb(most.key());
}

QString Screenshot::describe(const QColor &color)
{
    if (!color.isValid())
        return QStringLiteral("(off screen)");
    return QStringLiteral("(%1,%2,%3)").arg(color.red()).arg(color.green()).arg(color.blue());
}
