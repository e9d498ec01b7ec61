#include "widgets/common/rounded_pixmap.h"

#include "theme/hobwright_theme.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace hobwright {

QPixmap roundedPixmap(const QString& path, int size, int radius) {
    HobwrightTheme::initResources();
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const QSize pixels = QSize(size, size) * ratio;
    // Read by the format its name gives: left to guess, the reader loads every image-format
    // plugin (and the libraries behind them) to ask each one, in the middle of the first frame.
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read()
                       .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);

    // The corners are cut by an antialiased mask rather than by drawing the image through a
    // rounded clip: a textured fill like that starts the raster engine's thread pool, which
    // would then be started in the middle of the header's first frame.
    QImage mask(pixels, QImage::Format_ARGB32_Premultiplied);
    mask.setDevicePixelRatio(ratio);
    mask.fill(Qt::transparent);
    QPainterPath corners;
    corners.addRoundedRect(QRectF(0, 0, size, size), radius, radius);
    QPainter maskPainter(&mask);
    maskPainter.setRenderHint(QPainter::Antialiasing);
    maskPainter.fillPath(corners, Qt::black);
    maskPainter.end();

    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(QPointF(0, 0), mask);
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace hobwright
