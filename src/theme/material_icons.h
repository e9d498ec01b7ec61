#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QStringView>

class QPainter;
class QRectF;

namespace hobwright {

// Material Icons drawn from their outlines, taken by code point straight from the embedded font
// file. Asking the system's font configuration for the icon font costs several milliseconds, far
// too much for the header drawn in the first frame; the font engine is used only when an icon's
// code point is unknown or the font is missing.
class MaterialIcons {
public:
    // The code point of an icon name such as "folder_open", or 0 when the name is unknown.
    static char32_t codePoint(QStringView name);

    // Draws the icon pixelSize high, centred in rect, as the font draws the name centred there.
    static void paint(QPainter& painter, const QRectF& rect, const QString& name, qreal pixelSize,
                      const QColor& color);

    // The icon in one colour on a transparent square, sharp on the screen's pixel ratio.
    static QPixmap pixmap(const QString& name, const QColor& color, int pixelSize);
};

} // namespace hobwright
