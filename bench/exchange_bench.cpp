// The exchange formats' readers and converters, each process's CPU time (user and system) and
// peak memory (its largest resident size, which includes the few megabytes of this launcher's
// own), interleaved in each iteration with what they are measured against:
//
// - `hobwright-cli convert` (CSV to JSON, JSON to CSV to a file and to standard output, JSON to a
//   device file with --truncate) and the window's import readers (ExportService::importFile,
//   through build/bench/stream_convert --import) at 100 000 and 1 000 000 recipes, against the
//   least hand-written C++ doing the same (build/bench/minimal_convert: a plain CSV splitter,
//   simdjson for JSON, Recipe::create for the import's recipes);
// - `hobwright-cli convert` against the same conversion in Python (json.load and the csv module)
//   at 1 000, 100 000 and 1 000 000 recipes, the Python interpreter's own start-up (measured
//   alone in the same iteration) taken off its figures.
//
// The tables at the end give the means and the ratios.
#include "services/export_service.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Measures whole processes from the outside: a generated recipe file goes through the command-line
// program and then through an embedded Python script, and the kernel reports what each used.
// convert gets its input from inputFile, hands both command lines to run, and folds the outcomes
// into one Totals entry. Those entries outlive the benchmark runs in a global map, which main
// prints as a table once the library has finished. Inputs and outputs share one temporary folder.
// A program that cannot start or that fails ends the whole benchmark, so no ratio is built on a
// broken run.
extern char** environ;

using namespace hobwright;

namespace {

// With python3 -c, sys.argv[0] is "-c", so the two paths passed after the script arrive as argv[1]
// and argv[2]. The "or" fallbacks also cover keys that are present but null.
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

// next(rows, None) skips the header and tolerates an empty file. Rows with fewer than eight fields
// are dropped, while a non-numeric number raises, which gives a non-zero exit status that run
// treats as failure.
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

// Runs the program to its end; its time and its largest resident size. What it prints goes to
// `output`.
Outcome run(const std::vector<std::string>& arguments, const char* output = "/dev/null") {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // Their failures still show.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, output, O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    const int spawned = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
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

// Created on first use and deleted with its contents when the static is destroyed at exit.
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
        // Values cycle with i: for 500 the word is "Steak" (500 % 6 = 2) and the temperature 75 +
        // 64 = 139. The temperature stays within 75 to 510, so the limits in the Python script
        // change nothing.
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
            // _exit skips static destructors; a normal exit would let the child delete the
            // temporary folder it shares with its parent.
            _exit(0);
        }
        int status = 0;
        waitpid(writer, &status, 0);
    }
    return path;
}

const char* const pythonStartup = "import csv, datetime, json, sys";

struct Pair {
    Outcome ours;
    Outcome floor;
};

void add(Outcome& sum, const Outcome& one) {
    sum.seconds += one.seconds;
    sum.cpuSeconds += one.cpuSeconds;
    sum.peakMiB = std::max(sum.peakMiB, one.peakMiB);
}

// Runs both, one after the other, in each iteration; the means of their times and the largest of
// their peaks go into `into`.
template <typename Ours, typename Floor>
void interleave(benchmark::State& state, Pair& into, const Ours& ours, const Floor& floor) {
    Pair sum;
    for (auto _ : state) {
        const Outcome one = ours();
        const Outcome other = floor();
        state.SetIterationTime(one.cpuSeconds);
        add(sum.ours, one);
        add(sum.floor, other);
    }
    const auto n = static_cast<double>(state.iterations());
    for (Outcome* outcome : {&sum.ours, &sum.floor}) {
        outcome->seconds /= n;
        outcome->cpuSeconds /= n;
    }
    state.counters["ours_MiB"] = sum.ours.peakMiB;
    state.counters["floor_cpu_s"] = sum.floor.cpuSeconds;
    into = sum;
}

std::map<std::string, Pair> againstFloor;
std::map<std::string, Pair> againstPython;

enum class Job { csvToJson, jsonToCsv, jsonToDevice, importCsv, importJson, jsonToCsvOutput };

std::string nameOf(Job job, int count) {
    const char* names[] = {"CSV->JSON",  "JSON->CSV",   "JSON->FA1",
                           "import CSV", "import JSON", "JSON->CSV -"};
    char text[64];
    std::snprintf(text, sizeof text, "%-11s %8d", names[int(job)], count);
    return text;
}

void BM_AgainstFloor(benchmark::State& state) {
    const auto job = static_cast<Job>(state.range(0));
    const auto count = static_cast<int>(state.range(1));
    const bool fromJson = job != Job::csvToJson && job != Job::importCsv;
    const std::string input = inputFile(count, fromJson);
    const char* outputs[] = {"out.json", "out.csv", "out.fa1"};
    const char* output = outputs[job == Job::jsonToCsvOutput ? 1 : std::min(int(job), 2)];
    const std::string ours = pathOf(output);
    const std::string floor = pathOf(QStringLiteral("floor-") + output);
    const std::string format = fromJson ? "json" : "csv";
    interleave(
        state, againstFloor[nameOf(job, count)],
        [&] {
            switch (job) {
            case Job::importCsv:
            case Job::importJson:
                return run({HOBWRIGHT_STREAM_CONVERT_PATH, "--import", input, format});
            case Job::jsonToDevice:
                return run({HOBWRIGHT_CLI_PATH, "convert", "--truncate", input, ours});
            case Job::jsonToCsvOutput:
                // Standard output is a file, as the floor's output.
                return run({HOBWRIGHT_CLI_PATH, "convert", input, "-", "--to", "csv"},
                           ours.c_str());
            default:
                return run({HOBWRIGHT_CLI_PATH, "convert", input, ours});
            }
        },
        [&] {
            if (job == Job::importCsv || job == Job::importJson) {
                return run({HOBWRIGHT_MINIMAL_CONVERT_PATH, "--import", input, format});
            }
            return run({HOBWRIGHT_MINIMAL_CONVERT_PATH, input, floor});
        });
}

BENCHMARK(BM_AgainstFloor)
    ->ArgsProduct({{int(Job::csvToJson), int(Job::jsonToCsv), int(Job::jsonToDevice),
                    int(Job::importCsv), int(Job::importJson), int(Job::jsonToCsvOutput)},
                   {100000, 1000000}})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Python's figures less those of its interpreter starting alone, run right after it.
Outcome runPython(const char* script, const std::string& input, const std::string& output) {
    Outcome python = run({"python3", "-c", script, input, output});
    const Outcome startup = run({"python3", "-c", pythonStartup});
    // A tiny conversion can take less than the noise of start-up: nothing is left then.
    python.seconds = std::max(0.0, python.seconds - startup.seconds);
    python.cpuSeconds = std::max(0.0, python.cpuSeconds - startup.cpuSeconds);
    return python;
}

void BM_AgainstPython(benchmark::State& state) {
    const bool fromJson = state.range(0) != 0;
    const auto count = static_cast<int>(state.range(1));
    const std::string input = inputFile(count, fromJson);
    const std::string cliOutput = pathOf(fromJson ? "cli.csv" : "cli.json");
    const std::string pythonOutput = pathOf(fromJson ? "py.csv" : "py.json");
    interleave(
        state, againstPython[nameOf(fromJson ? Job::jsonToCsv : Job::csvToJson, count)],
        [&] {
            return run({HOBWRIGHT_CLI_PATH, "convert", input, cliOutput});
        },
        [&] {
            return runPython(fromJson ? jsonToCsvPython : csvToJsonPython, input, pythonOutput);
        });
}

BENCHMARK(BM_AgainstPython)
    ->ArgsProduct({{1, 0}, {1000, 100000, 1000000}})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void printTable(const char* title, const char* floorName, const std::map<std::string, Pair>& rows) {
    std::printf("\n%-20s %9s %9s %6s %9s %9s %9s %9s\n", title, "CPU s", floorName, "ratio",
                "wall s", "wall s", "MiB", "MiB");
    for (const auto& [name, pair] : rows) {
        std::printf("%-20s %9.3f %9.3f %6.2f %9.3f %9.3f %9.1f %9.1f\n", name.c_str(),
                    pair.ours.cpuSeconds, pair.floor.cpuSeconds,
                    pair.ours.cpuSeconds / pair.floor.cpuSeconds, pair.ours.seconds,
                    pair.floor.seconds, pair.ours.peakMiB, pair.floor.peakMiB);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Each table: ours (CPU, wall, peak) beside the other's.
    printTable("against the floor", "floor s", againstFloor);
    printTable("against Python", "python s", againstPython);
    return 0;
}
