/*
 * Drives two overlay dialogs as a user would, above a real host window, and checks what they show,
 * open and close on. Each test gets a new host from init, opens one dialog over it through
 * openDialog and leaves the teardown to cleanup. The tests of shared behaviour choose the dialog
 * by a kind string from their data rows, while the remaining ones use the about dialog alone.
 */
#include "platform/url_opener.h"
#include "support/gui_test_environment.h"
#include "widgets/common/app_info.h"
#include "widgets/dialogs/about_dialog.h"
#include "widgets/dialogs/save_success_dialog.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace hobwright;
using namespace hobwright::testing;

namespace {

// Any kind other than "about" gives the save-success dialog; the data rows use "saved" for it.
std::unique_ptr<OverlayDialog> makeDialog(const QString& kind, QWidget* host) {
    if (kind == QLatin1String("about")) {
        return std::make_unique<AboutDialog>(host);
    }
    return std::make_unique<SaveSuccessDialog>(host);
}

} // namespace

// The about and save-success dialogs share their behaviour: a donation button that leaves them
// open, a close button, and closing by a click outside.
class TestAboutDialog : public QObject {
    Q_OBJECT

    GuiTestEnvironment _env;
    std::unique_ptr<QWidget> _host;
    std::unique_ptr<OverlayDialog> _dialog;

    void openDialog(const QString& kind) {
        _dialog = makeDialog(kind, _host.get());
        _dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(_dialog.get()));
    }

private slots:
    void init() {
        _env.reset();
        _host = std::make_unique<QWidget>();
        _host->resize(1100, 800);
        _host->show();
    }

    void cleanup() {
        verifyArrangedWindowsOpened();
        // The dialog goes before its host. A host that is the dialog's Qt parent would delete it
        // as well, and this pointer would then delete it a second time.
        _dialog.reset();
        _host.reset();
    }

    // Qt Test does not run slots ending in _data as tests, so this one can sit among the slots as
    // a table for another _data slot to fill itself from.
    void kinds_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("width");
        QTest::newRow("about") << "about" << 360;
        QTest::newRow("save success") << "saved" << 320;
    }

    void donationOpensThePageAndStaysOpen_data() { kinds_data(); }
    void donationOpensThePageAndStaysOpen() {
        QFETCH(QString, kind);
        QFETCH(int, width);
        openDialog(kind);
        QCOMPARE(_dialog->card()->width(), width);
        findButton(_dialog.get(), QStringLiteral("Buy Me a Coffee"))->click();
        // The whole list is compared, so the click must open the page exactly once, and no address
        // may be left over from an earlier row.
        QCOMPARE(urlOpener()->openedUrls(), QList<QUrl>{QUrl(appinfo::donationUrl)});
        QVERIFY(_dialog->isVisible());
    }

    void closesByButtonOrOutsideClick_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("byButton");
        QTest::newRow("about, button") << "about" << true;
        QTest::newRow("about, outside") << "about" << false;
        QTest::newRow("saved, button") << "saved" << true;
        QTest::newRow("saved, outside") << "saved" << false;
    }

    void closesByButtonOrOutsideClick() {
        QFETCH(QString, kind);
        QFETCH(bool, byButton);
        openDialog(kind);
        // A click on the card itself keeps it open.
        QTest::mouseClick(_dialog.get(), Qt::LeftButton, {},
                          _dialog->card()->geometry().topLeft() + QPoint(4, 4));
        QVERIFY(_dialog->isVisible());
        if (byButton) {
            findButton(_dialog.get(), QStringLiteral("Close"))->click();
        } else {
            // The position is in the dialog's own coordinates, so (5, 5) is the barrier near its
            // top left corner and not the card.
            QTest::mouseClick(_dialog.get(), Qt::LeftButton, {}, QPoint(5, 5));
        }
        QVERIFY(!_dialog->isVisible());
    }

    // Without a compositing desktop a translucent barrier shows black; the window must show
    // through dimmed either way.
    void theWindowShowsThroughTheBarrier() {
        // A plain white host gives the barrier a known colour to dim.
        _host->setStyleSheet(QStringLiteral("background: #FFFFFF;"));
        _host->setAttribute(Qt::WA_StyledBackground);
        openDialog(QStringLiteral("about"));
        const QImage seen = _dialog->grab().toImage();
        const QColor corner = seen.pixelColor(5, 5);
        // The grabbed pixel must be opaque, so the dimming is in the colour itself and needs no
        // blending by the desktop.
        QCOMPARE(corner.alpha(), 255);
        // White is 255, so a value near 117 means that a little under half the light is left.
        // Values from 114 to 120 pass, which leaves room for rounding.
        QVERIFY2(qAbs(corner.red() - 117) <= 3 && corner.red() == corner.blue(),
                 qPrintable(corner.name()));
    }

    void aboutShowsVersionAndMaker() {
        openDialog(QStringLiteral("about"));
        QStringList texts;
        for (const QLabel* label : _dialog->findChildren<QLabel*>()) {
            texts << label->text();
        }
        QVERIFY(texts.contains(QStringLiteral("Version " HOBWRIGHT_VERSION)));
        QVERIFY(texts.contains(QStringLiteral("for Hobwright")));
        const QString credit = _dialog->findChild<QLabel*>("creditLine")->text();
        QVERIFY(credit.startsWith(QStringLiteral("Built by ")));
        QVERIFY(credit.contains(appinfo::makerName));
    }

    // Each licence the package ships is readable from the about dialog, in full.
    void licencesOpenFromTheAboutDialog() {
        openDialog(QStringLiteral("about"));
        QStringList titles;
        QStringList texts;
        // The handler has to be set before the click that opens the licence window. It collects
        // the texts while that window exists and then closes it, and the checks run on the copies
        // afterwards.
        onNextModal([&titles, &texts](QWidget* modal) {
            auto* tabs = modal->findChild<QTabWidget*>();
            for (int index = 0; index < tabs->count(); ++index) {
                titles << tabs->tabText(index);
                texts << qobject_cast<QPlainTextEdit*>(tabs->widget(index))->toPlainText();
            }
            QTest::mouseClick(findButton(modal, QStringLiteral("Close")), Qt::LeftButton);
        });
        QTest::mouseClick(findButton(_dialog.get(), QStringLiteral("Licences")), Qt::LeftButton);
        // This also guards the indexing below: a failed comparison leaves the test, so texts has
        // its three entries when they are read.
        QCOMPARE(titles, (QStringList{"Recipe Manager", "RobotoMono font", "Material Icons font"}));
        QVERIFY(texts[0].startsWith(QStringLiteral("MIT License")));
        QVERIFY(texts[1].contains(QStringLiteral("SIL OPEN FONT LICENSE Version 1.1")));
        QVERIFY(texts[2].contains(QStringLiteral("License: Apache-2.0")));
        QVERIFY(texts[2].contains(QStringLiteral("END OF TERMS AND CONDITIONS")));
        QVERIFY(_dialog->isVisible());
    }
};

QTEST_MAIN(TestAboutDialog)
#include "test_about_dialog.moc"
