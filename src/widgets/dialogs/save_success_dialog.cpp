/*
 * Builds the message shown after a save, from top to bottom: a check mark, a confirmation, an
 * optional backup warning, a donation button and, in the footer, a close button. All of it is put
 * together in the constructor, in the column, card and footer that OverlayDialog provides; after
 * that only the close button's connection is left to act.
 */
#include "widgets/dialogs/save_success_dialog.h"

#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"
#include "widgets/common/donation_button.h"
#include "widgets/common/widget_factory.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace hobwright {

namespace {

const QColor& successGreen = palette::success;

// The colour comes from the style given to textLabel, size and weight from the font.
// QLabel::font() gives a const reference, so both are changed on a copy that is then set back.
QLabel* centredLabel(const QString& text, int pixelSize, bool bold, const QColor& color,
                     QWidget* parent) {
    QLabel* label = textLabel(text, style_parts::text(color), parent);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

SaveSuccessDialog::SaveSuccessDialog(QWidget* parent, const QString& backupProblem)
    : OverlayDialog(parent, 320, 24, true) {
    setObjectName(QStringLiteral("saveSuccessDialog"));
    setWindowTitle(tr("File Saved"));
    QVBoxLayout* column = content();
    QWidget* host = card();

    auto* check = new QLabel(host);
    check->setPixmap(HobwrightTheme::iconPixmap(QStringLiteral("check_circle"), successGreen, 48));
    check->setAlignment(Qt::AlignCenter);
    column->addWidget(check);
    column->addSpacing(16);
    column->addWidget(centredLabel(tr("File Saved!"), 18, true, palette::textPrimary, host));
    // With no problem to report, the spacing is left out along with the label, so no gap shows.
    if (!backupProblem.isEmpty()) {
        column->addSpacing(8);
        QLabel* warning = centredLabel(tr("No backup was made: %1").arg(backupProblem), 12, false,
                                       palette::primary, host);
        warning->setObjectName(QStringLiteral("backupProblem"));
        // Without wrapping, a long reason would make the label ask for the width of its whole
        // line.
        warning->setWordWrap(true);
        column->addWidget(warning);
    }
    column->addSpacing(8);
    column->addWidget(
        centredLabel(tr("Enjoying Recipe Manager?"), 13, false, palette::textSecondary, host));
    column->addSpacing(16);
    column->addWidget(new DonationButton(host), 0, Qt::AlignHCenter);
    column->addSpacing(8);

    auto* close = new QPushButton(tr("Close"), host);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setProperty("kind", QStringLiteral("text"));
    // Ends the dialog with the result QDialog::Accepted.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    footer()->addWidget(close, 0, Qt::AlignHCenter);
    // Return right after saving closes the message; it never opens the donation page.
    setFirstFocus(close);
}

} // namespace hobwright
