#pragma once

#include <QString>

class QWidget;

namespace hobwright {

// A warning asked in the platform's own message box, with a main answer (the default), a
// destructive one and "Cancel" (also Escape). Texts are shown as typed, never as markup.
class WarningQuestion {
public:
    enum class Answer { main, destructive, cancel };

    static Answer ask(QWidget* parent, const QString& title, const QString& text,
                      const QString& details, const QString& mainAnswer,
                      const QString& destructiveAnswer);
};

} // namespace hobwright
