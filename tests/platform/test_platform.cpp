// The platform seams as the rest of the application relies on them.
#include "platform/shortcut_text.h"
#include "platform/url_opener.h"

#include <QTest>
#include <QUrl>

using namespace hobwright;

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void shortcutTextNamesThePlatformsKey() {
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
        urlOpener()->clearOpenedUrls();
        QCOMPARE(urlOpener()->openUrl(QUrl(url)), opened);
        QCOMPARE(urlOpener()->openedUrls().size(), opened ? 1 : 0);
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
