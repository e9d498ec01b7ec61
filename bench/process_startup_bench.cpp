// Start-up as the user sees it: from starting the process to the first painted frame of its
// window, the application against a bare window program, each with a throw-away home folder and
// preferences store. Prints the ratio of the medians at the end.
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
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QString::fromUtf8(program), {});
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("the program did not reach its first frame");
            return;
        }
    }
}

void BM_BareWindowProcess(benchmark::State& state) {
    startUntilFirstFrame(state, HOBWRIGHT_BARE_WINDOW_PATH);
}
void BM_ApplicationProcess(benchmark::State& state) {
    startUntilFirstFrame(state, HOBWRIGHT_APP_PATH);
}

BENCHMARK(BM_BareWindowProcess)->Unit(benchmark::kMillisecond)->Repetitions(5)->UseRealTime();
BENCHMARK(BM_ApplicationProcess)->Unit(benchmark::kMillisecond)->Repetitions(5)->UseRealTime();

class MedianReporter : public benchmark::ConsoleReporter {
public:
    double bare = 0;
    double application = 0;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                const std::string name = run.run_name.function_name;
                (name == "BM_BareWindowProcess" ? bare : application) = run.GetAdjustedRealTime();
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
    if (reporter.bare > 0) {
        std::printf("application / bare window, process start to first frame (medians): %.2f\n",
                    reporter.application / reporter.bare);
    }
    return 0;
}
