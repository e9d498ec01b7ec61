#pragma once

#include <QCoreApplication>

#include <QString>

class QWidget;

namespace hobwright {

// Warnings asked in the application's own question card. Texts are shown as typed, never as
// markup. Escape, the close button of the window and a click outside choose the safe way out.
class WarningQuestion {
    Q_DECLARE_TR_FUNCTIONS(hobwright::WarningQuestion)

public:
    enum class Answer { main, destructive, cancel };

    // A main answer (prominent, with the focus), a destructive one and "Cancel".
    static Answer ask(QWidget* parent, const QString& title, const QString& text,
                      const QString& details, const QString& mainAnswer,
                      const QString& destructiveAnswer);

    // One way on, prominent and with the focus, and "Cancel". True only when it was chosen.
    static bool offer(QWidget* parent, const QString& title, const QString& text,
                      const QString& details, const QString& answer);

    // A risky answer and the safe one, which is prominent and has the focus. True only when the
    // risky answer was chosen.
    static bool confirmRisk(QWidget* parent, const QString& title, const QString& text,
                            const QString& details, const QString& riskyAnswer,
                            const QString& safeAnswer);
};

} // namespace hobwright
