#pragma once

#include "screens/open_file_drive.h"
#include "services/recipe_book.h"

#include <QObject>
#include <QString>

#include <exception>
#include <optional>

class QWidget;

namespace hobwright {

class DriveWatcher;
class FileWorkers;
class ScreenCommands;
struct MountedVolume;

// The home screen's device files: open (from the dialog, the recent files, a drive), save as, and
// restore a backup, with the questions asked before work is dropped or a file overwritten. Reads
// run on the screen's file workers; what a person should know afterwards goes out as message().
class FileController : public QObject {
    Q_OBJECT

public:
    // Questions and file dialogs open over `screen`.
    FileController(RecipeBook& book, FileWorkers& workers, QWidget* screen);

    // Carries out the Open, Save As and Backup History commands.
    void connectCommands(ScreenCommands& commands);

    const DriveWatcher& driveWatcher() const { return *_driveWatcher; }

    void open();
    void openRecent(const QString& path);
    // After asking about unsaved changes; reads the file on a worker.
    void openDeviceFile(const QString& path);
    // True when the list on screen is now saved whole; false when nothing was written
    // (cancelled, refused, or failed), when recipes were left out of the file, or when the drive
    // did not confirm the write. `confirm` shows the save's success.
    bool saveAs(bool confirm = true);
    void showBackupHistory();

    // True when the unsaved changes may be left: there are none, or the person saved or
    // discarded them. `question` names what comes next ("Save them to a file before closing?").
    bool confirmLeavingUnsavedChanges(const QString& question);

signals:
    void message(const QString& text, int durationMs);
    void recentFilesChanged();

private:
    void _load(const QString& path);
    void _finishLoading(const QString& path, const RecipeList& recipes,
                        const FileFingerprint& fingerprint, const std::exception_ptr& failure);
    QString _lastUsedFolder() const;
    QString _chooseFirstSavePath();
    QString _chooseSavePath(const QString& proposed);
    std::optional<RecipeBook::SaveOutcome> _saveTo(QString path, const RecipeList& recipes);
    void _showSaveSuccess(const QString& backupProblem);
    void _driveRemoved(const MountedVolume& volume);

    RecipeBook& _book;
    FileWorkers& _workers;
    QWidget* _screen;
    DriveWatcher* _driveWatcher;
    OpenFileDrive _openFileDrive;
};

} // namespace hobwright
