#pragma once

#include <QList>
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
    // language chosen by the preference or the system, and returns that language's code. A
    // language chosen in the application also sets the locale numbers and dates are shown in;
    // otherwise they follow the system's.
    static QString install(QCoreApplication& app, const QString& preference);
};

} // namespace hobwright
