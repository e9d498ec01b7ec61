#include "platform/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QTimer>

namespace hobwright {

namespace {

// The window manager hands the keyboard back to the window when a native dialog closes, but Qt
// does not always hear of it (seldom without a screen reader, mostly with one listening): the
// window then counts as inactive, its shortcuts and focus are gone and no key works. So the
// window asks for the keyboard, as after the application's own dialogs, and once the dialog's
// closing has been handled, takes it back itself if the application was left with no window.
void giveKeyboardBack(QWidget* parent) {
    QPointer<QWidget> window = parent ? parent->window() : nullptr;
    if (!window || !window->isVisible()) {
        return;
    }
    window->activateWindow();
    for (const int delayMs : {0, 100, 300, 600}) {
        QTimer::singleShot(delayMs, window, [window] {
            if (window->isVisible() && !QApplication::activeWindow() &&
                !QApplication::activeModalWidget()) {
                window->activateWindow();
                QApplication::setActiveWindow(window);
            }
        });
    }
}

} // namespace

QString FileDialog::getOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& directory) {
    ++_requestCount;
    _lastProposedName = directory;
    _lastDefaultSuffix.clear();
    if (auto answer = _takeNextAnswer()) {
        return *answer;
    }
    QString path = QFileDialog::getOpenFileName(parent, title, directory, filter);
    giveKeyboardBack(parent);
    return path;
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
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    giveKeyboardBack(parent);
    return chosen ? dialog.selectedFiles().constFirst() : QString();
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
