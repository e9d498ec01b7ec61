#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace hobwright {

// The languages the application speaks and the choice of one at start. Each language is one
// translation built into the program (translations/hobwright_<code>.ts), so adding a language adds
// a file and no code.
class UiLanguage {
public:
    struct Choice {
        QString code;
        QString nativeName;
    };

    // The texts as written.
    static const QString sourceLanguage;

    // English and every language built in, each by its own name ("Deutsch", "Français").
    static QList<Choice> available();

    // The language to show: the preference when it names one that is built in, else the first of
    // the system's languages that is, else English. An empty preference follows the system.
    static QString resolve(const QString& preference, const QStringList& systemLanguages);

    // Installs the application's translation and Qt's own (file dialogs, standard buttons) for the
    // language chosen by the preference or the system, sets the default locale to
    // shownLocale() of it, and returns that language's code.
    static QString install(QCoreApplication& app, const QString& preference);
    // The locale numbers and dates are shown in for a language: the system's (by its name, as
    // "de_CH") when it is of that language, so Swiss German keeps its own numbers, else the
    // language's own, so a German window on an English system writes German numbers. English takes
    // the American forms ("1/15/2024") whatever the system; its texts write plain numbers ("RECIPES
    // (1500)"), only translations put them in the locale's form (%L1).
    static QLocale shownLocale(const QString& code, const QString& systemLocaleName);
};

} // namespace hobwright
