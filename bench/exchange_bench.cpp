// Converting exchange files from the command line against the same conversion in Python
// (json.load and the csv module), on 1 000, 100 000 and 1 000 000 recipes: JSON to CSV and CSV to
// JSON. Each iteration runs both programs one after the other; the table at the end gives their
// times and peak memory (the largest resident size of the process, which includes the few
// megabytes of this launcher's own) and the ratios.
#include "services/export_service.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace hobwright;

namespace {

const char* const jsonToCsvPython = R"(
import csv, json, sys
with open(sys.argv[1], encoding="utf-8") as f:
    document = json.load(f)
with open(sys.argv[2], "w", newline="", encoding="utf-8") as out:
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(["Name", "Temperature", "Timer Hours", "Timer Minutes", "Timer Seconds",
                     "Intensity", "Timer Start", "Timer End"])
    for r in document.get("recipes") or []:
        t = r.get("timer") or {}
        writer.writerow([r.get("name", "Untitled"), min(510, max(75, r.get("temperature", 350))),
                         t.get("hours", 0), t.get("minutes", 0), t.get("seconds", 0),
                         r.get("intensity", "High"), r.get("timerStart", "At Temp"),
                         r.get("timerEnd", "Off")])
)";

const char* const csvToJsonPython = R"(
import csv, datetime, json, sys
recipes = []
with open(sys.argv[1], newline="", encoding="utf-8") as f:
    rows = csv.reader(f)
    next(rows, None)
    for row in rows:
        if len(row) < 8:
            continue
        recipes.append({"name": row[0], "temperature": int(row[1]),
                        "timer": {"hours": int(row[2]), "minutes": int(row[3]),
                                  "seconds": int(row[4])},
                        "intensity": row[5], "timerStart": row[6], "timerEnd": row[7]})
with open(sys.argv[2], "w", encoding="utf-8") as out:
    json.dump({"version": "1.0", "exported": datetime.datetime.now().isoformat(),
               "recipes": recipes}, out, indent=2, ensure_ascii=False)
)";

struct Outcome {
    double seconds = 0;
    double peakMiB = 0;
    // User and system time of the process.
    double cpuSeconds = 0;
};

// Runs the program to its end; its time and its largest resident size.
Outcome run(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", argv[0]);
        std::exit(1);
    }
    const auto seconds = [](const timeval& time) {
        return double(time.tv_sec) + double(time.tv_usec) / 1e6;
    };
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            double(usage.ru_maxrss) / 1024.0, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

std::string pathOf(const QString& name) {
    return QDir(folder().path()).filePath(name).toStdString();
}

void writeInput(const std::string& path, int count, bool json) {
    RecipeList recipes;
    recipes.reserve(std::size_t(count));
    const char* words[] = {"Seared", "Poached", "Steak", "Egg", "Tea", "Chocolate"};
    for (int i = 0; i < count; ++i) {
        recipes.push_back(ExportService::createRecipe(
            QStringLiteral("%1 recipe %2").arg(QLatin1String(words[i % 6])).arg(i), 75 + i % 436,
            i % 3, i % 60, i % 60, "Med-High", "At Temp", "Keep Warm"));
    }
    ExportService::exportFile(QString::fromStdString(path),
                              json ? ExportService::Format::json : ExportService::Format::csv,
                              recipes);
}

// The input files, written once, outside every timed region, by a child process: a program
// started from this one counts this one's resident memory in its peak until it has started, so
// this one stays small.
std::string inputFile(int count, bool json) {
    const QString name = QStringLiteral("in-%1.%2").arg(count).arg(json ? "json" : "csv");
    const std::string path = pathOf(name);
    if (!QFile::exists(QString::fromStdString(path))) {
        const pid_t writer = fork();
        if (writer == 0) {
            writeInput(path, count, json);
            _exit(0);
        }
        int status = 0;
        waitpid(writer, &status, 0);
    }
    return path;
}

struct Totals {
    Outcome cli;
    Outcome python;
};
std::map<std::string, Totals> totals;

void convert(benchmark::State& state, bool fromJson) {
    const auto count = static_cast<int>(state.range(0));
    const std::string input = inputFile(count, fromJson);
    const std::string cliOutput = pathOf(fromJson ? "cli.csv" : "cli.json");
    const std::string pythonOutput = pathOf(fromJson ? "py.csv" : "py.json");
    Totals sum;
    for (auto _ : state) {
        const Outcome cli = run({HOBWRIGHT_CLI_PATH, "convert", input, cliOutput});
        const Outcome python = run(
            {"python3", "-c", fromJson ? jsonToCsvPython : csvToJsonPython, input, pythonOutput});
        state.SetIterationTime(cli.seconds);
        sum.cli.seconds += cli.seconds;
        sum.python.seconds += python.seconds;
        sum.cli.peakMiB = std::max(sum.cli.peakMiB, cli.peakMiB);
        sum.python.peakMiB = std::max(sum.python.peakMiB, python.peakMiB);
    }
    const auto n = static_cast<double>(state.iterations());
    sum.cli.seconds /= n;
    sum.python.seconds /= n;
    state.counters["cli_MiB"] = sum.cli.peakMiB;
    state.counters["python_MiB"] = sum.python.peakMiB;
    state.counters["python_s"] = sum.python.seconds;
    totals[std::string(fromJson ? "JSON->CSV " : "CSV->JSON ") + std::to_string(count)] = sum;
}

// The core's streaming converter against its floor, interleaved: for CSV to JSON the least a
// hand-written converter does; for JSON to CSV (no hand-written JSON reader here) today's
// command line, which reads the whole file first. CPU time and peak memory of each process.
struct StreamTotals {
    Outcome stream;
    Outcome floor;
};
std::map<std::string, StreamTotals> streamTotals;

void streamConvert(benchmark::State& state, bool fromJson) {
    const auto count = static_cast<int>(state.range(0));
    const std::string input = inputFile(count, fromJson);
    const std::string streamOutput = pathOf(fromJson ? "stream.csv" : "stream.json");
    const std::string floorOutput = pathOf(fromJson ? "floor.csv" : "floor.json");
    StreamTotals sum;
    for (auto _ : state) {
        const Outcome stream = run({HOBWRIGHT_STREAM_CONVERT_PATH, input, fromJson ? "json" : "csv",
                                    streamOutput, fromJson ? "csv" : "json"});
        const Outcome floor = fromJson ? run({HOBWRIGHT_CLI_PATH, "convert", input, floorOutput})
                                       : run({HOBWRIGHT_MINIMAL_CONVERT_PATH, input, floorOutput});
        state.SetIterationTime(stream.cpuSeconds);
        sum.stream.cpuSeconds += stream.cpuSeconds;
        sum.floor.cpuSeconds += floor.cpuSeconds;
        sum.stream.peakMiB = std::max(sum.stream.peakMiB, stream.peakMiB);
        sum.floor.peakMiB = std::max(sum.floor.peakMiB, floor.peakMiB);
    }
    const auto n = static_cast<double>(state.iterations());
    sum.stream.cpuSeconds /= n;
    sum.floor.cpuSeconds /= n;
    streamTotals[std::string(fromJson ? "JSON->CSV " : "CSV->JSON ") + std::to_string(count)] = sum;
}

void BM_StreamCsvToJson(benchmark::State& state) {
    streamConvert(state, false);
}
void BM_StreamJsonToCsv(benchmark::State& state) {
    streamConvert(state, true);
}

BENCHMARK(BM_StreamCsvToJson)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreamJsonToCsv)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_JsonToCsv(benchmark::State& state) {
    convert(state, true);
}
void BM_CsvToJson(benchmark::State& state) {
    convert(state, false);
}

BENCHMARK(BM_JsonToCsv)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvToJson)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%-20s %9s %9s %6s %9s %9s %6s\n", "conversion", "cli s", "python s", "ratio",
                "cli MiB", "py MiB", "ratio");
    for (const auto& [name, sum] : totals) {
        std::printf("%-20s %9.3f %9.3f %6.2f %9.1f %9.1f %6.2f\n", name.c_str(), sum.cli.seconds,
                    sum.python.seconds, sum.cli.seconds / sum.python.seconds, sum.cli.peakMiB,
                    sum.python.peakMiB, sum.cli.peakMiB / sum.python.peakMiB);
    }
    // The floor: the hand-written converter for CSV to JSON, the command line for JSON to CSV.
    std::printf("\n%-20s %12s %12s %6s %12s %12s\n", "streamed", "stream CPU s", "floor CPU s",
                "ratio", "stream MiB", "floor MiB");
    for (const auto& [name, sum] : streamTotals) {
        std::printf("%-20s %12.3f %12.3f %6.2f %12.1f %12.1f\n", name.c_str(),
                    sum.stream.cpuSeconds, sum.floor.cpuSeconds,
                    sum.stream.cpuSeconds / sum.floor.cpuSeconds, sum.stream.peakMiB,
                    sum.floor.peakMiB);
    }
    return 0;
}
