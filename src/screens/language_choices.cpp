/*
 * Offers the interface languages as one exclusive group of checkable actions and stores the pick.
 * The constructor makes the actions once; a menu built later only shows them, so each menu shares
 * the same tick. A pick goes to the settings and is announced by a signal, and the running
 * interface stays as it is.
 */
#include "screens/language_choices.h"

#include "services/settings_service.h"
#include "services/ui_language.h"
#include "theme/hobwright_theme.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace hobwright {

namespace {

// The snack bar's own duration.
constexpr int usualDurationMs = -1;

} // namespace

LanguageChoices::LanguageChoices(QObject* parent)
    : QObject(parent), _group(new QActionGroup(this)) {
    _group->setExclusive(true);
    const QString stored = settingsService().getLanguage();
    const auto addChoice = [this, &stored](const QString& code, const QString& text) {
        auto* action = new QAction(HobwrightTheme::plainMenuText(text), _group);
        action->setObjectName(QStringLiteral("language_") +
                              (code.isEmpty() ? QStringLiteral("system") : code));
        action->setCheckable(true);
        action->setChecked(code == stored);
        connect(action, &QAction::triggered, this, [this, code] { _choose(code); });
    };
    addChoice(QString(), tr("System"));
    for (const UiLanguage::Choice& choice : UiLanguage::available()) {
        addChoice(choice.code, choice.nativeName);
    }
    // A stored code that matches no listed language would leave nothing ticked, so System, added
    // first, takes the tick; the setting itself is not changed.
    if (_group->checkedAction() == nullptr) {
        _group->actions().constFirst()->setChecked(true);
    }
}

QMenu* LanguageChoices::buildMenu(QWidget* parent) {
    auto* menu = new QMenu(tr("Language"), parent);
    menu->setObjectName(QStringLiteral("languageMenu"));
    menu->addActions(_group->actions());
    return menu;
}

void LanguageChoices::_choose(const QString& code) {
    // Picking the ticked entry again still triggers it; nothing is stored or announced then.
    if (code == settingsService().getLanguage()) {
        return;
    }
    settingsService().setLanguage(code);
    emit message(tr("The language changes when Hobwright Recipe Manager starts again"),
                 usualDurationMs);
}

} // namespace hobwright
