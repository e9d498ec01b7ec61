#pragma once

#include <QObject>

namespace hobwright {

// Keeps an input field's hint in the tertiary grey. The style sheet engine sets the hint to half
// of the text colour whenever it polishes the field, so the colour is set again after it.
class HintColorKeeper : public QObject {
    Q_OBJECT

public:
    explicit HintColorKeeper(QWidget& field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _apply(QWidget& field);
};

} // namespace hobwright
