// The platform seams as the rest of the application relies on them.
#include "platform/freed_memory.h"
#include "platform/shortcut_text.h"
#include "platform/url_opener.h"

#include <QFile>
#include <QTest>
#include <QUrl>

#include <memory>
#include <vector>

using namespace hobwright;

// The checks reach outside the test's own objects: `urlOpener()` is shared by the rows that use
// it, and the memory figures are those of the whole process.
class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void shortcutTextNamesThePlatformsKey() {
        // The text is written with the Mac's key name. Elsewhere only "Cmd" becomes "Ctrl", and
        // the rest of the label stays as it was.
        const QString text = shortcutText(QStringLiteral("Open (Cmd+O)"));
#ifdef Q_OS_MACOS
        QCOMPARE(text, QStringLiteral("Open (Cmd+O)"));
#else
        QCOMPARE(text, QStringLiteral("Open (Ctrl+O)"));
#endif
    }

    void urlOpenerOpensOnlyWebPages_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://example.org/page" << true;
        QTest::newRow("http") << "http://example.org" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("program") << "javascript:alert(1)" << false;
        QTest::newRow("no host") << "https://" << false;
    }

    void urlOpenerOpensOnlyWebPages() {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        urlOpener()->setTestMode(true);
        // The opener keeps its list from row to row, so without this the second accepted address
        // would find two entries instead of one.
        urlOpener()->clearOpenedUrls();
        QCOMPARE(urlOpener()->openUrl(QUrl(url)), opened);
        QCOMPARE(urlOpener()->openedUrls().size(), opened ? 1 : 0);
    }

    // A large list freed while something small stays above it: the allocator keeps the freed
    // pages until asked, on this thread or on the worker that does it for the window.
    void givesFreedMemoryBack_data() {
        QTest::addColumn<bool>("apart");
        QTest::newRow("here") << false;
        QTest::newRow("on a worker") << true;
    }

    void givesFreedMemoryBack() {
        QFETCH(bool, apart);
#if !defined(__GLIBC__)
        QSKIP("only glibc keeps freed memory from the system");
#endif
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer's allocator keeps freed memory by its own rules");
#endif
        std::vector<std::unique_ptr<char[]>> list;
        for (int i = 0; i < 200000; ++i) {
            // 200000 blocks of 500 bytes are about 97600 KiB, well over the 51200 KiB that must
            // come back. Blocks this small come from the heap; glibc would map very large ones
            // apart and return them at once when freed.
            list.push_back(std::make_unique<char[]>(500));
            list.back()[0] = 1;
        }
        const auto kept = std::make_unique<char[]>(500);
        const qint64 holding = residentKiB();
        list.clear();
        // `clear()` frees the blocks but leaves the vector its own array of pointers, which this
        // asks it to give up too.
        list.shrink_to_fit();
        if (apart) {
            giveFreedMemoryBackApart();
            // The worker finishes in its own time, so the figure is polled here instead of being
            // read once.
            QTRY_VERIFY(residentKiB() < holding - 50 * 1024);
        } else {
            giveFreedMemoryBack();
        }
        QVERIFY2(residentKiB() < holding - 50 * 1024,
                 qPrintable(QStringLiteral("%1 KiB then %2 KiB").arg(holding).arg(residentKiB())));
    }

private:
    // Reads the resident size the kernel reports. If the status cannot be read either time, both
    // figures are 0, and 0 < 0 - 51200 is false, so the test fails instead of passing unmeasured.
    static qint64 residentKiB() {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly)) {
            return 0;
        }
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:")) {
                // From "VmRSS:   123456 kB", `mid(6)` drops the label, `trimmed()` the padding,
                // and the first word is 123456.
                return line.mid(6).trimmed().split(' ').front().toLongLong();
            }
        }
        return 0;
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
