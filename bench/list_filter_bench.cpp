// What a user waits for in a large list (100 000 recipes, or HOBWRIGHT_BENCH_RECIPES): a keystroke
// in the search field, Backspace back to the whole list, a choice of category, a change of sort
// order, the Down arrow, clicks on cards anywhere in the list (unfiltered and sorted by name,
// between recipes with and without a timer), each through the real home screen shown offscreen
// and timed until the window has painted. Each iteration also runs the floor it is measured
// against, interleaved, so that both see the same machine; the floors get the caches the
// application keeps: a scan of pre-lowered names that collects its hits, a scan of the categories
// worked out beforehand, a stable sort of pre-lowered keys, a click or Down in a plain QListView.
// The table at the end gives each action's mean and longest time, both sides, and their ratio.
#include "screens/home_screen.h"
#include "utils/recipe_category.h"
#include "widgets/list/recipe_list_model.h"

#include "load_average.h"
#include "window_bench_environment.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace hobwright;
using hobwright::bench::expect;
using hobwright::bench::loadAverage;
using hobwright::bench::untilPainted;

namespace {

const int recipeCount = [] {
    const int asked = qEnvironmentVariableIntValue("HOBWRIGHT_BENCH_RECIPES");
    return asked > 0 ? asked : 100000;
}();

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
        // Every other recipe has a timer, so that neighbouring cards differ in shape.
        if (i % 2 == 1) {
            recipe->setTimer(std::chrono::seconds(60 + i % 3000));
        }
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

// What the window still does after the action has painted (rows laid out in parts between
// frames): the longest single pass of its event loop.
double longestLaterPass() {
    double longest = 0;
    for (int pass = 0; pass < 200; ++pass) {
        longest = std::max(longest, millisecondsOf([] { QCoreApplication::processEvents(); }));
    }
    return longest;
}

// A QListView that takes keys without the shortcuts of the active window in between.
class PlainListView : public QListView {
public:
    using QListView::keyPressEvent;
};

// The home screen with the large list, built once, outside every timed region.
struct Fixture {
    RecipeRefs recipes = makeRecipes();
    std::unique_ptr<HomeScreen> screen;
    QLineEdit* search = nullptr;
    QComboBox* category = nullptr;
    QComboBox* sort = nullptr;
    QListView* list = nullptr;
    // What the floors start from: what the application keeps, worked out once.
    std::vector<QString> lowerNames;
    std::vector<RecipeCategory> categories;
    // The plain view clicked for comparison, with the same names.
    std::unique_ptr<PlainListView> plainList;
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
        // A large list's index is built on a worker; the list is filtered once it has arrived.
        const auto* model = static_cast<const RecipeListModel*>(list->model());
        while (!model->rowsFollowIndex()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        untilPainted();
        QStringList names;
        for (const RecipeRef& recipe : recipes) {
            names << recipe->name();
            lowerNames.push_back(recipe->name().toLower());
            categories.push_back(RecipeCategoryUtils::getCategory(recipe->name()));
        }
        plainModel.setStringList(names);
        plainList = std::make_unique<PlainListView>();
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
    void scrollTo(QListView* view, int row) {
        longestLaterPass(); // every row laid out, as it is long before a person scrolls there
        view->scrollTo(view->model()->index(row, 0));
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

struct Times {
    double appMean = 0;
    double appLongest = 0;
    double laterLongest = 0;
    double plainMean = 0;
    double plainLongest = 0;
};

// Times `app` and `plain` alternately; the iteration's time is the application's.
void compare(benchmark::State& state, const std::function<void()>& before,
             const std::function<void()>& app, const std::function<void()>& plain) {
    Times times;
    for (auto _ : state) {
        before();
        const double appMs = millisecondsOf(app);
        times.laterLongest = std::max(times.laterLongest, longestLaterPass());
        const double plainMs = millisecondsOf(plain);
        longestLaterPass();
        times.appMean += appMs;
        times.plainMean += plainMs;
        times.appLongest = std::max(times.appLongest, appMs);
        times.plainLongest = std::max(times.plainLongest, plainMs);
        state.SetIterationTime(appMs / 1000.0);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["app_ms"] = times.appMean / n;
    state.counters["app_max_ms"] = times.appLongest;
    state.counters["later_max_ms"] = times.laterLongest;
    state.counters["plain_ms"] = times.plainMean / n;
    state.counters["plain_max_ms"] = times.plainLongest;
}

// The floor of a search: a scan of names lower-cased beforehand that collects the positions of
// its hits; an empty query collects every position.
void preLoweredScan(const QString& lowerQuery) {
    std::vector<std::uint32_t> hits;
    const std::vector<QString>& names = fixture().lowerNames;
    for (std::uint32_t i = 0; i < names.size(); ++i) {
        if (names[i].contains(lowerQuery)) {
            hits.push_back(i);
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
        [] { preLoweredScan(QStringLiteral("e")); });
    QTest::keyClick(f.search, Qt::Key_Backspace);
    untilPainted();
}

// "e" shown, then Backspace: the whole list again.
void BM_BackspaceToWholeList(benchmark::State& state) {
    Fixture& f = fixture();
    f.search->setFocus();
    compare(
        state,
        [&] {
            QTest::keyClick(f.search, 'e');
            untilPainted();
            expect(f.list->model()->rowCount() < recipeCount, "the search filters");
        },
        [&] {
            QTest::keyClick(f.search, Qt::Key_Backspace);
            untilPainted();
            expect(f.list->model()->rowCount() == recipeCount, "the whole list is shown");
        },
        [] { preLoweredScan(QString()); });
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
        [] { preLoweredScan(QStringLiteral("eg")); });
    QTest::keyClick(f.search, Qt::Key_Backspace);
    QTest::keyClick(f.search, Qt::Key_Backspace);
    untilPainted();
}

// The floor of a category: a scan of the categories worked out beforehand ("All" keeps all).
void categoryScan(const std::optional<RecipeCategory>& wanted) {
    std::vector<std::uint32_t> hits;
    const std::vector<RecipeCategory>& categories = fixture().categories;
    for (std::uint32_t i = 0; i < categories.size(); ++i) {
        if (!wanted || categories[i] == *wanted) {
            hits.push_back(i);
        }
    }
    benchmark::DoNotOptimize(hits.data());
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
        [] { categoryScan(RecipeCategory::eggs); });
    f.chooseByKey(f.category, 'A');
}

void BM_CategoryEggsToAll(benchmark::State& state) {
    Fixture& f = fixture();
    compare(
        state, [&] { f.chooseByKey(f.category, 'E'); },
        [&] {
            f.chooseByKey(f.category, 'A');
            expect(f.list->model()->rowCount() == recipeCount, "every category is shown");
        },
        [] { categoryScan(std::nullopt); });
}

// The floor of a sort: a stable sort of positions by names lower-cased beforehand.
void preLoweredSort() {
    const std::vector<QString>& names = fixture().lowerNames;
    std::vector<std::uint32_t> order(names.size());
    std::iota(order.begin(), order.end(), 0U);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return names[a] < names[b]; });
    benchmark::DoNotOptimize(order.data());
}

void BM_SortCustomToName(benchmark::State& state) {
    Fixture& f = fixture();
    compare(
        state, [&] { f.chooseByKey(f.sort, 'C'); },
        [&] {
            f.chooseByKey(f.sort, 'N');
            expect(f.sort->currentText() == QStringLiteral("Name"), "the list is sorted by name");
        },
        [] { preLoweredSort(); });
    f.chooseByKey(f.sort, 'C');
}

// Rows all over the list: its end, its middle, its start, each next to the one before.
std::vector<int> rowsAnywhere() {
    const int n = recipeCount;
    return {n - 1, n - 2, n / 2, n / 2 + 1, 0, 1, n / 3, n / 3 + 1, (2 * n) / 3, (2 * n) / 3 + 1};
}

void clickCards(benchmark::State& state) {
    Fixture& f = fixture();
    const std::vector<int> rows = rowsAnywhere();
    std::size_t next = 0;
    int row = 0;
    compare(
        state,
        [&] {
            row = rows[next++ % rows.size()];
            f.scrollTo(f.list, row);
            f.scrollTo(f.plainList.get(), row);
        },
        [&] { f.clickCard(row); }, [&] { f.clickPlain(row); });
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

// Down from a card in the middle of the list sorted by name, against Down in a plain view.
void BM_DownArrowSortedByName(benchmark::State& state) {
    Fixture& f = fixture();
    f.chooseByKey(f.sort, 'N');
    const int start = recipeCount / 2;
    f.scrollTo(f.list, start);
    f.clickCard(start);
    f.scrollTo(f.plainList.get(), start);
    f.clickPlain(start);
    // Down is a command of the window: its shortcut needs the window active.
    f.screen->activateWindow();
    expect(QTest::qWaitForWindowActive(f.screen.get()), "the window is active");
    f.list->setFocus();
    int row = start;
    compare(
        state, [] {},
        [&] {
            QTest::keyClick(f.list, Qt::Key_Down);
            untilPainted();
            ++row;
            expect(f.screen->book().selected() ==
                       static_cast<RecipeListModel*>(f.list->model())->recipeAt(row),
                   "Down selects the next card");
        },
        [&] {
            // Handed to the view itself: sent as an event, the key would reach the active window's
            // shortcuts first, and the application's Down would take it.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            f.plainList->keyPressEvent(&press);
            untilPainted();
        });
    f.chooseByKey(f.sort, 'C');
}

BENCHMARK(BM_SearchKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BackspaceToWholeList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_NarrowingKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CategoryAllToEggs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CategoryEggsToAll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SortCustomToName)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_DownArrowSortedByName)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_ClickCardUnfiltered)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_ClickCardSortedByName)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// Keeps the counters of each benchmark's own rows, in the order they ran; summary rows (mean,
// median, deviation) are left out, since their counters are not times of one run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::vector<std::pair<std::string, Times>> times;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) {
                continue;
            }
            times.emplace_back(run.run_name.function_name,
                               Times{.appMean = run.counters.at("app_ms").value,
                                     .appLongest = run.counters.at("app_max_ms").value,
                                     .laterLongest = run.counters.at("later_max_ms").value,
                                     .plainMean = run.counters.at("plain_ms").value,
                                     .plainLongest = run.counters.at("plain_max_ms").value});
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
    const std::string loadBefore = loadAverage();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%d recipes; load average %s before, %s after\n", recipeCount, loadBefore.c_str(),
                loadAverage().c_str());
    // "later max": the longest pass of the window's event loop after the action had painted.
    std::printf("%-26s %9s %9s %9s %9s %9s %7s\n", "action", "app ms", "app max", "later max",
                "floor ms", "floor max", "ratio");
    for (const auto& [name, t] : reporter.times) {
        std::printf("%-26s %9.2f %9.2f %9.2f %9.2f %9.2f %7.2f\n", name.c_str(), t.appMean,
                    t.appLongest, t.laterLongest, t.plainMean, t.plainLongest,
                    t.plainMean > 0 ? t.appMean / t.plainMean : 0.0);
    }
    sharedFixture.reset();
    return 0;
}
