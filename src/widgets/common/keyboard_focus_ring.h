#pragma once

#include <QObject>
#include <QPointer>

class QFocusFrame;
class QWidget;

namespace hobwright {

// Draws a ring around the control that has the keyboard focus while the user works with the
// keyboard, so that Tab shows where it went; a click of the mouse puts the ring away until the
// next key. Around a button the ring stands apart from it and follows its shape, so that it is
// never taken for the button's own outline or fill. Text fields and drop-downs are left alone:
// their own border already shows the focus.
class KeyboardFocusRing : public QObject {
    Q_OBJECT

public:
    explicit KeyboardFocusRing(QObject* parent = nullptr);
    ~KeyboardFocusRing() override;
    KeyboardFocusRing(const KeyboardFocusRing&) = delete;
    KeyboardFocusRing& operator=(const KeyboardFocusRing&) = delete;

    // The control the ring is drawn around, or none.
    QWidget* ringedWidget() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _follow(QWidget* focused);
    void _hide();
    static bool _showsOwnFocus(const QWidget* widget);

    QPointer<QFocusFrame> _ring;
    bool _keyboardInUse = false;
};

} // namespace hobwright
