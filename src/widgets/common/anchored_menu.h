#pragma once

#include <QMenu>
#include <QPointer>

namespace hobwright {

// A drop-down menu that opens under its button with their right edges lined up, so that a menu
// of a button at the window's right end stays inside the window instead of running past it.
class AnchoredMenu : public QMenu {
    Q_OBJECT

public:
    explicit AnchoredMenu(QWidget* anchor);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPointer<QWidget> _anchor;
};

} // namespace hobwright
