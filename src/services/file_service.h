#pragma once

#include "models/recipe.h"
#include "services/atomic_file_writer.h"
#include "services/file_fingerprint.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace hobwright {

// Reads and writes the cooktop's device file: 8192 bytes, 32 blocks of 256 bytes, each block
// seven 36-byte record slots followed by a four-byte 0xFF separator. The first all-0xFF slot ends
// the recipes. Holds no state.
class FileService {
    Q_DECLARE_TR_FUNCTIONS(hobwright::FileService)

public:
    static constexpr int fileSize = 8192;
    static constexpr int blockSize = 256;
    static constexpr int recordsPerBlock = 7;
    static constexpr int separatorSize = 4;
    static constexpr int maxRecipes = 224;

    // Throws FileSystemError ("File not found", the platform's reason a file cannot be opened, or
    // "Cannot read <path>: <reason>" when reading fails) or FormatError ("Invalid file size:
    // expected 8192, got N"). The size is checked before anything is read. With `fingerprint`,
    // also tells what the file held, from the same single read.
    static RecipeList loadFile(const QString& path, FileFingerprint* fingerprint = nullptr);

    // Never fails: undecodable records and records with an empty name are skipped.
    static RecipeList parseRecipes(const QByteArray& bytes);

    // Never fails: recipes after the 224th are left out.
    static QByteArray buildFileData(const RecipeList& recipes);

    // Writes atomically and reads the file back; throws FileSystemError when the bytes did not
    // reach the disk. The previous file stays intact on any failure. A read-only file or one with
    // other names (hard links) is replaced only with `consent` (ReadOnlyFileError,
    // HardLinkedFileError otherwise).
    static void saveFile(const QString& path, const RecipeList& recipes,
                         AtomicFileWriter::Consent consent = {});

    // Offset of record slot `slot` (0 to 223) in the file.
    static constexpr int slotOffset(int slot) {
        return blockSize * (slot / recordsPerBlock) + Recipe::recordSize * (slot % recordsPerBlock);
    }

    static QString invalidSizeMessage(qint64 size);
};

} // namespace hobwright
