/*
 * Chooses the interface language at start and installs its texts. The languages on offer are read
 * from the translation files in the :/i18n resource folder, with English added by hand, since its
 * texts are the ones in the code. resolve() turns the preference and the system's languages into
 * one code; install() sets the default locale from that code first and then loads the translators.
 */
#include "services/ui_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>

namespace hobwright {

namespace {

const QString translationsFolder = QStringLiteral(":/i18n");
const QString filePrefix = QStringLiteral("hobwright_");
const QString fileSuffix = QStringLiteral(".qm");

QStringList builtInCodes() {
    QStringList codes;
    const QStringList files =
        QDir(translationsFolder)
            .entryList({filePrefix + QLatin1Char('*') + fileSuffix}, QDir::Files);
    for (const QString& file : files) {
        // "hobwright_de.qm" has 15 characters; without the 10 of the prefix and the 3 of the
        // suffix, "de" is left.
        codes << file.mid(filePrefix.size(), file.size() - filePrefix.size() - fileSuffix.size());
    }
    return codes;
}

// "de-DE", "de_AT.UTF-8" and "de" all name German.
QString languageOf(const QString& localeName) {
    static const QRegularExpression separator(QStringLiteral("[-_.@]"));
    return localeName.section(separator, 0, 0).toLower();
}

// Each translation names its language itself, as the translation of the source language's name.
const char* const nameContext = "hobwright::UiLanguage";
struct SourceText {
    const char* source;
    const char* comment;
};
// The macro expands to the source and comment in braces, which fills the struct, and marks the
// text for lupdate. Its context has to be a literal, so it repeats nameContext; if the two differ,
// nativeName() finds no translation.
const SourceText ownName = QT_TRANSLATE_NOOP3("hobwright::UiLanguage", "English",
                                              "the name of the translation's language in itself");

QString nativeName(const QString& code) {
    if (code == UiLanguage::sourceLanguage) {
        return QLatin1String(ownName.source);
    }
    // Loaded only to be asked for one text and not installed, so the language in use stays as it
    // is. load() adds the ".qm" itself.
    QTranslator translation;
    if (translation.load(filePrefix + code, translationsFolder)) {
        const QString name = translation.translate(nameContext, ownName.source, ownName.comment);
        if (!name.isEmpty()) {
            return name;
        }
    }
    return QLocale(code).nativeLanguageName();
}

void installTranslation(QCoreApplication& app, const QString& name, const QString& folder) {
    // Installing a translator does not hand over its ownership; as a child of `app` it lives as
    // long as the application.
    auto* translator = new QTranslator(&app);
    if (translator->load(name, folder)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

const QString UiLanguage::sourceLanguage = QStringLiteral("en");

QList<UiLanguage::Choice> UiLanguage::available() {
    QList<Choice> choices;
    for (const QString& code : builtInCodes()) {
        choices.append({code, nativeName(code)});
    }
    choices.append({sourceLanguage, nativeName(sourceLanguage)});
    std::sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) {
        return a.nativeName.localeAwareCompare(b.nativeName) < 0;
    });
    return choices;
}

QString UiLanguage::resolve(const QString& preference, const QStringList& systemLanguages) {
    QStringList codes = builtInCodes();
    codes << sourceLanguage;
    if (codes.contains(preference)) {
        return preference;
    }
    // System names are cut to their language and tried in the given order: with only "de" built
    // in, "fr-CH" then "de-AT" gives "de".
    for (const QString& language : systemLanguages) {
        const QString code = languageOf(language);
        if (codes.contains(code)) {
            return code;
        }
    }
    return sourceLanguage;
}

QLocale UiLanguage::shownLocale(const QString& code, const QString& systemLocaleName) {
    if (code == sourceLanguage) {
        return QLocale(QLocale::English, QLocale::UnitedStates);
    }
    const QLocale own(code);
    const QLocale system(systemLocaleName);
    return system.language() == own.language() ? system : own;
}

QString UiLanguage::install(QCoreApplication& app, const QString& preference) {
    const QString code = resolve(preference, QLocale::system().uiLanguages());
    // By its name: the system locale itself writes numbers as LC_NUMERIC says, and with
    // LANGUAGE=de on an English system it is named German but writes English numbers.
    QLocale::setDefault(shownLocale(code, QLocale::system().name()));
    if (code != sourceLanguage) {
        installTranslation(app, filePrefix + code, translationsFolder);
        installTranslation(app, QStringLiteral("qtbase_") + code,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    return code;
}

} // namespace hobwright
