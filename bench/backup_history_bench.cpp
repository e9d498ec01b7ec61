// What a user waits for in the backup history with 250 backups: the history opened until its
// first rows are painted (and, apart, until all 250 are built), and a delete confirmed until the
// row is gone from the painted list, with the longest the window went without handling its events
// meanwhile. Each iteration also lists the same folder plainly (QDir), so that both see the same
// machine; the table gives the ratio.
#include "widgets/dialogs/backup_history_dialog.h"
#include "widgets/dialogs/question_dialog.h"

#include "window_bench_environment.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

using namespace hobwright;
using hobwright::bench::expect;

namespace {

constexpr qsizetype backupCount = 250;

QTemporaryDir& home() {
    static QTemporaryDir folder;
    return folder;
}

QString backupFolder() {
    return home().path() + QStringLiteral("/.hobwright/backups");
}

int madeBackups = 0;

// A copy and its description as a save leaves them, each a minute older than the last.
void writeBackup() {
    const QDateTime time = QDateTime::currentDateTime().addSecs(qint64{-60} * madeBackups++);
    const QString stamp = time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    const QString name =
        QStringLiteral("Kitchen recipes for the whole family, week %1.FA1").arg(madeBackups);
    const QString copyPath =
        QStringLiteral("%1/%2_%3.backup")
            .arg(backupFolder(), name.section('.', 0, 0), QString(stamp).replace(':', '-'));
    QFile copy(copyPath);
    expect(copy.open(QIODevice::WriteOnly) && copy.write(QByteArray(8192, '\0')) == 8192,
           "a backup copy is written");
    QFile meta(copyPath + QStringLiteral(".meta"));
    const QString json = QStringLiteral(R"({"originalPath":"/media/usb/%1","originalName":"%1",)"
                                        R"("timestamp":"%2","size":8192})")
                             .arg(name, stamp);
    expect(meta.open(QIODevice::WriteOnly) && meta.write(json.toUtf8()) > 0,
           "a backup description is written");
}

void fillFolder() {
    QDir().mkpath(backupFolder());
    while (QDir(backupFolder()).entryList(QDir::Files).size() < 2 * backupCount) {
        writeBackup();
    }
}

double millisecondsOf(const std::function<void()>& action) {
    QElapsedTimer clock;
    clock.start();
    action();
    return double(clock.nsecsElapsed()) / 1e6;
}

double plainListing() {
    return millisecondsOf([] {
        const auto entries = QDir(backupFolder()).entryInfoList(QDir::Files | QDir::Hidden);
        expect(entries.size() == 2 * backupCount, "the plain listing sees every file");
    });
}

QList<QWidget*> shownRows(const QWidget& dialog) {
    QList<QWidget*> rows;
    for (auto* row : dialog.findChildren<QWidget*>(QStringLiteral("backupRow"))) {
        if (row->isVisibleTo(&dialog)) {
            rows << row;
        }
    }
    return rows;
}

// Runs the event loop until `done`, then once more so the window paints what changed. The
// longest stretch between two turns of the loop goes to `longestGapMs`.
void until(const std::function<bool()>& done, double* longestGapMs = nullptr) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    // NOLINTNEXTLINE(bugprone-infinite-loop): the event loop changes what `done` looks at.
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 now = clock.nsecsElapsed();
        if (longestGapMs != nullptr) {
            *longestGapMs = std::max(*longestGapMs, double(now - last) / 1e6);
        }
        last = now;
        expect(clock.elapsed() < 60000, "the history answers within a minute");
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Notes when the list has painted rows.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* viewport) : _viewport(viewport) {
        viewport->installEventFilter(this);
    }
    bool paintedRows = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == _viewport && event->type() == QEvent::Paint &&
            !_viewport->findChildren<QWidget*>(QStringLiteral("backupRow")).isEmpty()) {
            paintedRows = true;
        }
        return false;
    }

private:
    QWidget* _viewport;
};

void report(benchmark::State& state, double appTotal, double plainTotal) {
    const auto n = double(state.iterations());
    state.counters["app_ms"] = appTotal / n;
    state.counters["plain_ms"] = plainTotal / n;
    state.counters["ratio"] = plainTotal > 0 ? appTotal / plainTotal : 0;
}

void BM_OpenHistory(benchmark::State& state) {
    fillFolder();
    QWidget window;
    window.resize(1100, 800);
    window.show();
    double appTotal = 0;
    double plainTotal = 0;
    double allRowsTotal = 0;
    double longestGap = 0;
    for (auto _ : state) {
        plainTotal += plainListing();
        QElapsedTimer clock;
        clock.start();
        BackupHistoryDialog dialog(&window);
        dialog.show();
        const PaintWatch watch(
            dialog.findChild<QScrollArea*>(QStringLiteral("backupList"))->viewport());
        until([&watch] { return watch.paintedRows; }, &longestGap);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        until([&dialog] { return shownRows(dialog).size() == backupCount; }, &longestGap);
        allRowsTotal += double(clock.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1000.0);
        appTotal += ms;
    }
    report(state, appTotal, plainTotal);
    state.counters["all_rows_ms"] = allRowsTotal / double(state.iterations());
    state.counters["longest_gap_ms"] = longestGap;
}

void BM_DeleteOne(benchmark::State& state) {
    fillFolder();
    QWidget window;
    window.resize(1100, 800);
    window.show();
    double appTotal = 0;
    double plainTotal = 0;
    double longestGap = 0;
    for (auto _ : state) {
        // A fresh history of 250 each time, opened outside the timed part.
        state.PauseTiming();
        fillFolder();
        BackupHistoryDialog dialog(&window);
        dialog.show();
        until([&dialog] { return shownRows(dialog).size() == backupCount; });
        state.ResumeTiming();
        plainTotal += plainListing();
        QElapsedTimer clock;
        // Answers the confirmation with a click and starts the clock at that click.
        QTimer::singleShot(0, [&clock] {
            auto* question = qobject_cast<QuestionDialog*>(QApplication::activeModalWidget());
            expect(question != nullptr, "the delete is confirmed");
            for (auto* button : question->findChildren<QPushButton*>()) {
                if (button->text() == QStringLiteral("Delete")) {
                    clock.start();
                    QTest::mouseClick(button, Qt::LeftButton);
                }
            }
        });
        const qsizetype before = shownRows(dialog).size();
        QTest::mouseClick(shownRows(dialog)
                              .value(before / 2)
                              ->findChild<QToolButton*>(QStringLiteral("deleteButton")),
                          Qt::LeftButton);
        until([&dialog, before] { return shownRows(dialog).size() == before - 1; }, &longestGap);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1000.0);
        appTotal += ms;
    }
    report(state, appTotal, plainTotal);
    state.counters["longest_gap_ms"] = longestGap;
}

BENCHMARK(BM_OpenHistory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DeleteOne)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    bench::WindowBenchEnvironment::chooseOffscreenUnlessSet();
    qputenv("HOME", home().path().toLocal8Bit());
    QApplication app(argc, argv);
    const bench::WindowBenchEnvironment environment(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
