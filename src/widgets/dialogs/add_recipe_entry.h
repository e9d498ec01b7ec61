#pragma once

#include <QFrame>
#include <QString>

namespace hobwright {

// One clickable entry of the add dialog's lists: a title, a line of description below it and a
// temperature chip at its right. `key` tells which preset or recipe the entry stands for. From the
// keyboard it takes the focus, is chosen with Space or Return, and the arrow keys move to the
// entries above and below; screen readers hear it as one option of the list, chosen or not.
class AddRecipeEntry : public QFrame {
    Q_OBJECT

public:
    AddRecipeEntry(const QString& key, const QString& title, const QString& description,
                   QWidget* chip, QWidget* parent = nullptr);

    const QString& key() const { return _key; }
    bool isHighlighted() const { return _highlighted; }
    void setHighlighted(bool highlighted);

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Moves the focus to the entry `step` places further down the list (up when negative).
    void _focusNeighbour(int step);

    QString _key;
    bool _highlighted = false;
};

} // namespace hobwright
