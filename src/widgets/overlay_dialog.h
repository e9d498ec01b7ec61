#pragma once

#include <QDialog>
#include <QPixmap>

class QFrame;
class QPushButton;
class QVBoxLayout;

namespace hobwright {

// A modal dialog drawn over its window: a dimmed barrier across the whole window and a card in the
// middle holding the content. A click on the barrier closes it when the dialog allows that.
// The barrier dims a picture of the window taken when the dialog opens, so the window shows
// through it whether or not the desktop composites translucent windows.
class OverlayDialog : public QDialog {
    Q_OBJECT

public:
    OverlayDialog(QWidget* parent, int cardWidth, int innerMargin, bool closesOnOutsideClick);

    QFrame* card() const { return _card; }
    // The card's column; subclasses add their content here.
    QVBoxLayout* content() const { return _content; }

    // A button that is never the default one: Return must not confirm an overlay by accident.
    static QPushButton* makeButton(const QString& text, const QString& objectName, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* _hostWindow() const;
    void _coverHostWindow();
    void _pictureHostWindow();

    QPixmap _hostPicture;

    QFrame* _card;
    QVBoxLayout* _content;
    bool _closesOnOutsideClick;
};

} // namespace hobwright
