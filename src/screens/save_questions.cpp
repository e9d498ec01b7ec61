// The questions asked before a save writes something a person may not expect.
#include "screens/save_questions.h"

#include "services/file_service.h"
#include "utils/recipe_name_rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <algorithm>

namespace hobwright::save_questions {

namespace {

// Names the device file would store alike: one line per stored name, and how many recipes.
struct NamesCutAlike {
    // One finished sentence for each clashing stored name, in the order these names first turn up
    // among the recipes.
    QStringList lines;
    // Counts recipes and not names, so two namesakes in a clash add 2.
    qsizetype recipes = 0;
};

// Recipes among the first 224 whose names differ but are stored alike, once the record has cut
// them to its 28 characters: one line for each name the cooktop would show for several.
NamesCutAlike namesCutAlike(const RecipeList& recipes) {
    // Recipes past this limit never reach the file, so they cannot clash with one in it. A shorter
    // list is looked at whole.
    const auto count = std::min<std::size_t>(recipes.size(), FileService::maxRecipes);
    // A QHash keeps no useful order, so the stored names are also listed as they first appear. The
    // second loop walks this list, which gives the dialog's lines a steady order.
    QStringList storedNames;
    QHash<QString, QStringList> namesByStored;
    for (std::size_t i = 0; i < count; ++i) {
        // The name goes through the record and back instead of being cut here, so the comparison
        // uses exactly what the record gives back, and a change to the record's format is followed
        // without touching this loop.
        const QString stored = Recipe::fromBytes(recipes[i].toBytes()).name();
        QStringList& names = namesByStored[stored];
        // An empty list means that the lookup above has just created the entry, so this stored
        // name is new.
        if (names.isEmpty()) {
            storedNames << stored;
        }
        // Repeated names are kept, since the size of this list is later taken as the number of
        // recipes.
        names << recipes[i].name();
    }
    NamesCutAlike cutAlike;
    for (const QString& stored : storedNames) {
        const QStringList& names = namesByStored[stored];
        QStringList distinct = names;
        // Works on a copy: the sentence quotes each name once, while `names` still has every
        // recipe.
        distinct.removeDuplicates();
        // Namesakes the person gave the same name are no news.
        if (distinct.size() < 2) {
            continue;
        }
        QStringList quoted;
        for (const QString& name : distinct) {
            quoted << QCoreApplication::translate("hobwright::save_questions", "\u201C%1\u201D",
                                                  "a recipe's name in quotation marks")
                          .arg(name);
        }
        // Split off for the "and" of the sentence. With A, B and C, `last` is the quoted C and
        // `others` the quoted A and B with a comma between; with two names `others` is just the
        // first.
        const QString last = quoted.takeLast();
        const QString others = quoted.join(QCoreApplication::translate(
            "hobwright::save_questions", ", ", "between recipe names in a list"));
        // All three texts go into one arg() call, which fills the places in a single pass. With
        // chained calls, a recipe name that itself contains "%2" would be taken for a place to
        // fill.
        cutAlike.lines << (distinct.size() == 2 ? QCoreApplication::translate(
                                                      "hobwright::save_questions",
                                                      "%1 and %2 would both be “%3” on the cooktop")
                                                : QCoreApplication::translate(
                                                      "hobwright::save_questions",
                                                      "%1 and %2 would all be “%3” on the cooktop"))
                              .arg(others, last, stored);
        // Three recipes called A, A and B that are stored alike give two distinct names, hence the
        // "both" sentence, but add 3 here.
        cutAlike.recipes += names.size();
    }
    return cutAlike;
}

// Puts both kinds of name trouble into one question. The caller makes sure that at least one kind
// is present; with neither, the dialog would have no message. False means that the person went
// back.
bool confirmUnstorableNames(QWidget* parent, const QStringList& problems,
                            const NamesCutAlike& cutAlike) {
    // Keeps the dialog's height bounded: 11 lines become the first 8 and "and 3 more". The names
    // that cannot be stored come first, so the names cut alike are the first to be left off.
    constexpr qsizetype shownAtMost = 8;
    const QStringList all = problems + cutAlike.lines;
    QStringList lines = all.mid(0, shownAtMost);
    if (all.size() > shownAtMost) {
        lines << QCoreApplication::translate("hobwright::save_questions", "and %n more", nullptr,
                                             int(all.size() - shownAtMost));
    }
    // `text` collects the sentences of the message and `details` the paragraphs below it. Each
    // kind of trouble adds to both, so one found alone leaves no gap.
    QStringList text;
    QStringList details{lines.join(QLatin1Char('\n'))};
    // Counts the problems themselves and not the lines shown, so the sentence gives the full
    // number even when the list is shortened.
    const auto count = problems.size();
    if (count > 0) {
        text << (count == 1 ? QCoreApplication::translate(
                                  "hobwright::save_questions",
                                  "1 recipe has a name the cooktop's file cannot hold.")
                            : QCoreApplication::translate(
                                  "hobwright::save_questions",
                                  "%n recipes have names the cooktop's file cannot hold.", nullptr,
                                  int(count)));
        details << QCoreApplication::translate(
            "hobwright::save_questions",
            "They would be lost or changed in the file. Rename them, or save "
            "without them; they stay in the list.");
    }
    // These recipes are written as they are, so the advice differs from the one above: renaming is
    // a choice here and nothing is left out.
    if (cutAlike.recipes > 0) {
        text << QCoreApplication::translate("hobwright::save_questions",
                                            "%n recipes would share a name on the cooktop.",
                                            nullptr, int(cutAlike.recipes));
        details << QCoreApplication::translate(
                       "hobwright::save_questions",
                       "The cooktop keeps the first %1 characters of a name. Rename "
                       "them to tell them apart there, or save them as they are.")
                       .arg(Recipe::nameSize);
    }
    // The button's label follows the graver case. As soon as one name cannot be stored, saving
    // leaves recipes out and the label says so, also when other names are merely cut alike.
    return WarningQuestion::confirmRisk(
        parent,
        QCoreApplication::translate("hobwright::save_questions", "Names the Cooktop Cannot Store"),
        text.join(QLatin1Char(' ')), details.join(QStringLiteral("\n\n")),
        count > 0 ? QCoreApplication::translate("hobwright::save_questions", "Save Without Them")
                  : QCoreApplication::translate("hobwright::save_questions", "Save Anyway"),
        QCoreApplication::translate("hobwright::save_questions", "Go Back"));
}

// The device file holds 224 recipes; say so before leaving the rest out of it.
bool confirmTruncation(QWidget* parent, int count) {
    // `count` is the number of recipes left after those with unstorable names were taken out, not
    // the length of the list on screen.
    return WarningQuestion::confirmRisk(
        parent, QCoreApplication::translate("hobwright::save_questions", "Too Many Recipes"),
        QCoreApplication::translate("hobwright::save_questions",
                                    "The cooktop's file holds at most %1 recipes.")
            .arg(FileService::maxRecipes),
        QCoreApplication::translate(
            "hobwright::save_questions",
            "Only the first %1 of your %2 recipes will be saved in the file; the rest "
            "stay in the list.")
            .arg(FileService::maxRecipes)
            .arg(count),
        QCoreApplication::translate("hobwright::save_questions", "Save First %1")
            .arg(FileService::maxRecipes),
        QCoreApplication::translate("hobwright::save_questions", "Go Back"));
}

} // namespace

// Only reports the choice. Letting the person pick another place and saving there is up to the
// caller.
bool askAboutGoneDrive(QWidget* parent, const QString& text) {
    return WarningQuestion::offer(
        parent, QCoreApplication::translate("hobwright::save_questions", "Drive Not Plugged In"),
        text,
        QCoreApplication::translate("hobwright::save_questions",
                                    "Nothing was saved, and your changes are kept. "
                                    "Put the drive back and save again, or save "
                                    "the list somewhere else."),
        QCoreApplication::translate("hobwright::save_questions", "Save As…"));
}

namespace {

// "Save Elsewhere…" (the safe answer), "Overwrite" or "Cancel" about a file that is there.
ChangedFileAnswer askSaveElsewhereOrOverwrite(QWidget* parent, const QString& title,
                                              const QString& text, const QString& details) {
    // There is no default case, so a compiler can warn when the dialog gains an answer that is not
    // handled here.
    switch (WarningQuestion::ask(
        parent, title, text, details,
        QCoreApplication::translate("hobwright::save_questions", "Save Elsewhere…"),
        QCoreApplication::translate("hobwright::save_questions", "Overwrite"))) {
    case WarningQuestion::Answer::main:
        return ChangedFileAnswer::saveElsewhere;
    case WarningQuestion::Answer::destructive:
        return ChangedFileAnswer::overwrite;
    case WarningQuestion::Answer::cancel:
        return ChangedFileAnswer::cancel;
    }
    // Reached only by a value outside the three answers; it counts as a cancel, so nothing is
    // overwritten.
    return ChangedFileAnswer::cancel;
}

} // namespace

ChangedFileAnswer askAboutChangedFile(QWidget* parent, const QString& path) {
    return askSaveElsewhereOrOverwrite(
        parent, QCoreApplication::translate("hobwright::save_questions", "File Changed on Disk"),
        QCoreApplication::translate("hobwright::save_questions",
                                    "%1 changed on disk since you opened it")
            .arg(QFileInfo(path).fileName()),
        QCoreApplication::translate("hobwright::save_questions",
                                    "Overwriting replaces what was written to it elsewhere."));
}

// Asks exactly one of two questions. A change made elsewhere takes precedence, because it says
// more than that the file exists.
ChangedFileAnswer askBeforeOverwriting(QWidget* parent, const QString& path,
                                       bool changedElsewhere) {
    if (changedElsewhere) {
        return askAboutChangedFile(parent, path);
    }
    const QFileInfo file(path);
    // Names the file and its nearest folder instead of the full path: "list.bin already exists in
    // Recipes".
    return askSaveElsewhereOrOverwrite(
        parent, QCoreApplication::translate("hobwright::save_questions", "File Already Exists"),
        QCoreApplication::translate("hobwright::save_questions", "%1 already exists in %2")
            .arg(file.fileName(), file.dir().dirName()),
        QCoreApplication::translate("hobwright::save_questions",
                                    "Overwriting replaces what it holds with the list."));
}

// Hands back the dialog's own answer: `main` stands for saving elsewhere and `destructive` for
// replacing, as the order of the two labels sets it.
WarningQuestion::Answer askBeforeReplacing(QWidget* parent, const QString& title,
                                           const QString& text, const QString& details) {
    return WarningQuestion::ask(
        parent, title, text, details,
        QCoreApplication::translate("hobwright::save_questions", "Save Elsewhere…"),
        QCoreApplication::translate("hobwright::save_questions", "Replace"));
}

// Works in three steps: drop the unstorable names, look for clashes among the rest, then cut to
// the limit. An empty list asks nothing and gives an empty result, which is not the same as
// nullopt, the sign that the person went back.
std::optional<RecipeList> recipesToWrite(QWidget* parent, const RecipeRefs& list) {
    RecipeList recipes;
    recipes.reserve(list.size());
    QStringList problems;
    for (const RecipeRef& recipe : list) {
        if (const auto problem = recipe_name_rules::deviceFileProblem(recipe->name())) {
            problems << QCoreApplication::translate("hobwright::save_questions",
                                                    "\u201C%1\u201D: %2",
                                                    "a recipe's name and what the file cannot hold")
                            .arg(recipe->name(), *problem);
        } else {
            // Copies the recipe, so leaving some out here and shortening the result below does not
            // touch the list on screen.
            recipes.push_back(*recipe);
        }
    }
    // Runs after the filter, so a recipe that is not going into the file cannot cause a clash.
    const NamesCutAlike cutAlike = namesCutAlike(recipes);
    if ((!problems.isEmpty() || !cutAlike.lines.isEmpty()) &&
        !confirmUnstorableNames(parent, problems, cutAlike)) {
        return std::nullopt;
    }
    // Tested after the filter: of 230 recipes, 10 with unstorable names leave 220, and this
    // question is not asked.
    if (recipes.size() > std::size_t(FileService::maxRecipes)) {
        if (!confirmTruncation(parent, int(recipes.size()))) {
            return std::nullopt;
        }
        // Keeps the front of the list in its order, the same 224 recipes that were checked for
        // clashes.
        recipes.resize(FileService::maxRecipes);
    }
    return recipes;
}

} // namespace hobwright::save_questions
