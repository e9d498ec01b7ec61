// Importing 100 000 recipes through the real home screen, shown offscreen, as a user does: More
// Options → Import from JSON (or CSV), a file chosen, timed until the import choice has painted;
// then Replace All, timed until the window has painted the new list. Each iteration also runs the
// same reading in Python (json.load or the csv module, and the mapping into recipes), timed by
// Python itself so that its start-up is left out. While the import runs, a timer in the window
// records the longest pause of the window's event loop: how long the window was frozen.
//
// After each import, Ctrl+Z takes the Replace All back and Ctrl+Shift+Z does it again, each timed
// the same way: until the window has painted, until the list is shown from its index, and the
// longest pause of the window from the key until a while after that. The longest pause is also
// given from the last answer on (Replace All, or Discard when asked): the import being applied.
// Last, the JSON file is added once to the list the imports left (Add to Existing), with its
// undo and redo timed the same way.
//
// The window's resident memory is read before the first import, after it, after the last one,
// and two seconds after opening a small device file, which replaces the list and forgets the
// history.
#include "platform/file_dialog.h"
#include "screens/home_screen.h"
#include "services/export_service.h"
#include "services/file_service.h"
#include "widgets/dialogs/import_choice_dialog.h"
#include "widgets/dialogs/question_dialog.h"
#include "widgets/list/recipe_list_model.h"

#include "load_average.h"
#include "window_bench_environment.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

using namespace hobwright;
using hobwright::bench::expect;
using hobwright::bench::loadAverage;
using hobwright::bench::untilPainted;

namespace {

const int recipeCount = [] {
    const int asked = qEnvironmentVariableIntValue("HOBWRIGHT_BENCH_RECIPES");
    return asked > 0 ? asked : 100000;
}();
// A recipe held plainly, its name and settings and nothing more, takes about this much memory:
// the figure the window's growth per recipe is compared with.
constexpr double plainBytesPerRecipe = 290;

const char* const pythonJsonImport = R"(
import json, sys, time
start = time.perf_counter()
with open(sys.argv[1], encoding="utf-8") as f:
    document = json.load(f)
recipes = []
for r in document.get("recipes") or []:
    t = r.get("timer") or {}
    recipes.append((r.get("name", "Untitled"), min(510, max(75, r.get("temperature", 350))),
                    t.get("hours", 0) * 3600 + t.get("minutes", 0) * 60 + t.get("seconds", 0),
                    r.get("intensity", "High"), r.get("timerStart", "At Temp"),
                    r.get("timerEnd", "Off")))
print(time.perf_counter() - start, len(recipes))
)";

const char* const pythonCsvImport = R"(
import csv, sys, time
start = time.perf_counter()
recipes = []
with open(sys.argv[1], newline="", encoding="utf-8") as f:
    rows = csv.reader(f)
    next(rows, None)
    for row in rows:
        if len(row) < 8:
            continue
        recipes.append((row[0], min(510, max(75, int(row[1]))),
                        int(row[2]) * 3600 + int(row[3]) * 60 + int(row[4]), row[5], row[6],
                        row[7]))
print(time.perf_counter() - start, len(recipes))
)";

double residentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

double millisecondsSince(const std::chrono::steady_clock::time_point& start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// The files are written by a child process, so that the window's memory holds none of it.
QString inputFile(ExportService::Format format) {
    const bool json = format == ExportService::Format::json;
    const QString path = folder().filePath(json ? "import.json" : "import.csv");
    if (QFile::exists(path)) {
        return path;
    }
    const pid_t writer = fork();
    if (writer == 0) {
        RecipeList recipes;
        recipes.reserve(recipeCount);
        const char* words[] = {"Seared", "Poached", "Steak", "Egg", "Tea", "Chocolate"};
        for (int i = 0; i < recipeCount; ++i) {
            recipes.push_back(ExportService::createRecipe(
                QStringLiteral("%1 recipe %2").arg(QLatin1String(words[i % 6])).arg(i),
                75 + i % 436, i % 3, i % 60, i % 60, "Med-High", "At Temp", "Keep Warm"));
        }
        ExportService::exportFile(path, format, recipes);
        _exit(0);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    return path;
}

// With HOBWRIGHT_BENCH_PAUSE_TRACE set to a number of milliseconds, every pause of the window at
// least that long is written to the standard error with its start and end on the monotonic clock
// (seconds, as `perf record -k CLOCK_MONOTONIC` stamps its samples), to look up what the window's
// thread did then.
const int tracedPauseMs = qEnvironmentVariableIntValue("HOBWRIGHT_BENCH_PAUSE_TRACE");

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void traceStep(const char* step) {
    if (tracedPauseMs > 0) {
        std::fprintf(stderr, "%s: %.6f\n", step, monotonicSeconds());
    }
}

// The longest time the window's event loop went without turning, measured by a timer that asks
// to fire every 5 ms; and the longest since the last mark (the answer that applies the import).
class PauseMeter : public QObject {
public:
    PauseMeter() {
        _timer.setInterval(5);
        connect(&_timer, &QTimer::timeout, this, [this] {
            const qint64 pause = _sinceLast.restart();
            _longest = std::max(_longest, pause);
            _longestSinceMark = std::max(_longestSinceMark, pause);
            if (tracedPauseMs > 0 && pause >= tracedPauseMs) {
                const double end = monotonicSeconds();
                std::fprintf(stderr, "pause %lld ms: %.6f to %.6f\n", static_cast<long long>(pause),
                             end - double(pause) / 1000.0, end);
            }
        });
        _sinceLast.start();
        _timer.start();
    }
    qint64 longestMilliseconds() const { return _longest; }
    qint64 longestSinceMarkMilliseconds() const { return _longestSinceMark; }
    void mark() { _longestSinceMark = 0; }

private:
    QTimer _timer;
    QElapsedTimer _sinceLast;
    qint64 _longest = 0;
    qint64 _longestSinceMark = 0;
};

// Answers the dialogs as the user would, once each has painted: the import choice with Replace
// All, the question about unsaved changes with Discard. Records when the choice first painted, and
// the longest pause of the window until then.
class DialogAnswerer : public QObject {
public:
    explicit DialogAnswerer(PauseMeter* pauses = nullptr,
                            QString choice = QStringLiteral("Replace All"))
        : _pauses(pauses), _choice(std::move(choice)) {}

    std::chrono::steady_clock::time_point choicePainted;
    qint64 longestPauseUntilChoice = 0;
    bool choiceSeen = false;
    bool answered = false;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) {
            return false;
        }
        if (auto* choice = qobject_cast<ImportChoiceDialog*>(watched); choice && !choiceSeen) {
            choicePainted = std::chrono::steady_clock::now();
            choiceSeen = true;
            traceStep("choice painted");
            longestPauseUntilChoice = _pauses ? _pauses->longestMilliseconds() : 0;
            _clickLater(choice, _choice);
        } else if (auto* question = qobject_cast<QuestionDialog*>(watched)) {
            _clickLater(question, QStringLiteral("Discard"));
        }
        return false;
    }

private:
    void _clickLater(QWidget* dialog, const QString& text) {
        QTimer::singleShot(0, dialog, [this, dialog, text] {
            const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
            for (QPushButton* button : buttons) {
                if (button->text() == text) {
                    // What follows the last answer is the import being applied.
                    if (_pauses != nullptr) {
                        _pauses->mark();
                    }
                    traceStep(qPrintable(text));
                    button->click();
                    answered = true;
                    return;
                }
            }
            expect(false, "the dialog has its button");
        });
    }

    PauseMeter* _pauses;
    QString _choice;
};

struct Fixture {
    std::unique_ptr<HomeScreen> screen;
    QMenu* menu = nullptr;

    Fixture() {
        screen = std::make_unique<HomeScreen>();
        screen->resize(1100, 800);
        screen->show();
        screen->activateWindow();
        expect(QTest::qWaitForWindowActive(screen.get()), "the window is active");
        menu = screen->findChild<QMenu*>(QStringLiteral("moreOptionsMenu"));
        expect(menu != nullptr, "the window has its menu");
    }

    void chooseMenuEntry(const QString& objectName) {
        const QList<QAction*> actions = menu->actions();
        for (QAction* action : actions) {
            if (action->objectName() == objectName) {
                action->trigger();
                return;
            }
        }
        expect(false, "the menu has the entry");
    }
};

std::unique_ptr<Fixture> sharedFixture;

Fixture& fixture() {
    if (!sharedFixture) {
        sharedFixture = std::make_unique<Fixture>();
    }
    return *sharedFixture;
}

struct ImportTimes {
    double untilChoiceMs = 0;
    double replaceMs = 0;
    // Until the list is shown from its index, built apart.
    double indexedMs = 0;
    // The window's longest pause while the file was read, and over the whole import, applying
    // the new list included.
    double longestPauseUntilChoiceMs = 0;
    double longestPauseMs = 0;
    // From the last answer (Replace All, or Discard when asked) on: the import being applied.
    double longestPauseApplyingMs = 0;
};

// The pause meter runs on this long after an action's list is shown from its index: what the
// action left to the window's thread afterwards, such as letting go of the old list, counts too.
constexpr int settlingMs = 300;

void settle() {
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < settlingMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
}

void untilIndexed() {
    const auto* list = fixture().screen->findChild<QListView*>(QStringLiteral("recipeList"));
    const auto* model = static_cast<const RecipeListModel*>(list->model());
    while (!model->rowsFollowIndex()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    untilPainted();
}

// Imports the file through the menu and replaces the list with it, or adds it to the list.
ImportTimes importThroughTheMenu(const QString& path, ExportService::Format format,
                                 const QString& choice = QStringLiteral("Replace All")) {
    Fixture& f = fixture();
    fileDialog()->setNextFileName(path);
    const std::size_t countBefore = f.screen->book().recipes().size();
    PauseMeter pauses;
    DialogAnswerer answerer(&pauses, choice);
    qApp->installEventFilter(&answerer);
    const auto start = std::chrono::steady_clock::now();
    traceStep("import");
    f.chooseMenuEntry(format == ExportService::Format::json
                          ? QStringLiteral("importFromJSONAction")
                          : QStringLiteral("importFromCSVAction"));
    while (!answerer.answered || QApplication::activeModalWidget() != nullptr) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    untilPainted();
    ImportTimes times;
    times.untilChoiceMs =
        std::chrono::duration<double, std::milli>(answerer.choicePainted - start).count();
    times.replaceMs = millisecondsSince(answerer.choicePainted);
    // A large list's index is built on a worker while the list shows; the window keeps painting
    // (the pause meter runs on) until the list is shown from it.
    traceStep("painted");
    untilIndexed();
    traceStep("indexed");
    times.indexedMs = millisecondsSince(answerer.choicePainted);
    settle();
    times.longestPauseUntilChoiceMs = double(answerer.longestPauseUntilChoice);
    times.longestPauseMs = double(pauses.longestMilliseconds());
    times.longestPauseApplyingMs = double(pauses.longestSinceMarkMilliseconds());
    qApp->removeEventFilter(&answerer);
    const bool adding = choice != QStringLiteral("Replace All");
    expect(f.screen->book().recipes().size() ==
               (adding ? countBefore : 0) + static_cast<std::size_t>(recipeCount),
           "the import is applied");
    return times;
}

struct StepTimes {
    double paintedMs = 0;
    double indexedMs = 0;
    double longestPauseMs = 0;
};

// Presses the key as a person does, on the widget with the focus, and times it until the list
// holding `count` recipes has painted and is shown from its index.
StepTimes pressForList(int key, Qt::KeyboardModifiers modifiers, std::size_t count) {
    Fixture& f = fixture();
    f.screen->activateWindow();
    expect(QTest::qWaitForWindowActive(f.screen.get()), "the window is active");
    untilPainted();
    QWidget* focused = QApplication::focusWidget();
    PauseMeter pauses;
    const auto start = std::chrono::steady_clock::now();
    traceStep("key");
    QTest::keyClick(focused ? focused : f.screen.get(), Qt::Key(key), modifiers);
    expect(f.screen->book().recipes().size() == count, "the key changes the list");
    untilPainted();
    StepTimes times;
    times.paintedMs = millisecondsSince(start);
    untilIndexed();
    times.indexedMs = millisecondsSince(start);
    settle();
    times.longestPauseMs = double(pauses.longestMilliseconds());
    return times;
}

void addUp(StepTimes& sum, const StepTimes& times) {
    sum.paintedMs += times.paintedMs;
    sum.indexedMs += times.indexedMs;
    sum.longestPauseMs = std::max(sum.longestPauseMs, times.longestPauseMs);
}

// Python's own time for reading the file and mapping it into recipes.
double pythonMilliseconds(const QString& path, ExportService::Format format) {
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QString::fromLatin1(format == ExportService::Format::json ? pythonJsonImport
                                                                            : pythonCsvImport),
                  path});
    expect(python.waitForFinished(-1) && python.exitCode() == 0, "python reads the file");
    const QList<QByteArray> printed = python.readAllStandardOutput().trimmed().split(' ');
    expect(printed.size() == 2 && printed[1].toInt() == recipeCount, "python reads every recipe");
    return printed[0].toDouble() * 1000.0;
}

struct Row {
    ImportTimes app;
    double pythonMs = 0;
    StepTimes undo;
    StepTimes redo;
};
std::map<std::string, Row> rows;

struct Memory {
    double before = 0;
    double afterFirst = 0;
    double afterLast = 0;
    double afterSmallFile = 0;
    int imports = 0;
} memory;

void importFile(benchmark::State& state, ExportService::Format format) {
    const QString path = inputFile(format);
    fixture();
    untilPainted();
    if (memory.imports == 0) {
        memory.before = residentMiB();
    }
    Row sum;
    int stepsTimed = 0;
    for (auto _ : state) {
        const std::size_t countBefore = fixture().screen->book().recipes().size();
        const ImportTimes app = importThroughTheMenu(path, format);
        if (++memory.imports == 1) {
            memory.afterFirst = residentMiB();
        }
        // Timed where a list of the same size comes back, not the empty one before the first.
        if (countBefore == std::size_t(recipeCount)) {
            addUp(sum.undo, pressForList(Qt::Key_Z, Qt::ControlModifier, countBefore));
            addUp(sum.redo, pressForList(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier,
                                         std::size_t(recipeCount)));
            ++stepsTimed;
        }
        const double pythonMs = pythonMilliseconds(path, format);
        state.SetIterationTime(app.untilChoiceMs / 1000.0);
        sum.app.untilChoiceMs += app.untilChoiceMs;
        sum.app.replaceMs += app.replaceMs;
        sum.app.indexedMs += app.indexedMs;
        sum.app.longestPauseMs = std::max(sum.app.longestPauseMs, app.longestPauseMs);
        sum.app.longestPauseApplyingMs =
            std::max(sum.app.longestPauseApplyingMs, app.longestPauseApplyingMs);
        sum.app.longestPauseUntilChoiceMs =
            std::max(sum.app.longestPauseUntilChoiceMs, app.longestPauseUntilChoiceMs);
        sum.pythonMs += pythonMs;
    }
    memory.afterLast = residentMiB();
    const auto n = static_cast<double>(state.iterations());
    sum.app.untilChoiceMs /= n;
    sum.app.replaceMs /= n;
    sum.app.indexedMs /= n;
    sum.pythonMs /= n;
    for (StepTimes* step : {&sum.undo, &sum.redo}) {
        step->paintedMs /= std::max(stepsTimed, 1);
        step->indexedMs /= std::max(stepsTimed, 1);
    }
    state.counters["python_ms"] = sum.pythonMs;
    state.counters["ratio"] = sum.app.untilChoiceMs / sum.pythonMs;
    state.counters["reading_pause_ms"] = sum.app.longestPauseUntilChoiceMs;
    state.counters["pause_ms"] = sum.app.longestPauseMs;
    state.counters["replace_ms"] = sum.app.replaceMs;
    state.counters["applying_pause_ms"] = sum.app.longestPauseApplyingMs;
    rows[format == ExportService::Format::json ? "JSON" : "CSV"] = sum;
}

// Adds the JSON file to the list the imports above left, once, then takes it back with Ctrl+Z
// and does it again with Ctrl+Shift+Z: the index of the longer list is built apart too.
Row addedRow;
bool added = false;

void addToExisting() {
    const QString path = inputFile(ExportService::Format::json);
    const std::size_t before = fixture().screen->book().recipes().size();
    addedRow.app =
        importThroughTheMenu(path, ExportService::Format::json, QStringLiteral("Add to Existing"));
    addUp(addedRow.undo, pressForList(Qt::Key_Z, Qt::ControlModifier, before));
    addUp(addedRow.redo, pressForList(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier,
                                      before + std::size_t(recipeCount)));
    added = true;
}

void BM_ImportJson(benchmark::State& state) {
    importFile(state, ExportService::Format::json);
}
void BM_ImportCsv(benchmark::State& state) {
    importFile(state, ExportService::Format::csv);
}

BENCHMARK(BM_ImportJson)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCsv)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);

// Opens a device file of nine recipes with Ctrl+O, discarding the imported list.
void openSmallFile() {
    Fixture& f = fixture();
    RecipeList nine;
    for (int i = 0; i < 9; ++i) {
        nine.push_back(ExportService::createRecipe(QStringLiteral("Tea %1").arg(i), 212, 0, 5, 0,
                                                   "High", "At Temp", "Off"));
    }
    const QString path = folder().filePath(QStringLiteral("HWD310.FA1"));
    FileService::saveFile(path, nine);
    DialogAnswerer answerer;
    qApp->installEventFilter(&answerer);
    fileDialog()->setNextFileName(path);
    // The offscreen platform leaves no window active once a dialog has closed; a desktop would.
    f.screen->activateWindow();
    expect(QTest::qWaitForWindowActive(f.screen.get()), "the window is active again");
    QTest::keyClick(f.screen.get(), Qt::Key_O, Qt::ControlModifier);
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    while (f.screen->book().recipes().size() != nine.size()) {
        expect(!deadline.hasExpired(), "the device file opens");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    qApp->removeEventFilter(&answerer);
    untilPainted();
    // The lists left behind are let go of on a worker, which then hands their memory back.
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

} // namespace

int main(int argc, char** argv) {
    bench::WindowBenchEnvironment::chooseOffscreenUnlessSet();
    QApplication app(argc, argv);
    const bench::WindowBenchEnvironment environment(app);
    fileDialog()->setTestMode(true);

    benchmark::Initialize(&argc, argv);
    const std::string loadBefore = loadAverage();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (memory.imports == 0) {
        return 0;
    }
    addToExisting();
    openSmallFile();
    memory.afterSmallFile = residentMiB();

    std::printf("\n%d recipes; load average %s before, %s after\n%-6s %28s %9s %6s %14s %14s %14s "
                "%14s %14s\n",
                recipeCount, loadBefore.c_str(), loadAverage().c_str(), "import",
                "app ms (until the choice)", "python ms", "ratio", "pause reading",
                "Replace All ms", "until indexed", "longest pause", "pause applying");
    for (const auto& [name, row] : rows) {
        std::printf("%-6s %28.0f %9.0f %6.2f %14.0f %14.1f %14.0f %14.0f %14.0f\n", name.c_str(),
                    row.app.untilChoiceMs, row.pythonMs, row.app.untilChoiceMs / row.pythonMs,
                    row.app.longestPauseUntilChoiceMs, row.app.replaceMs, row.app.indexedMs,
                    row.app.longestPauseMs, row.app.longestPauseApplyingMs);
    }
    if (added) {
        std::printf("%-6s %28.0f %9s %6s %14.0f %14.1f %14.0f %14.0f %14.0f   (Add to Existing)\n",
                    "JSON+", addedRow.app.untilChoiceMs, "", "",
                    addedRow.app.longestPauseUntilChoiceMs, addedRow.app.replaceMs,
                    addedRow.app.indexedMs, addedRow.app.longestPauseMs,
                    addedRow.app.longestPauseApplyingMs);
        rows["JSON+"] = addedRow;
    }
    std::printf("\n%-6s %-28s %14s %14s %14s\n", "import", "key", "painted ms", "until indexed",
                "longest pause");
    for (const auto& [name, row] : rows) {
        for (const auto& [key, step] :
             {std::pair{"Ctrl+Z of Replace All", row.undo}, std::pair{"Ctrl+Shift+Z", row.redo}}) {
            std::printf("%-6s %-28s %14.1f %14.0f %14.0f\n", name.c_str(), key, step.paintedMs,
                        step.indexedMs, step.longestPauseMs);
        }
    }
    const double perRecipe = (memory.afterFirst - memory.before) * 1024 * 1024 / recipeCount;
    std::printf("\nresident memory: %.0f MiB before importing; %.0f MiB after the first import "
                "(%.0f B a recipe, %.2f × %.0f B); %.0f MiB after %d imports; %.0f MiB after "
                "opening a device file of nine recipes\n",
                memory.before, memory.afterFirst, perRecipe, perRecipe / plainBytesPerRecipe,
                plainBytesPerRecipe, memory.afterLast, memory.imports, memory.afterSmallFile);
    sharedFixture.reset();
    return 0;
}
