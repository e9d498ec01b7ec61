/*
 * Runs the home screen through a removable drive coming and going, with a temporary directory in
 * the role of the drive's mount folder. A test announces the drive through the shared
 * mountedVolumes() object, then checks what the screen does with it: the banner, the Open menu,
 * the save question and the snack message. The announced volumes and the folder on disk are
 * changed separately, so a test decides whether the folder stays, vanishes or is left empty when
 * the drive goes. The file has to be written before the drive is announced, and the translators
 * and volumes a test sets outlive its screen, so cleanup() resets them.
 */
#include "platform/file_dialog.h"
#include "platform/mounted_volumes.h"
#include "screens/home_screen.h"
#include "services/file_service.h"
#include "services/onboarding_flag.h"
#include "services/settings_service.h"
#include "services/ui_language.h"
#include "support/gui_test_environment.h"
#include "support/home_screen_test_access.h"
#include "support/home_screen_test_case.h"
#include "support/recipe_fixtures.h"
#include "widgets/dialogs/question_dialog.h"
#include "widgets/list/recipe_list_panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <memory>

using namespace hobwright;
using namespace hobwright::testing;
using Access = HomeScreenTestAccess;

namespace {

// The watcher looks every two seconds.
constexpr int driveWaitMs = 6000;

// The label is part of the expected banner, menu, question and snack texts below, so it can't
// change here alone.
const MountedVolume drive(const QString& root) {
    return {root, QStringLiteral("USBNAME")};
}

// Changes only which volumes are reported, nothing on disk; an empty list stands for the drive
// being taken out. It doesn't wait for the screen to notice, so callers poll for up to
// driveWaitMs.
void plugIn(const QList<MountedVolume>& volumes) {
    mountedVolumes()->setVolumesForTesting(volumes);
}

} // namespace

class TestHomeScreenDrives : public HomeScreenTestCase {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> _drive;

    // Built from the directory's path, so it stays the same while a test has the folder renamed
    // away.
    QString deviceFile() const { return _drive->filePath(QStringLiteral("HWD310.FA1")); }
    // Looked up afresh on each call, because the German row starts the screen a second time.
    QWidget* banner() { return _screen->findChild<QWidget*>(QStringLiteral("driveBanner")); }

    QStringList names() {
        QStringList list;
        for (const RecipeRef& recipe : Access::recipes(screen())) {
            list << recipe->name();
        }
        return list;
    }

    // Separators become "-", so a comparison checks the grouping as well as the entries. A button
    // without a menu gives an empty list, which lets a polling comparison try again.
    QStringList openMenuEntries() {
        QStringList entries;
        auto* button = _screen->findChild<QToolButton*>(QStringLiteral("openButton"));
        if (button->menu() == nullptr) {
            return entries;
        }
        for (QAction* action : button->menu()->actions()) {
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        return entries;
    }

    // Needs the drive announced first. A failed check in here returns only from this helper, not
    // from the test that called it.
    void openFromBanner() {
        QTRY_VERIFY_WITH_TIMEOUT(banner()->isVisible(), driveWaitMs);
        QTest::mouseClick(banner()->findChild<QAbstractButton*>(QStringLiteral("driveBannerOpen")),
                          Qt::LeftButton);
        QVERIFY(Access::waitForLoad(screen()));
        QTRY_COMPARE(Access::filePath(screen()), std::optional<QString>(deviceFile()));
    }

private slots:
    // Qt Test runs this before each test function and each data row, so every one gets a new
    // directory with a two-recipe file.
    void init() {
        prepare();
        _drive = std::make_unique<QTemporaryDir>();
        FileService::saveFile(deviceFile(), {makeRecipe("Tea", 212), makeRecipe("Egg", 180)});
        startScreen();
    }

    void cleanup() {
        finish();
        plugIn({});
        _drive.reset();
        // Translators belong to the application, not the screen; one left from the German row
        // would turn the texts of later tests German.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    void aDrivePluggedInIsOfferedAndOpened() {
        QVERIFY(!banner()->isVisible());
        plugIn({drive(_drive->path())});
        QTRY_VERIFY_WITH_TIMEOUT(banner()->isVisible(), driveWaitMs);
        QCOMPARE(banner()->findChild<QLabel*>(QStringLiteral("driveBannerText"))->text(),
                 QStringLiteral("HWD310.FA1 found on USBNAME —"));

        openFromBanner();
        QCOMPARE(names(), (QStringList{"Tea", "Egg"}));
        QVERIFY(!banner()->isVisible());

        // Taken out, the drive's offer goes with it.
        plugIn({});
        // The folder is still on disk here and only the announcement is gone. The file, now opened
        // once, stays as a plain recent entry without "on USBNAME".
        QTRY_COMPARE_WITH_TIMEOUT(
            openMenuEntries(), (QStringList{"Browse...", "-", "HWD310.FA1", "-", "Clear Recent"}),
            driveWaitMs);
    }

    void openMenuListsDeviceFilesOnDrivesFirst() {
        const QString recent = _env.path(QStringLiteral("Recent.FA1"));
        FileService::saveFile(recent, {makeRecipe("Soup", 200)});
        settingsService().addRecentFile(recent);
        // The device file is now both recent and on a drive; the expected menu lists it once, in
        // the drive's group, and not again beside Recent.FA1.
        settingsService().addRecentFile(deviceFile());
        plugIn({drive(_drive->path())});
        QTRY_COMPARE_WITH_TIMEOUT(openMenuEntries(),
                                  (QStringList{"Browse...", "-", "HWD310.FA1 on USBNAME", "-",
                                               "Recent.FA1", "-", "Clear Recent"}),
                                  driveWaitMs);

        // The banner's dismiss button leaves the list as it was.
        QTest::mouseClick(
            banner()->findChild<QAbstractButton*>(QStringLiteral("driveBannerDismiss")),
            Qt::LeftButton);
        QVERIFY(!banner()->isVisible());
        QVERIFY(Access::recipes(screen()).empty());
    }

    // The drive of the open file is taken out, leaving the folder it was mounted on: Save says
    // so and writes nothing there; the changes stay, and Save As saves them elsewhere.
    // In German the question names the drive in a German sentence.
    void saveNeverWritesIntoTheFolderADriveLeft_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("answer");
        // Holds the dialog's text, a line break and its details, joined the way the test joins
        // them.
        QTest::addColumn<QString>("question");
        const QString english = QStringLiteral(
            "USBNAME is not plugged in\nNothing was saved, and your changes are kept. Put the "
            "drive back and save again, or save the list somewhere else.");
        QTest::newRow("cancel") << "en" << QStringLiteral("Cancel") << english;
        QTest::newRow("save as") << "en" << QStringLiteral("Save As\u2026") << english;
        QTest::newRow("German save as")
            << "de" << QStringLiteral("Speichern unter\u2026")
            << QStringLiteral("USBNAME ist nicht eingesteckt\nEs wurde nichts gespeichert, und "
                              "Ihre Änderungen bleiben erhalten. Stecken Sie das Laufwerk wieder "
                              "ein und speichern Sie erneut, oder speichern Sie die Liste an "
                              "einem anderen Ort.");
    }

    void saveNeverWritesIntoTheFolderADriveLeft() {
        QFETCH(QString, language);
        QFETCH(QString, answer);
        QFETCH(QString, question);
        if (language != QLatin1String("en")) {
            UiLanguage::install(*qApp, language);
            startScreen();
        }
        plugIn({drive(_drive->path())});
        openFromBanner();
        // One unsaved recipe replaces the two loaded ones, so a count of 1 in the saved file shows
        // that the edited list was written.
        Access::setRecipes(screen(), {std::make_shared<Recipe>(makeRecipe("Soup", 200))}, true);

        const QString away = _drive->path() + QStringLiteral("-away");
        QVERIFY(QDir().rename(_drive->path(), away));
        // An empty folder at the old path would accept a write, so the save can't be stopped
        // merely by a missing path.
        QVERIFY(QDir().mkdir(_drive->path()));
        plugIn({});
        const QString elsewhere = _env.path(QStringLiteral("HWD310.FA1"));
        // A copy already there would make the exists check true even in the cancel row.
        QFile::remove(elsewhere);
        fileDialog()->setNextFileName(elsewhere);
        QString asked;
        // Set up before the key press, since the question is modal and has to be answered while it
        // is open. With no question, asked stays empty and the comparison below fails.
        onNextModal([&](QWidget* modal) {
            asked = qobject_cast<QuestionDialog*>(modal)->text() + QLatin1Char('\n') +
                    qobject_cast<QuestionDialog*>(modal)->details();
            QTest::mouseClick(findButton(modal, answer), Qt::LeftButton);
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(asked, question);
        // Hidden and system entries count too, so a leftover temporary file would also fail this.
        QVERIFY(
            QDir(_drive->path())
                .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
        const bool savedAs = answer != QLatin1String("Cancel");
        QCOMPARE(QFile::exists(elsewhere), savedAs);
        QCOMPARE(Access::unsaved(screen()), !savedAs);
        if (savedAs) {
            QCOMPARE(fileDialog()->lastProposedName(), elsewhere);
            QCOMPARE(FileService::loadFile(elsewhere).size(), std::size_t(1));
        }
        // Puts the original folder back under the path that QTemporaryDir removes; otherwise the
        // "-away" folder would outlive the test.
        QVERIFY(QDir(_drive->path()).removeRecursively());
        QVERIFY(QDir().rename(away, _drive->path()));
    }

    // Taking out the open file's drive keeps the changes and says so; once the drive is back,
    // Save proposes the same file on it.
    void changesOutliveTheDrive() {
        plugIn({drive(_drive->path())});
        openFromBanner();
        onNextModal([](QWidget* confirmation) {
            QTest::mouseClick(findButton(confirmation, QStringLiteral("Delete")), Qt::LeftButton);
        });
        QListView* list = _screen->findChild<RecipeListPanel*>()->listView();
        // Clicking the first card selects Tea, so the Delete key leaves only Egg.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 0)).center());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTRY_COMPARE(names(), QStringList{"Egg"});
        QTRY_VERIFY(!QApplication::activeModalWidget());

        const QString away = _drive->path() + QStringLiteral("-away");
        // No empty folder takes its place this time, so the mount path is gone altogether.
        QVERIFY(QDir().rename(_drive->path(), away));
        plugIn({});
        QTRY_COMPARE_WITH_TIMEOUT(Access::snackMessage(screen()),
                                  QStringLiteral("USBNAME was removed. Your changes are kept: put "
                                                 "the drive back and save them."),
                                  driveWaitMs);
        QCOMPARE(names(), QStringList{"Egg"});
        QVERIFY(Access::unsaved(screen()));

        // The folder returns before the announcement, so the file is there once the drive is
        // reported.
        QVERIFY(QDir().rename(away, _drive->path()));
        plugIn({drive(_drive->path())});
        // focusWidget() is null while no window of the application is active, and the key press
        // needs a target.
        _screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(_screen.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(fileDialog()->lastProposedName(), deviceFile());
    }
};

// Supplies main() with a QApplication; the .moc include below is needed because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_MAIN(TestHomeScreenDrives)
#include "test_home_screen_drives.moc"
