#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace hobwright::testing {

// Every dialog of the application with the states a person brings it to, for the tests that look
// at each of them: in every language, in every window size.
using DialogMaker = std::function<QDialog*(QWidget* window)>;
// What a person does in the dialog to bring it to the next state; it returns once that state is
// on the screen.
using DialogAction = std::function<void(QDialog& dialog)>;

struct DialogStep {
    QString name;
    DialogAction act;
};

struct DialogVisit {
    QString name;
    DialogMaker make;
    // The states looked at in turn, the first as the dialog opens (its action empty).
    QList<DialogStep> steps;
};

QList<DialogVisit> everyDialog();

// Opens the visit's dialog on `window` and calls `look` in each of its states in turn; the
// dialog is closed when it returns.
void walkThrough(const DialogVisit& visit, QWidget* window,
                 const std::function<void(QDialog& dialog, const QString& step)>& look);

} // namespace hobwright::testing
