/*
 * Shows a modal warning with a main, a destructive and a Cancel button, waits for the user and
 * returns the choice as an Answer.
 */
#include "widgets/warning_question.h"

#include <QMessageBox>
#include <QPushButton>

namespace hobwright {

WarningQuestion::Answer WarningQuestion::ask(QWidget* parent, const QString& title,
                                             const QString& text, const QString& details,
                                             const QString& mainAnswer,
                                             const QString& destructiveAnswer) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    // Markup characters in the text are shown as they are.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(details);
    QPushButton* main = box.addButton(mainAnswer, QMessageBox::AcceptRole);
    QPushButton* destructive = box.addButton(destructiveAnswer, QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    destructive->setProperty("kind", QStringLiteral("outlined"));
    cancel->setProperty("kind", QStringLiteral("text"));
    box.setDefaultButton(main);
    // Escape or closing the box counts as Cancel, while Enter takes the main answer by default.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == main) {
        return Answer::main;
    }
    // Whatever is neither of the two answers is reported as cancel.
    return box.clickedButton() == destructive ? Answer::destructive : Answer::cancel;
}

} // namespace hobwright
