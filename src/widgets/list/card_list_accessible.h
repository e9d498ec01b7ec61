#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QMetaObject>
#include <QPointer>

#include <unordered_map>

class QAbstractItemModel;
class QListView;

namespace hobwright {

// The accessible face of a list of cards that may hold a million of them: a table of one column
// whose cells are made only when a screen reader asks for one. Screen readers count the entries
// of a list one by one over the bus as it takes the focus, which holds them up for minutes on a
// long list; a table's size they read from the table itself.
class CardListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CardListAccessible(QListView* view);
    ~CardListAccessible() override;
    CardListAccessible(const CardListAccessible&) = delete;
    CardListAccessible& operator=(const CardListAccessible&) = delete;

    void* interface_cast(QAccessible::InterfaceType type) override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    QListView* view() const;

private:
    // Follows the view's model. A cell stays with its card as cards are added or taken out
    // before it; after a new list or a new order it stands for whatever card is at its row, so
    // that the card a screen reader was just told has the focus is still there to be read.
    void _followModel() const;
    void _rowsInserted(int first, int last) const;
    void _rowsRemoved(int first, int last) const;
    void _forgetCells(int fromRow = 0) const;

    mutable QPointer<QAbstractItemModel> _model;
    mutable QList<QMetaObject::Connection> _modelConnections;
    mutable std::unordered_map<int, QAccessible::Id> _cells;
};

} // namespace hobwright
