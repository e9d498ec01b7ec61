#pragma once

#include "models/recipe.h"

#include <QFrame>
#include <QString>

class QLabel;
class QPushButton;

namespace hobwright {

class RecipeListDiff;

// How one backup differs from the list on screen: the recipes only the backup holds, those only
// on screen, and those both hold under the same name with other settings, so that the user picks
// the backup worth restoring. A line at the top counts each kind; the lines below wrap, and
// scroll when there are more than the view's height holds. Hidden until a backup is compared.
class BackupDifferenceView : public QFrame {
    Q_OBJECT

public:
    explicit BackupDifferenceView(QWidget* parent = nullptr);

    // Compares `backup`, named `backupName` ("HWD310.FA1 from 12 Dec 2026, 14:03") with
    // `onScreen` and shows the result.
    void compare(const QString& backupName, const RecipeList& backup, const RecipeList& onScreen);
    // Shows why the backup could not be read.
    void showFailure(const QString& backupName, const QString& reason);

    // The difference as shown, one line each.
    QString text() const;
    void focusBackButton();

signals:
    // The user went back to the list.
    void closed();

private:
    void _show(const QString& title, const QString& summary, const QString& body);

    QLabel* _title = nullptr;
    QLabel* _summary = nullptr;
    QLabel* _body = nullptr;
    QPushButton* _back = nullptr;
};

} // namespace hobwright
