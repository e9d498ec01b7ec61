#pragma once

#include <QLabel>

namespace hobwright {

// A one-line label that shortens its text with "…" to the width it is given instead of asking
// for more, so that a long name never widens the window. text() stays the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(Qt::TextElideMode mode, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    // What is painted at the present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::TextElideMode _mode;
};

} // namespace hobwright
