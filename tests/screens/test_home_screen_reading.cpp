// What a person can do while a device file is being read from a slow drive: nothing that the
// list the read brings would overwrite.
#include "platform/file_dialog.h"
#include "screens/home_screen.h"
#include "services/file_service.h"
#include "support/gui_test_environment.h"
#include "support/home_screen_test_access.h"
#include "support/home_screen_test_case.h"
#include "support/recipe_fixtures.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <memory>

using namespace hobwright;
using namespace hobwright::testing;
using Access = HomeScreenTestAccess;

namespace {

// A slow drive: every worker the screen reads files on is kept busy until released, so the read
// waits, as it does for a drive that takes its time.
class SlowDrive {
public:
    explicit SlowDrive(HomeScreen& screen) {
        auto* pool = screen.findChild<QThreadPool*>(QStringLiteral("fileWorkers"));
        QVERIFY(pool);
        _workers = pool->maxThreadCount();
        // Shared with the workers: a semaphore may still be in use by a worker it just woke.
        auto started = std::make_shared<QSemaphore>();
        for (int i = 0; i < _workers; ++i) {
            pool->start([started, release = _release] {
                started->release();
                release->acquire();
            });
        }
        started->acquire(_workers);
    }
    ~SlowDrive() { finish(); }
    SlowDrive(const SlowDrive&) = delete;
    SlowDrive& operator=(const SlowDrive&) = delete;

    void finish() { _release->release(std::exchange(_workers, 0)); }

private:
    int _workers = 0;
    std::shared_ptr<QSemaphore> _release = std::make_shared<QSemaphore>();
};

} // namespace

class TestHomeScreenReading : public HomeScreenTestCase {
    Q_OBJECT

    QStringList names() { return namesOf(Access::recipes(screen())); }

    QString writeDeviceFile(const QString& name, const QStringList& names) {
        return testing::writeDeviceFile(_env.path(name), names);
    }

    // Opens `path` with Ctrl+O; with a slow drive the read is still under way on return.
    void startOpening(const QString& path) {
        fileDialog()->setNextFileName(path);
        pressKey(Qt::Key_O, Qt::ControlModifier);
    }

    void openNow(const QString& path) {
        startOpening(path);
        QVERIFY(Access::waitForLoad(screen()));
    }

    // The controls that change or replace the list, each greyed out or not.
    QList<bool> listCommandsEnabled() {
        QList<bool> enabled;
        for (const char* name : {"addRecipeButton", "wizardButton", "openButton", "editButton",
                                 "copyButton", "deleteButton"}) {
            auto* control = _screen->findChild<QWidget*>(name);
            enabled << (control && control->isEnabled());
        }
        QMenu* more = _screen->findChild<QToolButton*>(QStringLiteral("moreOptionsButton"))->menu();
        for (QAction* action : more->actions()) {
            if (action->text().startsWith(QLatin1String("Import")) ||
                action->text() == QLatin1String("Backup History")) {
                enabled << action->isEnabled();
            }
        }
        return enabled;
    }

private slots:
    // Each key of a command that changes or replaces the list, pressed while a file is read:
    // no dialog opens and the list the read brings arrives as it is in the file.
    void keysWaitWhileAFileIsRead_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("add") << int(Qt::Key_N) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("wizard") << int(Qt::Key_N)
                                << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("edit") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::newRow("copy") << int(Qt::Key_D) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers();
        QTest::newRow("backup history")
            << int(Qt::Key_B) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("open") << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::ControlModifier);
    }

    void keysWaitWhileAFileIsRead() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        openNow(writeDeviceFile(QStringLiteral("first.FA1"), {"Tea", "Soup"}));
        const QString second = writeDeviceFile(QStringLiteral("second.FA1"), {"Rice"});
        QCOMPARE(listCommandsEnabled(), QList<bool>(9, true));

        SlowDrive drive(screen());
        startOpening(second);
        QVERIFY(screen().isLoading());
        QCOMPARE(listCommandsEnabled(), QList<bool>(9, false));
        // No dialog is expected: one that opened anyway is closed, so that the test goes on.
        bool dialogOpened = false;
        QTimer::singleShot(300, [&dialogOpened] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                dialogOpened = true;
                dialog->close();
            }
        });
        fileDialog()->setNextFileName(_env.path(QStringLiteral("first.FA1")));
        pressKey(key, modifiers);
        QTest::qWait(400);
        QVERIFY(!dialogOpened);
        QVERIFY(screen().isLoading());

        drive.finish();
        QVERIFY(Access::waitForLoad(screen()));
        QCOMPARE(names(), QStringList{"Rice"});
        QCOMPARE(Access::filePath(screen()), second);
        QVERIFY(!Access::unsaved(screen()));
        QCOMPARE(listCommandsEnabled(), QList<bool>(9, true));
    }

    // A file handed over by a second start while another is read opens once that read is on
    // the screen; a drag is refused meanwhile.
    void aFileGivenDuringAReadWaitsItsTurn() {
        const QString first = writeDeviceFile(QStringLiteral("first.FA1"), {"Tea"});
        const QString given = writeDeviceFile(QStringLiteral("given.FA1"), {"Rice", "Soup"});
        SlowDrive drive(screen());
        startOpening(first);
        QVERIFY(screen().isLoading());

        QMimeData dragged;
        dragged.setUrls({QUrl::fromLocalFile(given)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(&screen(), &enter);
        QVERIFY(!enter.isAccepted());

        screen().openFromOutside({given});
        QCOMPARE(Access::snackMessage(screen()),
                 QStringLiteral("given.FA1 opens once the file being read is ready"));
        drive.finish();
        QTRY_COMPARE(Access::filePath(screen()), std::optional<QString>(given));
        QVERIFY(Access::waitForLoad(screen()));
        QCOMPARE(names(), (QStringList{"Rice", "Soup"}));
    }
};

QTEST_MAIN(TestHomeScreenReading)
#include "test_home_screen_reading.moc"
