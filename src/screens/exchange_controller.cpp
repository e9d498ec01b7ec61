#include "screens/exchange_controller.h"

#include "platform/file_dialog.h"
#include "platform/freed_memory.h"
#include "screens/file_controller.h"
#include "screens/file_workers.h"
#include "screens/save_questions.h"
#include "screens/screen_commands.h"
#include "services/recipe_book.h"
#include "utils/errors.h"
#include "widgets/dialogs/import_choice_dialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QScopeGuard>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <memory>

namespace hobwright {

namespace {

constexpr int usualDurationMs = -1;
// Long enough to read a message that names the lines a file's import skipped.
constexpr int importNotesDurationMs = 12000;

struct ExchangeFormat {
    QString name;
    QString title;
    QString proposedName;
    QString filter;
};

ExchangeFormat exchangeFormat(ExportService::Format format) {
    if (format == ExportService::Format::json) {
        return {
            QStringLiteral("JSON"),
            QCoreApplication::translate("hobwright::ExchangeController", "Export to JSON"),
            QStringLiteral("recipes.json"),
            QCoreApplication::translate("hobwright::ExchangeController", "JSON files (*.json)")};
    }
    return {QStringLiteral("CSV"),
            QCoreApplication::translate("hobwright::ExchangeController", "Export to CSV"),
            QStringLiteral("recipes.csv"),
            QCoreApplication::translate("hobwright::ExchangeController", "CSV files (*.csv)")};
}

// Files up to this size are read in a few milliseconds, on the window's thread; larger ones on a
// worker, with the spinner and a Cancel button.
constexpr qint64 quickImportSize = qint64{1024} * 1024;

struct ImportRead {
    // Made into shared recipes on the worker too: a million of them take a while to make.
    RecipeRefs recipes;
    ImportReport report;
    std::exception_ptr failure;
};

// Runs on a worker thread: touches nothing but the file and the stop flag.
ImportRead readImport(const QString& path, ExportService::Format format,
                      const std::shared_ptr<std::atomic_bool>& stop) {
    ImportRead read;
    try {
        RecipeList recipes = ExportService::importFile(path, format, stop.get(), &read.report);
        read.recipes.reserve(recipes.size());
        for (Recipe& recipe : recipes) {
            read.recipes.push_back(std::make_shared<Recipe>(std::move(recipe)));
        }
    } catch (...) {
        read.failure = std::current_exception();
    }
    return read;
}

// Lists up to this many recipes are written in a few milliseconds, on the window's thread; longer
// ones on a worker, while the window stays usable.
constexpr std::size_t quickExportCount = 5000;

// Writes the recipes and says how it went. Runs on any thread: touches nothing but the file.
QString writeExport(const QString& path, ExportService::Format format, const RecipeList& recipes) {
    try {
        ExportService::exportFile(path, format, recipes);
    } catch (const std::exception& failure) {
        return QCoreApplication::translate("hobwright::ExchangeController", "Error exporting: %1")
            .arg(errorText(failure));
    }
    return QCoreApplication::translate("hobwright::ExchangeController", "Exported %n recipes to %1",
                                       nullptr, int(recipes.size()))
        .arg(exchangeFormat(format).name);
}

} // namespace

ExchangeController::ExchangeController(RecipeBook& book, FileWorkers& workers,
                                       FileController& files, QWidget* screen)
    : QObject(screen), _book(book), _workers(workers), _files(files), _screen(screen) {}

void ExchangeController::connectCommands(ScreenCommands& commands) {
    using Format = ExportService::Format;
    commands.onTriggered(commands.importFromCSV, [this] { importFrom(Format::csv); });
    commands.onTriggered(commands.importFromJSON, [this] { importFrom(Format::json); });
    commands.onTriggered(commands.exportToCSV, [this] { exportTo(Format::csv); });
    commands.onTriggered(commands.exportToJSON, [this] { exportTo(Format::json); });
}

void ExchangeController::importFrom(ExportService::Format format) {
    const QString path = fileDialog()->getOpenFileName(
        _screen, QString(), exchangeFormat(format).filter, _exchangeFolder());
    if (!path.isEmpty()) {
        _rememberExchangeFolder(path);
        importFile(path, format);
    }
}

QString ExchangeController::_exchangeFolder() const {
    return !_lastExchangeFolder.isEmpty() && QFileInfo(_lastExchangeFolder).isDir()
               ? _lastExchangeFolder
               : QDir::homePath();
}

void ExchangeController::_rememberExchangeFolder(const QString& path) {
    _lastExchangeFolder = QFileInfo(path).absolutePath();
}

// A large file is read and decoded on a worker while the window keeps painting; the person may
// cancel until the result arrives, which is then offered in one step.
void ExchangeController::importFile(const QString& path, ExportService::Format format) {
    if (_workers.isReading()) {
        return;
    }
    if (QFileInfo(path).size() <= quickImportSize) {
        ImportRead read = readImport(path, format, {});
        _finishImport(std::move(read.recipes), read.report, read.failure);
        return;
    }
    auto stop = std::make_shared<std::atomic_bool>(false);
    _workers.beginReading(stop);
    auto* reading = new QFutureWatcher<ImportRead>(this);
    connect(reading, &QFutureWatcherBase::finished, this, [this, reading, stop] {
        reading->deleteLater();
        _workers.endReading();
        bool replaced = false;
        if (stop->load()) {
            emit message(tr("Import cancelled"), usualDurationMs);
        } else {
            ImportRead read = reading->future().takeResult();
            replaced = _finishImport(std::move(read.recipes), read.report, read.failure);
        }
        // A replaced list has its memory handed back with the old list's, once the window has
        // let go of that; trimming meanwhile would hold up the window's own allocations.
        if (!replaced) {
            giveFreedMemoryBackApart();
        }
    });
    reading->setFuture(QtConcurrent::run(_workers.pool(), &readImport, path, format, stop));
}

bool ExchangeController::_finishImport(RecipeRefs recipes, const ImportReport& report,
                                       const std::exception_ptr& failure) {
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& failure) {
            emit message(tr("Error importing: %1").arg(errorText(failure)), usualDurationMs);
        }
        return false;
    }
    return _offerImport(std::move(recipes), report);
}

// The lines the file's import skipped or read with defaults are told in the choice, before the
// list changes, or with the message when nothing could be read.
bool ExchangeController::_offerImport(RecipeRefs recipes, const ImportReport& report) {
    const auto count = static_cast<int>(recipes.size());
    if (count == 0) {
        if (report.hasNotes()) {
            emit message(tr("No recipes found in file; %1").arg(report.notes()),
                         importNotesDurationMs);
        } else {
            emit message(tr("No recipes found in file"), usualDurationMs);
        }
        return false;
    }
    // A large import's longer list, and the index of the list as it is, are made on workers
    // while the person chooses.
    auto shared = std::make_shared<const RecipeRefs>(std::move(recipes));
    _book.prepareAddition(*shared);
    emit importOffered(shared);
    const auto forgetAddition = qScopeGuard([this] {
        _book.forgetPreparedAddition();
        emit importOfferEnded();
    });
    const ImportChoiceDialog::Choice choice =
        ImportChoiceDialog::ask(count, report.notes(), _screen);
    if (choice == ImportChoiceDialog::Choice::cancel) {
        return false;
    }
    const bool adding = choice == ImportChoiceDialog::Choice::addToExisting;
    if (!adding && !_files.confirmLeavingUnsavedChanges(
                       tr("Save them to a file before replacing the list?"))) {
        return false;
    }
    _book.importRecipes(std::move(shared), adding ? RecipeBook::ImportMode::addToExisting
                                                  : RecipeBook::ImportMode::replaceAll);
    emit message(adding ? tr("Added %n recipes", nullptr, count)
                        : tr("Replaced with %n recipes", nullptr, count),
                 usualDurationMs);
    return !adding;
}

// Asks for a path and writes every recipe there, in stored order: a copy of the list as it is
// now, so that a long export on a worker writes what the person saw when asking for it.
void ExchangeController::exportTo(ExportService::Format format) {
    if (_book.isEmpty()) {
        emit message(tr("No recipes to export"), usualDurationMs);
        return;
    }
    const ExchangeFormat shown = exchangeFormat(format);
    QString path = fileDialog()->getSaveFileName(
        _screen, shown.title, QDir(_exchangeFolder()).filePath(shown.proposedName), shown.filter);
    // The save dialog does not ask before a file is replaced; the application asks once.
    while (!path.isEmpty() && QFileInfo::exists(path)) {
        const auto answer = save_questions::askBeforeOverwriting(_screen, path, false);
        if (answer == save_questions::ChangedFileAnswer::overwrite) {
            break;
        }
        path = answer == save_questions::ChangedFileAnswer::saveElsewhere
                   ? fileDialog()->getSaveFileName(_screen, shown.title,
                                                   QFileInfo(path).absolutePath(), shown.filter)
                   : QString();
    }
    if (path.isEmpty()) {
        return;
    }
    _rememberExchangeFolder(path);
    RecipeList recipes = _book.recipeCopies();
    if (recipes.size() <= quickExportCount) {
        emit message(writeExport(path, format, recipes), usualDurationMs);
        return;
    }
    emit message(tr("Exporting %n recipes…", nullptr, static_cast<int>(recipes.size())),
                 usualDurationMs);
    auto* writing = new QFutureWatcher<QString>(this);
    connect(writing, &QFutureWatcherBase::finished, this, [this, writing] {
        writing->deleteLater();
        emit message(writing->result(), usualDurationMs);
        giveFreedMemoryBackApart();
    });
    writing->setFuture(
        QtConcurrent::run(_workers.pool(), [path, format, recipes = std::move(recipes)] {
            return writeExport(path, format, recipes);
        }));
}

} // namespace hobwright
