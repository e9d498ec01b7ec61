#pragma once

#include "models/recipe.h"
#include "widgets/dialogs/warning_question.h"

#include <QString>

#include <optional>

class QWidget;

namespace hobwright::save_questions {

enum class ChangedFileAnswer { overwrite, saveElsewhere, cancel };

// "Drive Not Plugged In": true when the person wants to save the list somewhere else.
bool askAboutGoneDrive(QWidget* parent, const QString& text);
// The open file was written elsewhere since it was read here.
ChangedFileAnswer askAboutChangedFile(QWidget* parent, const QString& path);
// A file is there under the name chosen: the one question before it is replaced, since the
// save dialog asks none. A file that is open and was written elsewhere is asked about as such.
ChangedFileAnswer askBeforeOverwriting(QWidget* parent, const QString& path, bool changedElsewhere);
// Before replacing a file a person may want kept as it is; saving elsewhere is the safe answer.
WarningQuestion::Answer askBeforeReplacing(QWidget* parent, const QString& title,
                                           const QString& text, const QString& details);
// What goes into the device file, once the person agreed to leave out what it cannot hold:
// recipes whose names it would drop or change, and everything past the 224th. Recipes whose names
// the record's length would cut alike are named in the same question, and saved as they are.
// Nothing when the person goes back.
std::optional<RecipeList> recipesToWrite(QWidget* parent, const RecipeRefs& list);

} // namespace hobwright::save_questions
