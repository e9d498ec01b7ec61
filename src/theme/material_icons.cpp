/*
 * Draws Material icons as filled vector paths rather than as text. A name is looked up in a sorted
 * table, its glyph is taken from the embedded font, and the outline is cached at one size and
 * scaled for each drawing. Pixmaps go through the same paint routine as direct drawing. When no
 * outline can be had, that routine draws the name itself in the icon font.
 */
#include "theme/material_icons.h"

#include "theme/hobwright_theme.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QResource>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

namespace hobwright {

namespace {

struct CodePointEntry {
    const char* name;
    char32_t codePoint;
};

// The icons the application draws, kept in the tree beside the font.
constexpr CodePointEntry codePoints[] = {
#include "material_icon_codepoints.inc"
    {"", 0}, // marks the end
};

// Outlines are taken at the size of the icons' design grid and scaled to the size drawn.
constexpr qreal outlineSize = 24;

// The path's origin lies on the baseline. Path and advance are both measured at outlineSize, so
// one scale factor serves both.
struct Outline {
    QPainterPath path;
    qreal advance;
};

const QRawFont& rawIconFont() {
    static const QRawFont font = [] {
        HobwrightTheme::initResources();
        // The font is stored uncompressed in the binary and read in place.
        const QResource resource(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
        if (!resource.isValid()) {
            return QRawFont();
        }
        // fromRawData makes no copy: the array points at the embedded bytes, which must stay in
        // place as long as the font lives. A compressed resource is unpacked into a buffer
        // instead.
        const QByteArray data =
            resource.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                          qsizetype(resource.size()))
                : resource.uncompressedData();
        return QRawFont(data, outlineSize);
    }();
    return font;
}

std::optional<Outline> outline(const QString& name) {
    // Failures are kept too, as an empty optional, so a name without an outline is searched only
    // once.
    static QHash<QString, std::optional<Outline>> cache;
    const auto cached = cache.constFind(name);
    if (cached != cache.constEnd()) {
        return *cached;
    }
    std::optional<Outline> found;
    const QRawFont& font = rawIconFont();
    const char32_t codePoint = MaterialIcons::codePoint(name);
    if (font.isValid() && codePoint != 0) {
        const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&codePoint, 1));
        // Glyph 0 is the font's "missing glyph" shape, so it counts as not found.
        if (!glyphs.isEmpty() && glyphs.first() != 0) {
            const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
            found = Outline{font.pathForGlyph(glyphs.first()), advances.value(0).x()};
        }
    }
    cache.insert(name, found);
    return found;
}

} // namespace

char32_t MaterialIcons::codePoint(QStringView name) {
    const QByteArray key = name.toLatin1();
    const auto* end = std::prev(std::end(codePoints)); // the last entry only marks the end
    // The binary search needs the table sorted by strcmp order; an entry out of place may not be
    // found. An unknown name lands on the next larger entry, hence the equality check below.
    const auto* entry = std::lower_bound(std::begin(codePoints), end, key,
                                         [](const CodePointEntry& e, const QByteArray& k) {
                                             return std::strcmp(e.name, k.constData()) < 0;
                                         });
    if (entry != end && key == entry->name) {
        return entry->codePoint;
    }
    return 0;
}

void MaterialIcons::paint(QPainter& painter, const QRectF& rect, const QString& name,
                          qreal pixelSize, const QColor& color) {
    painter.save();
    const std::optional<Outline> glyph = outline(name);
    if (glyph) {
        // Placed where the font engine puts a line of one glyph centred in rect.
        const QRawFont& font = rawIconFont();
        // At pixelSize 12 the scale is 0.5, so an advance of 24 becomes 12, and in a rect 20 wide
        // the icon starts 4 from the left.
        const qreal scale = pixelSize / outlineSize;
        const qreal lineHeight = (font.ascent() + font.descent()) * scale;
        const qreal left = rect.left() + (rect.width() - glyph->advance * scale) / 2;
        const qreal baseline =
            rect.top() + (rect.height() - lineHeight) / 2 + font.ascent() * scale;
        painter.setRenderHint(QPainter::Antialiasing);
        // Translating before scaling keeps left and baseline in the caller's units.
        painter.translate(left, baseline);
        painter.scale(scale, scale);
        painter.fillPath(glyph->path, color);
    } else {
        painter.setFont(HobwrightTheme::iconFont(qRound(pixelSize)));
        painter.setPen(color);
        painter.drawText(rect, Qt::AlignCenter, name);
    }
    painter.restore();
}

QPixmap MaterialIcons::pixmap(const QString& name, const QColor& color, int pixelSize) {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // A 20-pixel icon at ratio 1.5 gets 30 device pixels a side, while painting below still uses
    // 20.
    QPixmap pixmap(QSize(pixelSize, pixelSize) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(painter, QRectF(0, 0, pixelSize, pixelSize), name, pixelSize, color);
    painter.end();
    return pixmap;
}

} // namespace hobwright
