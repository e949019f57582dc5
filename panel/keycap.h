#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// The command strip's key-cap pictures: a key cap with its legend and the
// command's name beside it, white on black. The English pictures are drawn
// ahead (resources/artwork) and compiled in; a translated name is drawn here
// at run time with the same code, its picture as wide as the name needs.
class KeyCap
{
    Q_DECLARE_TR_FUNCTIONS(KeyCap)

public:
    enum class Key { Previous, Next, ShowHide, Exit };
    static constexpr Key Keys[] = {Key::Previous, Key::Next, Key::ShowHide, Key::Exit};

    struct Picture
    {
        QImage image;
        // Its width on the 1x grid, which the image's width is rounded from.
        int designedWidth = 0;
    };

    static QString englishLabel(Key key);
    // The label in the user's language.
    static QString label(Key key);
    // "next.png": the English drawing's name, before its scale.
    static QString fileName(Key key);
    // The English picture's size at 1x.
    static QSize designedSize(Key key);

    // The picture at a scale factor with this label. The English label keeps
    // the English picture's size; any other gets the width it needs.
    static Picture draw(Key key, qreal scale, const QString &label);
    // Where the label's ink lands in draw()'s picture, for checking it fits.
    static QRect labelInk(Key key, qreal scale, const QString &label);

    // The face the pictures are drawn in, and whether it is the one installed.
    static QFont font(int pixelSize, bool bold);
    static bool fontIsInstalled(const QFont &font);
    static QString fontFamily();
    // The pixels `text` really covers when drawn at the origin (x, baseline).
    static QRect inkBounds(const QFont &font, const QString &text);
};
