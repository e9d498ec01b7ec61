#include "widgets/dialogs/licences_dialog.h"

#include "theme/hobwright_theme.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Resources compiled into a static library are registered by hand.
static void registerLicenceTexts() {
    Q_INIT_RESOURCE(licences);
}

namespace hobwright {

namespace {

constexpr int cardWidth = 640;
constexpr int cardHeight = 520;
constexpr int cardMargin = 24;

QString licenceText(const QString& file) {
    QFile text(QStringLiteral(":/licences/") + file);
    return text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll()) : QString();
}

} // namespace

LicencesDialog::LicencesDialog(QWidget* parent)
    : OverlayDialog(parent, cardWidth, cardMargin, true) {
    registerLicenceTexts();
    setObjectName(QStringLiteral("licencesDialog"));
    setWindowTitle(QStringLiteral("Licences"));
    setCardHeight(cardHeight);
    QVBoxLayout* column = content();
    column->setSpacing(16);
    auto* titleRow = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Licences"), card());
    title->setFont(HobwrightTheme::font(TextStyle::headlineSmall));
    titleRow->addWidget(title, 1);
    titleRow->addWidget(makeCloseButton(card()));
    column->addLayout(titleRow);
    _tabs = new QTabWidget(card());
    column->addWidget(_tabs, 1);
    _addLicence(QStringLiteral("Recipe Manager"), {QStringLiteral("LICENSE")});
    _addLicence(QStringLiteral("RobotoMono font"), {QStringLiteral("RobotoMono-OFL.txt"),
                                                    QStringLiteral("RobotoMono-package-MIT.txt")});
    _addLicence(QStringLiteral("Material Icons font"),
                {QStringLiteral("MaterialIcons-copyright.txt"),
                 QStringLiteral("MaterialIcons-Apache-2.0.txt")});

    QPushButton* close = makeButton(QStringLiteral("Close"), QStringLiteral("doneButton"), card());
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    footer()->addSpacing(column->spacing());
    footer()->addWidget(close, 0, Qt::AlignRight);
}

void LicencesDialog::_addLicence(const QString& title, const QStringList& files) {
    QStringList texts;
    for (const QString& file : files) {
        texts << licenceText(file);
    }
    auto* view = new QPlainTextEdit(texts.join(QStringLiteral("\n\n")), _tabs);
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    _tabs->addTab(view, title);
}

} // namespace hobwright
