/*
 * Renders a drawing into a padded image, blurs it and keeps the result for the next repaint.
 * blurred() looks in the shared cache first; on a miss it draws, blurs, optionally fades the edges
 * and stores a copy. It works through QPixmap and QGraphicsScene, so it belongs on the GUI thread.
 */
#include "widgets/views/recipe_view_glow.h"

#include <QCache>
#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace hobwright {

namespace {

constexpr int cacheEntries = 64;

// The cache owns its images. Each is inserted at the default cost of 1, so the limit counts
// images, not bytes, and the least recently used one goes first.
QCache<QString, QImage>& glowCache() {
    static QCache<QString, QImage> cache(cacheEntries);
    return cache;
}

QImage blurImage(const QImage& source, qreal sigma) {
    QGraphicsScene scene;
    auto* item = new QGraphicsPixmapItem(QPixmap::fromImage(source));
    auto* effect = new QGraphicsBlurEffect;
    // QGraphicsBlurEffect's radius spans roughly two standard deviations.
    effect->setBlurRadius(2.0 * sigma);
    effect->setBlurHints(QGraphicsBlurEffect::QualityHint);
    item->setGraphicsEffect(effect);
    scene.addItem(item);

    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    const QRectF area(QPointF(0, 0), source.size());
    // Passing the same rectangle as target and source maps pixels one to one. Without it the
    // scene's own bounds, enlarged by the blur, would be scaled to fit.
    scene.render(&painter, area, area);
    return result;
}

// A widget cannot paint outside its square, so the part of a glow that spills over the edge
// fades out over the last pixels instead of ending in a hard line.
void fadeOutsideCanvas(QImage& image, int pad) {
    const int fade = std::max(1, pad / 2);
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Distance to the nearest canvas edge, negative in the margin. With pad 12 the fade is
            // 6 wide: a distance of 3 keeps half, and 0 or less keeps nothing.
            const int inside = std::min({x - pad, y - pad, w - 1 - pad - x, h - 1 - pad - y});
            if (inside >= fade) {
                continue;
            }
            const qreal keep = inside < 0 ? 0.0 : static_cast<qreal>(inside) / fade;
            const QRgb p = line[x];
            // The pixels are premultiplied, so colour and alpha must shrink by the same factor.
            line[x] = qRgba(qRound(qRed(p) * keep), qRound(qGreen(p) * keep),
                            qRound(qBlue(p) * keep), qRound(qAlpha(p) * keep));
        }
    }
}

} // namespace

int RecipeViewGlow::margin(qreal sigma) {
    return static_cast<int>(std::ceil(3.0 * sigma));
}

QImage RecipeViewGlow::blurred(const QString& cacheKey, const QSize& size, qreal sigma,
                               const std::function<void(QPainter&)>& draw, bool fadeAtEdges) {
    // Only size and sigma are added here. The caller's key must distinguish everything else that
    // shapes the image, including colours and `fadeAtEdges`.
    const QString key =
        cacheKey + QStringLiteral("|%1x%2|%3").arg(size.width()).arg(size.height()).arg(sigma);
    if (const QImage* cached = glowCache().object(key)) {
        return *cached;
    }
    const int pad = margin(sigma);
    QImage source(size + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is read. The shift lets `draw` use
        // canvas coordinates starting at 0, 0.
        QPainter painter(&source);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(pad, pad);
        draw(painter);
    }
    QImage result = blurImage(source, sigma);
    if (fadeAtEdges) {
        fadeOutsideCanvas(result, pad);
    }
    glowCache().insert(key, new QImage(result));
    return result;
}

} // namespace hobwright
