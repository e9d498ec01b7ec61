/*
 * Runs the window program with help options or faulty arguments in a given language and compares
 * its exit code and output with the expected wording. Each _data function fills a table, and the
 * test of the same name runs once for each row. The runs share one temporary home, in which
 * rememberLanguage stores a chosen language for the program to find. init clears the stored
 * settings before each row, so a row that needs a language chosen has to store it itself.
 */
#include "services/settings_service.h"
#include "support/cli_runner.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace hobwright;
using hobwright::testing::CliRun;
using hobwright::testing::runApplicationInLanguage;

namespace {

// A marker that stands in a table cell for a pair of arguments, since the column holds a single
// string; argumentsFor turns it into the two file names.
const QString twoFiles = QStringLiteral("two files");

QStringList argumentsFor(const QString& mistake) {
    return mistake == twoFiles ? QStringList{QStringLiteral("a.FA1"), QStringLiteral("b.FA1")}
                               : QStringList{mistake};
}

// "de" gives packaging/man/de/hobwright.1. The English page lies directly in packaging, so an
// empty language adds no folder.
QString manualPage(const QString& language) {
    const QString folder = QStringLiteral(HOBWRIGHT_SOURCE_DIR "/../packaging/");
    return folder + (language.isEmpty() ? QString() : QStringLiteral("man/%1/").arg(language)) +
           QStringLiteral("hobwright.1");
}

// A page that can't be opened reads as empty text, so the checks for its contents fail instead of
// passing unnoticed.
QString textOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text beside an option or argument in the help ("  -h, --help     Zeigt ..."), its
// continuation lines joined; empty when no line starts with `name`.
QString describedAs(const QString& help, const QString& name) {
    const QStringList lines = help.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The two spaces after the name make it match as a whole: "FILE" would not be found in a
        // line that begins with "FILENAME".
        if (lines.at(i).startsWith(QStringLiteral("  ") + name + QStringLiteral("  "))) {
            // Cuts off the two leading spaces and the name, 12 characters for "-h, --help", and
            // trims the padding before the description.
            QString text = lines.at(i).mid(name.size() + 2).trimmed();
            // Continuation lines are indented by at least six spaces and the next option by only
            // two, so the joining stops there.
            while (i + 1 < lines.size() && lines.at(i + 1).startsWith(QStringLiteral("      "))) {
                text += QLatin1Char(' ') + lines.at(++i).trimmed();
            }
            return text;
        }
    }
    return QString();
}

} // namespace

// The window program's own command line speaks the window's language before there is a window:
// the help, whose options stay as they are typed and whose file is named as the manual page of
// the language names it, and the usage errors.
class TestAppCommandLineTranslations : public QObject {
    Q_OBJECT

    QTemporaryDir _home;

    // Every run gets the same home, which is how the program comes to see what rememberLanguage
    // wrote.
    CliRun run(const QString& language, const QStringList& arguments) const {
        return runApplicationInLanguage(language, arguments, _home.path());
    }

    // As the window remembers a language chosen in More Options.
    void rememberLanguage(const QString& code) const {
        // Has to be the file the program reads its own settings from; otherwise the choice would
        // go unnoticed and the program would answer in the system's language.
        const QString store =
            _home.path() + QStringLiteral("/config/Hobwright/Hobwright Recipe Manager.conf");
        // The service and its QSettings are temporaries that end with this statement. QSettings
        // writes pending changes when it is destroyed, so the file is complete before the program
        // starts.
        SettingsService(std::make_unique<QSettings>(store, QSettings::IniFormat)).setLanguage(code);
    }

private slots:
    // When this fails, Qt Test runs none of the tests, nor init. That matters because the path of
    // a directory that could not be created is empty, and init would then remove "/config".
    void initTestCase() { QVERIFY(_home.isValid()); }
    // Runs before every row, not just every test, so a language stored for one row can't decide
    // the next one's output.
    void init() { QDir(_home.path() + QStringLiteral("/config")).removeRecursively(); }

    void helpSpeaksTheSystemsLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("usage");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("page");
        QTest::newRow("German") << "de"
                                << "Aufruf: hobwright [Optionen] [DATEI]"
                                << "Zeigt diese Hilfe an und beendet das Programm."
                                << "DATEI"
                                << "de";
        QTest::newRow("French") << "fr"
                                << "Utilisation : hobwright [options] [FICHIER]"
                                << "Affiche cette aide et quitte."
                                << "FICHIER"
                                << "fr";
        QTest::newRow("Spanish") << "es"
                                 << "Uso: hobwright [opciones] [ARCHIVO]"
                                 << "Muestra esta ayuda y termina."
                                 << "ARCHIVO"
                                 << "es";
        QTest::newRow("Italian") << "it"
                                 << "Utilizzo: hobwright [opzioni] [FILE]"
                                 << "Mostra questa guida ed esce."
                                 << "FILE"
                                 << "it";
        QTest::newRow("Dutch") << "nl"
                               << "Gebruik: hobwright [opties] [BESTAND]"
                               << "Toont deze hulp en sluit af."
                               << "BESTAND"
                               << "nl";
        // Polish stands for any language without a translation: the program falls back to English,
        // and the page compared is the English one.
        QTest::newRow("a language not built in") << "pl"
                                                 << "Usage: hobwright [options] [FILE]"
                                                 << "Displays this help and exits."
                                                 << "FILE"
                                                 << "";
    }
    void helpSpeaksTheSystemsLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, usage);
        QFETCH(QString, help);
        QFETCH(QString, file);
        QFETCH(QString, page);
        const CliRun shown = run(language, {QStringLiteral("--help")});
        QCOMPARE(shown.exitCode, 0);
        QCOMPARE(shown.err, QString());
        // The usage is the first line of the help. The option texts are looked up by name instead,
        // so their order and line breaks may change.
        QCOMPARE(shown.out.section(QLatin1Char('\n'), 0, 0), usage);
        QCOMPARE(describedAs(shown.out, QStringLiteral("-h, --help")), help);
        // Only the presence of a text is checked here and for the file, not its wording.
        QVERIFY2(!describedAs(shown.out, QStringLiteral("-v, --version")).isEmpty(),
                 qPrintable(shown.out));
        QVERIFY2(!describedAs(shown.out, file).isEmpty(), qPrintable(shown.out));
        // The manual page's synopsis and description name the file by the same word.
        const QString manual = textOf(manualPage(page));
        // The newlines on both sides demand a whole line of the page's source: first the file in
        // brackets in the synopsis, then the word alone in italics where it is described. A page
        // that uses another word for the file than the help does fails here.
        QVERIFY2(manual.contains(QStringLiteral("\n.RI [ %1 ]\n").arg(file)),
                 qPrintable(manualPage(page)));
        QVERIFY(manual.contains(QStringLiteral("\n.I %1\n").arg(file)));
    }

    // The complaint is all that the program writes to standard error, final newline included, so
    // an extra warning there would fail the row as well.
    void usageErrorsSpeakTheSystemsLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("mistake");
        QTest::addColumn<QString>("complaint");
        // The option is quoted without its dashes: "--bogus" is reported as 'bogus'.
        QTest::newRow("German, unknown option")
            << "de"
            << "--bogus"
            << "hobwright: Unbekannte Option 'bogus'.\n"
               "„hobwright --help“ gibt weitere Informationen.\n";
        QTest::newRow("German, two files") << "de" << twoFiles
                                           << "hobwright: es kann nur eine Datei auf einmal "
                                              "geöffnet werden\n"
                                              "„hobwright --help“ gibt weitere Informationen.\n";
        // The no-break spaces inside the French quotation marks are written as escapes, because in
        // the source they would look like ordinary ones.
        QTest::newRow("French")
            << "fr" << twoFiles
            << "hobwright: un seul fichier peut être ouvert à la fois\n"
               "Essayez «\u00a0hobwright --help\u00a0» pour plus d'informations.\n";
        QTest::newRow("Spanish") << "es" << twoFiles
                                 << "hobwright: solo se puede abrir un archivo a la vez\n"
                                    "Pruebe «hobwright --help» para más información.\n";
        QTest::newRow("Italian") << "it" << twoFiles
                                 << "hobwright: si può aprire un solo file alla volta\n"
                                    "Prova «hobwright --help» per maggiori informazioni.\n";
        QTest::newRow("Dutch") << "nl" << twoFiles
                               << "hobwright: er kan maar één bestand tegelijk worden geopend\n"
                                  "Probeer 'hobwright --help' voor meer informatie.\n";
        QTest::newRow("a language not built in")
            << "pl" << twoFiles
            << "hobwright: only one file can be opened at a time\n"
               "Try 'hobwright --help' for more information.\n";
    }
    void usageErrorsSpeakTheSystemsLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, mistake);
        QFETCH(QString, complaint);
        const CliRun refused = run(language, argumentsFor(mistake));
        // A usage error exits with 2 and leaves standard output empty, so a script reading that
        // output never takes the complaint for a result.
        QCOMPARE(refused.exitCode, 2);
        QCOMPARE(refused.out, QString());
        QCOMPARE(refused.err, complaint);
    }

    // The language chosen in the window outranks the system's; none chosen follows the system.
    void theLanguageChosenInTheWindowSpeaksFirst_data() {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("usage");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("German chosen on a French system")
            << "fr"
            << "de"
            << "Aufruf: hobwright [Optionen] [DATEI]"
            << "hobwright: es kann nur eine Datei auf einmal geöffnet werden";
        // English is also what an unsupported language falls back to, so this row shows that
        // choosing it counts as a choice and does not give way to Dutch.
        QTest::newRow("English chosen on a Dutch system")
            << "nl"
            << "en"
            << "Usage: hobwright [options] [FILE]"
            << "hobwright: only one file can be opened at a time";
        QTest::newRow("the system's on an Italian system")
            << "it"
            << ""
            << "Utilizzo: hobwright [opzioni] [FILE]"
            << "hobwright: si può aprire un solo file alla volta";
    }
    void theLanguageChosenInTheWindowSpeaksFirst() {
        QFETCH(QString, system);
        QFETCH(QString, chosen);
        QFETCH(QString, usage);
        QFETCH(QString, complaint);
        // Stored before both runs, since the help and the usage error each come from a fresh start
        // of the program. First lines are enough here, as the tests above compare the rest.
        rememberLanguage(chosen);
        QCOMPARE(run(system, {QStringLiteral("-h")}).out.section(QLatin1Char('\n'), 0, 0), usage);
        QCOMPARE(run(system, argumentsFor(twoFiles)).err.section(QLatin1Char('\n'), 0, 0),
                 complaint);
    }
};

// The test itself opens no window, so it runs on a QCoreApplication and needs no display. The
// include below brings in the meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestAppCommandLineTranslations)
#include "test_app_command_line_translations.moc"
