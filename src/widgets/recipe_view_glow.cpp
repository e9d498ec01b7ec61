/*
 * Draws a shape into a transparent image, blurs it and keeps the result in a shared cache of 64
 * images. A repeated request is answered from the cache without calling the draw function.
 */
#include "widgets/recipe_view_glow.h"

#include <QCache>
#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>

#include <cmath>

namespace hobwright {

namespace {

constexpr int cacheEntries = 64;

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
    scene.render(&painter, area, area);
    return result;
}

} // namespace

// A Gaussian has almost faded out after three standard deviations, so this much room keeps the
// glow from being cut off. It rounds up: sigma 2.5 gives 7.5, so 8.
int RecipeViewGlow::margin(qreal sigma) {
    return static_cast<int>(std::ceil(3.0 * sigma));
}

QImage RecipeViewGlow::blurred(const QString& cacheKey, const QSize& size, qreal sigma,
                               const std::function<void(QPainter&)>& draw) {
    // What `draw` paints is not part of the key, so `cacheKey` must change with it, or the earlier
    // image comes back.
    const QString key =
        cacheKey + QStringLiteral("|%1x%2|%3").arg(size.width()).arg(size.height()).arg(sigma);
    if (const QImage* cached = glowCache().object(key)) {
        return *cached;
    }
    const int pad = margin(sigma);
    // The image is larger than `size`: 100 x 40 with sigma 4 becomes 124 x 64, with the shape's
    // origin at (12, 12).
    QImage source(size + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::transparent);
    {
        QPainter painter(&source);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(pad, pad);
        draw(painter);
    }
    QImage result = blurImage(source, sigma);
    glowCache().insert(key, new QImage(result));
    return result;
}

} // namespace hobwright
