#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

namespace hobwright::cli {

// Standard input and output as files of recipes, for "-" on the command line.
class StandardStreams {
    Q_DECLARE_TR_FUNCTIONS(hobwright::cli::StandardStreams)

public:
    // The streams' names in messages, in the user's language.
    static QString inputName();
    static QString outputName();

    // Everything on standard input; throws HobwrightError when it is longer than `limit`.
    static QByteArray readInput(qint64 limit);

    // Throws HobwrightError when the bytes could not be written.
    static void writeOutput(const QByteArray& bytes);

    // "Could not write: " and the system's words for `error` (an errno value; 0 for none known).
    static QString writeFailureMessage(int error);

    // The bytes of a device file on standard input; throws FormatError for another size.
    static QByteArray readDeviceFile();
};

} // namespace hobwright::cli
