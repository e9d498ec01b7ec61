/*
 * Checks how settings are written to an INI store and read back, including values of the wrong
 * type, size or range that something else may have left there. Qt Test runs initTestCase once,
 * then init before each test function and each data row, which gives every run its own store path.
 * A function ending in _data fills the table from which its namesake fetches one row at a time.
 * Tests often write through one service and look through a second service or a bare QSettings on
 * the same path, so that the stored form is checked too. The last two tests work on the default
 * store instead, whose location stays the same, and clear it themselves.
 */
#include "services/onboarding_flag.h"
#include "services/settings_service.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <memory>

using namespace hobwright;

class TestSettingsService : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    // The folder lives for the whole run, so a name used twice would let values of one test leak
    // into the next. Counting up gives store1.ini, store2.ini and so on.
    int _storeNumber = 0;
    QString _storePath;

    // A fresh, empty store in the temporary folder for every test.
    std::unique_ptr<QSettings> openStore() const {
        // QSettings objects on the same file within one process share their pending changes, so a
        // store opened here sees what a living service has just set, even before it is on disk.
        return std::make_unique<QSettings>(_storePath, QSettings::IniFormat);
    }

    // Writes raw values as another program (or an older version) might have left them, then
    // reopens the store from disk so that values come back the way the store gives them.
    SettingsService serviceWith(const QVariantMap& values) {
        {
            // The inner block matters: the destructor of raw writes out its pending values before
            // the service opens the same path.
            QSettings raw(_storePath, QSettings::IniFormat);
            for (auto it = values.begin(); it != values.end(); ++it) {
                raw.setValue(it.key(), it.value());
            }
        }
        return SettingsService(openStore());
    }

private slots:
    void initTestCase() {
        // When this check fails, Qt Test skips the test functions altogether, so none runs without
        // a folder.
        QVERIFY(_dir.isValid());
        // The default store, used by init() and the introduction's flag, goes to the temporary
        // folder too, never to the user's own preferences.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        // This redirects INI files only, which is why the default format is switched first. It has
        // no effect on QSettings objects that already exist, so it must run before any default
        // store is opened.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, _dir.path());
    }

    void init() { _storePath = _dir.filePath(QStringLiteral("store%1.ini").arg(++_storeNumber)); }

    void freshStoreGivesDefaults() {
        SettingsService service(openStore());
        QCOMPARE(service.getTemperatureUnit(), TemperatureUnit::fahrenheit);
        QVERIFY(service.getRecentFiles().isEmpty());
        QVERIFY(!service.getWindowBounds());
    }

    void withoutInitReadsDefaultsAndForgetsWrites() {
        // Neither a store nor a call to init(): setters must accept values without failing, and
        // getters must go on giving defaults.
        SettingsService service;
        service.setTemperatureUnit(TemperatureUnit::celsius);
        service.addRecentFile(QStringLiteral("/a.FA1"));
        // These bounds would be accepted from a real store, so the empty result below comes from
        // the missing store and not from the size check.
        service.saveWindowBounds(QRectF(0, 0, 1000, 800));
        QCOMPARE(service.getTemperatureUnit(), TemperatureUnit::fahrenheit);
        QVERIFY(service.getRecentFiles().isEmpty());
        QVERIFY(!service.getWindowBounds());
    }

    void temperatureUnitIsStoredAndSurvivesReopening() {
        {
            SettingsService service(openStore());
            service.setTemperatureUnit(TemperatureUnit::celsius);
            // Seen at once, before anything is flushed to disk.
            QCOMPARE(service.getTemperatureUnit(), TemperatureUnit::celsius);
        }
        SettingsService reopened(openStore());
        QCOMPARE(reopened.getTemperatureUnit(), TemperatureUnit::celsius);
        // Looks at the raw text because a round trip through the service would pass with any
        // spelling, as long as reading and writing agreed on it.
        QCOMPARE(openStore()->value("temperature_unit").toString(), QStringLiteral("celsius"));
        reopened.setTemperatureUnit(TemperatureUnit::fahrenheit);
        QCOMPARE(openStore()->value("temperature_unit").toString(), QStringLiteral("fahrenheit"));
    }

    void storedUnitOtherThanCelsiusMeansFahrenheit_data() {
        QTest::addColumn<QVariant>("stored");
        // The comparison is exact: neither case nor surrounding spaces are forgiven.
        QTest::newRow("capital C") << QVariant(QStringLiteral("Celsius"));
        QTest::newRow("padded") << QVariant(QStringLiteral(" celsius"));
        QTest::newRow("number") << QVariant(1);
        QTest::newRow("list") << QVariant(QStringList{QStringLiteral("celsius")});
    }
    void storedUnitOtherThanCelsiusMeansFahrenheit() {
        QFETCH(QVariant, stored);
        SettingsService service = serviceWith({{QStringLiteral("temperature_unit"), stored}});
        QCOMPARE(service.getTemperatureUnit(), TemperatureUnit::fahrenheit);
    }

    void highContrastIsStoredAndSurvivesReopening() {
        {
            SettingsService service(openStore());
            QVERIFY(!service.getHighContrast());
            service.setHighContrast(true);
            QVERIFY(service.getHighContrast());
        }
        SettingsService reopened(openStore());
        QVERIFY(reopened.getHighContrast());
        reopened.setHighContrast(false);
        // The reopened service is still alive here, so this also shows that a second service sees
        // its latest write.
        QVERIFY(!SettingsService(openStore()).getHighContrast());
    }

    // Only true chooses the high-contrast look; whatever else another program left is the
    // standard one.
    void storedHighContrastOtherThanTrueMeansStandard_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("highContrast");
        QTest::newRow("true") << QVariant(true) << true;
        QTest::newRow("text true") << QVariant(QStringLiteral("true")) << true;
        QTest::newRow("false") << QVariant(false) << false;
        // QVariant::toBool() gives true for this text, for the number 1 and for the long text
        // below, so a plain conversion in the getter would fail these three rows.
        QTest::newRow("yes") << QVariant(QStringLiteral("yes")) << false;
        QTest::newRow("number") << QVariant(1) << false;
        QTest::newRow("long text") << QVariant(QString(100, QLatin1Char('t'))) << false;
    }
    void storedHighContrastOtherThanTrueMeansStandard() {
        QFETCH(QVariant, stored);
        QFETCH(bool, highContrast);
        SettingsService service = serviceWith({{QStringLiteral("high_contrast"), stored}});
        QCOMPARE(service.getHighContrast(), highContrast);
    }

    void fahrenheitToCelsius_data() {
        // The expected values are (f - 32) * 5 / 9 rounded to the nearest integer. Ties cannot
        // occur, because a whole number of ninths never ends in exactly one half.
        QTest::addColumn<int>("fahrenheit");
        QTest::addColumn<int>("celsius");
        QTest::newRow("boiling") << 212 << 100;
        // 318 * 5 / 9 = 176.67; integer division alone would cut this down to 176.
        QTest::newRow("350 is 176.67") << 350 << 177;
        QTest::newRow("75 is 23.89") << 75 << 24;
        QTest::newRow("freezing") << 32 << 0;
        QTest::newRow("33 is 0.56") << 33 << 1;
        // -32 * 5 / 9 = -17.78. Cutting off the fraction gives -17, and so does adding one half
        // before cutting, so negative values need rounding of their own.
        QTest::newRow("0 is -17.78") << 0 << -18;
        QTest::newRow("510") << 510 << 266;
        QTest::newRow("100 is 37.78") << 100 << 38;
        QTest::newRow("-13 is exactly -25") << -13 << -25;
        QTest::newRow("41 is exactly 5") << 41 << 5;
        // 2147483615 * 5 = 10737418075 does not fit in a 32-bit int, so the product needs a wider
        // type; divided by 9 it is 1193046452.78.
        QTest::newRow("no overflow") << std::numeric_limits<int>::max() << 1193046453;
    }
    void fahrenheitToCelsius() {
        QFETCH(int, fahrenheit);
        QFETCH(int, celsius);
        // The namespace is needed: inside this class the bare name means the test function itself,
        // which hides the free function.
        QCOMPARE(hobwright::fahrenheitToCelsius(fahrenheit), celsius);
    }

    void recentFilesKeepTheFiveNewestFirst() {
        SettingsService service(openStore());
        // Six paths go in and five are kept, so F1, the oldest, drops out.
        for (int i = 1; i <= 6; ++i) {
            service.addRecentFile(QStringLiteral("/usb/F%1.FA1").arg(i));
        }
        const QStringList expected{"/usb/F6.FA1", "/usb/F5.FA1", "/usb/F4.FA1", "/usb/F3.FA1",
                                   "/usb/F2.FA1"};
        QCOMPARE(service.getRecentFiles(), expected);
        QCOMPARE(SettingsService(openStore()).getRecentFiles(), expected);
    }

    void addingAKnownPathMovesItToTheFront() {
        SettingsService service(openStore());
        service.addRecentFile(QStringLiteral("/a.FA1"));
        service.addRecentFile(QStringLiteral("/b.FA1"));
        service.addRecentFile(QStringLiteral("/c.FA1"));
        // The list is c, b, a at this point. Adding a again must not leave a second entry, so the
        // length stays at three.
        service.addRecentFile(QStringLiteral("/a.FA1"));
        QCOMPARE(service.getRecentFiles(), (QStringList{"/a.FA1", "/c.FA1", "/b.FA1"}));
        // Exact comparison: a path differing in case is another entry.
        service.addRecentFile(QStringLiteral("/A.FA1"));
        QCOMPARE(service.getRecentFiles(), (QStringList{"/A.FA1", "/a.FA1", "/c.FA1", "/b.FA1"}));
    }

    void recentFilesAreStoredAsAJsonArray() {
        SettingsService service(openStore());
        // Commas separate list items in an INI file and quotes delimit JSON strings, so this path
        // would break under careless escaping at either level.
        service.addRecentFile(QStringLiteral("/b, \"quoted\".FA1"));
        service.addRecentFile(QStringLiteral("/Ärger/ü.FA1"));
        QCOMPARE(openStore()->value("recent_files").toString(),
                 QStringLiteral("[\"/Ärger/ü.FA1\",\"/b, \\\"quoted\\\".FA1\"]"));
        QCOMPARE(SettingsService(openStore()).getRecentFiles(),
                 (QStringList{"/Ärger/ü.FA1", "/b, \"quoted\".FA1"}));
    }

    void removeAndClearRecentFiles() {
        SettingsService service(openStore());
        service.addRecentFile(QStringLiteral("/a.FA1"));
        service.addRecentFile(QStringLiteral("/b.FA1"));
        service.addRecentFile(QStringLiteral("/c.FA1"));
        service.removeRecentFile(QStringLiteral("/b.FA1"));
        // Removing a path that is not listed leaves the list unchanged.
        service.removeRecentFile(QStringLiteral("/missing.FA1"));
        QCOMPARE(service.getRecentFiles(), (QStringList{"/c.FA1", "/a.FA1"}));
        service.clearRecentFiles();
        QVERIFY(service.getRecentFiles().isEmpty());
        // Clearing removes the key itself; it does not store an empty array.
        QVERIFY(!openStore()->contains("recent_files"));
    }

    void unusableRecentFilesReadAsEmptyAndAreReplacedOnAdd_data() {
        QTest::addColumn<QVariant>("stored");
        // The closing bracket is missing, so the readable first entry must not be salvaged.
        QTest::newRow("not JSON") << QVariant(QStringLiteral("[\"/a.FA1\""));
        // This row and the next are well-formed JSON, but the outermost value is not an array.
        QTest::newRow("object") << QVariant(QStringLiteral("{\"0\":\"/a.FA1\"}"));
        QTest::newRow("string") << QVariant(QStringLiteral("\"/a.FA1\""));
        QTest::newRow("empty text") << QVariant(QString());
        QTest::newRow("number") << QVariant(42);
    }
    void unusableRecentFilesReadAsEmptyAndAreReplacedOnAdd() {
        QFETCH(QVariant, stored);
        SettingsService service = serviceWith({{QStringLiteral("recent_files"), stored}});
        QVERIFY(service.getRecentFiles().isEmpty());
        // Adding starts from the empty list that was read, so the unusable value is overwritten
        // and cannot block later additions.
        service.addRecentFile(QStringLiteral("/new.FA1"));
        QCOMPARE(service.getRecentFiles(), QStringList{"/new.FA1"});
    }

    void recentFilesSkipEntriesThatAreNotTexts() {
        SettingsService service = serviceWith(
            {{QStringLiteral("recent_files"), QStringLiteral("[\"/a.FA1\",7,null,\"/b.FA1\"]")}});
        // The number and the null are skipped, not turned into text, and the remaining paths keep
        // their order.
        QCOMPARE(service.getRecentFiles(), (QStringList{"/a.FA1", "/b.FA1"}));
    }

    void aHugeStoredListReadsAsItsFirstFive() {
        QStringList stored;
        // The text comes to about 129,000 characters, yet its first entries must still be read. A
        // length limit in the service has to stay above that.
        for (int i = 0; i < 10000; ++i) {
            stored << QStringLiteral("\"/f%1.FA1\"").arg(i);
        }
        SettingsService service = serviceWith(
            {{QStringLiteral("recent_files"), QLatin1Char('[') + stored.join(',') + ']'}});
        QCOMPARE(service.getRecentFiles(),
                 (QStringList{"/f0.FA1", "/f1.FA1", "/f2.FA1", "/f3.FA1", "/f4.FA1"}));
    }

    // A path takes fewer than PATH_MAX bytes; an entry as long or longer is dropped, the others
    // stay. Bytes are counted, not characters.
    void recentFilesDropEntriesLongerThanAPath_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("kept");
        // PATH_MAX counts the terminating null byte, so with a value of 4096 the longest path has
        // 4095 bytes.
        QTest::newRow("longest path") << QString(PATH_MAX - 1, QLatin1Char('x')) << true;
        QTest::newRow("one byte more") << QString(PATH_MAX, QLatin1Char('x')) << false;
        // U+00E9 takes two bytes in UTF-8: with a PATH_MAX of 4096, these 2048 characters make
        // 4096 bytes, one too many.
        QTest::newRow("two-byte characters") << QString(PATH_MAX / 2, QChar(0xE9)) << false;
        // Only the entry is dropped here and its neighbours stay, so a text of just over a million
        // characters must still be parsed.
        QTest::newRow("a megabyte") << QString(1000 * 1000, QLatin1Char('x')) << false;
    }
    void recentFilesDropEntriesLongerThanAPath() {
        QFETCH(QString, entry);
        QFETCH(bool, kept);
        // The entry goes in unescaped, which works because none of the rows holds a quote, a
        // backslash or a control character.
        const QString stored = QStringLiteral("[\"/a.FA1\",\"%1\",\"/b.FA1\"]").arg(entry);
        SettingsService service = serviceWith({{QStringLiteral("recent_files"), stored}});
        const QStringList expected =
            kept ? QStringList{"/a.FA1", entry, "/b.FA1"} : QStringList{"/a.FA1", "/b.FA1"};
        QCOMPARE(service.getRecentFiles(), expected);
    }

    // The list is read at every refresh of the window. A text far longer than five paths can
    // take is not read at all: it reads as an empty list, at once, and leaves the store.
    void aRecentFilesTextOfFiftyMegabytesIsNotRead() {
        const QString entry(50 * 1000 * 1000, QLatin1Char('x'));
        SettingsService service = serviceWith(
            {{QStringLiteral("recent_files"), QStringLiteral("[\"/a.FA1\",\"%1\"]").arg(entry)}});
        QElapsedTimer timer;
        timer.start();
        // Twenty reads share the one-second limit, so a cost paid again at each read adds up and
        // shows.
        for (int i = 0; i < 20; ++i) {
            QVERIFY(service.getRecentFiles().isEmpty());
        }
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
        // Dropped from the store, so that no write of another value writes it back.
        service.saveWindowBounds(QRectF(0, 0, 1000, 800));
        // The size is taken from the file on disk, so pending changes have to be written out
        // first.
        openStore()->sync();
        QVERIFY(QFileInfo(_storePath).size() < 1000);
        service.addRecentFile(QStringLiteral("/new.FA1"));
        QCOMPARE(service.getRecentFiles(), QStringList{"/new.FA1"});
    }

    void windowBoundsRoundTrip() {
        // The temporary service is gone at the end of this statement, so the next line reads
        // through a new one. The 12.5 shows that fractions survive.
        SettingsService(openStore()).saveWindowBounds(QRectF(12.5, 40, 1100, 800));
        const auto bounds = SettingsService(openStore()).getWindowBounds();
        QVERIFY(bounds);
        QCOMPARE(*bounds, QRectF(12.5, 40, 1100, 800));
        QCOMPARE(openStore()->value("window_width").toDouble(), 1100.0);
    }

    // Every start reports the restored bounds again; the store must not be rewritten (and
    // flushed to disk) for that, but a real change is written.
    void unchangedWindowBoundsLeaveTheStoreAlone() {
        const QRectF bounds(12, 40, 1100, 800);
        SettingsService(openStore()).saveWindowBounds(bounds);
        // Two days back is far from any time this test can produce, so a rewrite shows even where
        // file times are coarse.
        const QDateTime longAgo = QDateTime::currentDateTime().addDays(-2);
        const auto backdate = [&] {
            QFile store(_storePath);
            // setFileTime() works only on an open file. A QVERIFY that fails in here leaves just
            // the lambda; the test is marked as failed but carries on.
            QVERIFY(store.open(QIODevice::ReadWrite));
            QVERIFY(store.setFileTime(longAgo, QFileDevice::FileModificationTime));
        };
        backdate();
        SettingsService(openStore()).saveWindowBounds(bounds);
        QCOMPARE(QFileInfo(_storePath).lastModified(), longAgo);

        // Only x changes, from 12 to 13; a difference in a single value must be enough to cause a
        // write.
        SettingsService(openStore()).saveWindowBounds(bounds.translated(1, 0));
        QVERIFY(QFileInfo(_storePath).lastModified() > longAgo);
        QCOMPARE(SettingsService(openStore()).getWindowBounds(), bounds.translated(1, 0));
    }

    void windowBoundsAcceptance_data() {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<bool>("accepted");
        // The parameters are QVariant so that a row can put text or a bool where a number belongs.
        auto bounds = [](QVariant x, QVariant y, QVariant w, QVariant h) {
            return QVariantMap{
                {"window_x", x}, {"window_y", y}, {"window_width", w}, {"window_height", h}};
        };
        // The minimum of 800 by 600 is inclusive, and so is the position 0, 0.
        QTest::newRow("smallest") << bounds(0, 0, 800, 600) << true;
        QTest::newRow("floats") << bounds(0.5, 3.25, 800.5, 600.0) << true;
        QTest::newRow("too narrow") << bounds(10, 20, 799, 700) << false;
        // 599.9 must not be rounded up to 600 before the check.
        QTest::newRow("too low") << bounds(10, 20, 900, 599.9) << false;
        QTest::newRow("left of screen") << bounds(-5, 0, 1000, 800) << false;
        QTest::newRow("above screen") << bounds(0, -1, 1000, 800) << false;
        QTest::newRow("not a number") << bounds(0, 0, "wide", 800) << false;
        // Qt converts the text "inf" to a double successfully, and infinity passes any minimum, so
        // finiteness needs a check of its own.
        QTest::newRow("infinite") << bounds(0, 0, "inf", 800) << false;
        // As a number true would be 1, a valid coordinate, so the type has to be looked at before
        // converting.
        QTest::newRow("a bool") << bounds(0, true, 1000, 800) << false;
        // The value behind the leading zeros is 1000, which is in range; the text is refused
        // nonetheless.
        QTest::newRow("a megabyte of digits")
            << bounds(0, 0, QString(1000 * 1000, QLatin1Char('0')) + QStringLiteral("1000"), 800)
            << false;
        // One missing value out of four rejects the whole rectangle; no default fills the gap.
        QVariantMap missing = bounds(0, 0, 1000, 800);
        missing.remove("window_height");
        QTest::newRow("height missing") << missing << false;
    }
    void windowBoundsAcceptance() {
        QFETCH(QVariantMap, stored);
        QFETCH(bool, accepted);
        QCOMPARE(bool(serviceWith(stored).getWindowBounds()), accepted);
    }

    void defaultStoreIsSharedWithTheIntroductionFlag() {
        // Relies on the default store holding no flag yet; the tests before this one write to
        // numbered files of their own.
        QVERIFY(OnboardingFlag::shouldShow());
        SettingsService service;
        // Attaches the service to the default store. Without this call the unit set next would be
        // forgotten.
        service.init();
        service.setTemperatureUnit(TemperatureUnit::celsius);
        OnboardingFlag::markCompleted();
        QVERIFY(!OnboardingFlag::shouldShow());
        QSettings store;
        QCOMPARE(store.value("temperature_unit").toString(), QStringLiteral("celsius"));
        QCOMPARE(store.value("onboarding_completed").toBool(), true);
        // The default store is the same file for every test, so what is left here would carry over
        // to the next one.
        store.clear();
    }

    void introductionFlagReadsOnlyTrueAsCompleted_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("shouldShow");
        QTest::newRow("true") << QVariant(true) << false;
        QTest::newRow("false") << QVariant(false) << true;
        // As with high contrast, this text and the number 1 would convert to true, but the
        // introduction must still be shown for them.
        QTest::newRow("text") << QVariant(QStringLiteral("yes")) << true;
        QTest::newRow("number") << QVariant(1) << true;
    }
    void introductionFlagReadsOnlyTrueAsCompleted() {
        QFETCH(QVariant, stored);
        QFETCH(bool, shouldShow);
        {
            // The block closes this store before the flag is read, so its pending changes are
            // written by then.
            QSettings store;
            store.clear();
            store.setValue("onboarding_completed", stored);
        }
        QCOMPARE(OnboardingFlag::shouldShow(), shouldShow);
        QSettings().clear();
    }
};

// Supplies a main() with a QCoreApplication, so no display is needed. The moc include has to
// follow because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSettingsService)
#include "test_settings_service.moc"
