#pragma once

#include <QObject>

class QActionGroup;
class QMenu;
class QWidget;

namespace hobwright {

// The "Language" choice of the More Options menu: "System" and each language built in, by its own
// name. The choice is remembered in the preferences and applies from the next start.
class LanguageChoices : public QObject {
    Q_OBJECT

public:
    explicit LanguageChoices(QObject* parent);

    // The submenu of choices, the one in the preferences checked.
    QMenu* buildMenu(QWidget* parent);

signals:
    // What the person is told once a choice has been made.
    void message(const QString& text, int durationMs);

private:
    void _choose(const QString& code);

    QActionGroup* _group;
};

} // namespace hobwright
