/*
 * Builds a dialog with one tab per licensed component, each a read-only view of that component's
 * texts. The constructor registers the compiled-in resources and creates the tab widget before the
 * first _addLicence call, which needs both: it reads each file through licenceText and adds the
 * joined text as a tab.
 */
#include "widgets/licences_dialog.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Resources compiled into a static library are registered by hand.
static void registerLicenceTexts() {
    // This macro declares a function in the scope where it is expanded, so it has to stay outside
    // the namespace or linking fails.
    Q_INIT_RESOURCE(licences);
}

namespace hobwright {

namespace {

QString licenceText(const QString& file) {
    QFile text(QStringLiteral(":/licences/") + file);
    // A file that cannot be opened yields an empty string, so its tab still appears, just without
    // that text.
    return text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll()) : QString();
}

} // namespace

LicencesDialog::LicencesDialog(QWidget* parent) : QDialog(parent) {
    registerLicenceTexts();
    setObjectName(QStringLiteral("licencesDialog"));
    setWindowTitle(QStringLiteral("Licences"));
    resize(640, 520);
    auto* column = new QVBoxLayout(this);
    _tabs = new QTabWidget(this);
    column->addWidget(_tabs, 1);
    _addLicence(QStringLiteral("Recipe Manager"), {QStringLiteral("LICENSE")});
    _addLicence(QStringLiteral("RobotoMono font"), {QStringLiteral("RobotoMono-OFL.txt"),
                                                    QStringLiteral("RobotoMono-package-MIT.txt")});
    _addLicence(QStringLiteral("Material Icons font"),
                {QStringLiteral("MaterialIcons-copyright.txt"),
                 QStringLiteral("MaterialIcons-Apache-2.0.txt")});

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    // Push buttons in a QDialog are auto-default, so without this Enter could press Close.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(close, 0, Qt::AlignRight);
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
