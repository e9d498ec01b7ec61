#include "platform/file_dialog.h"
#include "platform/mounted_volumes.h"
#include "screens/home_screen.h"
#include "services/file_service.h"
#include "services/onboarding_flag.h"
#include "services/settings_service.h"
#include "support/gui_test_environment.h"
#include "support/home_screen_test_access.h"
#include "support/recipe_fixtures.h"
#include "widgets/recipe_list_panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace hobwright;
using namespace hobwright::testing;
using Access = HomeScreenTestAccess;

namespace {

// The watcher looks every two seconds.
constexpr int driveWaitMs = 6000;

const MountedVolume drive(const QString& root) {
    return {root, QStringLiteral("USBNAME")};
}

void plugIn(const QList<MountedVolume>& volumes) {
    mountedVolumes()->setVolumesForTesting(volumes);
}

} // namespace

class TestHomeScreenDrives : public QObject {
    Q_OBJECT

    GuiTestEnvironment env_;
    std::unique_ptr<QTemporaryDir> drive_;
    std::unique_ptr<HomeScreen> screen_;

    HomeScreen& screen() { return *screen_; }
    QString deviceFile() const { return drive_->filePath(QStringLiteral("HWD310.FA1")); }
    QWidget* banner() { return screen_->findChild<QWidget*>(QStringLiteral("driveBanner")); }

    QStringList names() {
        QStringList list;
        for (const RecipeRef& recipe : Access::recipes(screen())) {
            list << recipe->name();
        }
        return list;
    }

    QStringList openMenuEntries() {
        QStringList entries;
        auto* button = screen_->findChild<QToolButton*>(QStringLiteral("openButton"));
        if (button->menu() == nullptr) {
            return entries;
        }
        for (QAction* action : button->menu()->actions()) {
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        return entries;
    }

    void openFromBanner() {
        QTRY_VERIFY_WITH_TIMEOUT(banner()->isVisible(), driveWaitMs);
        QTest::mouseClick(banner()->findChild<QAbstractButton*>(QStringLiteral("driveBannerOpen")),
                          Qt::LeftButton);
        QVERIFY(Access::waitForLoad(screen()));
        QTRY_COMPARE(Access::filePath(screen()), std::optional<QString>(deviceFile()));
    }

private slots:
    void init() {
        env_.reset();
        OnboardingFlag::markCompleted();
        drive_ = std::make_unique<QTemporaryDir>();
        FileService::saveFile(deviceFile(), {makeRecipe("Tea", 212), makeRecipe("Egg", 180)});
        screen_ = showHomeScreen();
        screen_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
    }

    void cleanup() {
        fileDialog()->clearNextFileName();
        closeModals();
        screen_.reset();
        plugIn({});
        drive_.reset();
    }

    void aDrivePluggedInIsOfferedAndOpened() {
        QVERIFY(!banner()->isVisible());
        plugIn({drive(drive_->path())});
        QTRY_VERIFY_WITH_TIMEOUT(banner()->isVisible(), driveWaitMs);
        QCOMPARE(banner()->findChild<QLabel*>(QStringLiteral("driveBannerText"))->text(),
                 QStringLiteral("HWD310.FA1 found on USBNAME —"));

        openFromBanner();
        QCOMPARE(names(), (QStringList{"Tea", "Egg"}));
        QVERIFY(!banner()->isVisible());

        // Taken out, the drive's offer goes with it.
        plugIn({});
        QTRY_COMPARE_WITH_TIMEOUT(
            openMenuEntries(), (QStringList{"Browse...", "-", "HWD310.FA1", "-", "Clear Recent"}),
            driveWaitMs);
    }

    void openMenuListsDeviceFilesOnDrivesFirst() {
        const QString recent = env_.path(QStringLiteral("Recent.FA1"));
        FileService::saveFile(recent, {makeRecipe("Soup", 200)});
        settingsService().addRecentFile(recent);
        settingsService().addRecentFile(deviceFile());
        plugIn({drive(drive_->path())});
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

    // Taking out the open file's drive keeps the changes and says so; once the drive is back,
    // Save proposes the same file on it.
    void changesOutliveTheDrive() {
        plugIn({drive(drive_->path())});
        openFromBanner();
        onNextModal([](QWidget* confirmation) {
            QTest::mouseClick(findButton(confirmation, QStringLiteral("Delete")), Qt::LeftButton);
        });
        QListView* list = screen_->findChild<RecipeListPanel*>()->listView();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 0)).center());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTRY_COMPARE(names(), QStringList{"Egg"});
        QTRY_VERIFY(!QApplication::activeModalWidget());

        const QString away = drive_->path() + QStringLiteral("-away");
        QVERIFY(QDir().rename(drive_->path(), away));
        plugIn({});
        QTRY_COMPARE_WITH_TIMEOUT(Access::snackMessage(screen()),
                                  QStringLiteral("USBNAME was removed. Your changes are kept: put "
                                                 "the drive back and save them."),
                                  driveWaitMs);
        QCOMPARE(names(), QStringList{"Egg"});
        QVERIFY(Access::unsaved(screen()));

        QVERIFY(QDir().rename(away, drive_->path()));
        plugIn({drive(drive_->path())});
        screen_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(fileDialog()->lastProposedName(), deviceFile());
    }
};

QTEST_MAIN(TestHomeScreenDrives)
#include "test_home_screen_drives.moc"
