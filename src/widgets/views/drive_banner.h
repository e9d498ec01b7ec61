#pragma once

#include <QFrame>
#include <QString>

class QLabel;

namespace hobwright {

// A quiet line under the header that offers a device file found on a drive just plugged in:
// "HWD310.FA1 found on USBNAME — Open". It never takes the focus on its own.
class DriveBanner : public QFrame {
    Q_OBJECT

public:
    explicit DriveBanner(QWidget* parent = nullptr);

    // Offers the file at `path` on the drive `volumeName`.
    void offer(const QString& path, const QString& volumeName);
    // The file offered; empty when the banner is hidden.
    const QString& offeredPath() const { return _path; }
    void withdraw();

signals:
    void openRequested(const QString& path);

private:
    QLabel* _text = nullptr;
    QString _path;
};

} // namespace hobwright
