#include "platform/file_dialog.h"
#include "screens/home_screen.h"
#include "services/backup_service.h"
#include "services/file_service.h"
#include "services/onboarding_flag.h"
#include "support/gui_test_environment.h"
#include "support/home_screen_test_access.h"
#include "support/home_screen_test_case.h"
#include "support/recipe_fixtures.h"
#include "support/system_call_faults.h"
#include "widgets/dialogs/question_dialog.h"
#include "widgets/dialogs/save_success_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <memory>
#include <unistd.h>

using namespace hobwright;
using namespace hobwright::testing;
using Access = HomeScreenTestAccess;

namespace {

void makeOld(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                             QFileDevice::FileModificationTime));
}

} // namespace

// Saving as a person meets it on a drive that fails, is shared or is full of leftovers: what is
// written, what is kept, and what the window says.
class TestHomeScreenSaving : public HomeScreenTestCase {
    Q_OBJECT

    QString _file;

    bool badgeShown() { return _screen->findChild<QLabel*>("unsavedBadge")->isVisible(); }
    QString backupFolder() const { return _env.path(QStringLiteral(".hobwright/backups")); }

    void press(int key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier); }

    void open(const QString& path) {
        fileDialog()->setNextFileName(path);
        press(Qt::Key_O);
        QVERIFY(Access::waitForLoad(screen()));
    }

    // Ctrl+S, with the save dialog answering the open file's path.
    void save() {
        fileDialog()->setNextFileName(_file);
        press(Qt::Key_S);
    }

    // The open file with its recipes changed, as any command changes them.
    void openAndChange(const QStringList& names) {
        open(_file);
        QCOMPARE(Access::filePath(screen()), std::optional<QString>(_file));
        Access::setRecipes(screen(), refsNamed(names), true);
    }

private slots:
    void init() {
        prepare();
        QDir(backupFolder()).removeRecursively();
        _file = _env.path(QStringLiteral("HWD310.FA1"));
        FileService::saveFile(_file, {makeRecipe("Tea", 212)});
        startScreen();
    }

    // The drive did not confirm the write after the new file took the old one's place: the save
    // happened, so the backup stays; the window says so and keeps the mark for a second save.
    void aWriteTheDriveDidNotConfirmIsSavedAgainWithOneKey() {
        openAndChange({"Tea", "Soup"});
        {
            SystemCallFaults faults;
            // The backup folder is flushed first, the file's folder second.
            faults.fail("syncFolder", 2, EIO);
            save();
        }
        QCOMPARE(Access::snackMessage(screen()),
                 QStringLiteral("Saved, but the drive did not confirm it; keep the drive plugged "
                                "in and save again"));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(badgeShown());
        QCOMPARE(namesIn(_file), (QStringList{"Tea", "Soup"}));
        QCOMPARE(BackupService::getBackups().size(), 1);
        QCOMPARE(namesIn(BackupService::getBackups().front().path), QStringList{"Tea"});

        save();
        QVERIFY(qobject_cast<SaveSuccessDialog*>(QApplication::activeModalWidget()));
        QVERIFY(!badgeShown());
    }

    // Recipes left out of the file are still in the list: the mark stays, and closing asks.
    void recipesLeftOutOfTheFileKeepTheMark_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("written");
        QTest::newRow("a name the file cannot hold")
            << 2 << QStringLiteral("Борщ") << QStringLiteral("Save Without Them") << 2;
        QTest::newRow("more than the file holds")
            << FileService::maxRecipes << QStringLiteral("R") << QStringLiteral("Save First 224")
            << FileService::maxRecipes;
    }

    void recipesLeftOutOfTheFileKeepTheMark() {
        QFETCH(int, count);
        QFETCH(QString, name);
        QFETCH(QString, answer);
        QFETCH(int, written);
        QStringList names;
        for (int i = 0; i < count; ++i) {
            names << QStringLiteral("R%1").arg(i);
        }
        openAndChange(names << name);
        onNextModal([answer](QWidget* modal) { findButton(modal, answer)->click(); });
        save();
        QCOMPARE(FileService::loadFile(_file).size(), std::size_t(written));
        QVERIFY(qobject_cast<SaveSuccessDialog*>(QApplication::activeModalWidget()));
        closeModals();
        QVERIFY(badgeShown());

        QString asked;
        onNextModal([&asked](QWidget* modal) {
            asked = qobject_cast<QuestionDialog*>(modal)->text();
            findButton(modal, QStringLiteral("Cancel"))->click();
        });
        QVERIFY(!screen().close());
        QCOMPARE(asked, QStringLiteral("You have unsaved changes."));
    }

    // Another copy of the application saves the file while this one is writing: the look at
    // the last moment, under the folder's lock, sees it, and the person is asked.
    void aSaveRacingAnotherCopyAsks() {
        openAndChange({"Tea", "Mine"});
        QString asked;
        onNextModal([&asked](QWidget* modal) {
            asked = qobject_cast<QuestionDialog*>(modal)->text();
            findButton(modal, QStringLiteral("Cancel"))->click();
        });
        {
            SystemCallFaults faults;
            // The folder's lock is taken for the file alone; the backup takes none.
            faults.runBefore("lock", 1, [this] {
                FileService::saveFile(_file, {makeRecipe("Tea", 212), makeRecipe("Theirs", 300)});
            });
            save();
        }
        QCOMPARE(asked, QStringLiteral("HWD310.FA1 changed on disk since you opened it"));
        QCOMPARE(namesIn(_file), (QStringList{"Tea", "Theirs"}));
        QVERIFY(badgeShown());
        QVERIFY(BackupService::getBackups().isEmpty());
    }

    void aReadThatFailsSaysWhy() {
        SystemCallFaults faults;
        faults.fail("read", 1, EIO);
        open(_file);
        QCOMPARE(
            Access::snackMessage(screen()),
            QStringLiteral("Error loading file: Cannot read %1: Input/output error").arg(_file));
        QVERIFY(Access::recipes(screen()).empty());
    }

    // "No backup was made" only when there is none: a description the drive did not confirm is
    // a backup made; one that could not be written leaves no backup and no copy.
    void noBackupIsMentionedOnlyWhenNoneWasMade_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<bool>("made");
        QTest::newRow("description not confirmed") << "syncFolder" << 1 << true;
        QTest::newRow("description not written") << "openAt" << 2 << false;
    }

    void noBackupIsMentionedOnlyWhenNoneWasMade() {
        QFETCH(QString, call);
        QFETCH(int, occurrence);
        QFETCH(bool, made);
        openAndChange({"Tea", "Soup"});
        {
            SystemCallFaults faults;
            faults.fail(call.toStdString(), occurrence, EIO);
            save();
        }
        auto* dialog = qobject_cast<SaveSuccessDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* problem = dialog->findChild<QLabel*>("backupProblem");
        QCOMPARE(problem != nullptr, !made);
        if (problem) {
            QVERIFY2(problem->text().startsWith(QStringLiteral("No backup was made: Cannot write")),
                     qPrintable(problem->text()));
        }
        QCOMPARE(BackupService::getBackups().size(), made ? 1 : 0);
        QCOMPARE(QDir(backupFolder()).entryList(QDir::Files | QDir::Hidden).size(), made ? 2 : 0);
        QCOMPARE(namesIn(_file), (QStringList{"Tea", "Soup"}));
    }

    // A file marked read-only, or one with other names (hard links) that would keep the old
    // contents, is replaced only when the person says so; nothing is written or backed up
    // before. Replace keeps a read-only file read-only; Save Elsewhere writes the chosen file.
    void filesAskedAboutBeforeTheyAreReplaced_data() {
        QTest::addColumn<bool>("hardLinked");
        QTest::addColumn<QString>("answer");
        QTest::newRow("read-only, cancel") << false << QStringLiteral("Cancel");
        QTest::newRow("read-only, replace") << false << QStringLiteral("Replace");
        QTest::newRow("read-only, elsewhere") << false << QStringLiteral("Save Elsewhere\u2026");
        QTest::newRow("hard links, cancel") << true << QStringLiteral("Cancel");
        QTest::newRow("hard links, replace") << true << QStringLiteral("Replace");
        QTest::newRow("hard links, elsewhere") << true << QStringLiteral("Save Elsewhere\u2026");
    }

    void filesAskedAboutBeforeTheyAreReplaced() {
        QFETCH(bool, hardLinked);
        QFETCH(QString, answer);
        const QString otherName = _env.path(QStringLiteral("other name.FA1"));
        const QString elsewhere = _env.path(QStringLiteral("elsewhere.FA1"));
        if (hardLinked) {
            QCOMPARE(::link(QFile::encodeName(_file).constData(),
                            QFile::encodeName(otherName).constData()),
                     0);
        } else {
            QVERIFY(QFile::setPermissions(_file,
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        openAndChange({"Tea", "Soup"});
        QString asked;
        QStringList answers;
        onNextModal([&](QWidget* modal) {
            auto* question = qobject_cast<QuestionDialog*>(modal);
            asked = question->text();
            for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
                if (button->isVisible() && !button->text().isEmpty()) {
                    answers << button->text();
                }
            }
            fileDialog()->setNextFileName(elsewhere);
            findButton(modal, answer)->click();
        });
        save();

        QCOMPARE(asked, hardLinked ? QStringLiteral("HWD310.FA1 has other names (hard links); "
                                                    "they keep the old contents")
                                   : QStringLiteral("HWD310.FA1 is read-only. Replace it anyway?"));
        answers.sort();
        QCOMPARE(answers, (QStringList{"Cancel", "Replace", "Save Elsewhere\u2026"}));
        const bool replaced = answer == QLatin1String("Replace");
        const bool savedElsewhere = answer.startsWith(QLatin1String("Save Elsewhere"));
        QCOMPARE(namesIn(_file), (replaced ? QStringList{"Tea", "Soup"} : QStringList{"Tea"}));
        QCOMPARE(QFileInfo::exists(elsewhere), savedElsewhere);
        if (savedElsewhere) {
            QCOMPARE(namesIn(elsewhere), (QStringList{"Tea", "Soup"}));
        }
        if (hardLinked) {
            QCOMPARE(namesIn(otherName), QStringList{"Tea"});
        } else {
            QCOMPARE(QFileInfo(_file).permissions() &
                         (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
                     QFile::Permissions());
        }
        QCOMPARE(BackupService::getBackups().size(), replaced || savedElsewhere ? 1 : 0);
        QCOMPARE(badgeShown(), !replaced && !savedElsewhere);
        closeModals();
        QFile::setPermissions(_file, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(otherName);
        QFile::remove(elsewhere);
    }

    // A file already there under the name chosen is asked about once, in the application's own
    // card, never by the save dialog as well.
    void aFileThereIsAskedAboutOnce_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("overwrite") << QStringLiteral("Overwrite");
        QTest::newRow("save elsewhere") << QStringLiteral("Save Elsewhere\u2026");
        QTest::newRow("cancel") << QStringLiteral("Cancel");
    }

    void aFileThereIsAskedAboutOnce() {
        QFETCH(QString, answer);
        QVERIFY(QDir().mkpath(_env.path(QStringLiteral("old"))));
        const QString there = writeDeviceFile(_env.path(QStringLiteral("old/HWD310.FA1")), {"Old"});
        const QString elsewhere = _env.path(QStringLiteral("elsewhere.FA1"));
        QFile::remove(elsewhere);
        openAndChange({"Tea", "Soup"});
        QStringList asked;
        QTimer answering;
        answering.setInterval(10);
        connect(&answering, &QTimer::timeout, this, [&] {
            if (auto* question = qobject_cast<QuestionDialog*>(QApplication::activeModalWidget());
                question && question->isVisible()) {
                asked << question->text();
                fileDialog()->setNextFileName(elsewhere);
                findButton(question, answer)->click();
            }
        });
        answering.start();
        fileDialog()->setNextFileName(there);
        press(Qt::Key_S);
        answering.stop();

        QCOMPARE(asked, QStringList{"HWD310.FA1 already exists in old"});
        const bool overwritten = answer == QLatin1String("Overwrite");
        QCOMPARE(namesIn(there), (overwritten ? QStringList{"Tea", "Soup"} : QStringList{"Old"}));
        QCOMPARE(QFileInfo::exists(elsewhere), answer.startsWith(QLatin1String("Save Elsewhere")));
        QCOMPARE(badgeShown(), answer == QLatin1String("Cancel"));
        closeModals();
    }

    // The record keeps 28 characters of a name: names cut alike are named in the question
    // about names, before two recipes share a name on the cooktop.
    void namesCutAlikeAreNamedBeforeSaving_data() {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("written");
        QTest::newRow("go back") << QString() << QStringLiteral("Go Back") << -1;
        QTest::newRow("save anyway") << QString() << QStringLiteral("Save Anyway") << 5;
        QTest::newRow("with a name the file cannot hold")
            << QStringLiteral("Борщ") << QStringLiteral("Save Without Them") << 5;
    }

    void namesCutAlikeAreNamedBeforeSaving() {
        QFETCH(QString, extra);
        QFETCH(QString, answer);
        QFETCH(int, written);
        const QByteArray before = FileService::buildFileData(FileService::loadFile(_file));
        QStringList names{"Chocolate chip cookies with walnuts", "Tea",
                          "Chocolate chip cookies with pecans", "Seared Steak", "Seared Steak"};
        if (!extra.isEmpty()) {
            names << extra;
        }
        openAndChange(names);
        QString shown;
        onNextModal([answer, &shown](QWidget* modal) {
            auto* question = qobject_cast<QuestionDialog*>(modal);
            shown = question->text() + QLatin1Char('\n') + question->details();
            findButton(modal, answer)->click();
        });
        save();

        QVERIFY2(shown.contains(QStringLiteral(
                     "\u201CChocolate chip cookies with walnuts\u201D and \u201CChocolate chip "
                     "cookies with pecans\u201D would both be \u201CChocolate chip cookies "
                     "with \u201D on the cooktop")),
                 qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("2 recipes would share a name on the cooktop.")),
                 qPrintable(shown));
        QVERIFY(!shown.contains(QStringLiteral("Seared Steak")));
        QCOMPARE(shown.contains(QStringLiteral("\u201C\u0411\u043E\u0440\u0449\u201D")),
                 !extra.isEmpty());
        if (written < 0) {
            QCOMPARE(FileService::buildFileData(FileService::loadFile(_file)), before);
        } else {
            QCOMPARE(namesIn(_file).size(), written);
        }
    }

    // Temporary files a crash left beside the file and halves of backups go at the next save.
    void leftoversGoAtTheNextSave() {
        const QString crashed = _env.path(QStringLiteral(".hw-k3j9x0qa.tmp"));
        const QString writing = _env.path(QStringLiteral(".hw-w0rk1ng0.tmp"));
        QVERIFY(writeFile(crashed, "half a save"));
        QVERIFY(writeFile(writing, "another copy's save"));
        makeOld(crashed);
        QDir().mkpath(backupFolder());
        const QString lonelyDescription =
            QDir(backupFolder())
                .filePath(QStringLiteral("HWD310_2024-01-15T14-30-45.123.backup.meta"));
        QVERIFY(writeFile(lonelyDescription, "{}"));

        openAndChange({"Tea", "Soup"});
        save();
        QVERIFY(!QFileInfo::exists(crashed));
        QVERIFY(QFileInfo::exists(writing));
        QVERIFY(!QFileInfo::exists(lonelyDescription));
        QCOMPARE(BackupService::getBackups().size(), 1);
        QFile::remove(writing);
    }
};

QTEST_MAIN(TestHomeScreenSaving)
#include "test_home_screen_saving.moc"
