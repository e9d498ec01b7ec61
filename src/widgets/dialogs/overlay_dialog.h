#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPointer>

class QAbstractButton;
class QFrame;
class QPushButton;
class QVBoxLayout;

namespace hobwright {

// A modal dialog drawn over its window: a dimmed barrier across the whole window and a card in the
// middle holding the content. A click on the barrier closes it when the dialog allows that.
// The barrier dims a picture of the window, so the window shows through it whether or not the
// desktop composites translucent windows; the picture follows whatever the window repaints.
//
// The card keeps inside the window: narrower and lower than it asked for when the window is small
// or the text large, its body then scrolls while the footer, with the dialog's buttons, stays in
// view.
//
// Keys: Return or Enter on a focused button presses it (unless the button is kept from it), Return
// in a text field presses the main button where the dialog names one, Escape closes the dialog, and
// the first focus never lands on the close button.
class OverlayDialog : public QDialog {
    Q_OBJECT

public:
    OverlayDialog(QWidget* parent, int cardWidth, int innerMargin, bool closesOnOutsideClick);

    QFrame* card() const { return _card; }
    // The card's column; subclasses add their content here. It scrolls when the window is too
    // low for it.
    QVBoxLayout* content() const { return _content; }
    // The row under the content that never scrolls away: the dialog's buttons go here.
    QVBoxLayout* footer() const { return _footer; }
    // The card's height while the window has room for it; without one, the card is as high as
    // its content.
    void setCardHeight(int height);
    // Widens the card to at least `width`, as far as the window allows.
    void widenCardTo(int width);
    // The body scrolls rather than squeeze what it holds below the height it asks for; a body
    // with a list that scrolls on its own lets the list give up room first.
    void letListShrinkFirst();

    // A button that is never the default one: Return in a field must not confirm an overlay by
    // accident. Return on the focused button itself presses it.
    static QPushButton* makeButton(const QString& text, const QString& objectName, QWidget* parent);
    // The card's close button (a cross in the title row), which rejects the dialog.
    QAbstractButton* makeCloseButton(QWidget* parent);
    // Return on this button does nothing (Space still presses it): for answers that must be
    // chosen deliberately, such as deleting.
    static void keepReturnFromPressing(QAbstractButton* button);

    // The button Return in one of the dialog's text fields presses (Save, Add, Next).
    void setMainButton(QAbstractButton* button);

    // The control that has the focus when the dialog opens.
    void setFirstFocus(QWidget* widget) { _firstFocus = widget; }

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* _hostWindow() const;
    const QImage* _hostWindowImage() const;
    void _coverHostWindow();
    void _fitCard();
    void _pictureHostWindow();
    void _pictureHostWindowSoon();
    void _placeFirstFocus();

    // The window painted again, where its own picture cannot be shown.
    QPixmap _hostPicture;
    bool _pictureDue = false;

    QFrame* _card;
    QVBoxLayout* _content;
    QWidget* _bodyContent;
    QWidget* _footerRow;
    QVBoxLayout* _footer;
    int _cardWidth;
    int _cardHeight = 0;
    int _innerMargin;
    QPointer<QWidget> _firstFocus;
    QPointer<QAbstractButton> _mainButton;
    bool _closesOnOutsideClick;
};

} // namespace hobwright
