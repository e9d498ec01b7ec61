#pragma once

#include "widgets/dialogs/overlay_dialog.h"

#include <QList>
#include <QString>

class QHBoxLayout;
class QLabel;

namespace hobwright {

// A question in the application's own card: a title, a text, optional details and a row of
// answers. Each answer is styled by what it does, so the safe choice stands out and a destructive
// one looks like one. Escape, the close of the window and (where allowed) a click outside answer
// nothing.
class QuestionDialog : public OverlayDialog {
    Q_OBJECT

public:
    enum class Look {
        prominent,   // the safe or expected answer: filled in the accent colour
        danger,      // an answer that deletes, when it is the expected one: filled in red
        destructive, // an answer that throws something away: outlined in red
        quiet,       // Cancel and the like: a text button
    };

    QuestionDialog(QWidget* parent, const QString& title, const QString& text,
                   const QString& details = QString(), bool closesOnOutsideClick = true);

    // Adds an answer at the right end of the row and returns its number. The first prominent
    // answer has the focus when the question opens. Return on a `danger` answer does nothing.
    int addAnswer(const QString& text, Look look, const QString& objectName = QString());

    // Shows the question modally: the number of the chosen answer, or -1 when none was chosen.
    int ask();

    QString title() const;
    QString text() const;
    QString details() const;

private:
    QLabel* _title;
    QLabel* _text;
    QLabel* _details;
    QHBoxLayout* _answers;
    int _chosen = -1;
    int _answerCount = 0;
    bool _hasFirstFocus = false;
};

} // namespace hobwright
