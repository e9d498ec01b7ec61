// The recipe list's filter over a large import: one keystroke of search (filter and model update)
// and a category filter, each next to a plain substring scan over the same names in the same run.
#include "utils/recipe_list_filter.h"
#include "widgets/recipe_list_model.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

using namespace hobwright;

namespace {

constexpr int recipeCount = 100000;

const RecipeRefs& recipes() {
    static const RecipeRefs all = [] {
        const char* words[] = {"Seared", "Poached", "Steak",  "Egg",     "Tea",   "Chocolate",
                               "Stock",  "Rice",    "Salmon", "Custard", "Fudge", "Fries"};
        RecipeRefs list;
        list.reserve(recipeCount);
        for (int i = 0; i < recipeCount; ++i) {
            const QString name = QStringLiteral("%1 %2 %3")
                                     .arg(QString::fromLatin1(words[i % 12]),
                                          QString::fromLatin1(words[(i / 12) % 12]))
                                     .arg(i);
            auto recipe = std::make_shared<Recipe>(name);
            recipe->setTemperature(75 + i % 436);
            list.push_back(std::move(recipe));
        }
        return list;
    }();
    return all;
}

void plainSubstringScan(benchmark::State& state) {
    const QString query = QStringLiteral("egg");
    for (auto _ : state) {
        int hits = 0;
        for (const RecipeRef& recipe : recipes()) {
            hits += recipe->name().contains(query);
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(plainSubstringScan)->Unit(benchmark::kMillisecond);

void searchKeystroke(benchmark::State& state) {
    RecipeListModel model;
    const QString query = QStringLiteral("EGG");
    for (auto _ : state) {
        model.setRecipes(RecipeListFilter::filteredRecipes(recipes(), query, "All", "custom"),
                         false);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(searchKeystroke)->Unit(benchmark::kMillisecond);

void categoryFilter(benchmark::State& state) {
    RecipeListModel model;
    for (auto _ : state) {
        model.setRecipes(RecipeListFilter::filteredRecipes(recipes(), "", "Eggs", "custom"), false);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(categoryFilter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Each case is reported with its ratio to the plain substring scan of the same run.
    struct RatioReporter : benchmark::ConsoleReporter {
        double baseline = 0;
        void ReportRuns(const std::vector<Run>& runs) override {
            ConsoleReporter::ReportRuns(runs);
            for (const Run& run : runs) {
                const double ms = run.GetAdjustedRealTime();
                if (run.benchmark_name().find("plainSubstringScan") != std::string::npos) {
                    baseline = ms;
                } else if (baseline > 0) {
                    GetOutputStream() << "  " << run.benchmark_name() << ": " << ms / baseline
                                      << "x the plain substring scan\n";
                }
            }
        }
    } reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
