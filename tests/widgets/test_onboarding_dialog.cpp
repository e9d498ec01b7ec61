/*
 * Walks a paged introduction dialog by its buttons and by mouse drags, and checks the page, the
 * indicator bars and the stored completion flag. init() resets the environment and opens a new
 * dialog over a host window before a test, and cleanup() destroys both afterwards. Page turns are
 * waited for, whereas finishing with the last button or with Skip must take effect at once.
 */
#include "services/onboarding_flag.h"
#include "support/gui_test_environment.h"
#include "widgets/dialogs/onboarding_dialog.h"
#include "widgets/dialogs/paged_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace hobwright;
using namespace hobwright::testing;

class TestOnboardingDialog : public QObject {
    Q_OBJECT

    GuiTestEnvironment _env;
    std::unique_ptr<QWidget> _host;
    std::unique_ptr<OnboardingDialog> _dialog;

    QAbstractButton* skip() { return _dialog->findChild<QAbstractButton*>("skipButton"); }
    QAbstractButton* next() { return _dialog->findChild<QAbstractButton*>("nextButton"); }

    // The bar of the current page is 24 wide and the others 8, so the list shows both the page
    // count and the position. QLabel derives from QFrame, so a label inside the indicator would be
    // counted too.
    QList<int> indicatorWidths() {
        QList<int> widths;
        const auto bars = _dialog->findChild<QWidget*>("pageIndicator")->findChildren<QFrame*>();
        for (const QFrame* bar : bars) {
            widths << bar->width();
        }
        return widths;
    }

    // A horizontal swipe with the mouse, in steps as a real drag delivers it.
    void drag(int dx) {
        // Events go straight to the page view, starting at its centre. A negative dx drags left,
        // towards the next page.
        QWidget* view = _dialog->findChild<QWidget*>("pageView");
        const QPointF start = view->rect().center();
        const auto send = [view](QEvent::Type type, QPointF at, Qt::MouseButton button,
                                 Qt::MouseButtons held) {
            QMouseEvent event(type, at, view->mapToGlobal(at), button, held, Qt::NoModifier);
            QApplication::sendEvent(view, &event);
        };
        send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, start + QPointF(dx / 2, 0), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, start + QPointF(dx, 0), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, start + QPointF(dx, 0), Qt::LeftButton, Qt::NoButton);
    }

    // Reads the stored key directly instead of asking OnboardingFlag. A missing key yields false.
    bool completed() const { return QSettings().value("onboarding_completed").toBool(); }

private slots:
    void init() {
        // Must come before the dialog is created: earlier tests finish the dialog and set the
        // flag, yet clickOutsideDoesNotClose expects it unset.
        _env.reset();
        _host = std::make_unique<QWidget>();
        _host->resize(1100, 800);
        _host->show();
        _dialog = std::make_unique<OnboardingDialog>(_host.get());
        _dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(_dialog.get()));
    }

    void cleanup() {
        // The dialog goes first. A QWidget deletes its children, so destroying a parent host
        // earlier would leave _dialog pointing at a deleted object.
        _dialog.reset();
        _host.reset();
    }

    void opensOnTheFirstPage() {
        QCOMPARE(_dialog->card()->size(), QSize(480, 400));
        QCOMPARE(skip()->text(), QStringLiteral("Skip"));
        QCOMPARE(next()->text(), QStringLiteral("Next"));
        QCOMPARE(indicatorWidths(), (QList<int>{24, 8, 8, 8, 8, 8}));
        const auto titles = _dialog->findChildren<QLabel*>("pageTitle");
        QCOMPARE(titles.size(), OnboardingDialog::pageCount);
        QCOMPARE(titles.front()->text(), QStringLiteral("Welcome!"));
    }

    void nextWalksToTheLastPageAndFinishes() {
        for (int page = 1; page < OnboardingDialog::pageCount; ++page) {
            next()->click();
            // Polls until the page number arrives, so the next click does not come in the middle
            // of a turn.
            QTRY_COMPARE(_dialog->currentPage(), page);
        }
        QCOMPARE(next()->text(), QStringLiteral("Get Started"));
        // The last page offers nothing to skip, so the button loses its text.
        QCOMPARE(skip()->text(), QString());
        QCOMPARE(indicatorWidths(), (QList<int>{8, 8, 8, 8, 8, 24}));
        QVERIFY(_dialog->isVisible());

        next()->click();
        QVERIFY(!_dialog->isVisible());
        QCOMPARE(_dialog->result(), int(QDialog::Accepted));
        QVERIFY(completed());
    }

    void skipFinishesAtOnce() {
        skip()->click();
        QVERIFY(!_dialog->isVisible());
        // Skipping counts as finishing: it gives Accepted, not Rejected, and stores the flag.
        QCOMPARE(_dialog->result(), int(QDialog::Accepted));
        QVERIFY(completed());
        QVERIFY(!OnboardingFlag::shouldShow());
    }

    void horizontalDragTurnsThePage() {
        drag(-200);
        QTRY_COMPARE(_dialog->currentPage(), 1);
        QCOMPARE(indicatorWidths(), (QList<int>{8, 24, 8, 8, 8, 8}));
        drag(200);
        QTRY_COMPARE(_dialog->currentPage(), 0);
        // A short drag springs back; a drag past the first page goes nowhere.
        drag(-30);
        drag(300);
        // The page is already 0, so a polling check would pass at once. Waiting longer than a
        // slide gives a wrong turn time to show.
        QTest::qWait(PagedView::slideDurationMs + 100);
        QCOMPARE(_dialog->currentPage(), 0);
    }

    void clickOutsideDoesNotClose() {
        // The point (5, 5) belongs to the dialog widget but lies outside its card.
        QTest::mouseClick(_dialog.get(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(_dialog->isVisible());
        QVERIFY(!completed());
    }

    void pageTextsNameThePlatformsCommandKey() {
        const auto texts = _dialog->findChildren<QLabel*>("pageText");
        // Index 4 is the fifth page text, the one that lists the shortcuts.
        const QString shortcuts = texts.at(4)->text();
#ifdef Q_OS_MACOS
        QVERIFY(shortcuts.contains("Cmd+O to open, Cmd+S to save, Cmd+N to add recipes"));
#else
        QVERIFY(shortcuts.contains("Ctrl+O to open, Ctrl+S to save, Ctrl+N to add recipes"));
#endif
    }
};

QTEST_MAIN(TestOnboardingDialog)
#include "test_onboarding_dialog.moc"
