#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace hobwright {

// A transient message at the bottom of its parent window, over the content; hides itself.
class SnackBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int defaultDurationMs = 4000;

    explicit SnackBar(QWidget* parent);

    void showMessage(const QString& message, int durationMs = defaultDurationMs);
    QString message() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _placeAtBottom();

    QLabel* _label;
    QTimer _hideTimer;
};

} // namespace hobwright
