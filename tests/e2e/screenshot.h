#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// One picture of the whole screen and the questions the tests ask of it.
class Screenshot
{
public:
    Screenshot() = default;
    explicit Screenshot(const QImage &image);

    bool isNull() const { return m_image.isNull(); }
    QSize size() const { return m_image.size(); }
    QImage image() const { return m_image; }

    // An invalid colour outside the screen.
    QColor colorAt(QPoint point) const;
    // Where `picture` appears pixel for pixel with its top-left corner inside
    // `topLeftArea`; nothing when it appears nowhere there.
    std::optional<QPoint> find(const QImage &picture, const QRect &topLeftArea) const;
    // The first pixel outside `except` that differs from `other`, a picture
    // of the same size.
    std::optional<QPoint> firstDifference(const QImage &other, const QRect &except) const;
    // The part of the screen inside `area`, for comparing regions between shots.
    QImage copy(const QRect &area) const { return m_image.copy(area); }

    // The lightness (0 to 255) of the darkest and of the lightest pixel in `area`.
    int darkest(const QRect &area) const;
    int lightest(const QRect &area) const;
    // The smallest rectangle holding every pixel of `area` that differs from `background`.
    QRect inkBounds(const QRect &area, const QColor &background) const;
    // The colour most pixels of `area` have.
    QColor mostCommon(const QRect &area) const;

    static QString describe(const QColor &color);

private:
    int extremeGray(const QRect &area, bool darkest) const;

    QImage m_image;
};
