// Saves as the application does, for tests that need more than one process or a mount of its own.
//
//   recipe_book_save_helper race <file> <name>
//     opens <file>, adds a recipe <name>, prints "ready" and waits for a line on its input; then
//     makes the window's check before saving: prints "asked" when the window would ask whether
//     to overwrite a file written elsewhere, else "checked", and waits for another line; then
//     saves and prints "saved", or "asked" when the save found the file written meanwhile.
//   recipe_book_save_helper gone-drive <folder>
//     in a mount namespace of its own, mounts a tmpfs "drive" on <folder>, opens a file on it,
//     adds a recipe, unmounts the drive and saves; prints what the book saw and did, then how
//     many files the folder left behind holds. Exits 77 when it may not mount.
#include "services/file_service.h"
#include "services/recipe_book.h"
#include "utils/errors.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <sched.h>
#include <string>
#include <sys/mount.h>

using namespace hobwright;

namespace {

constexpr int cannotMount = 77;

RecipeList listOf(const RecipeBook& book) {
    RecipeList recipes;
    for (const RecipeRef& recipe : book.recipes()) {
        recipes.push_back(*recipe);
    }
    return recipes;
}

QString save(RecipeBook& book, const QString& path) {
    try {
        book.save(path, listOf(book));
        return QStringLiteral("saved");
    } catch (const FileChangedOnDiskError&) {
        return QStringLiteral("asked");
    } catch (const DriveGoneError&) {
        return QStringLiteral("drive gone");
    } catch (const std::exception& failure) {
        return QStringLiteral("failed: ") + QString::fromUtf8(failure.what());
    }
}

// What the window does on Save once the path is chosen: its check, then the save.
QString saveAsTheWindowDoes(RecipeBook& book, const QString& path) {
    return book.openFileChangedOnDisk() ? QStringLiteral("asked") : save(book, path);
}

void say(const QString& line) {
    std::cout << line.toStdString() << std::endl;
}

void waitForALine() {
    std::string line;
    std::getline(std::cin, line);
}

int race(const QString& path, const QString& name) {
    RecipeBook book;
    book.load(path);
    book.add(Recipe(name));
    say(QStringLiteral("ready"));
    waitForALine();
    if (book.openFileChangedOnDisk()) {
        say(QStringLiteral("asked"));
        return 0;
    }
    say(QStringLiteral("checked"));
    waitForALine();
    say(save(book, path));
    return 0;
}

int goneDrive(const QString& folder) {
    const QByteArray mountPoint = QFile::encodeName(folder);
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("stick", mountPoint.constData(), "tmpfs", 0, "size=1m") != 0) {
        return cannotMount;
    }
    const QString path = QDir(folder).filePath(QStringLiteral("HWD310.FA1"));
    FileService::saveFile(path, {Recipe(QStringLiteral("Tea"))});
    RecipeBook book;
    book.load(path);
    book.add(Recipe(QStringLiteral("Soup")));
    if (::umount2(mountPoint.constData(), 0) != 0) {
        return cannotMount;
    }
    say(book.openFileDriveIsGone() ? QStringLiteral("gone") : QStringLiteral("there"));
    say(saveAsTheWindowDoes(book, path));
    say(book.hasUnsavedChanges() ? QStringLiteral("unsaved") : QStringLiteral("clean"));
    say(QStringLiteral("left %1").arg(
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).size()));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const QStringList arguments = [argc, argv] {
        QStringList list;
        for (int i = 1; i < argc; ++i) {
            list << QString::fromLocal8Bit(argv[i]);
        }
        return list;
    }();
    if (arguments.size() == 3 && arguments[0] == QLatin1String("race")) {
        return race(arguments[1], arguments[2]);
    }
    if (arguments.size() == 2 && arguments[0] == QLatin1String("gone-drive")) {
        return goneDrive(arguments[1]);
    }
    std::cerr << "usage: recipe_book_save_helper race FILE NAME | gone-drive FOLDER\n";
    return 2;
}
