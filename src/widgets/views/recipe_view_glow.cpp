#include "widgets/views/recipe_view_glow.h"

#include <QCache>
#include <QMutex>
#include <QPainter>
#include <QSet>
#include <QWaitCondition>
#include <QtWidgets/qtwidgetsglobal.h>

#include <algorithm>
#include <cmath>

QT_BEGIN_NAMESPACE
// The blur of QGraphicsBlurEffect, exported by Qt Widgets; it works on an image alone, so any
// thread may use it.
Q_WIDGETS_EXPORT void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality,
                                   bool alphaOnly, int transposed);
QT_END_NAMESPACE

namespace hobwright {

namespace {

// Room for the glows of a few screens of recipes (about 250 KiB each).
constexpr qsizetype cacheBytes = qsizetype{24} * 1024 * 1024;

class GlowCache {
public:
    // The cached glow of `key`, waiting while another thread makes it; a null image when nobody
    // has it, in which case the caller makes it and must hand it to store().
    QImage take(const QString& key) {
        QMutexLocker lock(&_mutex);
        for (;;) {
            if (const QImage* cached = _images.object(key)) {
                return *cached;
            }
            if (!_making.contains(key)) {
                _making.insert(key);
                return {};
            }
            _made.wait(&_mutex);
        }
    }

    void store(const QString& key, const QImage& image) {
        QMutexLocker lock(&_mutex);
        _making.remove(key);
        _images.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes()));
        _made.wakeAll();
    }

private:
    QMutex _mutex;
    QWaitCondition _made;
    QCache<QString, QImage> _images{cacheBytes};
    QSet<QString> _making;
};

GlowCache& glowCache() {
    static GlowCache cache;
    return cache;
}

// QGraphicsBlurEffect's radius spans roughly two standard deviations; the effect pads the source
// by 2.5 radii and a pixel and blurs with 2.5 times the radius. This does the same on the image.
QImage blurImage(const QImage& source, qreal sigma) {
    const qreal radius = 2.0 * sigma;
    const auto pad = static_cast<int>(std::ceil(2.5 * radius + 1));
    QImage padded(source.size() + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32_Premultiplied);
    padded.fill(Qt::transparent);
    {
        QPainter painter(&padded);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(pad, pad, source);
    }
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.translate(-pad, -pad);
    qt_blurImage(&painter, padded, 2.5 * radius, true, false, 0);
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
    const QString key =
        cacheKey + QStringLiteral("|%1x%2|%3").arg(size.width()).arg(size.height()).arg(sigma);
    GlowCache& cache = glowCache();
    if (QImage cached = cache.take(key); !cached.isNull()) {
        return cached;
    }
    const int pad = margin(sigma);
    QImage source(size + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::transparent);
    {
        QPainter painter(&source);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(pad, pad);
        draw(painter);
    }
    QImage result = blurImage(source, sigma);
    if (fadeAtEdges) {
        fadeOutsideCanvas(result, pad);
    }
    cache.store(key, result);
    return result;
}

} // namespace hobwright
