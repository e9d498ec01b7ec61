#include "platform/application_identity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeDatabase>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace hobwright;

namespace {

// The tests folder is the data folder's parent, and the project's the tests'.
const QString packaging =
    QDir::cleanPath(QStringLiteral(HOBWRIGHT_TEST_DATA "/../../packaging")) + QLatin1Char('/');

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The names the program gives itself must be the ones the installed files use, or the desktop
// shows a window without its icon and double-clicked files do not reach the program.
class TestApplicationIdentity : public QObject {
    Q_OBJECT

    // A data folder holding only the project's MIME type, as the package installs it.
    QTemporaryDir _data;

private slots:
    void initTestCase() {
        QVERIFY(_data.isValid());
        QVERIFY(QDir(_data.path()).mkpath(QStringLiteral("mime/packages")));
        QVERIFY(QFile::copy(packaging + ApplicationIdentity::desktopId + ".mime.xml",
                            _data.filePath(QStringLiteral("mime/packages/") +
                                           ApplicationIdentity::desktopId + ".xml")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(_data.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(_data.filePath(QStringLiteral("home"))));
    }

    void theDesktopEntryIsTheWindowsOwn() {
        ApplicationIdentity::apply();
        QCOMPARE(QGuiApplication::desktopFileName(), ApplicationIdentity::desktopId);
        const QString entryPath = packaging + ApplicationIdentity::desktopId + ".desktop";
        QVERIFY2(QFile::exists(entryPath), qPrintable(entryPath));
        QSettings entry(entryPath, QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        QCOMPARE(entry.value(QStringLiteral("Icon")).toString(), ApplicationIdentity::desktopId);
        QCOMPARE(entry.value(QStringLiteral("Exec")).toString(), QStringLiteral("hobwright %f"));
        // X11 names the window after the program (WM_CLASS "hobwright", "Hobwright Recipe
        // Manager"); the desktop matches the window to its entry by that name.
        QCOMPARE(entry.value(QStringLiteral("StartupWMClass")).toString(),
                 QFileInfo(QStringLiteral(HOBWRIGHT_APP_PATH)).fileName());
        const QString mimeType = entry.value(QStringLiteral("MimeType")).toString();
        QVERIFY(readText(packaging + ApplicationIdentity::desktopId + ".mime.xml")
                    .contains(QStringLiteral("<mime-type type=\"%1\">")
                                  .arg(mimeType.section(QLatin1Char(';'), 0, 0))));
        QVERIFY(readText(packaging + ApplicationIdentity::desktopId + ".metainfo.xml")
                    .contains(QStringLiteral("<launchable type=\"desktop-id\">%1.desktop<")
                                  .arg(ApplicationIdentity::desktopId)));
    }

    // The cooktop writes HWD310.FA1; a file manager or a copy may change the letter case.
    void recipeFilesAreKnownInAnyLetterCase_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("as the cooktop writes it") << "HWD310.FA1";
        QTest::newRow("lower case") << "hwd310.fa1";
        QTest::newRow("mixed case") << "Mixed.Fa1";
    }

    void recipeFilesAreKnownInAnyLetterCase() {
        QFETCH(QString, name);
        const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
        QCOMPARE(type.name(), QStringLiteral("application/x-hobwright-recipes"));
        QCOMPARE(type.iconName(), QStringLiteral("application-x-hobwright-recipes"));
    }

    void everyIconSizeIsTheLogoAtThatSize() {
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
            const QImage icon(packaging + QStringLiteral("icons/hicolor/%1x%1/apps/").arg(size) +
                              ApplicationIdentity::desktopId + ".png");
            QCOMPARE(icon.size(), QSize(size, size));
        }
    }
};

QTEST_MAIN(TestApplicationIdentity)
#include "test_application_identity.moc"
