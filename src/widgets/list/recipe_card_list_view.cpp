#include "widgets/list/recipe_card_list_view.h"

#include "theme/hobwright_theme.h"
#include "widgets/list/card_list_accessible.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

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
    QListView::paintEvent(event);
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
