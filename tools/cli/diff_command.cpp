/*
 * Compares the recipes of two files and words the differences for printing. Both inputs go through
 * convert's reader, the comparison sorts the recipes into those found on one side and those
 * changed, and each group becomes a section of lines. A failure in reading either file leaves
 * through the exception, before any text is built.
 */
#include "diff_command.h"

#include "cli_arguments.h"
#include "convert_command.h"
#include "standard_streams.h"
#include "utils/recipe_list_diff.h"

#include <QStringList>

namespace hobwright::cli {

namespace {

// An empty list adds no heading, so a section appears only when it has recipes.
void listSection(QStringList& lines, const QString& title, const RecipeList& recipes) {
    if (recipes.empty()) {
        return;
    }
    lines << QStringLiteral("%1 (%2):").arg(title).arg(recipes.size());
    for (const Recipe& recipe : recipes) {
        lines << QStringLiteral("  ") + recipe.toString();
    }
}

// The settings as words, or as bytes where the words are the same (bytes the cooktop does not
// show differ).
QString settingsOf(const Recipe& recipe, const Recipe& other) {
    // The test gives the same answer with the two recipes swapped, so both lines of a change show
    // words or both show bytes.
    return recipe.fullDescription() == other.fullDescription() ? recipe.settingsHex()
                                                               : recipe.fullDescription();
}

QString shownName(const QString& path) {
    return path == CliArguments::standardStream ? QLatin1String(StandardStreams::inputName) : path;
}

} // namespace

DiffCommand::Result DiffCommand::run(const QString& firstPath, const QString& secondPath,
                                     const QString& format) {
    const RecipeList a = ConvertCommand::read(firstPath, format);
    const RecipeList b = ConvertCommand::read(secondPath, format);
    const QString first = shownName(firstPath);
    const QString second = shownName(secondPath);
    const RecipeListDiff diff = RecipeListDiff::compare(a, b);
    if (diff.isEmpty()) {
        // Both names go into one arg call, so a "%2" within the first path is not taken for a
        // place to fill.
        return {true, QStringLiteral("Same recipes in %1 and %2\n").arg(first, second)};
    }
    QStringList lines;
    listSection(lines, QStringLiteral("Only in %1").arg(first), diff.onlyInFirst());
    listSection(lines, QStringLiteral("Only in %1").arg(second), diff.onlyInSecond());
    if (!diff.changed().empty()) {
        lines << QStringLiteral("Changed (%1):").arg(diff.changed().size());
        for (const RecipeListDiff::Change& change : diff.changed()) {
            lines << QStringLiteral("  ") + change.first.name();
            // Each side is described against the other, hence the swapped arguments in the second
            // call.
            lines
                << QStringLiteral("    %1: %2").arg(first, settingsOf(change.first, change.second));
            lines << QStringLiteral("    %1: %2")
                         .arg(second, settingsOf(change.second, change.first));
        }
    }
    // join puts newlines only between lines, so the last one is added here.
    return {false, lines.join(QLatin1Char('\n')) + QLatin1Char('\n')};
}

} // namespace hobwright::cli
