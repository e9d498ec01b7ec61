// What may follow an exchange document: white space, and nothing else.
#include "services/export_service.h"
#include "support/recipe_fixtures.h"
#include "utils/errors.h"

#include <QTemporaryDir>
#include <QTest>

using namespace hobwright;

namespace {

// Ends in the document's closing brace, so whatever a row appends is the first thing after a
// complete document.
const QByteArray oneRecipe = "{\"recipes\": [{\"name\": \"Tea\", \"temperature\": 212}]}";
// Built from a count and a character: a QByteArray made from the literal "\0" alone would take its
// length from the terminator and be empty.
const QByteArray nul(1, '\0');

} // namespace

class TestRecipeJsonReader : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;

    // Imports `bytes` as a person does, from a file; the failure's text, or none.
    std::optional<QString> importFailure(const QByteArray& bytes, RecipeList* imported = nullptr) {
        const QString path = _dir.filePath(QStringLiteral("import.json"));
        if (!testing::writeFile(path, bytes)) {
            // A text and not nullopt, so a file that could not be written counts as a failure in
            // every test here, and it matches none of the expected messages.
            return QStringLiteral("(not written)");
        }
        try {
            const RecipeList recipes = ExportService::importFile(path, ExportService::Format::json);
            // The caller's list is filled only when the import succeeds; after a FormatError it
            // keeps what it held.
            if (imported != nullptr) {
                *imported = recipes;
            }
        } catch (const FormatError& error) {
            return error.message();
        }
        return std::nullopt;
    }

private slots:
    void documentFollowedByDataIsRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("NUL, then a second document") << oneRecipe + nul + "{\"recipes\": []}";
        QTest::newRow("NUL at the end") << oneRecipe + nul;
        QTest::newRow("NUL after white space") << oneRecipe + "\n  " + nul;
        // The end-of-input message is expected here too, so the trailing byte has to be reported
        // before the missing object is.
        QTest::newRow("NUL after a document that is no object") << "[]" + nul;
        QTest::newRow("a second document") << oneRecipe + oneRecipe;
        QTest::newRow("a word") << oneRecipe + " and more";
        QTest::newRow("a byte order mark") << oneRecipe + "\xEF\xBB\xBF";
    }

    void documentFollowedByDataIsRefused() {
        QFETCH(QByteArray, bytes);
        const std::optional<QString> failure = importFailure(bytes);
        // QVERIFY leaves the test function when it fails, so the text is dereferenced below only
        // if there is one.
        QVERIFY(failure);
        // The place differs from row to row, so only the start and the end of the message are
        // compared.
        QVERIFY2(failure->startsWith(QStringLiteral("Invalid JSON: parse error at line ")),
                 qPrintable(*failure));
        QVERIFY2(failure->endsWith(QStringLiteral("expected end of input")), qPrintable(*failure));
    }

    // Where the NUL stands, as the parser names the place of any other refused byte.
    void nulIsNamedWithItsPlace() {
        QCOMPARE(importFailure("{\n  \"recipes\": []\n}\n\t" + nul + "tail"),
                 QStringLiteral("Invalid JSON: parse error at line 4, column 2: syntax error "
                                "while parsing value - unexpected '<U+0000>'; expected end of "
                                "input"));
        // The braces take columns 1 and 2, so the NUL is at column 3.
        QCOMPARE(importFailure("{}" + nul),
                 QStringLiteral("Invalid JSON: parse error at line 1, column 3: syntax error "
                                "while parsing value - unexpected '<U+0000>'; expected end of "
                                "input"));
    }

    void trailingWhiteSpaceIsAccepted() {
        RecipeList recipes;
        QCOMPARE(importFailure(oneRecipe + " \t\r\n\n", &recipes), std::nullopt);
        QCOMPARE(recipes.size(), std::size_t(1));
        QCOMPARE(recipes.front().name(), QStringLiteral("Tea"));
    }
};

QTEST_GUILESS_MAIN(TestRecipeJsonReader)
#include "test_recipe_json_reader.moc"
