/*
 * Turns the cooktop's fixed-size file into recipes and back. loadFile() looks at the path, reads
 * the bytes once and gives them to parseRecipes(), which walks records and separators in step.
 * buildFileData() lays records over an image filled with 0xFF, and saveFile() hands that image to
 * AtomicFileWriter. Both directions rest on the same layout, so a change to the block constants
 * must suit the walk in parseRecipes() as well as slotOffset().
 */
#include "services/file_service.h"

#include "services/atomic_file_writer.h"
#include "services/system_calls.h"
#include "utils/errors.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>

namespace hobwright {

namespace {

// The caller sees to it that the range lies within the bytes; it is not checked here.
bool allBytesAre(const QByteArray& bytes, qsizetype from, qsizetype count, char value) {
    const auto begin = bytes.cbegin() + from;
    return std::all_of(begin, begin + count, [value](char byte) { return byte == value; });
}

// Cast to char so that it compares equal to a QByteArray's bytes where char is signed; the int
// 0xFF would not.
constexpr char emptyByte = static_cast<char>(0xFF);

// Up to `limit` bytes of the file. A drive that fails while it is read says so (EIO), rather than
// seeming to hold a short file.
QByteArray readAtMost(const QString& path, qsizetype limit) {
    SystemCalls& calls = SystemCalls::current();
    const int fd = calls.open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        throw FileSystemError(qt_error_string(errno), path);
    }
    QByteArray bytes(limit, Qt::Uninitialized);
    qsizetype done = 0;
    // One read may give fewer bytes than asked for, so it goes on until the limit or the end of
    // the file.
    while (done < limit) {
        const ssize_t got = calls.read(fd, bytes.data() + done, size_t(limit - done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            // Kept before close(), which may set errno itself.
            const int error = errno;
            calls.close(fd);
            throw FileSystemError(
                FileService::tr("Cannot read %1: %2").arg(path, qt_error_string(error)), path);
        }
        if (got == 0) {
            break;
        }
        done += got;
    }
    calls.close(fd);
    bytes.truncate(done);
    return bytes;
}

} // namespace

QString FileService::invalidSizeMessage(qint64 size) {
    return FileService::tr("Invalid file size: expected %1, got %2").arg(fileSize).arg(size);
}

RecipeList FileService::loadFile(const QString& path, FileFingerprint* fingerprint) {
    const QFileInfo info(path);
    if (!info.exists()) {
        throw FileSystemError(FileService::tr("File not found"), path);
    }
    if (info.isDir()) {
        throw FileSystemError(FileService::tr("Not a file but a folder: %1").arg(path), path);
    }
    if (info.size() != fileSize) {
        throw FormatError(invalidSizeMessage(info.size()));
    }
    // One byte more than wanted: a file that has grown since its size was looked at gives 8193
    // bytes and is refused, instead of passing with its end cut off.
    const QByteArray bytes = readAtMost(path, fileSize + 1);
    if (bytes.size() != fileSize) {
        throw FormatError(invalidSizeMessage(bytes.size()));
    }
    if (fingerprint) {
        *fingerprint = FileFingerprint::ofContents(path, bytes);
    }
    return parseRecipes(bytes);
}

RecipeList FileService::parseRecipes(const QByteArray& bytes) {
    RecipeList recipes;
    qsizetype position = 0;
    int inBlock = 0;
    while (position + Recipe::recordSize <= bytes.size()) {
        // A separator is looked for only after exactly seven records; if it is not there the
        // count passes seven and the rest of the file is read as one run of records.
        if (inBlock == recordsPerBlock && position + separatorSize <= bytes.size() &&
            allBytesAre(bytes, position, separatorSize, emptyByte)) {
            // Without this step the next record would be read four bytes early: the first block's
            // records end at 252 and the eighth record starts at 256.
            position += separatorSize;
            inBlock = 0;
            continue;
        }
        if (allBytesAre(bytes, position, Recipe::recordSize, emptyByte)) {
            break;
        }
        Recipe recipe = Recipe::fromBytes(bytes.mid(position, Recipe::recordSize));
        if (!recipe.name().isEmpty()) {
            recipes.push_back(std::move(recipe));
        }
        position += Recipe::recordSize;
        ++inBlock;
    }
    return recipes;
}

QByteArray FileService::buildFileData(const RecipeList& recipes) {
    // With 0xFF everywhere first, separators and unused slots need no writing of their own. Slot 8
    // goes to 256 * 1 + 36 * 1 = 292.
    QByteArray data(fileSize, emptyByte);
    const int count = std::min<int>(static_cast<int>(recipes.size()), maxRecipes);
    for (int slot = 0; slot < count; ++slot) {
        const QByteArray record = recipes[static_cast<std::size_t>(slot)].toBytes();
        std::copy(record.cbegin(), record.cend(), data.begin() + slotOffset(slot));
    }
    return data;
}

void FileService::saveFile(const QString& path, const RecipeList& recipes,
                           AtomicFileWriter::Consent consent) {
    AtomicFileWriter::write(path, buildFileData(recipes), {}, consent);
}

} // namespace hobwright
