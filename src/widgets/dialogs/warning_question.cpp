/*
 * Puts three kinds of warning as a QuestionDialog built for one call. Each method adds its
 * answers, keeps the numbers addAnswer returns for those it must recognise, and compares them with
 * what ask() returns, so that callers never see the numbers.
 */
#include "widgets/dialogs/warning_question.h"

#include "widgets/dialogs/question_dialog.h"

namespace hobwright {

WarningQuestion::Answer WarningQuestion::ask(QWidget* parent, const QString& title,
                                             const QString& text, const QString& details,
                                             const QString& mainAnswer,
                                             const QString& destructiveAnswer) {
    QuestionDialog question(parent, title, text, details);
    // The number of "Cancel" is not kept: whatever matches neither of the other two answers comes
    // out as Answer::cancel below.
    question.addAnswer(tr("Cancel"), QuestionDialog::Look::quiet);
    const int destructive =
        question.addAnswer(destructiveAnswer, QuestionDialog::Look::destructive);
    const int main = question.addAnswer(mainAnswer, QuestionDialog::Look::prominent);
    const int chosen = question.ask();
    if (chosen == main) {
        return Answer::main;
    }
    return chosen == destructive ? Answer::destructive : Answer::cancel;
}

bool WarningQuestion::offer(QWidget* parent, const QString& title, const QString& text,
                            const QString& details, const QString& answer) {
    QuestionDialog question(parent, title, text, details);
    question.addAnswer(tr("Cancel"), QuestionDialog::Look::quiet);
    const int offered = question.addAnswer(answer, QuestionDialog::Look::prominent);
    // False covers "Cancel" and any other result that is not the offered answer.
    return question.ask() == offered;
}

bool WarningQuestion::confirmRisk(QWidget* parent, const QString& title, const QString& text,
                                  const QString& details, const QString& riskyAnswer,
                                  const QString& safeAnswer) {
    QuestionDialog question(parent, title, text, details);
    // There is no "Cancel" here; the safe answer takes its place. Only the risky answer's number
    // is compared, so any other result counts as declining.
    const int risky = question.addAnswer(riskyAnswer, QuestionDialog::Look::destructive);
    question.addAnswer(safeAnswer, QuestionDialog::Look::prominent);
    return question.ask() == risky;
}

} // namespace hobwright
