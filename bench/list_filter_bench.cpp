// What a user waits for in a list of 100 000 recipes: a keystroke in the search field, a choice
// of category, a click on a card (unfiltered and sorted by name), each through the real home
// screen shown offscreen and timed until the window has painted. Each iteration also runs the
// same work done plainly, interleaved, so that both see the same machine: a case-insensitive
// scan that collects its hits, the category scan, a click in a plain QListView. The table at the
// end gives both times and their ratio.
#include "screens/home_screen.h"
#include "utils/recipe_category.h"
#include "widgets/list/recipe_list_model.h"

#include "window_bench_environment.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace hobwright;
using hobwright::bench::expect;
using hobwright::bench::untilPainted;

namespace {

constexpr int recipeCount = 100000;

RecipeRefs makeRecipes() {
    const char* words[] = {"Seared",  "Poached", "Steak",  "Egg",     "Tea",   "Chocolate",
                           "Stock",   "Rice",    "Salmon", "Custard", "Fudge", "Fries",
                           "Brisket", "Cod",     "Milk",   "Onion",   "Broth", "Jam"};
    constexpr int wordCount = sizeof(words) / sizeof(words[0]);
    RecipeRefs list;
    list.reserve(recipeCount);
    for (int i = 0; i < recipeCount; ++i) {
        const QString name = QStringLiteral("%1 %2 %3")
                                 .arg(QString::fromLatin1(words[i % wordCount]),
                                      QString::fromLatin1(words[(i / wordCount) % wordCount]))
                                 .arg(i);
        auto recipe = std::make_shared<Recipe>(name);
        recipe->setTemperature(75 + i % 436);
        list.push_back(std::move(recipe));
    }
    return list;
}

double millisecondsOf(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The home screen with the large list, built once, outside every timed region.
struct Fixture {
    RecipeRefs recipes = makeRecipes();
    std::unique_ptr<HomeScreen> screen;
    QLineEdit* search = nullptr;
    QComboBox* category = nullptr;
    QComboBox* sort = nullptr;
    QListView* list = nullptr;
    // The plain view clicked for comparison, with the same names.
    std::unique_ptr<QListView> plainList;
    QStringListModel plainModel;

    Fixture() {
        screen = std::make_unique<HomeScreen>();
        screen->resize(1100, 800);
        screen->show();
        screen->book().setRecipes(recipes, false);
        untilPainted();
        // Keys reach the focused field only in the active window, as on a desktop.
        screen->activateWindow();
        expect(QTest::qWaitForWindowActive(screen.get()), "the window is active");
        search = screen->findChild<QLineEdit*>(QStringLiteral("searchField"));
        category = screen->findChild<QComboBox*>(QStringLiteral("categorySelector"));
        sort = screen->findChild<QComboBox*>(QStringLiteral("sortSelector"));
        list = screen->findChild<QListView*>(QStringLiteral("recipeList"));
        QStringList names;
        for (const RecipeRef& recipe : recipes) {
            names << recipe->name();
        }
        plainModel.setStringList(names);
        plainList = std::make_unique<QListView>();
        plainList->setUniformItemSizes(true);
        plainList->setModel(&plainModel);
        plainList->resize(350, 800);
        plainList->show();
        untilPainted();
    }

    // A drop-down joins letters typed within the same millisecond into one search.
    void chooseByKey(QComboBox* box, char key) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        box->setFocus();
        QTest::keyClick(box, key);
        untilPainted();
    }
    void clickRow(QListView* view, int row) {
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        untilPainted();
    }
    void clickCard(int row) {
        clickRow(list, row);
        expect(screen->book().selected() ==
                   static_cast<RecipeListModel*>(list->model())->recipeAt(row),
               "the click selects the card");
    }
    void clickPlain(int row) { clickRow(plainList.get(), row); }
};

std::unique_ptr<Fixture> sharedFixture;

Fixture& fixture() {
    if (!sharedFixture) {
        sharedFixture = std::make_unique<Fixture>();
    }
    return *sharedFixture;
}

// Times `app` and `plain` alternately; the iteration's time is the application's.
void compare(benchmark::State& state, const std::function<void()>& before,
             const std::function<void()>& app, const std::function<void()>& plain) {
    double appTotal = 0;
    double plainTotal = 0;
    for (auto _ : state) {
        before();
        const double appMs = millisecondsOf(app);
        const double plainMs = millisecondsOf(plain);
        appTotal += appMs;
        plainTotal += plainMs;
        state.SetIterationTime(appMs / 1000.0);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["app_ms"] = appTotal / n;
    state.counters["plain_ms"] = plainTotal / n;
    state.counters["ratio"] = plainTotal > 0 ? appTotal / plainTotal : 0;
}

void caseInsensitiveScan(const QString& query) {
    RecipeRefs hits;
    for (const RecipeRef& recipe : fixture().recipes) {
        if (recipe->name().contains(query, Qt::CaseInsensitive)) {
            hits.push_back(recipe);
        }
    }
    benchmark::DoNotOptimize(hits.data());
}

void BM_SearchKeystroke(benchmark::State& state) {
    Fixture& f = fixture();
    f.search->setFocus();
    compare(
        state,
        [&] {
            QTest::keyClick(f.search, Qt::Key_Backspace);
            untilPainted();
            expect(f.search->text().isEmpty(), "the search is empty");
        },
        [&] {
            QTest::keyClick(f.search, 'e');
            untilPainted();
            expect(f.list->model()->rowCount() < recipeCount, "the search filters");
        },
        [] { caseInsensitiveScan(QStringLiteral("e")); });
    QTest::keyClick(f.search, Qt::Key_Backspace);
    untilPainted();
}

// "e" shown, then "g": the longer search looks only through what is shown.
void BM_NarrowingKeystroke(benchmark::State& state) {
    Fixture& f = fixture();
    f.search->setFocus();
    QTest::keyClicks(f.search, QStringLiteral("eg"));
    untilPainted();
    compare(
        state,
        [&] {
            QTest::keyClick(f.search, Qt::Key_Backspace);
            untilPainted();
            expect(f.search->text() == QStringLiteral("e"), "the search is e");
        },
        [&] {
            QTest::keyClick(f.search, 'g');
            untilPainted();
        },
        [] { caseInsensitiveScan(QStringLiteral("eg")); });
    QTest::keyClick(f.search, Qt::Key_Backspace);
    QTest::keyClick(f.search, Qt::Key_Backspace);
    untilPainted();
}

void BM_CategoryAllToEggs(benchmark::State& state) {
    Fixture& f = fixture();
    compare(
        state, [&] { f.chooseByKey(f.category, 'A'); },
        [&] {
            f.chooseByKey(f.category, 'E');
            expect(f.category->currentText() == QStringLiteral("Eggs") &&
                       f.list->model()->rowCount() < recipeCount,
                   "the category shows only eggs");
        },
        [&] {
            RecipeRefs hits;
            for (const RecipeRef& recipe : f.recipes) {
                if (RecipeCategoryUtils::getCategory(recipe->name()) == RecipeCategory::eggs) {
                    hits.push_back(recipe);
                }
            }
            benchmark::DoNotOptimize(hits.data());
        });
    f.chooseByKey(f.category, 'A');
}

void clickCards(benchmark::State& state) {
    Fixture& f = fixture();
    int row = 0;
    compare(
        state, [&] { row = 1 - row; }, [&] { f.clickCard(row); }, [&] { f.clickPlain(row); });
}

void BM_ClickCardUnfiltered(benchmark::State& state) {
    clickCards(state);
}

void BM_ClickCardSortedByName(benchmark::State& state) {
    Fixture& f = fixture();
    f.chooseByKey(f.sort, 'N');
    clickCards(state);
    f.chooseByKey(f.sort, 'C');
}

BENCHMARK(BM_SearchKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_NarrowingKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CategoryAllToEggs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ClickCardUnfiltered)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_ClickCardSortedByName)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// Keeps the counters of each benchmark's own rows; summary rows (mean, median, deviation) are
// left out, since their counters are not times of one run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::pair<double, double>> times;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) {
                continue;
            }
            times[run.run_name.function_name] = {run.counters.at("app_ms").value,
                                                 run.counters.at("plain_ms").value};
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    bench::WindowBenchEnvironment::chooseOffscreenUnlessSet();
    QApplication app(argc, argv);
    // Each letter typed on a drop-down chooses by itself, however quickly the next one follows.
    QApplication::setKeyboardInputInterval(0);
    const bench::WindowBenchEnvironment environment(app);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-28s %10s %10s %7s\n", "action (100 000 recipes)", "app ms", "plain ms",
                "ratio");
    for (const auto& [name, pair] : reporter.times) {
        const auto [appMs, plainMs] = pair;
        std::printf("%-28s %10.2f %10.2f %7.2f\n", name.c_str(), appMs, plainMs,
                    plainMs > 0 ? appMs / plainMs : 0.0);
    }
    sharedFixture.reset();
    return 0;
}
