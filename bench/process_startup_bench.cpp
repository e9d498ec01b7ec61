// Start-up: the application against a bare window program, each started as its own process with a
// throw-away home folder and preferences store, measured to the first painted frame of its window
// two ways: from the start of main (as the program reports it) and from starting the process (as
// the user waits for it). Prints the ratios of the medians at the end. A third program, a window
// with one label in each font of the application's first frame, shows how much of the difference
// any window with these texts pays (the font configuration is read before the first text).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QTemporaryDir* home() {
    static QTemporaryDir dir;
    return &dir;
}

void startUntilFirstFrame(benchmark::State& state, const char* program) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOBWRIGHT_EXIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
    environment.insert(QStringLiteral("HOME"), home()->path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home()->path());
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    double fromMainTotal = 0;
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QString::fromUtf8(program), {});
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("the program did not reach its first frame");
            return;
        }
        double fromMain = 0;
        const QByteArray report = process.readAllStandardOutput();
        if (std::sscanf(report.constData(), "first frame after %lf ms", &fromMain) != 1) {
            state.SkipWithError("the program did not report its first frame");
            return;
        }
        fromMainTotal += fromMain;
    }
    state.counters["from_main_ms"] = fromMainTotal / double(state.iterations());
}

void BM_BareWindowProcess(benchmark::State& state) {
    startUntilFirstFrame(state, HOBWRIGHT_BARE_WINDOW_PATH);
}
void BM_TextWindowProcess(benchmark::State& state) {
    startUntilFirstFrame(state, HOBWRIGHT_TEXT_WINDOW_PATH);
}
void BM_ApplicationProcess(benchmark::State& state) {
    startUntilFirstFrame(state, HOBWRIGHT_APP_PATH);
}

BENCHMARK(BM_BareWindowProcess)->Unit(benchmark::kMillisecond)->Repetitions(5)->UseRealTime();
BENCHMARK(BM_TextWindowProcess)->Unit(benchmark::kMillisecond)->Repetitions(5)->UseRealTime();
BENCHMARK(BM_ApplicationProcess)->Unit(benchmark::kMillisecond)->Repetitions(5)->UseRealTime();

class MedianReporter : public benchmark::ConsoleReporter {
public:
    struct Medians {
        double fromProcessStart = 0;
        double fromMain = 0;
    };
    Medians bare;
    Medians textWindow;
    Medians application;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                const std::string name = run.run_name.function_name;
                Medians& medians = name == "BM_BareWindowProcess"   ? bare
                                   : name == "BM_TextWindowProcess" ? textWindow
                                                                    : application;
                medians.fromProcessStart = run.GetAdjustedRealTime();
                const auto counter = run.counters.find("from_main_ms");
                if (counter != run.counters.end()) {
                    medians.fromMain = counter->second.value;
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto& bare = reporter.bare;
    if (bare.fromMain > 0 && bare.fromProcessStart > 0) {
        const auto report = [&bare](const char* name, const auto& medians) {
            std::printf("%s / bare window (medians): from main %.1f / %.1f ms = %.2f, from process "
                        "start %.1f / %.1f ms = %.2f\n",
                        name, medians.fromMain, bare.fromMain, medians.fromMain / bare.fromMain,
                        medians.fromProcessStart, bare.fromProcessStart,
                        medians.fromProcessStart / bare.fromProcessStart);
        };
        report("text window", reporter.textWindow);
        report("application", reporter.application);
    }
    return 0;
}
