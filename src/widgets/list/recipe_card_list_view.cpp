#include "widgets/list/recipe_card_list_view.h"

#include "theme/hobwright_theme.h"
#include "widgets/list/card_list_accessible.h"
#include "widgets/list/recipe_list_model.h"
#include "widgets/views/detail_glow_preparer.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace hobwright {

namespace {
constexpr int markerThickness = 3;
constexpr qreal draggedCardOpacity = 0.5;
constexpr int imageOffset = 16;

QAccessibleInterface* cardListAccessibleFactory(const QString&, QObject* object) {
    auto* view = qobject_cast<RecipeCardListView*>(object);
    return view ? new CardListAccessible(view) : nullptr;
}

void installCardListAccessibleOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(cardListAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
} // namespace

RecipeCardListView::RecipeCardListView(QWidget* parent) : QListView(parent) {
    installCardListAccessibleOnce();
    // The marker below replaces the style's own thin indicator.
    setDropIndicatorShown(false);
    // The cards lie on the window's surface, which the view paints itself: nothing behind it is
    // painted again for a card that changes, and scrolling moves what is painted instead of
    // painting every card again.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

RecipeCardListView::~RecipeCardListView() {
    DetailGlowPreparer::finish();
}

void RecipeCardListView::startDrag(Qt::DropActions supportedActions) {
    const QModelIndexList indexes = selectedIndexes();
    if (indexes.isEmpty() || !(model()->flags(indexes.first()) & Qt::ItemIsDragEnabled)) {
        return;
    }
    QMimeData* data = model()->mimeData(indexes);
    if (!data) {
        return;
    }
    auto* drag = new QDrag(this);
    drag->setPixmap(_translucentCard(indexes.first()));
    drag->setMimeData(data);
    // The card hangs beside the pointer, at the height it was grabbed: the marker and the cards'
    // names stay in sight left of it also where the desktop cannot show it translucent.
    const QRect card = visualRect(indexes.first());
    drag->setHotSpot(QPoint(-imageOffset, _pressPosition.y() - card.top()));
    // The move itself is the model's moveRows, done when the card is dropped on this list.
    drag->exec(supportedActions & Qt::MoveAction, Qt::MoveAction);
    _setDropMarker(std::nullopt);
}

QPixmap RecipeCardListView::_translucentCard(const QModelIndex& index) const {
    const QRect card = visualRect(index);
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap(card.size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setOpacity(draggedCardOpacity);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = QRect(QPoint(0, 0), card.size());
    option.state |= QStyle::State_Selected;
    itemDelegateForIndex(index)->paint(&painter, option, index);
    return pixmap;
}

void RecipeCardListView::dragMoveEvent(QDragMoveEvent* event) {
    QListView::dragMoveEvent(event);
    _setDropMarker(event->isAccepted() ? _landingLineAt(event->position().toPoint())
                                       : std::nullopt);
}

void RecipeCardListView::dragLeaveEvent(QDragLeaveEvent* event) {
    QListView::dragLeaveEvent(event);
    _setDropMarker(std::nullopt);
}

void RecipeCardListView::dropEvent(QDropEvent* event) {
    QListView::dropEvent(event);
    _setDropMarker(std::nullopt);
}

// The cards take no drops themselves: the upper half of a card lands the dragged one above it,
// the lower half below it, and the space after the last card at the end, as the view drops.
std::optional<int> RecipeCardListView::_landingLineAt(const QPoint& position) const {
    const int rows = model()->rowCount();
    if (rows == 0) {
        return std::nullopt;
    }
    const QModelIndex under = indexAt(position);
    if (!under.isValid()) {
        return visualRect(model()->index(rows - 1, 0)).bottom() + 1;
    }
    const QRect card = visualRect(under);
    return position.y() < card.center().y() ? card.top() : card.bottom() + 1;
}

void RecipeCardListView::_setDropMarker(std::optional<int> y) {
    if (y != _dropMarkerY) {
        _dropMarkerY = y;
        viewport()->update();
    }
}

void RecipeCardListView::paintEvent(QPaintEvent* event) {
    QPainter(viewport()).fillRect(event->rect(), palette::surface);
    QListView::paintEvent(event);
    _prepareDetailsInSight();
    if (!_dropMarkerY) {
        return;
    }
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::primary);
    const QRectF line(8, *_dropMarkerY - markerThickness / 2.0, viewport()->width() - 16,
                      markerThickness);
    painter.drawRoundedRect(line, markerThickness / 2.0, markerThickness / 2.0);
}

// Any card in sight may be chosen next, the neighbours of the current one first (the arrow keys
// go there): their detail pane's glows are made on workers meanwhile.
void RecipeCardListView::_prepareDetailsInSight() {
    const auto* cards = qobject_cast<const RecipeListModel*>(model());
    const QModelIndex top = indexAt(QPoint(0, 0));
    if (!cards || !top.isValid()) {
        return;
    }
    QModelIndex bottom = indexAt(QPoint(0, viewport()->height() - 1));
    if (!bottom.isValid()) {
        bottom = cards->index(cards->rowCount() - 1, 0);
    }
    const int current = currentIndex().isValid() ? currentIndex().row() : top.row();
    std::vector<RecipeRef> recipes;
    auto add = [&](int row) {
        if (row < 0 || row >= cards->rowCount()) {
            return;
        }
        RecipeRef recipe = cards->recipeAt(row);
        if (recipe && std::find(recipes.begin(), recipes.end(), recipe) == recipes.end()) {
            recipes.push_back(std::move(recipe));
        }
    };
    add(current + 1);
    add(current - 1);
    for (int row = top.row(); row <= bottom.row(); ++row) {
        add(row);
    }
    // A click on a card in sight changes only the order: what was handed is made or waiting.
    if (cards->temperatureUnit() == _detailsPreparedUnit &&
        std::is_permutation(recipes.begin(), recipes.end(), _detailsPrepared.begin(),
                            _detailsPrepared.end())) {
        return;
    }
    DetailGlowPreparer::prepare(recipes, cards->temperatureUnit());
    _detailsPrepared = std::move(recipes);
    _detailsPreparedUnit = cards->temperatureUnit();
}

// A card looks the same whether the window is active or not, so a dialog opening over the
// window, or closing, repaints none of them: Qt's views repaint every card shown then, which with
// a screenful of cards takes a few milliseconds each time.
bool RecipeCardListView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        // Past the item view on purpose: all it does with these is repaint every card.
        return QAbstractScrollArea::viewportEvent(event); // NOLINT(bugprone-parent-virtual-call)
    }
    return QListView::viewportEvent(event);
}

void RecipeCardListView::mousePressEvent(QMouseEvent* event) {
    _pressPosition = event->position().toPoint();
    QListView::mousePressEvent(event);
}

void RecipeCardListView::mouseMoveEvent(QMouseEvent* event) {
    const bool dragging = (event->buttons() & Qt::LeftButton) &&
                          (event->position().toPoint() - _pressPosition).manhattanLength() >=
                              QApplication::startDragDistance();
    if (dragging && dragDropMode() == QAbstractItemView::NoDragDrop) {
        if (!_refusingDrag) {
            _refusingDrag = true;
            viewport()->setCursor(Qt::ForbiddenCursor);
            emit dragRefused();
        }
        event->accept();
        return;
    }
    QListView::mouseMoveEvent(event);
}

void RecipeCardListView::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    _endRefusedDrag();
}

void RecipeCardListView::_endRefusedDrag() {
    if (_refusingDrag) {
        _refusingDrag = false;
        viewport()->unsetCursor();
    }
}

// The view moves its own current card for the keys the window does not take; the selection that
// follows is reported, so that the rest of the window shows the card the key went to.
void RecipeCardListView::keyPressEvent(QKeyEvent* event) {
    static const QList<int> movingKeys{Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
    const bool moving = movingKeys.contains(event->key()) &&
                        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!moving || !selectionModel()) {
        QListView::keyPressEvent(event);
        return;
    }
    const QModelIndex before = selectionModel()->currentIndex();
    QListView::keyPressEvent(event);
    const QModelIndex after = selectionModel()->currentIndex();
    if (after.isValid() && after != before) {
        emit selectionMovedByKey(after);
    }
}

// A long list is laid out in parts between frames, and the view knows only the rows laid out so
// far: Home and End go to the ends of the whole list all the same.
QModelIndex RecipeCardListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    if (rows > 0 && (action == MoveHome || action == MoveEnd)) {
        return model()->index(action == MoveHome ? 0 : rows - 1, modelColumn(), rootIndex());
    }
    return QListView::moveCursor(action, modifiers);
}

// A card not laid out yet has no place to scroll to: it is brought into sight once it has one.
void RecipeCardListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (index.isValid() && !visualRect(index).isValid()) {
        _pendingScroll = index;
        _pendingScrollHint = hint;
        return;
    }
    _pendingScroll = QPersistentModelIndex();
    QListView::scrollTo(index, hint);
}

// Called again when the last part of the rows has been laid out.
void RecipeCardListView::updateGeometries() {
    QListView::updateGeometries();
    if (_pendingScroll.isValid() && visualRect(_pendingScroll).isValid()) {
        const QModelIndex index = _pendingScroll;
        _pendingScroll = QPersistentModelIndex();
        QListView::scrollTo(index, _pendingScrollHint);
    }
}

} // namespace hobwright
