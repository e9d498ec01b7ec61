#pragma once

#include "models/recipe.h"
#include "models/temperature_unit.h"

#include <QListView>
#include <QPersistentModelIndex>
#include <QPoint>

#include <optional>
#include <vector>

namespace hobwright {

// The list of recipe cards. While a card is dragged, a line in the accent colour marks where it
// will land and the card under the mouse is drawn half transparent, so the cards around the gap
// stay in sight. Where the list cannot be reordered (a filtered or sorted view), pressing a card
// and moving shows the "no" cursor and reports dragRefused() once, so the person is told why.
// Screen readers meet it as a CardListAccessible, quick at any length.
class RecipeCardListView : public QListView {
    Q_OBJECT

public:
    explicit RecipeCardListView(QWidget* parent = nullptr);
    ~RecipeCardListView() override;

    // Where the drop marker is drawn now, in the viewport; nothing while no card is dragged.
    std::optional<int> dropMarkerY() const { return _dropMarkerY; }

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    void dragRefused();
    // Home, End, Page Up or Page Down moved the selected card.
    void selectionMovedByKey(const QModelIndex& index);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void updateGeometries() override;

private:
    QPixmap _translucentCard(const QModelIndex& index) const;
    std::optional<int> _landingLineAt(const QPoint& position) const;
    void _setDropMarker(std::optional<int> y);
    void _endRefusedDrag();
    void _prepareDetailsInSight();

    QPoint _pressPosition;
    // A card a key moved to before the view had laid it out; it is brought into sight then.
    QPersistentModelIndex _pendingScroll;
    ScrollHint _pendingScrollHint = EnsureVisible;
    std::optional<int> _dropMarkerY;
    bool _refusingDrag = false;
    // The cards whose details were last handed to be prepared, and in which unit.
    std::vector<RecipeRef> _detailsPrepared;
    TemperatureUnit _detailsPreparedUnit = TemperatureUnit::fahrenheit;
};

} // namespace hobwright
