/*
 * Builds the whole card in the constructor, from top to bottom in the order of the calls, with the
 * two buttons in the footer. The labels get font, colour and alignment from one helper, and the
 * gaps between them are added by hand. The class keeps no members of its own; what the buttons do
 * lives in their connections.
 */
#include "widgets/dialogs/about_dialog.h"

#include "platform/shortcut_text.h"
#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"
#include "widgets/common/app_info.h"
#include "widgets/common/donation_button.h"
#include "widgets/common/rounded_pixmap.h"
#include "widgets/dialogs/licences_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace hobwright {

namespace {

QLabel* centredLabel(const QString& text, TextStyle style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(HobwrightTheme::font(style));
    label->setStyleSheet(style_parts::text(HobwrightTheme::textColor(style)));
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : OverlayDialog(parent, 360, 24, true) {
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("About Recipe Manager"));
    QVBoxLayout* column = content();
    QWidget* host = card();

    auto* logo = new QLabel(host);
    // The pixmap carries the device pixel ratio: at a ratio of 2 it is 160 pixels wide but still
    // fills the 80 units of the label.
    logo->setPixmap(roundedPixmap(QStringLiteral(":/logo.png"), 80, 16));
    logo->setFixedSize(80, 80);
    column->addWidget(logo, 0, Qt::AlignHCenter);
    column->addSpacing(16);

    auto* title = centredLabel(tr("Recipe Manager"), TextStyle::headlineLarge, host);
    // font() gives a copy, so the heavier weight shows only once the copy is set back on the
    // label.
    QFont titleFont = title->font();
    titleFont.setWeight(QFont::Bold);
    title->setFont(titleFont);
    column->addWidget(title);
    column->addSpacing(4);
    column->addWidget(centredLabel(tr("for Hobwright"), TextStyle::bodyMedium, host));
    column->addSpacing(8);
    column->addWidget(
        centredLabel(tr("Version %1").arg(appinfo::version), TextStyle::bodySmall, host));
    column->addSpacing(16);

    auto* description =
        centredLabel(tr("Create, edit, and organize your .FA1 recipe files for the Dastmoor "
                        "Hobwright induction cooktop.\n\nNot affiliated with Dastmoor."),
                     TextStyle::bodyMedium, host);
    description->setWordWrap(true);
    column->addWidget(description);
    column->addSpacing(8);
    auto* shortcuts =
        centredLabel(shortcutText(tr("Alt+Up and Alt+Down move the selected recipe one place, "
                                     "Alt+Home and Alt+End to the top or the bottom.")),
                     TextStyle::bodySmall, host);
    shortcuts->setObjectName(QStringLiteral("shortcutsText"));
    shortcuts->setWordWrap(true);
    column->addWidget(shortcuts);
    column->addSpacing(16);

    // Starts empty so that the format is fixed before the markup arrives. The name is escaped, so
    // a "<" or "&" in it shows as typed, and both inner places are filled in one pass, so a "%1"
    // within the name would stay as it is.
    auto* credit = centredLabel(QString(), TextStyle::bodyMedium, host);
    credit->setTextFormat(Qt::RichText);
    credit->setText(
        tr("Built by %1", "the maker's name")
            .arg(QStringLiteral("<b style=\"color: %1;\">%2</b>")
                     .arg(palette::primary.name(), appinfo::makerName.toHtmlEscaped())));
    credit->setObjectName(QStringLiteral("creditLine"));
    column->addWidget(credit);
    column->addSpacing(16);

    column->addWidget(new DonationButton(host), 0, Qt::AlignHCenter);
    column->addSpacing(8);

    auto* licences = makeButton(tr("Licences"), QStringLiteral("licencesButton"), host);
    licences->setProperty("kind", QStringLiteral("text"));
    // Runs as a nested modal dialog: exec() returns once the licences are closed, the local object
    // goes with the lambda, and this dialog is still open beneath.
    connect(licences, &QPushButton::clicked, this, [this] { LicencesDialog(this).exec(); });
    footer()->addWidget(licences, 0, Qt::AlignHCenter);
    footer()->addSpacing(8);

    auto* close = new QPushButton(tr("Close"), host);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    footer()->addWidget(close);
    // The safe answer: Return or Space right after opening only closes the dialog.
    setFirstFocus(close);
}

} // namespace hobwright
