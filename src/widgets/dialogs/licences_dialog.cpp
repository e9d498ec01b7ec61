#include "widgets/dialogs/licences_dialog.h"

#include "theme/hobwright_theme.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

// Resources compiled into a static library are registered by hand.
static void registerLicenceTexts() {
    // The macro declares an external function, so it has to be used outside any namespace; inside
    // one, the declared name would not match the generated one and linking would fail.
    Q_INIT_RESOURCE(licences);
}

namespace hobwright {

namespace {

constexpr int cardWidth = 680;
constexpr int cardHeight = 520;
constexpr int cardMargin = 24;

QString licenceText(const QString& file) {
    QFile text(QStringLiteral(":/licences/") + file);
    // A resource that cannot be opened yields an empty string, so the dialog still opens and that
    // part of the tab stays blank.
    return text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll()) : QString();
}

// The texts are laid out in lines of up to 80 characters: the largest fixed font whose 80
// characters fit the card beside the scroll bar, so that they wrap only where they are longer.
QFont licenceFont() {
    constexpr int lineCharacters = 80;
    constexpr int besideTheText = 40; // the scroll bar and the view's inner margins
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int pixels = 13; pixels > 9; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(QString(lineCharacters, QLatin1Char('M'))) <=
            cardWidth - 2 * cardMargin - besideTheText) {
            break;
        }
    }
    return font;
}

} // namespace

LicencesDialog::LicencesDialog(QWidget* parent)
    : OverlayDialog(parent, cardWidth, cardMargin, true) {
    registerLicenceTexts();
    setObjectName(QStringLiteral("licencesDialog"));
    setWindowTitle(tr("Licences"));
    setCardHeight(cardHeight);
    QVBoxLayout* column = content();
    column->setSpacing(16);
    auto* titleRow = new QHBoxLayout;
    auto* title = new QLabel(tr("Licences"), card());
    title->setFont(HobwrightTheme::font(TextStyle::headlineSmall));
    titleRow->addWidget(title, 1);
    titleRow->addWidget(makeCloseButton(card()));
    column->addLayout(titleRow);
    _tabs = new QTabWidget(card());
    // Tabs as the add dialog draws them: the chosen one underlined in the accent colour.
    _tabs->setDocumentMode(true);
    _tabs->tabBar()->setDrawBase(false);
    _tabs->setStyleSheet(HobwrightTheme::styled(QStringLiteral(
        "QTabWidget::pane { border: none; }"
        " QTabBar::tab { background: transparent; color: {secondaryText}; padding: 10px 12px;"
        " border: none; border-bottom: 1px solid {border}; }"
        " QTabBar::tab:selected { color: {primary}; border-bottom: 2px solid {primary}; }")));
    column->addWidget(_tabs, 1);
    _addLicence(tr("Recipe Manager"), {QStringLiteral("LICENSE")});
    _addLicence(tr("RobotoMono font"), {QStringLiteral("RobotoMono-OFL.txt"),
                                        QStringLiteral("RobotoMono-package-MIT.txt")});
    _addLicence(tr("Material Icons font"), {QStringLiteral("MaterialIcons-copyright.txt"),
                                            QStringLiteral("MaterialIcons-Apache-2.0.txt")});

    QPushButton* close = makeButton(tr("Close"), QStringLiteral("doneButton"), card());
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
    // The texts wrap to the card: a licence is read down, never across.
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view->setFont(licenceFont());
    _tabs->addTab(view, title);
}

} // namespace hobwright
