/*
 * Loads a picture, scales it for the screen's pixel density and paints it through a rounded clip,
 * leaving the corners transparent.
 */
#include "widgets/rounded_pixmap.h"

#include "theme/hobwright_theme.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

namespace hobwright {

QPixmap roundedPixmap(const QString& path, int size, int radius) {
    HobwrightTheme::initResources();
    // The pixmap holds real pixels while painting uses logical ones: size 40 at ratio 1.5 gives 60
    // x 60 pixels, still addressed as 40 x 40.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const QPixmap source = QPixmap(path).scaled(QSize(size, size) * ratio, Qt::KeepAspectRatio,
                                                Qt::SmoothTransformation);
    QPixmap result(QSize(size, size) * ratio);
    result.setDevicePixelRatio(ratio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, size, size), radius, radius);
    painter.setClipPath(clip);
    painter.drawPixmap(QRectF(0, 0, size, size), source, QRectF(source.rect()));
    return result;
}

} // namespace hobwright
