/*
 * Runs the same checks once for each interface language: it installs the language, builds 12500
 * recipes and compares the count texts of the list panel, the import dialog and the backup
 * comparison with whole expected sentences. The data rows keep the formatted number apart from the
 * sentences, which hold a %1 where it belongs, so a language passes only if the widgets agree on
 * one form of the number. Translators and the default locale belong to the whole process, so each
 * row has to undo them before the next one starts.
 */
#include "services/ui_language.h"
#include "support/recipe_fixtures.h"
#include "widgets/dialogs/backup_difference_view.h"
#include "widgets/dialogs/import_choice_dialog.h"
#include "widgets/list/recipe_list_panel.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>
#include <QWidget>

using namespace hobwright;
using hobwright::testing::makeRecipe;

namespace {

// Five digits are needed for the Spanish row: 1250 would be written there without a separator,
// while 12500 becomes 12.500.
constexpr int manyRecipes = 12500;

// A missing label gives a marker text with its name instead of a null dereference, so the failed
// comparison says which label was not found.
QString labelText(const QWidget& parent, const char* name) {
    const auto* label = parent.findChild<QLabel*>(QLatin1String(name));
    return label != nullptr ? label->text() : QStringLiteral("<no label %1>").arg(name);
}

// Reaches only translators that are children of the application object. findChildren returns a
// finished list, so deleting inside the loop does not disturb the iteration.
void removeTranslations() {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // The default locale is separate from the translators, so removing those would not bring back
    // English number formatting.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace

// Counts as a person reads them in each language: English writes plain numbers, as its texts
// stand; every other language its own thousands separator (Spanish from five digits on).
class TestCountsInTheLanguage : public QObject {
    Q_OBJECT

private slots:
    // The test puts the number column into each sentence: "REZEPTE (%1)" with "12.500" must match
    // the label text "REZEPTE (12.500)".
    void countsCarryTheLanguagesSeparators_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("recipesLine");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("importTitle");
        QTest::addColumn<QString>("comparison");
        QTest::newRow("English") << "en"
                                 << "12500"
                                 << "RECIPES (%1)"
                                 << "Found %1 recipes to import."
                                 << "Import %1 Recipes"
                                 << "%1 only in the backup, 0 only on screen, 0 changed";
        QTest::newRow("German") << "de"
                                << "12.500"
                                << "REZEPTE (%1)"
                                << "%1 Rezepte zum Importieren gefunden."
                                << "%1 Rezepte importieren"
                                << "%1 nur in der Sicherung, 0 nur angezeigt, 0 geändert";
        // The separator is U+202F, a narrow no-break space, written as an escape because it can't
        // be told from an ordinary space in an editor.
        QTest::newRow("French") << "fr" << QStringLiteral("12\u202F500") << "RECETTES (%1)"
                                << "%1 recettes à importer trouvées."
                                << "Importer %1 recettes"
                                << "%1 uniquement dans la sauvegarde, 0 uniquement à l’écran, "
                                   "0 modifiées";
        QTest::newRow("Spanish") << "es"
                                 << "12.500"
                                 << "RECETAS (%1)"
                                 << "Se han encontrado %1 recetas para importar."
                                 << "Importar %1 recetas"
                                 << "%1 solo en la copia, 0 solo en pantalla, 0 modificadas";
        QTest::newRow("Italian") << "it"
                                 << "12.500"
                                 << "RICETTE (%1)"
                                 << "Trovate %1 ricette da importare."
                                 << "Importa %1 ricette"
                                 << "%1 solo nel backup, 0 solo sullo schermo, 0 modificate";
        QTest::newRow("Dutch") << "nl"
                               << "12.500"
                               << "RECEPTEN (%1)"
                               << "%1 recepten gevonden om te importeren."
                               << "%1 recepten importeren"
                               << "%1 alleen in de back-up, 0 alleen op het scherm, 0 gewijzigd";
    }
    void countsCarryTheLanguagesSeparators() {
        QFETCH(QString, language);
        QFETCH(QString, number);
        QFETCH(QString, recipesLine);
        QFETCH(QString, found);
        QFETCH(QString, importTitle);
        QFETCH(QString, comparison);
        // Set before the language is installed, because a failing QCOMPARE returns from the
        // function at once and the cleanup must still run.
        const auto cleanup = qScopeGuard(removeTranslations);
        QCOMPARE(UiLanguage::install(*qApp, language), language);

        RecipeRefs refs;
        RecipeList recipes;
        // Each recipe is kept twice: by value for the backup comparison, and as a shared copy for
        // the panel's state.
        for (int i = 0; i < manyRecipes; ++i) {
            recipes.push_back(makeRecipe(QStringLiteral("Tea %1").arg(i), 212));
            refs.push_back(std::make_shared<Recipe>(recipes.back()));
        }

        RecipeListPanel panel;
        panel.resize(350, 600);
        panel.show();
        panel.setState({.recipes = refs});
        QCOMPARE(labelText(panel, "countLine"), recipesLine.arg(number));

        QWidget window;
        window.resize(800, 600);
        window.show();
        ImportChoiceDialog choice(manyRecipes, QString(), &window);
        QCOMPARE(labelText(choice, "importFound"), found.arg(number));
        QCOMPARE(labelText(choice, "importTitle"), importTitle.arg(number));

        BackupDifferenceView difference;
        // The second argument is the backup's side and the third the screen's. An empty screen
        // side makes every recipe count as "only in the backup", which is why the other two
        // numbers are 0.
        difference.compare(QStringLiteral("HWD310.FA1"), recipes, RecipeList{});
        QCOMPARE(labelText(difference, "differenceSummary"), comparison.arg(number));
    }
};

QTEST_MAIN(TestCountsInTheLanguage)
#include "test_counts_in_the_language.moc"
