#pragma once

#include <QScrollArea>

namespace hobwright {

// The part of a dialog's card above its buttons. It asks for the whole height of what it holds
// and scrolls it when the window leaves less, so that large text never pushes the buttons out of
// the window. It takes no focus itself: the focus goes to the controls, and the area follows it.
class DialogBody : public QScrollArea {
    Q_OBJECT

public:
    explicit DialogBody(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace hobwright
