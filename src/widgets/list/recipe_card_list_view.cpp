#include "widgets/list/recipe_card_list_view.h"

#include "theme/hobwright_theme.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QMouseEvent>
#include <QPainter>

namespace hobwright {

namespace {
constexpr int markerThickness = 3;
constexpr qreal draggedCardOpacity = 0.5;
constexpr int imageOffset = 16;
} // namespace

RecipeCardListView::RecipeCardListView(QWidget* parent) : QListView(parent) {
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

} // namespace hobwright
