#pragma once

#include "models/recipe.h"
#include "services/export_service.h"
#include "services/import_report.h"

#include <QObject>
#include <QString>

#include <exception>

class QWidget;

namespace hobwright {

class FileController;
class FileWorkers;
class RecipeBook;
class ScreenCommands;

// The home screen's exchange files: import from and export to JSON and CSV. Large files are read
// and written on the screen's file workers; what a person should know afterwards goes out as
// message().
class ExchangeController : public QObject {
    Q_OBJECT

public:
    // Questions and file dialogs open over `screen`; `files` asks before a list is replaced.
    ExchangeController(RecipeBook& book, FileWorkers& workers, FileController& files,
                       QWidget* screen);

    // Carries out the import and export commands.
    void connectCommands(ScreenCommands& commands);

    void importFrom(ExportService::Format format);
    // Reads `path` and offers its recipes: added to the list or in its place.
    void importFile(const QString& path, ExportService::Format format);
    void exportTo(ExportService::Format format);

signals:
    void message(const QString& text, int durationMs);
    // An import is offered: the person is asked what to do with its recipes, which Replace All
    // makes the list as they are shared here. The offer ends once the answer is carried out.
    void importOffered(std::shared_ptr<const hobwright::RecipeRefs> recipes);
    void importOfferEnded();

private:
    // Both return true when the recipes replaced the list.
    bool _finishImport(RecipeRefs recipes, const ImportReport& report,
                       const std::exception_ptr& failure);
    bool _offerImport(RecipeRefs recipes, const ImportReport& report);
    // Where import and export dialogs start: the folder of the last file imported or exported,
    // else the home folder; never the folder the program happened to be started in.
    QString _exchangeFolder() const;
    void _rememberExchangeFolder(const QString& path);

    RecipeBook& _book;
    FileWorkers& _workers;
    FileController& _files;
    QWidget* _screen;
    QString _lastExchangeFolder;
};

} // namespace hobwright
