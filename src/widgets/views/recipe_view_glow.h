#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QPainter;

namespace hobwright {

// Soft glows and text shadows for the gauges. A glow is drawn once into an image, blurred as
// QGraphicsBlurEffect blurs it and kept in a cache, so repainting an unchanged gauge costs one
// blit. The blur works on images alone, so glows may also be made ahead on a worker thread; the
// cache is shared, and a glow being made elsewhere is waited for rather than made twice.
class RecipeViewGlow {
public:
    // The image of `draw` (painting into a canvas of `size`) blurred by a normal blur of `sigma`.
    // The result is larger than `size` by a margin on every side; draw it at -margin(sigma).
    // With `fadeAtEdges` the glow fades out at the canvas edge, for glows that fill a widget.
    static QImage blurred(const QString& cacheKey, const QSize& size, qreal sigma,
                          const std::function<void(QPainter&)>& draw, bool fadeAtEdges = false);

    static int margin(qreal sigma);
};

} // namespace hobwright
