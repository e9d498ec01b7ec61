// Time from constructing the window to its first painted frame: the home screen against a bare
// window started the same way. Prints the ratio at the end.
#include "screens/home_screen.h"

#include "window_bench_environment.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace hobwright;

namespace {

// Times how long a window takes from construction until it receives its first paint event, once
// for a plain widget and once for the home screen. Each timed pass builds a new window, watches it
// through an event filter and runs the event loop until the filter has seen a paint. The reporter
// stores one time per benchmark by name, and main divides the two after the run.
class FirstPaintWatcher : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
        }
        return QObject::eventFilter(watched, event);
    }
};

template <class Window> void showUntilFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<Window>();
        FirstPaintWatcher watcher;
        window->installEventFilter(&watcher);
        window->resize(1100, 800);
        window->show();
        // The flag is set just before the window handles its paint event, but it is read only
        // after processEvents returns, so the painting itself is timed too.
        while (!watcher.painted) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        // Destroying the window and handling the events it leaves behind stay out of the measured
        // time and out of the next pass.
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_BareWindowFirstFrame(benchmark::State& state) {
    showUntilFirstFrame<QWidget>(state);
}
void BM_HomeScreenFirstFrame(benchmark::State& state) {
    showUntilFirstFrame<HomeScreen>(state);
}

// Both benchmarks need the same unit, because the ratio divides times reported in it.
BENCHMARK(BM_BareWindowFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeScreenFirstFrame)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time so the ratio can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> realTimes;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions, single runs are skipped and the median is stored under the plain
            // function name, which main looks up.
            if (run.run_type == Run::RT_Iteration && run.repetitions <= 1) {
                realTimes[run.benchmark_name()] = run.GetAdjustedRealTime();
            } else if (run.aggregate_name == "median") {
                realTimes[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    // QApplication picks its platform while being constructed, so this has to come first.
    bench::WindowBenchEnvironment::chooseOffscreenUnlessSet();
    QApplication app(argc, argv);
    const bench::WindowBenchEnvironment environment(app);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto bare = reporter.realTimes.find("BM_BareWindowFirstFrame");
    const auto home = reporter.realTimes.find("BM_HomeScreenFirstFrame");
    // A name filter can leave either benchmark out, and then no ratio is printed. Times of 30 ms
    // and 12 ms would print 2.50.
    if (bare != reporter.realTimes.end() && home != reporter.realTimes.end() && bare->second > 0) {
        std::printf("home screen / bare window first frame: %.2f\n", home->second / bare->second);
    }
    return 0;
}
