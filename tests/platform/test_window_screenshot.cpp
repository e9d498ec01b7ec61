/*
 * Starts the built program as a process of its own and judges it by its exit code and the picture
 * it leaves. `initTestCase` first fills a temporary home with a private runtime folder and a
 * stored setting, and `runProgram` then points the program there through its environment. Both
 * tests share that home, so nothing is read from or written to the settings of whoever runs them.
 */
#include "services/file_service.h"
#include "support/recipe_fixtures.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace hobwright;
using hobwright::testing::makeRecipe;

// scripts/screenshot makes the README's picture by starting the program with HOBWRIGHT_SCREENSHOT:
// the program opens its file, saves its window at the size asked for and ends.
class TestWindowScreenshot : public QObject {
    Q_OBJECT

    QTemporaryDir _home;

    int runProgram(const QStringList& arguments, const QString& picture) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), _home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), _home.filePath("config"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), _home.filePath("run"));
        environment.insert(QStringLiteral("HOBWRIGHT_SCREENSHOT"), picture);
        environment.insert(QStringLiteral("HOBWRIGHT_SCREENSHOT_SIZE"), QStringLiteral("960x640"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(HOBWRIGHT_APP_PATH), arguments);
        // A program that cannot start, hangs for 30 seconds or crashes gives -1, which matches
        // neither the 0 nor the 1 the tests expect. The second wait collects the killed process
        // before `program` is destroyed.
        if (!program.waitForFinished(30000)) {
            program.kill();
            program.waitForFinished();
            return -1;
        }
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }

private slots:
    void initTestCase() {
        QVERIFY(_home.isValid());
        QVERIFY(QDir(_home.path()).mkpath(QStringLiteral("run")));
        // `mkpath` follows the umask, so the rights of group and others are taken away afterwards;
        // a runtime folder has to belong to its user alone.
        QVERIFY(QFile::setPermissions(_home.filePath("run"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The path lies under the XDG_CONFIG_HOME that `runProgram` sets. The temporary QSettings
        // is destroyed at the end of the statement, which writes the value to disk before the
        // program starts.
        QSettings(_home.filePath("config/Hobwright/Hobwright Recipe Manager.conf"),
                  QSettings::IniFormat)
            .setValue(QStringLiteral("onboarding_completed"), true);
    }

    void savesTheWindowOnceItsFileIsShown() {
        const QString file = _home.filePath("HWD310.FA1");
        FileService::saveFile(file, {makeRecipe(QStringLiteral("Green Tea"), 175),
                                     makeRecipe(QStringLiteral("Seared Steak"), 425)});
        const QString picture = _home.filePath("window.png");
        QCOMPARE(runProgram({file}, picture), 0);
        const QImage saved(picture);
        // The size must match the 960x640 given in `runProgram`. An unreadable picture would have
        // an empty size and fail here as well.
        QCOMPARE(saved.size(), QSize(960, 640));
    }

    void failsWhenThePictureCannotBeWritten() {
        // The picture's folder does not exist, so writing fails. Exactly 1 is expected, which
        // tells a reported failure from the -1 of a crash or a hang.
        QCOMPARE(runProgram({}, _home.filePath("no such folder/window.png")), 1);
    }
};

QTEST_GUILESS_MAIN(TestWindowScreenshot)
#include "test_window_screenshot.moc"
