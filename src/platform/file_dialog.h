#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace hobwright {

// The platform's native open and save dialogs. Tests cannot click a native dialog, so they hand
// the next answer in advance with setNextFileName(); an empty answer means the user cancelled.
class FileDialog {
public:
    // The chosen path, or an empty text when the user cancelled.
    QString getOpenFileName(QWidget* parent, const QString& title, const QString& filter);
    QString getSaveFileName(QWidget* parent, const QString& title, const QString& proposedName,
                            const QString& filter);

    // Test hook: the next dialog is not shown and answers `path` instead.
    void setNextFileName(const QString& path);
    void clearNextFileName() { _nextFileName.reset(); }
    // Test hook: no dialog is ever shown; without a next answer the user cancels.
    void setTestMode(bool enabled) { _testMode = enabled; }
    // What the last dialog was asked to propose (the file name of a save dialog).
    const QString& lastProposedName() const { return _lastProposedName; }
    // How many dialogs were asked for, answered by the hook or not.
    int requestCount() const { return _requestCount; }

private:
    std::optional<QString> _takeNextAnswer();

    std::optional<QString> _nextFileName;
    QString _lastProposedName;
    int _requestCount = 0;
    bool _testMode = false;
};

FileDialog* fileDialog();

} // namespace hobwright
