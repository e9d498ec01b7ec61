/*
 * Drives BackupHistoryDialog as a person would, against real backup files in a temporary home
 * folder. init() points HOME at a fresh folder, writeBackup() fills it, and openAndWait() shows
 * the dialog and waits for its listing; the tests then find widgets by object name, read their
 * texts and send clicks and keys. A click that opens a confirmation does not return until that is
 * answered, so answerNextConfirmation() has to be called before the click. Results that come after
 * a reload are polled for with the QTRY macros.
 */
#include "services/backup_service.h"
#include "services/ui_language.h"
#include "utils/errors.h"
#include "widgets/dialogs/backup_history_dialog.h"
#include "widgets/dialogs/question_dialog.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>
#include <unistd.h>

using namespace hobwright;

namespace {

// Filled in by the timer of answerNextConfirmation() through a plain pointer, so it must outlive
// the confirmation. A title in angle brackets means that no answer could be given.
struct Answer {
    QString title;
    QString text;
};

// A label that is not found yields "<no name>" instead of a crash, so a failed comparison shows
// which one was sought.
QString labelText(const QWidget* parent, const QString& name) {
    const auto* label = parent->findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QStringLiteral("<no %1>").arg(name);
}

QString labelText(const QWidget& parent, const QString& name) {
    return labelText(&parent, name);
}

// The whole text must match; the first button that fits is taken, and nullptr means there is none.
QPushButton* buttonWithText(const QWidget* parent, const QString& text) {
    for (auto* button : parent->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// Answers the next confirmation once it is shown: presses the button with `choice`, or closes it
// without a choice when `choice` is empty. Records what the confirmation said. Waits for it, so a
// confirmation opened by a key (whose button presses a moment later) is answered too.
void answerNextConfirmation(const QString& choice, Answer* answer) {
    // Has no parent and outlives this function: the ticks arrive later, mostly inside the event
    // loop that the confirmation itself runs.
    auto* poll = new QTimer;
    poll->setInterval(5);
    // Shared with the lambda, since a local counter would be gone by the first tick.
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, waited, choice, answer] {
        // The history dialog can itself be the active modal widget, as under showModal(), so the
        // type and the object name are both checked.
        auto* dialog = qobject_cast<QuestionDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->objectName() != QLatin1String("confirmation")) {
            // Gives up on the 1000th tick, which at 5 ms each is after about five seconds.
            if (++*waited < 1000) {
                return;
            }
            answer->title = QStringLiteral("<no confirmation>");
        } else {
            // Read before the answer is given, because the answer closes the dialog.
            answer->title = dialog->title();
            answer->text = dialog->text();
            if (choice.isEmpty()) {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else if (auto* button = buttonWithText(dialog, choice)) {
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                // Without the expected button the dialog is still closed; otherwise the click that
                // opened it would never return. The marker in the title then fails the test's
                // comparison.
                answer->title = QStringLiteral("<no button %1>").arg(choice);
                dialog->reject();
            }
        }
        // Reached after an answer and after giving up alike, so one call deals with one
        // confirmation at most.
        poll->stop();
        // The timer is still delivering its own signal here, so it may only be destroyed once
        // control is back in the event loop.
        poll->deleteLater();
    });
    poll->start();
}

// A missing widget counts as not shown, and so does one inside a hidden parent, because
// isVisible() takes the ancestors into account.
bool isShown(const QWidget& dialog, const QString& name) {
    const auto* widget = dialog.findChild<QWidget*>(name);
    return widget != nullptr && widget->isVisible();
}

// The rows on screen, top to bottom; a deleted row may linger hidden until it is destroyed.
QList<QWidget*> rows(const QWidget& dialog) {
    QList<QWidget*> shown;
    for (auto* row : dialog.findChildren<QWidget*>(QStringLiteral("backupRow"))) {
        if (row->isVisibleTo(&dialog)) {
            shown << row;
        }
    }
    // findChildren follows the object tree, not the screen, hence the sort. y() is relative to the
    // parent, so this holds while the rows share one parent.
    std::sort(shown.begin(), shown.end(),
              [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    return shown;
}

// Shows the dialog and waits, as a person does, until the listing is on screen.
bool openAndWait(QWidget& dialog) {
    dialog.show();
    // The indicator being gone is not enough, since nothing might be shown yet; one of the three
    // outcomes must be visible too. Returns false if that does not happen within the default time
    // of qWaitFor.
    return QTest::qWaitFor([&dialog] {
        return !isShown(dialog, QStringLiteral("loadingIndicator")) &&
               (isShown(dialog, QStringLiteral("backupList")) ||
                isShown(dialog, QStringLiteral("emptyState")) ||
                isShown(dialog, QStringLiteral("loadFailure")));
    });
}

// Gives the titles as painted, so a long name may come back shortened.
QStringList rowTitles(const QWidget& dialog) {
    QStringList titles;
    for (const auto* row : rows(dialog)) {
        titles << labelText(row, QStringLiteral("backupTitle"));
    }
    return titles;
}

void clickRowButton(const QWidget& dialog, int row, const QString& buttonName) {
    // value() returns nullptr for a row that does not exist, where an index would assert. A failed
    // QVERIFY leaves only this helper; the calling test runs on with the failure recorded.
    QWidget* rowWidget = rows(dialog).value(row);
    QVERIFY(rowWidget != nullptr);
    auto* button = rowWidget->findChild<QToolButton*>(buttonName);
    QVERIFY(button != nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Accepts a missing row, so a caller can pass on a lookup result and check only the button.
QToolButton* rowButton(const QWidget* row, const QString& name) {
    return row != nullptr ? row->findChild<QToolButton*>(name) : nullptr;
}

// The widget's rectangle, in the coordinates of `ancestor`.
QRect placeIn(const QWidget* widget, const QWidget* ancestor) {
    return {widget->mapTo(ancestor, QPoint(0, 0)), widget->size()};
}

// The whole button is on screen: inside the card and inside the part of the list in view.
bool isWholeInView(const QWidget& dialog, const QToolButton* button) {
    const auto* list = dialog.findChild<QScrollArea*>(QStringLiteral("backupList"));
    const auto* card = dialog.findChild<QWidget*>(QStringLiteral("dialogCard"));
    // The null check has to come first, since placeIn() uses the pointer. All rectangles are
    // compared in the dialog's coordinates; geometry() is relative to the parent, so this takes
    // the card to be a direct child of the dialog.
    return button != nullptr && button->isVisible() &&
           placeIn(list->viewport(), &dialog).contains(placeIn(button, &dialog)) &&
           card->geometry().contains(placeIn(button, &dialog)) &&
           dialog.rect().contains(placeIn(button, &dialog));
}

// The row that holds the focus, and which of its buttons has it.
std::pair<qsizetype, QString> focusedRowButton(const QWidget& dialog) {
    const QList<QWidget*> shown = rows(dialog);
    QWidget* focused = QApplication::focusWidget();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (focused != nullptr && shown[i]->isAncestorOf(focused)) {
            return {i, focused->objectName()};
        }
    }
    // A row of -1 means the focus is outside the list; the name then tells which widget has it.
    return {-1, focused != nullptr ? focused->objectName() : QStringLiteral("<nothing>")};
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Keys go to the widget with the focus, as from a real keyboard, so focus handling is tested
    // along with the key.
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    QTest::keyClick(focused, key, modifiers);
}

} // namespace

class TestBackupHistoryDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyHistory_data();
    void emptyHistory();
    void summaryShowsCountAndTotal_data();
    void summaryShowsCountAndTotal();
    void listsBackupsOfAllFilesNewestFirst();
    void numbersAndDatesFollowTheLanguage_data();
    void numbersAndDatesFollowTheLanguage();
    void restoreAsksFirstAndHandsBackThePath();
    void showModalReturnsTheRestoredPath();
    void deleteAsksFirstAndReloads();
    void clearAllAsksFirstAndEmptiesTheList();
    void listingFailureShowsAMessage();
    void clearAllFailureShowsWhatIsLeft();
    void longNamesLeaveEveryButtonWhole_data();
    void longNamesLeaveEveryButtonWhole();
    void keysMoveThroughOneListOfRows();

private:
    // Worked out anew on each call because _home changes with every test; valid only between
    // init() and cleanup().
    QString backupFolder() const { return _home->path() + QStringLiteral("/.hobwright/backups"); }
    QString writeBackup(const QString& originalName, const QDateTime& time, qint64 size);
    // `count` backups of `originalName`, a minute apart, newest first; their copies' paths.
    QStringList writeBackups(const QString& originalName, int count);

    // Replaced by init() and emptied by cleanup() around each test and each data row, so no backup
    // carries over.
    std::unique_ptr<QTemporaryDir> _home;
};

void TestBackupHistoryDialog::init() {
    _home = std::make_unique<QTemporaryDir>();
    QVERIFY(_home->isValid());
    // The backup folder is looked up under HOME, so without this line Clear All would work on the
    // real backups of whoever runs the tests.
    qputenv("HOME", _home->path().toLocal8Bit());
}

void TestBackupHistoryDialog::cleanup() {
    // Leaves the folder writable again for removal, whatever a test did to it.
    QFile::setPermissions(backupFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Destroying the object deletes the folder with everything in it, which needs the write
    // permission given back above.
    _home.reset();
}

// A copy and its description as the save command leaves them; returns the copy's path.
QString TestBackupHistoryDialog::writeBackup(const QString& originalName, const QDateTime& time,
                                             qint64 size) {
    QDir().mkpath(backupFolder());
    // Goes into the description as it is, but into the file name with hyphens: 12:30:05.250
    // becomes 12-30-05.250. Two backups of one name need different milliseconds, or the second
    // overwrites the first.
    const QString stamp = time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    // Keeps what stands before the first dot: "HWD310.FA1" gives "HWD310".
    const QString base = originalName.section(QLatin1Char('.'), 0, 0);
    const QString copyPath = QStringLiteral("%1/%2_%3.backup")
                                 .arg(backupFolder(), base, QString(stamp).replace(':', '-'));
    QFile copy(copyPath);
    // The content is only zero bytes, as the tests look at the size alone. An empty result tells
    // the caller that writing failed.
    if (!copy.open(QIODevice::WriteOnly) || copy.write(QByteArray(size, '\0')) != size) {
        return QString();
    }
    QFile meta(copyPath + QStringLiteral(".meta"));
    // The first arg() fills the name and the time together, the second the size into the remaining
    // %3. The name is inserted unescaped, so it must hold no quotes or backslashes. The fixed
    // folder /media/usb is what the subtitles are expected to end with.
    const QString json =
        QStringLiteral(R"({"originalPath":"/media/usb/%1","originalName":"%1","timestamp":"%2",)"
                       R"("size":%3})")
            .arg(originalName, stamp)
            .arg(size);
    if (!meta.open(QIODevice::WriteOnly) || meta.write(json.toUtf8()) < 0) {
        return QString();
    }
    return copyPath;
}

QStringList TestBackupHistoryDialog::writeBackups(const QString& originalName, int count) {
    const QDateTime now = QDateTime::currentDateTime();
    QStringList copies;
    for (int i = 0; i < count; ++i) {
        // Backup i is i minutes old, so copies[i] belongs to row i of the dialog, which lists the
        // newest first.
        copies << writeBackup(originalName, now.addSecs(qint64{-60} * i), 8192);
    }
    return copies;
}

void TestBackupHistoryDialog::emptyHistory_data() {
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("no backup folder") << false;
    QTest::newRow("empty backup folder") << true;
}

void TestBackupHistoryDialog::emptyHistory() {
    QFETCH(bool, folderExists);
    // init() creates the home folder alone, so in the other case the backup folder does not exist
    // at all. Both must look the same to the user and neither may count as a failure.
    if (folderExists) {
        QVERIFY(QDir().mkpath(backupFolder()));
    }
    BackupHistoryDialog dialog;
    QVERIFY(openAndWait(dialog));

    QCOMPARE(labelText(dialog, QStringLiteral("backupCount")), QStringLiteral("0 backups"));
    QCOMPARE(labelText(dialog, QStringLiteral("backupTotalSize")), QStringLiteral("0 B"));
    QVERIFY(!isShown(dialog, QStringLiteral("clearAllButton")));
    QVERIFY(isShown(dialog, QStringLiteral("emptyState")));
    QVERIFY(!isShown(dialog, QStringLiteral("loadingIndicator")));
    QVERIFY(rows(dialog).isEmpty());
    // These texts are searched among all labels of the dialog, so the check does not depend on
    // where they stand or what their labels are called.
    const QStringList texts = [&] {
        QStringList all;
        for (const auto* label : dialog.findChildren<QLabel*>()) {
            all << label->text();
        }
        return all;
    }();
    QVERIFY(texts.contains(QStringLiteral("No backups yet")));
    QVERIFY(texts.contains(QStringLiteral("Backups are created automatically when you save")));
    QVERIFY(texts.contains(QStringLiteral("Up to 10 backups per file are kept automatically.")));
}

void TestBackupHistoryDialog::summaryShowsCountAndTotal_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("countText");
    QTest::addColumn<QString>("totalText");
    QTest::newRow("one small backup") << 1 << qint64(512) << "1 backups"
                                      << "512 B";
    // 10 * 8192 is 81920 bytes, and 81920 / 1024 is 80.0.
    QTest::newRow("ten device files") << 10 << qint64(8192) << "10 backups"
                                      << "80.0 KB";
    // One byte short of 1024 * 1024. The unit is chosen before rounding, so 1023.999 KB is printed
    // as 1024.0 KB and not as 1.0 MB.
    QTest::newRow("just under a megabyte") << 1 << qint64(1048575) << "1 backups"
                                           << "1024.0 KB";
    // The total decides the unit: 3 * 1048576 / 1048576 is 3.0 MB.
    QTest::newRow("megabytes") << 3 << qint64(1048576) << "3 backups"
                               << "3.0 MB";
}

void TestBackupHistoryDialog::summaryShowsCountAndTotal() {
    QFETCH(int, count);
    QFETCH(qint64, size);
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < count; ++i) {
        // The minute between the backups keeps their file names apart; with equal times they would
        // overwrite each other and the count would fall short.
        QVERIFY(!writeBackup(QStringLiteral("HWD310.FA1"), now.addSecs(qint64{-60} * i), size)
                     .isEmpty());
    }

    BackupHistoryDialog dialog;
    QVERIFY(openAndWait(dialog));
    // QTEST reads the expected value from the named column itself, so no QFETCH is needed for it.
    QTEST(labelText(dialog, QStringLiteral("backupCount")), "countText");
    QTEST(labelText(dialog, QStringLiteral("backupTotalSize")), "totalText");
    QCOMPARE(rows(dialog).size(), count);
    QVERIFY(isShown(dialog, QStringLiteral("clearAllButton")));
    QVERIFY(!isShown(dialog, QStringLiteral("emptyState")));
}

// Each row says when, how large and from which folder: files of one name are told apart.
void TestBackupHistoryDialog::listsBackupsOfAllFilesNewestFirst() {
    const QDateTime now = QDateTime::currentDateTime();
    // Written out of order on purpose: the oldest first, then the newest, then the middle one. The
    // order of writing thus cannot pass for the expected order.
    writeBackup(QStringLiteral("KITCHEN.FA1"), now.addSecs(qint64{-3} * 3600), 8192);
    writeBackup(QStringLiteral("HWD310.FA1"), now.addSecs(-5), 8192);
    // Five minutes and ten seconds leave 50 seconds for the test to run before the text would turn
    // to "6m ago".
    writeBackup(QStringLiteral("HWD310.FA1"), now.addSecs(-5 * 60 - 10), 512);

    BackupHistoryDialog dialog;
    QVERIFY(openAndWait(dialog));
    QCOMPARE(rowTitles(dialog),
             (QStringList{QStringLiteral("HWD310.FA1"), QStringLiteral("HWD310.FA1"),
                          QStringLiteral("KITCHEN.FA1")}));
    const auto list = rows(dialog);
    QCOMPARE(labelText(list[0], QStringLiteral("backupSubtitle")),
             QStringLiteral("Just now • 8.0 KB • /media/usb"));
    QCOMPARE(labelText(list[1], QStringLiteral("backupSubtitle")),
             QStringLiteral("5m ago • 512 B • /media/usb"));
    QCOMPARE(labelText(list[2], QStringLiteral("backupSubtitle")),
             QStringLiteral("3h ago • 8.0 KB • /media/usb"));
    QCOMPARE(list[0]->findChild<QToolButton*>(QStringLiteral("restoreButton"))->toolTip(),
             QStringLiteral("Restore"));
    QCOMPARE(list[0]->findChild<QToolButton*>(QStringLiteral("deleteButton"))->toolTip(),
             QStringLiteral("Delete"));
}

// What a person reads in each language: the language's relative times, its own date order with
// the year in full, and its decimal and thousands separators, whatever the system's locale
// (English in this test).
void TestBackupHistoryDialog::numbersAndDatesFollowTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("recent");
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QString>("oldSize");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("compareName");
    QTest::addColumn<QString>("timeFormat");
    // The narrow no-break space that French uses between thousands.
    const QChar thin(0x202F);
    // The newer backup has 1048575 bytes and so reads 1024.0 KB; the English row expects no
    // thousands separator, unlike the German one. With the older 8192 bytes the total is 1056767,
    // which is 1.0 MB when divided by 1048576.
    QTest::newRow("English") << "en"
                             << "5m ago • 1024.0 KB"
                             << "M/d/yyyy"
                             << "8.0 KB"
                             << "2 backups"
                             << "1.0 MB"
                             << "Compare HWD310.FA1 from 5m ago"
                             << "h:mm AP";
    QTest::newRow("German") << "de"
                            << "vor 5 Min. • 1.024,0 KB"
                            << "dd.MM.yyyy"
                            << "8,0 KB"
                            << "2 Sicherungen"
                            << "1,0 MB"
                            << "HWD310.FA1 (vor 5 Min.) vergleichen"
                            << "HH:mm";
    QTest::newRow("French") << "fr"
                            << QStringLiteral("il y a 5 min • 1") + thin +
                                   QStringLiteral("024,0 Ko")
                            << "dd/MM/yyyy"
                            << "8,0 Ko"
                            << "2 sauvegardes"
                            << "1,0 Mo"
                            << "Comparer HWD310.FA1 (il y a 5 min)"
                            << "HH:mm";
    // Spanish groups thousands only from five digits on.
    QTest::newRow("Spanish") << "es"
                             << "hace 5 min • 1024,0 KB"
                             << "d/M/yyyy"
                             << "8,0 KB"
                             << "2 copias"
                             << "1,0 MB"
                             << "Comparar HWD310.FA1 (hace 5 min)"
                             << "H:mm";
    QTest::newRow("Italian") << "it"
                             << "5 min fa • 1.024,0 KB"
                             << "dd/MM/yyyy"
                             << "8,0 KB"
                             << "2 backup"
                             << "1,0 MB"
                             << "Confronta HWD310.FA1 (5 min fa)"
                             << "HH:mm";
    QTest::newRow("Dutch") << "nl"
                           << "5 min geleden • 1.024,0 KB"
                           << "dd-MM-yyyy"
                           << "8,0 KB"
                           << "2 back-ups"
                           << "1,0 MB"
                           << "HWD310.FA1 (5 min geleden) vergelijken"
                           << "HH:mm";
}

void TestBackupHistoryDialog::numbersAndDatesFollowTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, dateFormat);
    QFETCH(QString, oldSize);
    QFETCH(QString, recent);
    // Set up before the language is installed, so a check that fails halfway still leaves English
    // texts and formats for the tests that follow.
    const auto restore = qScopeGuard([] {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    });
    // The default locale is shared by the whole process; fixing it first gives every row the same
    // start on any machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(UiLanguage::install(*qApp, language), language);
    const QDateTime now = QDateTime::currentDateTime();
    // Twelve days are long enough for the row to show a date instead of a relative time, which the
    // older row is there to test.
    const QDateTime longAgo = now.addDays(-12);
    writeBackup(QStringLiteral("HWD310.FA1"), now.addSecs(-5 * 60 - 10), 1048575);
    writeBackup(QStringLiteral("HWD310.FA1"), longAgo, 8192);

    BackupHistoryDialog dialog;
    QVERIFY(openAndWait(dialog));
    const auto list = rows(dialog);
    QCOMPARE(list.size(), 2);
    const QString place = QStringLiteral(" • /media/usb");
    QCOMPARE(labelText(list[0], QStringLiteral("backupSubtitle")), recent + place);
    // The date is built from a purely numeric pattern, so the expected text does not itself depend
    // on the language installed.
    QCOMPARE(labelText(list[1], QStringLiteral("backupSubtitle")),
             longAgo.date().toString(dateFormat) + QStringLiteral(" • ") + oldSize + place);
    QTEST(labelText(dialog, QStringLiteral("backupCount")), "count");
    QTEST(labelText(dialog, QStringLiteral("backupTotalSize")), "total");
    QTEST(rowButton(list[0], QStringLiteral("compareButton"))->accessibleName(), "compareName");
    QFETCH(QString, timeFormat);
    // The subtitle of an old backup names only the day; the tooltip adds the time, on a 12-hour or
    // 24-hour clock according to the language.
    QCOMPARE(list[1]->findChild<QLabel*>(QStringLiteral("backupSubtitle"))->toolTip(),
             longAgo.toString(dateFormat + QLatin1Char(' ') + timeFormat));
}

void TestBackupHistoryDialog::restoreAsksFirstAndHandsBackThePath() {
    const QString copy =
        writeBackup(QStringLiteral("HWD310.FA1"), QDateTime::currentDateTime().addSecs(-5), 8192);
    BackupHistoryDialog dialog;
    QVERIFY(openAndWait(dialog));

    Answer answer;
    answerNextConfirmation(QStringLiteral("Cancel"), &answer);
    clickRowButton(dialog, 0, QStringLiteral("restoreButton"));
    QCOMPARE(answer.title, QStringLiteral("Restore Backup"));
    QCOMPARE(answer.text, QStringLiteral("Restore \"HWD310.FA1\" from Just now?\n\nThis will open "
                                         "the backup file. Save it to replace your current file."));
    QVERIFY(dialog.isVisible());

    // An empty choice presses Escape, which must count as a refusal just like Cancel.
    answerNextConfirmation(QString(), &answer);
    clickRowButton(dialog, 0, QStringLiteral("restoreButton"));
    QCOMPARE(answer.title, QStringLiteral("Restore Backup"));
    QVERIFY(dialog.isVisible());
    // Neither refusal may leave a path behind, since the caller takes a path as the wish to
    // restore.
    QVERIFY(!dialog.restorePath());

    answerNextConfirmation(QStringLiteral("Restore"), &answer);
    clickRowButton(dialog, 0, QStringLiteral("restoreButton"));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The dialog hands back the path of the copy and changes no file: the backup must still exist
    // afterwards.
    QCOMPARE(dialog.restorePath(), std::optional<QString>(copy));
    QVERIFY(QFile::exists(copy));
}

void TestBackupHistoryDialog::showModalReturnsTheRestoredPath() {
    const QString copy =
        writeBackup(QStringLiteral("HWD310.FA1"), QDateTime::currentDateTime(), 8192);

    Answer answer;
    // showModal() blocks until the dialog closes, so the steps are queued beforehand and run once
    // its event loop turns. Capturing by reference works because this test waits in showModal()
    // meanwhile.
    QTimer::singleShot(0, [&] {
        auto* history = qobject_cast<BackupHistoryDialog*>(QApplication::activeModalWidget());
        QVERIFY(history != nullptr);
        // The dialog is already on screen; showing it again changes nothing, and the call serves
        // for its wait.
        QVERIFY(openAndWait(*history));
        answerNextConfirmation(QStringLiteral("Restore"), &answer);
        clickRowButton(*history, 0, QStringLiteral("restoreButton"));
    });
    QCOMPARE(BackupHistoryDialog::showModal(nullptr), std::optional<QString>(copy));

    // Presses the close button without waiting for the listing, so the dialog must also close
    // cleanly at that early moment and return no path.
    QTimer::singleShot(0, [] {
        auto* history = QApplication::activeModalWidget();
        QVERIFY(history != nullptr);
        QTest::mouseClick(history->findChild<QToolButton*>(QStringLiteral("closeButton")),
                          Qt::LeftButton);
    });
    QCOMPARE(BackupHistoryDialog::showModal(nullptr), std::nullopt);
}

void TestBackupHistoryDialog::deleteAsksFirstAndReloads() {
    const QDateTime now = QDateTime::currentDateTime();
    const QString newest = writeBackup(QStringLiteral("HWD310.FA1"), now, 8192);
    writeBackup(QStringLiteral("KITCHEN.FA1"), now.addDays(-1), 8192);
    BackupHistoryDialog dialog;
    QVERIFY(openAndWait(dialog));

    Answer answer;
    answerNextConfirmation(QStringLiteral("Cancel"), &answer);
    // Row 0 is the newest backup, whose path is kept in newest.
    clickRowButton(dialog, 0, QStringLiteral("deleteButton"));
    QCOMPARE(answer.title, QStringLiteral("Delete Backup"));
    QCOMPARE(answer.text, QStringLiteral("Delete backup from Just now?"));
    QCOMPARE(rows(dialog).size(), 2);
    QVERIFY(QFile::exists(newest));

    answerNextConfirmation(QStringLiteral("Delete"), &answer);
    clickRowButton(dialog, 0, QStringLiteral("deleteButton"));
    // The rows are reloaded after the deletion, so the new list is waited for and not read at
    // once.
    QTRY_COMPARE(rowTitles(dialog), QStringList{QStringLiteral("KITCHEN.FA1")});
    QVERIFY(!QFile::exists(newest));
    // The description must go together with its copy.
    QVERIFY(!QFile::exists(newest + QStringLiteral(".meta")));
    QCOMPARE(labelText(dialog, QStringLiteral("backupCount")), QStringLiteral("1 backups"));
    QCOMPARE(labelText(dialog, QStringLiteral("backupTotalSize")), QStringLiteral("8.0 KB"));
    QVERIFY(dialog.isVisible());
}

void TestBackupHistoryDialog::clearAllAsksFirstAndEmptiesTheList() {
    const QDateTime now = QDateTime::currentDateTime();
    writeBackup(QStringLiteral("HWD310.FA1"), now, 8192);
    writeBackup(QStringLiteral("KITCHEN.FA1"), now.addSecs(-60), 8192);
    BackupHistoryDialog dialog;
    QVERIFY(openAndWait(dialog));
    // Used again after the list has been reloaded, so the dialog has to hide this button rather
    // than replace it.
    auto* clearAll = dialog.findChild<QPushButton*>(QStringLiteral("clearAllButton"));

    Answer answer;
    answerNextConfirmation(QStringLiteral("Cancel"), &answer);
    QTest::mouseClick(clearAll, Qt::LeftButton);
    QCOMPARE(answer.title, QStringLiteral("Clear All Backups"));
    QCOMPARE(answer.text, QStringLiteral("Delete all backup files? This cannot be undone."));
    QCOMPARE(rows(dialog).size(), 2);

    answerNextConfirmation(QStringLiteral("Clear All"), &answer);
    QTest::mouseClick(clearAll, Qt::LeftButton);
    QTRY_VERIFY(rows(dialog).isEmpty());
    QCOMPARE(labelText(dialog, QStringLiteral("backupCount")), QStringLiteral("0 backups"));
    QCOMPARE(labelText(dialog, QStringLiteral("backupTotalSize")), QStringLiteral("0 B"));
    QVERIFY(!clearAll->isVisible());
    QVERIFY(isShown(dialog, QStringLiteral("emptyState")));
    // Covers the descriptions as well as the copies: no file of either kind may remain.
    QVERIFY(QDir(backupFolder()).entryList(QDir::Files).isEmpty());
}

void TestBackupHistoryDialog::listingFailureShowsAMessage() {
    // A home that is a file: the backup folder can neither be created nor read.
    const QString home = _home->path() + QStringLiteral("/not-a-folder");
    QFile file(home);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Replaces the value from init() for this test; the next init() sets HOME anew.
    qputenv("HOME", home.toLocal8Bit());
    // Confirms the premise first: the service really throws here, so what the dialog shows below
    // is its answer to a failure.
    QVERIFY_THROWS_EXCEPTION(FileSystemError, BackupService::getBackups());

    BackupHistoryDialog dialog;
    QVERIFY(openAndWait(dialog));
    QVERIFY(isShown(dialog, QStringLiteral("loadFailure")));
    QVERIFY(!labelText(dialog, QStringLiteral("loadFailureReason")).isEmpty());
    QVERIFY(!isShown(dialog, QStringLiteral("loadingIndicator")));
    // An unreadable folder must not pass for an empty one, or the user would think that no backups
    // exist.
    QVERIFY(!isShown(dialog, QStringLiteral("emptyState")));
    QCOMPARE(labelText(dialog, QStringLiteral("backupCount")), QStringLiteral("0 backups"));
    QVERIFY(!isShown(dialog, QStringLiteral("clearAllButton")));
}

void TestBackupHistoryDialog::clearAllFailureShowsWhatIsLeft() {
    const QDateTime now = QDateTime::currentDateTime();
    const QString copy = writeBackup(QStringLiteral("HWD310.FA1"), now, 8192);
    writeBackup(QStringLiteral("KITCHEN.FA1"), now.addSecs(-60), 8192);

    // Files in a read-only folder cannot be deleted; the superuser needs the file itself locked.
    std::function<void()> unlock;
    if (geteuid() != 0) {
        // Deleting a file needs write permission on its folder, so both backups stay. cleanup()
        // gives the permission back.
        QVERIFY(QFile::setPermissions(backupFolder(), QFile::ReadOwner | QFile::ExeOwner));
    } else if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), copy}) == 0) {
        // Set only once the file is locked. The lock must come off again, or the temporary folder
        // could not be removed.
        unlock = [copy] {
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), copy});
        };
    } else {
        // Also reached when chattr cannot be started or the file system does not support the flag,
        // since execute() then returns something other than 0.
        QSKIP("No way to make a backup undeletable here");
    }
    // Runs when the test ends, even after a failed check, and before cleanup() deletes the folder.
    // With the read-only folder, unlock is empty and nothing happens here.
    const auto relock = qScopeGuard([&] {
        if (unlock) {
            unlock();
        }
    });

    BackupHistoryDialog dialog;
    QVERIFY(openAndWait(dialog));
    Answer answer;
    answerNextConfirmation(QStringLiteral("Clear All"), &answer);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("clearAllButton")),
                      Qt::LeftButton);

    QTRY_VERIFY(isShown(dialog, QStringLiteral("clearFailure")));
    QVERIFY(labelText(dialog, QStringLiteral("clearFailure"))
                .startsWith(QStringLiteral("Not every backup could be deleted: ")));
    // How many backups are left depends on the way they were locked, so the rows and the count are
    // held against what the service finds, not against a fixed number.
    const QList<BackupInfo> left = BackupService::getBackups();
    QVERIFY(!left.isEmpty());
    QCOMPARE(rows(dialog).size(), left.size());
    QCOMPARE(labelText(dialog, QStringLiteral("backupCount")),
             QStringLiteral("%1 backups").arg(left.size()));
    // This file is undeletable in both cases, whereas the other one may be gone for the superuser.
    QVERIFY(rowTitles(dialog).contains(QStringLiteral("HWD310.FA1")));
}

void TestBackupHistoryDialog::longNamesLeaveEveryButtonWhole_data() {
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<QSize>("windowSize");
    QTest::newRow("33 characters, 800x600") << 33 << QSize(800, 600);
    QTest::newRow("57 characters, 800x600") << 57 << QSize(800, 600);
    QTest::newRow("80 characters, 800x600") << 80 << QSize(800, 600);
    QTest::newRow("80 characters, 1100x800") << 80 << QSize(1100, 800);
    // Two thirds of 800x600, roughly the room such a window offers at a scale factor of 1.5.
    QTest::newRow("80 characters, 533x400") << 80 << QSize(533, 400);
}

// Also run with QT_SCALE_FACTOR=1.5 (see the test list).
void TestBackupHistoryDialog::longNamesLeaveEveryButtonWhole() {
    QFETCH(int, nameLength);
    QFETCH(QSize, windowSize);
    const QString stem = QStringLiteral("Kitchen recipes for the whole family W");
    // The length includes the extension: for 33, the first 29 characters give "Kitchen recipes for
    // the whole" and ".FA1" makes up the rest. Four repeats give 152 characters, enough for the 76
    // that the longest row needs.
    QString name = stem.repeated(4).left(nameLength - 4) + QStringLiteral(".FA1");
    const QStringList copies = writeBackups(name, 3);

    QWidget window;
    window.resize(windowSize);
    window.show();
    // The parent must be on screen before the dialog opens, so that the dialog meets the window
    // size under test.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    BackupHistoryDialog dialog(&window);
    QVERIFY(openAndWait(dialog));

    const QList<QWidget*> shown = rows(dialog);
    QCOMPARE(shown.size(), 3);
    for (const QWidget* row : shown) {
        for (const QString& button :
             {QStringLiteral("restoreButton"), QStringLiteral("compareButton"),
              QStringLiteral("deleteButton")}) {
            QVERIFY2(isWholeInView(dialog, rowButton(row, button)), qPrintable(button));
        }
        const auto* title = row->findChild<QLabel*>(QStringLiteral("backupTitle"));
        // The label must be at least as wide as its text. A name too long for it has to be
        // shortened in the text, not cut off at the edge.
        QVERIFY(title->width() >= title->fontMetrics().horizontalAdvance(title->text()));
        // However short the title is, the full name stays available to the mouse and to screen
        // readers.
        QCOMPARE(title->toolTip(), name);
        QCOMPARE(title->accessibleName(), name);
    }
    const QString shownName = labelText(shown[0], QStringLiteral("backupTitle"));
    // Whether a name is shortened depends on the font and the window, so the form is checked only
    // if it was. The ellipsis (U+2026) must leave the start and the extension, which tell files
    // apart.
    if (shownName != name) {
        QVERIFY(shownName.contains(QChar(0x2026)));
        QVERIFY(shownName.startsWith(name.left(4)));
        QVERIFY(shownName.endsWith(QStringLiteral(".FA1")));
    }

    // Both of the far right buttons answer a real click.
    Answer answer;
    answerNextConfirmation(QStringLiteral("Cancel"), &answer);
    // Cancel leaves the rows as they are, so the pointers in shown are still valid for the Restore
    // click that follows.
    QTest::mouseClick(rowButton(shown[1], QStringLiteral("deleteButton")), Qt::LeftButton);
    QCOMPARE(answer.title, QStringLiteral("Delete Backup"));
    answerNextConfirmation(QStringLiteral("Restore"), &answer);
    QTest::mouseClick(rowButton(shown[1], QStringLiteral("restoreButton")), Qt::LeftButton);
    QCOMPARE(dialog.restorePath(), std::optional<QString>(copies[1]));
}

void TestBackupHistoryDialog::keysMoveThroughOneListOfRows() {
    // 76 letters and the extension make 80 characters without a space, so the title offers no
    // place to break.
    const QString name = QStringLiteral("A").repeated(76) + QStringLiteral(".FA1");
    // Far more rows than the window can show, so moving the focus must also scroll the list.
    const QStringList copies = writeBackups(name, 250);
    QWidget window;
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    BackupHistoryDialog dialog(&window);
    QVERIFY(openAndWait(dialog));
    // openAndWait() ends as soon as the list is visible, so the full number of rows is waited for
    // separately.
    QTRY_COMPARE(rows(dialog).size(), 250);
    using Place = std::pair<qsizetype, QString>;

    // The newest backup's Restore has the focus first, never Clear All.
    QTRY_COMPARE(focusedRowButton(dialog), Place(0, QStringLiteral("restoreButton")));

    // Up and Down go from row to row, and the list follows.
    for (int i = 0; i < 30; ++i) {
        // Thirty steps from row 0 lead to row 30, and the single Up after them to row 29. The
        // focus stays on the same kind of button all the way.
        pressKey(Qt::Key_Down);
    }
    pressKey(Qt::Key_Up);
    QCOMPARE(focusedRowButton(dialog), Place(29, QStringLiteral("restoreButton")));
    QVERIFY(isWholeInView(dialog, qobject_cast<QToolButton*>(QApplication::focusWidget())));

    // Tab goes through the row's buttons, then out of the list; Shift+Tab comes back to it.
    pressKey(Qt::Key_Tab);
    QCOMPARE(focusedRowButton(dialog), Place(29, QStringLiteral("compareButton")));
    pressKey(Qt::Key_Tab);
    QCOMPARE(focusedRowButton(dialog), Place(29, QStringLiteral("deleteButton")));
    pressKey(Qt::Key_Tab);
    // Only leaving the list is checked, not which widget comes next. A single Tab must do it,
    // although 220 more rows follow.
    QCOMPARE(focusedRowButton(dialog).first, -1);
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    // Coming back lands on the button that was left, not on the first or last row of the list.
    QCOMPARE(focusedRowButton(dialog), Place(29, QStringLiteral("deleteButton")));

    // After a delete the focus goes to the row that took the deleted one's place.
    Answer answer;
    answerNextConfirmation(QStringLiteral("Delete"), &answer);
    pressKey(Qt::Key_Return);
    // The key returns before the confirmation has opened, so the shorter list is waited for first;
    // only then is the recorded title certain to be filled in.
    QTRY_COMPARE(rows(dialog).size(), 249);
    QCOMPARE(answer.title, QStringLiteral("Delete Backup"));
    QVERIFY(!QFile::exists(copies[29]));
    // The former row 30 is now row 29, and the focus keeps to Delete, so several backups can be
    // removed in a row from the keyboard.
    QTRY_COMPARE(focusedRowButton(dialog), Place(29, QStringLiteral("deleteButton")));
    QVERIFY(isWholeInView(dialog, qobject_cast<QToolButton*>(QApplication::focusWidget())));
    QCOMPARE(labelText(dialog, QStringLiteral("backupCount")), QStringLiteral("249 backups"));

    // The same with the mouse on the last row: the focus goes to the row now last.
    const QList<QWidget*> shown = rows(dialog);
    answerNextConfirmation(QStringLiteral("Delete"), &answer);
    // The rows were fetched anew after the first deletion, since older pointers might belong to
    // rows that are gone.
    QTest::mouseClick(rowButton(shown.last(), QStringLiteral("deleteButton")), Qt::LeftButton);
    QTRY_COMPARE(rows(dialog).size(), 248);
    // Of 249 rows the last was 248. No row takes its place, so the focus has to step back to 247.
    QTRY_COMPARE(focusedRowButton(dialog), Place(247, QStringLiteral("deleteButton")));
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestBackupHistoryDialog)
#include "test_backup_history_dialog.moc"
