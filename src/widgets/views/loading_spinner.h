#pragma once

#include <QTimer>
#include <QWidget>

namespace hobwright {

// A turning arc in the accent colour, shown while a file is read. It turns only while visible.
class LoadingSpinner : public QWidget {
    Q_OBJECT

public:
    explicit LoadingSpinner(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    bool isTurning() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer _frameTimer;
    int _angle = 0;
};

} // namespace hobwright
