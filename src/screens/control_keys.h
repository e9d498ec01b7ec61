#pragma once

#include <QList>
#include <QObject>

namespace hobwright {

// Keys that belong to a control rather than to the screen's commands while it has the focus:
// installed on the control as an event filter, it claims them before a command's key can.
class ControlKeys : public QObject {
public:
    ControlKeys(QList<int> keys, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<int> _keys;
};

} // namespace hobwright
