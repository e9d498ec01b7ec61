#include "platform/file_dialog.h"

#include <QFileDialog>

namespace hobwright {

QString FileDialog::getOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& directory) {
    ++_requestCount;
    _lastProposedName = directory;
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
    // An object rather than the static call, for the default suffix: the name chosen comes back
    // with it, so "HWD310" is HWD310.FA1. Whether to replace a file that is there is asked by
    // the application, once, in the same question as a file changed elsewhere.
    QFileDialog dialog(parent, title, proposedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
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
