#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace hobwright {

// The platform's native open and save dialogs. Tests cannot click a native dialog, so they hand
// the next answer in advance with setNextFileName(); an empty answer means the user cancelled.
class FileDialog {
public:
    // The chosen path, or an empty text when the user cancelled. `directory` is the folder the
    // open dialog starts in; `proposedPath` is the save dialog's proposal, folder and name, and
    // `defaultSuffix` is added to a name typed without an extension.
    QString getOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                            const QString& directory = QString());
    QString getSaveFileName(QWidget* parent, const QString& title, const QString& proposedPath,
                            const QString& filter, const QString& defaultSuffix = QString());

    // Test hook: the next dialog is not shown and answers `path` instead.
    void setNextFileName(const QString& path);
    void clearNextFileName() { _nextFileName.reset(); }
    // Test hook: no dialog is ever shown; without a next answer the user cancels.
    void setTestMode(bool enabled) { _testMode = enabled; }
    // What the last dialog was asked to propose: the path of a save dialog, the folder of an open
    // dialog; and the suffix a save dialog adds.
    const QString& lastProposedName() const { return _lastProposedName; }
    const QString& lastDefaultSuffix() const { return _lastDefaultSuffix; }
    // How many dialogs were asked for, answered by the hook or not.
    int requestCount() const { return _requestCount; }

private:
    std::optional<QString> _takeNextAnswer();

    std::optional<QString> _nextFileName;
    QString _lastProposedName;
    QString _lastDefaultSuffix;
    int _requestCount = 0;
    bool _testMode = false;
};

FileDialog* fileDialog();

} // namespace hobwright
