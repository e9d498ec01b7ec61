#include "platform/file_dialog.h"

#include <QFileDialog>

namespace hobwright {

QString FileDialog::getOpenFileName(QWidget* parent, const QString& title, const QString& filter) {
    ++_requestCount;
    _lastProposedName.clear();
    if (auto answer = _takeNextAnswer()) {
        return *answer;
    }
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString FileDialog::getSaveFileName(QWidget* parent, const QString& title,
                                    const QString& proposedName, const QString& filter) {
    ++_requestCount;
    _lastProposedName = proposedName;
    if (auto answer = _takeNextAnswer()) {
        return *answer;
    }
    return QFileDialog::getSaveFileName(parent, title, proposedName, filter);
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
