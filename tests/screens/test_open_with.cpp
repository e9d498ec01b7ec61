/*
 * Checks the ways a file reaches the program from outside: dropped on the window, named on the
 * command line, sent by the Finder, or handed over by a second start. The drop tests send Qt's
 * drag events to a window in this process. The command line tests start the installed program as a
 * process of its own, with settings kept apart from the user's. Hand-overs work only if both
 * processes use the same runtime folder, so initTestCase() prepares it before any test runs.
 * Results arrive through the event loop and are mostly awaited rather than read at once.
 */
#include "platform/application_identity.h"
#include "platform/file_open_relay.h"
#include "platform/single_instance.h"
#include "screens/home_screen.h"
#include "services/export_service.h"
#include "services/file_service.h"
#include "services/onboarding_flag.h"
#include "support/gui_test_environment.h"
#include "support/home_screen_test_access.h"
#include "support/home_screen_test_case.h"
#include "support/recipe_fixtures.h"
#include "widgets/dialogs/question_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileOpenEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <memory>

using namespace hobwright;
using namespace hobwright::testing;
using Access = HomeScreenTestAccess;

namespace {

RecipeList threeRecipes() {
    return {makeRecipe(QStringLiteral("Seared Steak"), 450),
            makeRecipe(QStringLiteral("Poached Egg"), 180),
            makeRecipe(QStringLiteral("Green Tea"), 175)};
}

// The list itself carries no unsaved state; the callers pass `true` to setRecipes() for that.
RecipeRefs oneUnsavedRecipe() {
    return {std::make_shared<Recipe>(makeRecipe(QStringLiteral("Unsaved Soup"), 200))};
}

QStringList names(const HomeScreen& screen) {
    QStringList list;
    for (const RecipeRef& recipe : Access::recipes(screen)) {
        list << recipe->name();
    }
    return list;
}

// Drags `urls` over `window` to `position` and drops them there, delivered to the window as the
// window system delivers a drop. False when the window refused the drag.
bool dragAndDrop(QWidget& window, QPoint position, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const Qt::DropActions actions = Qt::CopyAction | Qt::LinkAction;
    // The events go to the native window, not to a widget, so Qt itself finds the widget under
    // `position`. This is what makes a drop over the list differ from one over the detail pane.
    // The window must have been created already, or there is no handle.
    QWindow* target = window.windowHandle();
    QDragEnterEvent enter(position, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(position, actions, &data, Qt::LeftButton, Qt::NoModifier);
    // As the window system does: the move carries what the enter settled.
    if (enter.isAccepted()) {
        move.setDropAction(enter.dropAction());
        move.accept();
    }
    QCoreApplication::sendEvent(target, &move);
    // A refused drag ends with a leave event and never becomes a drop.
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(target, &leave);
        return false;
    }
    QDropEvent drop(position, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

QStringList recentFilesIn(const QString& settingsFile) {
    // Stored as a JSON list of paths.
    const QSettings settings(settingsFile, QSettings::IniFormat);
    // A missing file or key gives an empty text, which parses to an empty array, so the result is
    // an empty list. Callers can therefore poll before the program has written anything.
    const QByteArray stored = settings.value(QStringLiteral("recent_files")).toString().toUtf8();
    QStringList files;
    for (const QJsonValue& file : QJsonDocument::fromJson(stored).array()) {
        files << file.toString();
    }
    return files;
}

} // namespace

class TestOpenWith : public HomeScreenTestCase {
    Q_OBJECT

public:
    // The tests here press no keys, so they wait for the window to be exposed. The drops need its
    // native window.
    TestOpenWith() : HomeScreenTestCase(Wait::untilExposed) {}

private:
    QString deviceFile(const QString& name, const RecipeList& recipes) {
        FileService::saveFile(_env.path(name), recipes);
        return _env.path(name);
    }

    // Both points are taken at half height, one measured from the left edge and one from the
    // right, so they depend on the list being on the left and the detail pane on the right.
    QPoint overList() const { return QPoint(100, _screen->height() / 2); }
    QPoint overDetail() const { return QPoint(_screen->width() - 200, _screen->height() / 2); }

    // A start of the installed program: `hobwright arguments...` without a display, with its
    // preferences and runtime folder under `home`.
    QProcess* startApplication(const QStringList& arguments, const QString& home) {
        // Owned by the test object. The call returns as soon as the start is requested, so the
        // caller has to wait for the result, and a program that keeps running has to be ended by
        // its test.
        auto* process = new QProcess(this);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        // The runtime folder does not depend on `home`: it is the one this test process uses, so
        // that all the processes can find each other.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), _env.path(QStringLiteral("run")));
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral(HOBWRIGHT_APP_PATH), arguments);
        return process;
    }

private slots:
    void initTestCase() {
        // Both ends of a hand-over meet in the user's runtime folder.
        qputenv("XDG_RUNTIME_DIR", _env.path(QStringLiteral("run")).toLocal8Bit());
        QDir().mkpath(_env.path(QStringLiteral("run")));
        // The folder must exist before its permissions can be set. The three flags give mode 0700,
        // which the XDG specification demands of a runtime folder.
        QFile::setPermissions(_env.path(QStringLiteral("run")), QFileDevice::ReadOwner |
                                                                    QFileDevice::WriteOwner |
                                                                    QFileDevice::ExeOwner);
    }

    // Over the list too, whose own drops reorder recipes.
    void droppingADeviceFileOpensIt_data() {
        QTest::addColumn<bool>("overTheList");
        QTest::newRow("over the detail pane") << false;
        QTest::newRow("over the list") << true;
    }

    void droppingADeviceFileOpensIt() {
        QFETCH(bool, overTheList);
        // The old recipe is not marked unsaved, so the file replaces it without a question.
        Access::setRecipes(screen(), {std::make_shared<Recipe>(makeRecipe("Old", 100))}, false);
        const QString file = deviceFile(QStringLiteral("HWD310.FA1"), threeRecipes());
        QVERIFY(dragAndDrop(screen(), overTheList ? overList() : overDetail(),
                            {QUrl::fromLocalFile(file)}));
        // The drop returns before the file has been read, so the path is awaited first and the
        // recipes are compared after it.
        QTRY_COMPARE(Access::filePath(screen()), std::optional<QString>(file));
        QCOMPARE(names(screen()), (QStringList{"Seared Steak", "Poached Egg", "Green Tea"}));
        QVERIFY(!Access::unsaved(screen()));
    }

    void droppingAsksAboutUnsavedChanges_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("opened");
        QTest::newRow("cancel") << "Cancel" << false;
        QTest::newRow("discard") << "Discard" << true;
    }

    void droppingAsksAboutUnsavedChanges() {
        QFETCH(QString, answer);
        QFETCH(bool, opened);
        Access::setRecipes(screen(), oneUnsavedRecipe(), true);
        const QString file = deviceFile(QStringLiteral("other.FA1"), threeRecipes());
        QString question;
        onNextModal([answer, &question](QWidget* modal) {
            question = qobject_cast<QuestionDialog*>(modal)->details();
            findButton(modal, answer)->click();
        });
        // The drop counts as accepted whatever the answer will be.
        QVERIFY(dragAndDrop(screen(), overDetail(), {QUrl::fromLocalFile(file)}));
        // The question is awaited before the count, because with Cancel the list has one recipe
        // from the start and the count alone would not show that anything was asked.
        QTRY_COMPARE(question, QStringLiteral("Save them to a file before opening another?"));
        QTRY_COMPARE(names(screen()).size(), opened ? 3 : 1);
        QCOMPARE(Access::unsaved(screen()), !opened);
    }

    void droppingAnExchangeFileOffersTheImport() {
        Access::setRecipes(screen(), oneUnsavedRecipe(), true);
        const QString json = _env.path(QStringLiteral("more.json"));
        ExportService::writeFile(json, ExportService::toJSON(threeRecipes()));
        QString title;
        onNextModal([&title](QWidget* modal) {
            title = modal->windowTitle();
            // The first dialog to appear is already the import, although the list is unsaved:
            // adding recipes loses nothing, so no question about saving comes before it.
            findButton(modal, QStringLiteral("Add to Existing"))->click();
        });
        QVERIFY(dragAndDrop(screen(), overList(), {QUrl::fromLocalFile(json)}));
        // One recipe was there and three are added, which makes four. The old one stays first, so
        // the new ones go behind it.
        QTRY_COMPARE(names(screen()).size(), 4);
        QCOMPARE(names(screen()).first(), QStringLiteral("Unsaved Soup"));
        QCOMPARE(Access::snackMessage(screen()), QStringLiteral("Added 3 recipes"));
    }

    void refusesWhatItCannotOpen_data() {
        QTest::addColumn<QList<QUrl>>("urls");
        const QUrl device = QUrl::fromLocalFile(_env.path(QStringLiteral("a.FA1")));
        QTest::newRow("another kind of file")
            << QList<QUrl>{QUrl::fromLocalFile(_env.path(QStringLiteral("notes.txt")))};
        // Both addresses have the suffix of a device file, so it is their number that gets them
        // refused. In the next row the suffix fits as well, but the address is not a local file.
        QTest::newRow("two files") << QList<QUrl>{device, device};
        QTest::newRow("a web address") << QList<QUrl>{QUrl(QStringLiteral("https://a.b/x.FA1"))};
    }

    void refusesWhatItCannotOpen() {
        QFETCH(QList<QUrl>, urls);
        Access::setRecipes(screen(), oneUnsavedRecipe(), true);
        QVERIFY(!dragAndDrop(screen(), overDetail(), urls));
        // Leaves time for a late dialog or load to appear. The list is unsaved, so an attempt to
        // open something would show as a question.
        QTest::qWait(50);
        QCOMPARE(names(screen()), QStringList{"Unsaved Soup"});
        QVERIFY(!QApplication::activeModalWidget());
    }

    void commandLineConventions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        // `out` and `err` are compared as beginnings, which lets the help go on after its usage
        // line. An empty text means that the stream must stay empty.
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("--version")
            << QStringList{"--version"} << 0 << "Hobwright Recipe Manager " HOBWRIGHT_VERSION "\n"
            << "";
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: hobwright [options] [FILE]"
                                << "";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: hobwright [options] [FILE]"
                            << "";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << ""
                                        << "hobwright: Unknown option 'bogus'.";
        QTest::newRow("two files") << QStringList{"a.FA1", "b.FA1"} << 2 << ""
                                   << "hobwright: only one file can be opened at a time";
        QTest::newRow("-v") << QStringList{"-v"} << 0
                            << "Hobwright Recipe Manager " HOBWRIGHT_VERSION "\n"
                            << "";
        // Qt takes out -style with "fusion", -reverse, and -platform with "offscreen". That leaves
        // the two file names and so the message about one file.
        QTest::newRow("Qt's options and their values are no files")
            << QStringList{"-style",    "fusion", "-reverse", "-platform",
                           "offscreen", "a.FA1",  "b.FA1"}
            << 2 << ""
            << "hobwright: only one file can be opened at a time";
        QTest::newRow("an unknown option beside Qt's")
            << QStringList{"-reverse", "--bogus"} << 2 << ""
            << "hobwright: Unknown option 'bogus'.";
    }

    // Answered before any window is made; Qt takes its own options first.
    void commandLineConventions() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess* process = startApplication(arguments, _env.path(QStringLiteral("user")));
        // A program that opened a window instead of answering would not end and would fail here
        // after 15 seconds.
        QVERIFY(process->waitForFinished(15000));
        QCOMPARE(process->exitCode(), exitCode);
        const QString printed = QString::fromUtf8(process->readAllStandardOutput());
        const QString complaint = QString::fromUtf8(process->readAllStandardError());
        QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.startsWith(out), qPrintable(printed));
        QVERIFY2(err.isEmpty() ? complaint.isEmpty() : complaint.startsWith(err),
                 qPrintable(complaint));
    }

    // The program started with a file opens it; a second start hands its file to the first and
    // ends, and the first opens that file too.
    void startWithAFileAndHandAnotherToTheRunningWindow() {
        const QString home = _env.path(QStringLiteral("user"));
        const QString settingsFile =
            home + QStringLiteral("/config/Hobwright/Hobwright Recipe Manager.conf");
        // The temporary object writes its file when it is destroyed at the end of the statement,
        // so the setting is on disk before the program starts.
        QSettings(settingsFile, QSettings::IniFormat)
            .setValue(QStringLiteral("onboarding_completed"), true);
        const QString first = deviceFile(QStringLiteral("first.FA1"), threeRecipes());
        // The suffix is in lower case here, so this also checks that its case does not matter.
        const QString second = deviceFile(QStringLiteral("second.fa1"), threeRecipes());

        QProcess* running = startApplication({first}, home);
        // The entry in the recent files shows that the first program is up and has opened its
        // file. Starting the second one earlier would leave open which of them came first.
        // value(0) is empty as long as the list is.
        QTRY_COMPARE_WITH_TIMEOUT(recentFilesIn(settingsFile).value(0), first, 15000);

        QProcess* secondStart = startApplication({second}, home);
        QVERIFY(secondStart->waitForFinished(15000));
        QCOMPARE(secondStart->exitCode(), 0);
        // The newest file comes first. Both entries in one list show that the running program
        // opened the second file too.
        QTRY_COMPARE_WITH_TIMEOUT(recentFilesIn(settingsFile), (QStringList{second, first}), 15000);
        QCOMPARE(running->state(), QProcess::Running);
        // The first program would run on without end, so it is killed and then waited for.
        running->kill();
        running->waitForFinished();
    }

    void aFileOpenedFromTheFinderOpens() {
        // macOS delivers such a request to the application object as a QFileOpenEvent, so the
        // relay has to exist and be connected before the event is sent.
        FileOpenRelay relay;
        connect(&relay, &FileOpenRelay::filesReceived, &screen(), &HomeScreen::openFromOutside);
        const QString file = deviceFile(QStringLiteral("finder.FA1"), threeRecipes());
        QFileOpenEvent event(file);
        QCoreApplication::sendEvent(qApp, &event);
        QTRY_COMPARE(Access::filePath(screen()), std::optional<QString>(file));
    }

    // This window listens as the program does: under its names, for its preferences store.
    void aSecondStartHandsItsFileToThisWindow() {
        const QString organisation = QCoreApplication::organizationName();
        const QString application = QCoreApplication::applicationName();
        ApplicationIdentity::apply();
        // This is the folder the second start gets as XDG_CONFIG_HOME: its `home` is "user" and
        // startApplication() appends "/config". The two must stay the same for the hand-over to
        // find this window.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           _env.path(QStringLiteral("user/config")));
        // Names and settings path apply to the whole process, so they are put back even when a
        // check returns early. As `instance` is declared later, it is destroyed before the names
        // change back.
        const auto restore = qScopeGuard([&] {
            QCoreApplication::setOrganizationName(organisation);
            QCoreApplication::setApplicationName(application);
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                               _env.path(QStringLiteral("settings")));
        });
        SingleInstance instance;
        // Listening must have begun before the second start looks for a running program.
        QVERIFY(instance.listen());
        connect(&instance, &SingleInstance::filesReceived, &screen(), &HomeScreen::openFromOutside);
        const QString file = deviceFile(QStringLiteral("handed.FA1"), threeRecipes());
        QProcess* secondStart = startApplication({file}, _env.path(QStringLiteral("user")));
        // waitForFinished() does not run this process's event loop, so the second start must be
        // able to end before the window has dealt with the file. The QTRY_COMPARE below then lets
        // the request arrive.
        QVERIFY(secondStart->waitForFinished(15000));
        QCOMPARE(secondStart->exitCode(), 0);
        QTRY_COMPARE(Access::filePath(screen()), std::optional<QString>(file));
    }
};

QTEST_MAIN(TestOpenWith)
#include "test_open_with.moc"
