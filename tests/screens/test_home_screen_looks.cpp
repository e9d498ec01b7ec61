// The home screen as main() shows it, theme applied: what the window paints and how it behaves
// at the smallest size the preferences store accepts.
#include "platform/file_dialog.h"
#include "screens/home_screen.h"
#include "services/file_service.h"
#include "services/onboarding_flag.h"
#include "support/gui_test_environment.h"
#include "support/home_screen_test_access.h"
#include "support/home_screen_test_case.h"
#include "support/recipe_fixtures.h"
#include "theme/hobwright_theme.h"
#include "widgets/common/elided_label.h"
#include "widgets/list/recipe_card_delegate.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace hobwright;
using namespace hobwright::testing;
using Access = HomeScreenTestAccess;

namespace {

// The lightest pixel of a widget (or of a part of it) as painted: the colour of its text on the
// dark theme.
int lightestGrey(QWidget& widget, QRect part = QRect()) {
    const QImage image =
        widget.grab(part.isNull() ? QRect(QPoint(0, 0), widget.size()) : part).toImage();
    int lightest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            lightest = std::max(lightest, qGray(image.pixel(x, y)));
        }
    }
    return lightest;
}

// How many pixel rows of a widget hold a pixel of `color`.
int rowsWithColor(QWidget& widget, const QColor& color) {
    const QImage image = widget.grab().toImage();
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                    std::abs(pixel.blue() - color.blue()) <
                40) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

} // namespace

class TestHomeScreenLooks : public HomeScreenTestCase {
    Q_OBJECT

public:
    TestHomeScreenLooks() : HomeScreenTestCase(Wait::untilExposed) {}

private:
    template <class T> T* child(const char* name) { return _screen->findChild<T*>(name); }

    void openFile(const QString& name, const RecipeList& recipes) {
        const QString path = _env.path(name);
        FileService::saveFile(path, recipes);
        fileDialog()->setNextFileName(path);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(Access::waitForLoad(screen()));
    }

private slots:
    void init() {
        prepare();
        startScreen();
        QApplication::setActiveWindow(_screen.get());
    }

    // At the smallest size the store accepts, nothing the user does makes the window grow: names
    // shorten, the detail pane scrolls, and the buttons stay whole.
    void theWindowNeverGrowsItself() {
        screen().resize(800, 600);
        QTest::qWait(0);
        QCOMPARE(child<ElidedLabel>("fileNameLabel")->shownText(),
                 QStringLiteral("No file loaded"));
        const QString longName(30, QLatin1Char('W'));
        openFile(longName + longName + QStringLiteral(".FA1"),
                 {makeRecipe(longName, 450, std::chrono::seconds(5400), Intensity::high)});
        Access::setRecipes(screen(), {std::make_shared<Recipe>(makeRecipe(longName, 300))}, true);
        QVERIFY(child<QLabel>("unsavedBadge")->isVisible());
        QTest::mouseClick(child<QToolButton>("rawDataToggle"), Qt::LeftButton);
        QTest::qWait(0);

        QCOMPARE(screen().size(), QSize(800, 600));
        for (const char* name : {"fileNameLabel", "recipeName"}) {
            QVERIFY2(child<ElidedLabel>(name)->shownText().contains(QChar(0x2026)), name);
        }
        QLabel* title = nullptr;
        for (QLabel* label : screen().findChildren<QLabel*>()) {
            title = label->text() == QStringLiteral("RECIPE MANAGER") ? label : title;
        }
        for (QWidget* whole : {static_cast<QWidget*>(child<QToolButton>("logoButton")),
                               static_cast<QWidget*>(child<QPushButton>("deleteButton"))}) {
            QVERIFY(whole->isVisible());
            QVERIFY(whole->width() >= whole->sizeHint().width());
        }
        // The application's title gives way where the header has no room for it; never cut.
        QVERIFY(!title->isVisible() || title->width() >= title->sizeHint().width());
    }

    // Colours as painted, not as set: the application's style sheet wins over palettes.
    void theListPaintsTheThemesColours() {
        openFile(QStringLiteral("HWD310.FA1"), {makeRecipe(QStringLiteral("Seared Steak"), 450)});
        auto* search = child<QLineEdit>("searchField");
        // The hint, #707070, not half of white; right of the magnifier and inside the border.
        const QRect hint = search->rect().adjusted(40, 4, -4, -4);
        QCOMPARE(lightestGrey(*search, hint) <= 0x78, true);
        QCOMPARE(lightestGrey(*child<QLabel>("countLine")) <= 0x78, true);

        QTest::keyClicks(search, QStringLiteral("x"));
        auto* clear = child<QPushButton>("clearFilters");
        QVERIFY(clear->isVisible());
        // A text button: orange letters of full height on the line's own background.
        QVERIFY(rowsWithColor(*clear, palette::primary) >= 7);
        QVERIFY(clear->grab().toImage().pixelColor(1, 1) != palette::primary);
    }

    // The menu of the button at the window's right end opens inside the window.
    void moreOptionsMenuStaysInsideTheWindow() {
        screen().resize(800, 600);
        QTest::qWait(0);
        QRect menuBounds;
        onNextPopup([&menuBounds](QWidget* menu) {
            menuBounds = menu->geometry();
            menu->close();
        });
        QTest::mouseClick(child<QToolButton>("moreOptionsButton"), Qt::LeftButton);
        QTRY_VERIFY(menuBounds.isValid());
        const QRect window(screen().mapToGlobal(QPoint(0, 0)), screen().size());
        QVERIFY2(window.contains(menuBounds),
                 qPrintable(QStringLiteral("menu right %1, window right %2")
                                .arg(menuBounds.right())
                                .arg(window.right())));
    }

    // On the chosen card the unlit intensity bars still show against its lighter background.
    void unlitBarsShowOnTheChosenCard() {
        const QRect row(0, 0, 340, 68);
        const auto painted = [&row](Intensity intensity) {
            QImage image(row.size(), QImage::Format_RGB32);
            image.fill(palette::surface);
            QPainter painter(&image);
            RecipeCardDelegate::paintCard(
                painter, row,
                makeRecipe(QStringLiteral("Soup"), 200, std::chrono::seconds(0), intensity), true,
                TemperatureUnit::fahrenheit);
            return image;
        };
        const QImage low = painted(Intensity::low);
        const QImage high = painted(Intensity::high);
        // The three bars High lights and Low does not: on the chosen card they stand out.
        int visible = 0;
        for (int y = 0; y < row.height(); ++y) {
            for (int x = 0; x < row.width(); ++x) {
                if (low.pixel(x, y) != high.pixel(x, y) &&
                    qAbs(low.pixelColor(x, y).lightness() - palette::cardChosen.lightness()) >=
                        24) {
                    ++visible;
                }
            }
        }
        QVERIFY2(visible >= 3 * 4 * 10 / 2, qPrintable(QString::number(visible)));
    }

    // A button whose menu took the mouse looks hovered only while the mouse is still over it.
    void moreOptionsForgetsTheHoverWhenItsMenuCloses() {
        auto* button = child<QToolButton>("moreOptionsButton");
        QCursor::setPos(button->mapToGlobal(QPoint(-300, 300)));
        onNextPopup([](QWidget* menu) { QTest::keyClick(menu, Qt::Key_Escape); });
        button->setAttribute(Qt::WA_UnderMouse, true);
        QTest::mouseClick(button, Qt::LeftButton);
        verifyArrangedWindowsOpened();
        QVERIFY(!button->testAttribute(Qt::WA_UnderMouse));
    }

    // The header's Add and Wizard buttons stand as tall as each other, wide or narrow.
    void addAndWizardAreAsTall_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("with texts") << 1100;
        QTest::newRow("icons only") << 800;
    }

    void addAndWizardAreAsTall() {
        QFETCH(int, width);
        screen().resize(width, 700);
        QTest::qWait(0);
        auto* add = child<QPushButton>("addRecipeButton");
        QCOMPARE(add->text().isEmpty(), width < 960);
        QCOMPARE(add->height(), child<QPushButton>("wizardButton")->height());
        QCOMPARE(add->height(), 44);
    }

    void theEmptyListOffersATextButton() {
        auto* open = child<QPushButton>("invitationOpenButton");
        QVERIFY(open->isVisible());
        QVERIFY(open->grab().toImage().pixelColor(open->width() / 2, 2) != palette::primary);
        QVERIFY(rowsWithColor(*open, palette::primary) >= 7);
    }
};

QTEST_MAIN(TestHomeScreenLooks)
#include "test_home_screen_looks.moc"
