#pragma once

#include <QObject>

namespace hobwright {

// Gives the lists that drop down from the drop-downs the rounded corners of the fields they drop
// from: a popup window is square, so its corners are cut away as it is shown or resized.
class RoundedPopups : public QObject {
    Q_OBJECT

public:
    static constexpr int cornerRadius = 6;

    explicit RoundedPopups(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace hobwright
