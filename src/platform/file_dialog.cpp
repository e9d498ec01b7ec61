/*
 * Both dialogs take the same path: count the request, record what was proposed, then return a
 * prepared answer if there is one and show a real dialog only otherwise.
 */
#include "platform/file_dialog.h"

#include <QFileDialog>

namespace hobwright {

QString FileDialog::getOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& directory) {
    ++_requestCount;
    _lastProposedName = directory;
    // An open dialog adds no suffix; clearing it keeps the value of an earlier save dialog from
    // lingering.
    _lastDefaultSuffix.clear();
    if (auto answer = _takeNextAnswer()) {
        return *answer;
    }
    return QFileDialog::getOpenFileName(parent, title, directory, filter);
}

QString FileDialog::getSaveFileName(QWidget* parent, const QString& title,
                                    const QString& proposedPath, const QString& filter,
                                    const QString& defaultSuffix) {
    ++_requestCount;
    _lastProposedName = proposedPath;
    _lastDefaultSuffix = defaultSuffix;
    if (auto answer = _takeNextAnswer()) {
        return *answer;
    }
    // An object rather than the static call, for the default suffix: the dialog adds it before
    // asking whether to replace an existing file, so "HWD310" replaces HWD310.FA1 only if asked.
    QFileDialog dialog(parent, title, proposedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}

void FileDialog::setNextFileName(const QString& path) {
    _nextFileName = path;
}

std::optional<QString> FileDialog::_takeNextAnswer() {
    std::optional<QString> answer;
    // Swapping with an empty optional takes the answer and clears it, so it serves one dialog
    // only. With `a.FA1` set, the first call returns it; the next gives nullopt, which shows the
    // real dialog, or in test mode an empty path, which reads as a cancel.
    answer.swap(_nextFileName);
    if (!answer && _testMode) {
        answer = QString();
    }
    return answer;
}

FileDialog* fileDialog() {
    static FileDialog instance;
    return &instance;
}

} // namespace hobwright
