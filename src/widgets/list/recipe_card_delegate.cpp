/*
 * Paints the rows of a RecipeListModel as cards. paint() fetches the recipe and either draws it
 * straight away with paintCard or, on a list that paints its own opaque background, copies a
 * picture that _cardOnSurface keeps in a cache. Both ways end in the same paintCard, which sets
 * out the frame, category box, accent stripe, temperature chip and check mark, and gives the width
 * left over to the text column. The small painting functions change the painter's pen, brush and
 * font freely and rely on paintCard to save and restore them.
 */
#include "widgets/list/recipe_card_delegate.h"

#include "theme/hobwright_theme.h"
#include "utils/recipe_category.h"
#include "widgets/list/recipe_list_model.h"
#include "widgets/views/recipe_view_icons.h"
#include "widgets/views/temperature_chip.h"

#include <QAbstractItemView>
#include <QCache>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace hobwright {

namespace {

constexpr int padding = 12;
constexpr int categoryBoxSize = 36;
constexpr int accentWidth = 3;
constexpr int gap = 8;
constexpr int nameToDetailsGap = 4;
constexpr int namePixels = 14;
constexpr int timerPixels = 11;
constexpr int checkMarkSize = 18;
// Room for the pictures of a few screens of cards.
constexpr qsizetype cardCacheBytes = qsizetype{16} * 1024 * 1024;

// Four small bars, lit from the left up to the intensity level.
class IntensityBadge {
public:
    static constexpr int barWidth = 4;
    static constexpr int barHeight = 10;
    static constexpr int barSpacing = 2;
    // Counts a spacing after the last bar as well: 4 * (4 + 2) = 24, though the bars themselves
    // end at 22.
    static constexpr int width = 4 * (barWidth + barSpacing);

    // On a chosen card, whose background is the unlit bars' colour, they are drawn lighter.
    IntensityBadge(Intensity intensity, bool onChosenCard)
        : _intensity(intensity),
          _unlit(onChosenCard ? HobwrightTheme::withOpacity(palette::textSecondary, 0.3)
                              : palette::unlit) {}

    // The value counts from 0, so 0 lights one bar and 3 lights all four.
    int getIntensityLevels() const { return value(_intensity) + 1; }

    void paint(QPainter& painter, QPointF topLeft) const {
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            painter.setBrush(i < getIntensityLevels() ? palette::primary : _unlit);
            const QRectF bar(topLeft.x() + i * (barWidth + barSpacing), topLeft.y(), barWidth,
                             barHeight);
            painter.drawRoundedRect(bar, 1, 1);
        }
    }

private:
    Intensity _intensity;
    QColor _unlit;
};

void paintCategoryBox(QPainter& painter, const QRectF& box, const QString& name) {
    const RecipeCategory category = RecipeCategoryUtils::getCategory(name);
    const QColor color = QColor::fromRgb(RecipeCategoryUtils::color(category));
    painter.setPen(QPen(HobwrightTheme::withOpacity(color, 0.4), 1));
    painter.setBrush(HobwrightTheme::withOpacity(color, 0.2));
    // A pen one pixel wide is centred on the path. Moved in by half a pixel, the outline fills the
    // box's outermost pixels instead of straddling its edge.
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    RecipeViewIcons::paint(painter, box, RecipeCategoryUtils::icon(category), 20, color);
}

// Where the look marks a chosen card by more than its fill: a thick outline in the mark's colour
// instead of the thin border. Returns the width of the outline, 0 when there is none.
int paintCardFrame(QPainter& painter, const QRectF& card, bool isSelected) {
    const int markWidth = ThemeLook::active().selectionMarkWidth;
    // A look with a mark width of 0 shows a chosen card by its fill alone and keeps the thin
    // border.
    const bool marked = isSelected && markWidth > 0;
    const qreal penWidth = marked ? markWidth : 1;
    painter.setPen(QPen(marked ? palette::selectionMark : palette::border, penWidth));
    painter.setBrush(isSelected ? RecipeCardDelegate::selectedColor : palette::raised);
    // Half the pen's width keeps the whole stroke inside the card: an outline of 3 is moved in by
    // 1.5.
    const qreal inset = penWidth / 2;
    painter.drawRoundedRect(card.adjusted(inset, inset, -inset, -inset), 8, 8);
    return marked ? markWidth : 0;
}

QFont pixelFont(int pixels, QFont::Weight weight) {
    QFont font;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

void paintTextColumn(QPainter& painter, const QRectF& column, const Recipe& recipe,
                     bool isSelected) {
    const QFont nameFont = pixelFont(namePixels, QFont::Medium);
    const QFontMetricsF nameMetrics(nameFont);
    const qreal detailsHeight = IntensityBadge::barHeight + 4;
    const qreal top =
        column.center().y() - (nameMetrics.height() + nameToDetailsGap + detailsHeight) / 2;

    painter.setFont(nameFont);
    painter.setPen(palette::textPrimary);
    // A name wider than the column is cut short with an ellipsis, so it does not run into the
    // check mark or the chip.
    const QString name = nameMetrics.elidedText(recipe.name(), Qt::ElideRight, column.width());
    painter.drawText(QRectF(column.left(), top, column.width(), nameMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);

    const qreal detailsTop = top + nameMetrics.height() + nameToDetailsGap;
    const qreal detailsMid = detailsTop + detailsHeight / 2;
    IntensityBadge(recipe.controlInfo().intensity, isSelected)
        .paint(painter, QPointF(column.left(), detailsMid - IntensityBadge::barHeight / 2.0));
    if (!recipe.hasTimer()) {
        return;
    }
    // Measured from the column's left edge, the icon starts at 24 + 8 = 32 and the time at 32 + 12
    // + 4 = 48.
    const qreal iconLeft = column.left() + IntensityBadge::width + gap;
    // The icon font's "timer" is a filled stopwatch; its outlined one is "av_timer".
    RecipeViewIcons::paint(painter, QRectF(iconLeft, detailsMid - 6, 12, 12),
                           QStringLiteral("av_timer"), 12, palette::textSecondary);
    painter.setFont(pixelFont(timerPixels, QFont::Normal));
    painter.setPen(palette::textSecondary);
    const qreal textLeft = iconLeft + 12 + 4;
    painter.drawText(QRectF(textLeft, detailsMid - 8, column.right() - textLeft, 16),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, recipe.timerDisplay());
}

} // namespace

RecipeCardDelegate::RecipeCardDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QSize RecipeCardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // Cards take the list's width; only the height matters to the layout.
    return QSize(1, cardHeight + 2 * cardMarginY);
}

void RecipeCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    // The cast needs the list to show a RecipeListModel directly; with a proxy model in between,
    // it gives null and nothing is painted.
    const auto* model = qobject_cast<const RecipeListModel*>(index.model());
    const RecipeRef recipe = model ? model->recipeAt(index.row()) : nullptr;
    if (!recipe) {
        return;
    }
    const bool selected = index.data(RecipeListModel::SelectedRole).toBool();
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    // The kept pictures are opaque, with the surface colour round the card, so they suit only a
    // viewport that paints this surface itself. Anything else, such as painting into a pixmap,
    // takes the direct way and keeps what is behind the card.
    if (view && painter->device() == view->viewport() &&
        view->viewport()->testAttribute(Qt::WA_OpaquePaintEvent)) {
        painter->drawImage(option.rect.topLeft(),
                           _cardOnSurface(option.rect.size(), *recipe, selected,
                                          model->temperatureUnit(),
                                          view->viewport()->devicePixelRatioF()));
        return;
    }
    paintCard(*painter, option.rect, *recipe, selected, model->temperatureUnit());
}

// A list that paints the window's surface under its cards is painted again whole when it gains or
// loses the focus or its rows change, so the cards in sight are kept as pictures on that surface:
// painted once, they are then copied, pixel for pixel the same as painted there.
QImage RecipeCardDelegate::_cardOnSurface(const QSize& size, const Recipe& recipe, bool selected,
                                          TemperatureUnit unit, qreal pixelRatio) {
    // One cache serves all delegates. Its limit is in bytes, as each picture is entered at its
    // size in memory, and the pictures used least recently go first.
    static QCache<QString, QImage> cards(cardCacheBytes);
    // The key has to hold whatever changes the card's pixels. If paintCard comes to draw from
    // another value, it must be added here, or a picture made with the old value is shown. The
    // active look is told apart by its address.
    const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6x%7|%8|%9|%10")
                            .arg(recipe.name())
                            .arg(recipe.temperature())
                            .arg(recipe.timer().count())
                            .arg(value(recipe.controlInfo().intensity))
                            .arg(selected ? 1 : 0)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(static_cast<int>(unit))
                            .arg(pixelRatio)
                            .arg(reinterpret_cast<quintptr>(&ThemeLook::active()));
    if (const QImage* card = cards.object(key)) {
        // The copy shares its pixels with the cached picture and stays valid even if the cache
        // drops that picture.
        return *card;
    }
    // The format of the window's own picture, so that blending gives the same pixels.
    QImage card(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    // The picture has size * pixelRatio real pixels, while paintCard works in logical ones: a card
    // of 320 x 60 at a ratio of 2 is painted as such into 640 x 120 pixels. The ratio must be set
    // before the painter is opened.
    card.setDevicePixelRatio(pixelRatio);
    // A new QImage holds undefined pixels, and the smoothed corners need the surface colour to
    // blend with.
    card.fill(palette::surface);
    {
        // The enclosing block ends the painter, and with it the painting, before the picture is
        // copied into the cache.
        QPainter painter(&card);
        paintCard(painter, QRect(QPoint(0, 0), size), recipe, selected, unit);
    }
    // The cache owns the new picture and deletes it at once if it costs more than the whole limit,
    // so the local copy is returned instead. At 4 bytes a pixel, 640 x 120 costs 307200 bytes, and
    // about 54 such pictures fit. The cost is at least 1, so that an empty picture counts as well.
    cards.insert(key, new QImage(card), std::max<qsizetype>(1, card.sizeInBytes()));
    return card;
}

// Works inwards from both sides: box and stripe from the left, chip and check mark from the right,
// and the text column last, since its width depends on the others.
void RecipeCardDelegate::paintCard(QPainter& painter, const QRect& rowRect, const Recipe& recipe,
                                   bool isSelected, TemperatureUnit unit) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card =
        QRectF(rowRect).adjusted(cardMarginX, cardMarginY, -cardMarginX, -cardMarginY);
    const bool marked = paintCardFrame(painter, card, isSelected) > 0;

    const QRectF content = card.adjusted(padding, 0, -padding, 0);
    const qreal boxTop = content.center().y() - categoryBoxSize / 2.0;
    paintCategoryBox(painter, QRectF(content.left(), boxTop, categoryBoxSize, categoryBoxSize),
                     recipe.name());

    painter.setPen(Qt::NoPen);
    painter.setBrush(HobwrightTheme::recipeColor(recipe.name(), recipe.temperature()));
    // From the content's left edge, the box takes 0 to 36, the stripe 44 to 47, and the text
    // starts at 47 + 12 = 59.
    const qreal accentLeft = content.left() + categoryBoxSize + gap;
    painter.drawRoundedRect(QRectF(accentLeft, boxTop, accentWidth, categoryBoxSize), 2, 2);

    // The chip's size depends on the temperature and the unit, so it has to be known before the
    // text column's right end.
    const QSize chip = TemperatureChip::chipSize(recipe.temperature(), unit);
    const QRectF chipRect(content.right() - chip.width(),
                          content.center().y() - chip.height() / 2.0, chip.width(), chip.height());
    TemperatureChip::paintChip(painter, chipRect, recipe.temperature(), recipe.name(), unit);
    qreal columnRight = chipRect.left() - gap;
    // The check mark appears only together with the thick outline, and takes 18 + 8 = 26 pixels
    // from the text column.
    if (marked) {
        const QRectF check(columnRight - checkMarkSize, content.center().y() - checkMarkSize / 2.0,
                           checkMarkSize, checkMarkSize);
        RecipeViewIcons::paint(painter, check, QStringLiteral("check_circle"), checkMarkSize,
                               palette::selectionMark);
        columnRight = check.left() - gap;
    }

    const qreal columnLeft = accentLeft + accentWidth + padding;
    paintTextColumn(painter,
                    QRectF(columnLeft, content.top(), columnRight - columnLeft, content.height()),
                    recipe, isSelected);
    painter.restore();
}

} // namespace hobwright
