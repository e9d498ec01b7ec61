// The file and exchange controllers on their own, over a bare window: what they do to the book,
// the files and the messages they send, and the questions they ask before work is dropped.
#include "platform/file_dialog.h"
#include "screens/exchange_controller.h"
#include "screens/file_controller.h"
#include "screens/file_workers.h"
#include "services/file_service.h"
#include "services/recipe_book.h"
#include "services/settings_service.h"
#include "support/gui_test_environment.h"
#include "support/recipe_fixtures.h"
#include "support/screen_controllers_test_case.h"

#include <QAbstractButton>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace hobwright;
using namespace hobwright::testing;

class TestScreenControllers : public ScreenControllersTestCase {
    Q_OBJECT

    QString writeDeviceFile(const QString& name, const QStringList& names) {
        // The qualifier is needed: the plain name would find this member function, which would
        // then call itself without end.
        return testing::writeDeviceFile(_env.path(name), names);
    }

    // Plays the user's choice of `path`, then waits for the workers. If a question is answered
    // with Cancel, no read begins and the wait ends at once. A failed wait returns from this
    // helper, not from the test that called it.
    void open(const QString& path) {
        fileDialog()->setNextFileName(path);
        _files->open();
        QVERIFY(QTest::qWaitFor([this] { return !_workers->isReading(); }));
    }

    // Has to be called before the step that brings up the dialog, as it just prepares the click.
    static void answerNext(const QString& button) {
        onNextDialog([button](QWidget* dialog) {
            QTest::mouseClick(findButton(dialog, button), Qt::LeftButton);
        });
    }

private slots:
    void init() { startControllers(); }

    void cleanup() { stopControllers(); }

    // A device file is read on the workers and arrives in one step; it becomes a recent file.
    // One that cannot be read leaves the list as it was and says why.
    void openReadsTheFileOrSaysWhyNot() {
        QSignalSpy reading(_workers, &FileWorkers::readingChanged);
        open(writeDeviceFile(QStringLiteral("kitchen.FA1"), {"Tea", "Egg"}));
        QCOMPARE(namesOf(_book->recipes()), (QStringList{"Tea", "Egg"}));
        // Two signals: one as the read begins, one as it ends.
        QCOMPARE(reading.count(), 2);
        QCOMPARE(settingsService().getRecentFiles(), QStringList{_env.path("kitchen.FA1")});

        const QString broken = _env.path(QStringLiteral("broken.FA1"));
        QVERIFY(writeFile(broken, QByteArray(100, 'x')));
        open(broken);
        QCOMPARE(namesOf(_book->recipes()), (QStringList{"Tea", "Egg"}));
        QCOMPARE(_book->filePath(), std::optional<QString>(_env.path("kitchen.FA1")));
        // One message in all, so the successful open before it sent none.
        QCOMPARE(_messages.size(), 1);
        QVERIFY2(_messages.first().startsWith(QLatin1String("Error loading file: ")),
                 qPrintable(_messages.first()));
    }

    void openAsksBeforeDroppingChanges_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("cancel") << "Cancel" << QStringList{"Tea", "Mine"};
        QTest::newRow("discard") << "Discard" << QStringList{"Egg"};
    }

    void openAsksBeforeDroppingChanges() {
        QFETCH(QString, answer);
        QFETCH(QStringList, names);
        open(writeDeviceFile(QStringLiteral("first.FA1"), {"Tea"}));
        // Makes the list differ from first.FA1, which is what brings up the question when the next
        // file is opened.
        _book->add(makeRecipe(QStringLiteral("Mine"), 250));
        const QString second = writeDeviceFile(QStringLiteral("second.FA1"), {"Egg"});
        answerNext(answer);
        open(second);
        QCOMPARE(namesOf(_book->recipes()), names);
    }

    // Exports write the list as it is and say so; an empty list is not written.
    void exportsWriteTheListAndSaySo() {
        const QString path = _env.path(QStringLiteral("out.csv"));
        // Set once for both exports; the first must not create the file, as the check of `path`
        // shows.
        fileDialog()->setNextFileName(path);
        _exchange->exportTo(ExportService::Format::csv);
        QCOMPARE(_messages, QStringList{"No recipes to export"});
        QVERIFY(!QFile::exists(path));

        _book->setRecipes(refsNamed({"Tea", "Egg"}), false);
        _exchange->exportTo(ExportService::Format::csv);
        QCOMPARE(_messages.last(), QStringLiteral("Exported 2 recipes to CSV"));
        // Read back from the file through the importer, so names and order are checked in what was
        // written rather than in the book.
        QCOMPARE(namesOf(toRefs(ExportService::importFile(path, ExportService::Format::csv))),
                 (QStringList{"Tea", "Egg"}));
    }

    // An import is offered before the list changes: added to it, or in its place once unsaved
    // changes were dealt with.
    void importsAreOfferedBeforeTheListChanges() {
        const QString path = _env.path(QStringLiteral("in.json"));
        ExportService::exportFile(path, ExportService::Format::json,
                                  {makeRecipe(QStringLiteral("New"), 300)});
        // `true` marks Tea as unsaved. Adding drops nothing, so the first import asks no question
        // beyond the choice; replacing does.
        _book->setRecipes(refsNamed({"Tea"}), true);

        answerNext(QStringLiteral("Add to Existing"));
        _exchange->importFile(path, ExportService::Format::json);
        QCOMPARE(namesOf(_book->recipes()), (QStringList{"Tea", "New"}));
        QCOMPARE(_messages.last(), QStringLiteral("Added 1 recipes"));

        // Two dialogs follow each other: the choice, then the question about unsaved changes. The
        // second answer is prepared inside the handler of the first, so that it is not spent on
        // the choice itself.
        onNextDialog([](QWidget* choice) {
            QTest::mouseClick(findButton(choice, QStringLiteral("Replace All")), Qt::LeftButton);
            answerNext(QStringLiteral("Cancel")); // the unsaved changes stay
        });
        _exchange->importFile(path, ExportService::Format::json);
        QCOMPARE(namesOf(_book->recipes()), (QStringList{"Tea", "New"}));
    }

private:
    // Copies each recipe into a shared pointer of its own, the form namesOf() is given in these
    // tests.
    static RecipeRefs toRefs(const RecipeList& recipes) {
        RecipeRefs refs;
        for (const Recipe& recipe : recipes) {
            refs.push_back(std::make_shared<Recipe>(recipe));
        }
        return refs;
    }
};

QTEST_MAIN(TestScreenControllers)
#include "test_screen_controllers.moc"
