/*
 * Compares the recipes of two files and words the result for printing. Both inputs are read
 * through ConvertCommand::read, and RecipeListDiff sorts the differences into recipes only in the
 * first, only in the second, and changed. The text lists them in that order and leaves out a
 * section that has nothing in it.
 */
#include "diff_command.h"

#include "cli_arguments.h"
#include "convert_command.h"
#include "standard_streams.h"
#include "utils/recipe_list_diff.h"

#include <QStringList>

namespace hobwright::cli {

namespace {

void listSection(QStringList& lines, const QString& file, const RecipeList& recipes) {
    if (recipes.empty()) {
        return;
    }
    lines << DiffCommand::tr("Only in %1 (%2):").arg(file).arg(recipes.size());
    for (const Recipe& recipe : recipes) {
        lines << QStringLiteral("  ") + recipe.toString();
    }
}

// The settings as words, or as bytes where the words are the same (bytes the cooktop does not
// show differ).
QString settingsOf(const Recipe& recipe, const Recipe& other) {
    // The test is symmetric, so calling it with the two recipes swapped makes the same choice:
    // both lines of a change show words, or both show hex.
    return recipe.fullDescription() == other.fullDescription() ? recipe.settingsHex()
                                                               : recipe.fullDescription();
}

QString shownName(const QString& path) {
    // Only the name for messages changes; reading still needs the original "-".
    return path == CliArguments::standardStream ? StandardStreams::inputName() : path;
}

} // namespace

DiffCommand::Result DiffCommand::run(const QString& firstPath, const QString& secondPath,
                                     const QString& format) {
    // Both files are read before any text is built, so a failure in either one leaves by exception
    // without a partial result.
    const RecipeList a = ConvertCommand::read(firstPath, format);
    const RecipeList b = ConvertCommand::read(secondPath, format);
    const QString first = shownName(firstPath);
    const QString second = shownName(secondPath);
    const RecipeListDiff diff = RecipeListDiff::compare(a, b);
    if (diff.isEmpty()) {
        return {true, tr("Same recipes in %1 and %2\n").arg(first, second)};
    }
    QStringList lines;
    listSection(lines, first, diff.onlyInFirst());
    listSection(lines, second, diff.onlyInSecond());
    if (!diff.changed().empty()) {
        lines << tr("Changed (%1):").arg(diff.changed().size());
        for (const RecipeListDiff::Change& change : diff.changed()) {
            // The heading takes the name from the first file's recipe; the two lines below it
            // carry the file names.
            lines << QStringLiteral("  ") + change.first.name();
            lines
                << QStringLiteral("    %1: %2").arg(first, settingsOf(change.first, change.second));
            lines << QStringLiteral("    %1: %2")
                         .arg(second, settingsOf(change.second, change.first));
        }
    }
    // join puts newlines only between the lines, so the last one is added here.
    return {false, lines.join(QLatin1Char('\n')) + QLatin1Char('\n')};
}

} // namespace hobwright::cli
