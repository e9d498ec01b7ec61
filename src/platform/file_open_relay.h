#pragma once

#include <QObject>
#include <QStringList>

namespace hobwright {

// macOS hands a file opened from the Finder (or dropped on the Dock icon) to the running
// application as a FileOpen event rather than on the command line; this passes it on.
class FileOpenRelay : public QObject {
    Q_OBJECT

public:
    explicit FileOpenRelay(QObject* parent = nullptr);

signals:
    void filesReceived(const QStringList& files);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace hobwright
