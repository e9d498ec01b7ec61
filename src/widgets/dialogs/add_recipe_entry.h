#pragma once

#include <QFrame>
#include <QString>

namespace hobwright {

// One clickable entry of the add dialog's lists: a title, a line of description below it and a
// temperature chip at its right. `key` tells which preset or recipe the entry stands for. The
// entries of a list are one stop of the Tab key (the chosen entry, else the first): the arrow keys
// choose the entry above or below, Space chooses, and Return or a double click takes the entry
// (activated); screen readers hear it as one option of the list, chosen or not.
class AddRecipeEntry : public QFrame {
    Q_OBJECT

public:
    AddRecipeEntry(const QString& key, const QString& title, const QString& description,
                   QWidget* chip, QWidget* parent = nullptr);

    const QString& key() const { return _key; }
    bool isHighlighted() const { return _highlighted; }
    void setHighlighted(bool highlighted);

    // Only the entry that is the list's Tab stop takes the focus from the Tab key.
    void setTabStop(bool tabStop);

signals:
    void clicked();
    void activated();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Moves the focus to the entry `step` places further down the list (up when negative).
    void _focusNeighbour(int step);

    QString _key;
    bool _highlighted = false;
};

} // namespace hobwright
