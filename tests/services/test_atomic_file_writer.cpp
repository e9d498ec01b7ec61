#include "services/atomic_file_writer.h"
#include "services/system_calls.h"
#include "utils/errors.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/file.h>
#include <unistd.h>

using namespace hobwright;

namespace {

// One injected fault: the n-th call of one system call fails with `error`, as a failing USB
// drive makes it fail. A read that "fails" hands back altered bytes instead.
struct Fault {
    std::string call;
    int occurrence = 0;
    int error = 0;
};

Fault fault;
std::map<std::string, int> callCounts;

bool failsNow(const std::string& call) {
    if (++callCounts[call] != fault.occurrence || call != fault.call) {
        return false;
    }
    errno = fault.error;
    return true;
}

SystemCalls faultyCalls() {
    SystemCalls calls = SystemCalls::system();
    calls.open = [](const char* path, int flags, mode_t mode) {
        return failsNow("open") ? -1 : SystemCalls::system().open(path, flags, mode);
    };
    calls.write = [](int fd, const void* buffer, size_t count) -> ssize_t {
        return failsNow("write") ? -1 : SystemCalls::system().write(fd, buffer, count);
    };
    calls.read = [](int fd, void* buffer, size_t count) -> ssize_t {
        const ssize_t got = SystemCalls::system().read(fd, buffer, count);
        if (got > 0 && failsNow("read")) {
            static_cast<char*>(buffer)[0] ^= 0x55;
        }
        return got;
    };
    calls.syncData = [](int fd) {
        return failsNow("syncData") ? -1 : SystemCalls::system().syncData(fd);
    };
    calls.close = [](int fd) {
        const int result = SystemCalls::system().close(fd);
        return failsNow("close") ? -1 : result;
    };
    calls.rename = [](const char* from, const char* to) {
        return failsNow("rename") ? -1 : SystemCalls::system().rename(from, to);
    };
    return calls;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestAtomicFileWriter : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(_dir.isValid());
        _target = _dir.filePath(QStringLiteral("HWD310.FA1"));
        AtomicFileWriter::write(_target, oldBytes);
        callCounts.clear();
        SystemCalls::current() = faultyCalls();
    }

    void cleanup() {
        SystemCalls::current() = SystemCalls::system();
        fault = Fault{};
        for (const QString& name : QDir(_dir.path()).entryList(QDir::Files | QDir::Hidden)) {
            QFile::remove(_dir.filePath(name));
        }
    }

    void everyFailingStepIsAFailure_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("oldFileKept");
        const QString io = qt_error_string(EIO);
        QTest::newRow("creating the temporary file")
            << "open" << 1 << EACCES << qt_error_string(EACCES) << true;
        QTest::newRow("writing") << "write" << 1 << ENOSPC << qt_error_string(ENOSPC) << true;
        QTest::newRow("flushing to the drive") << "syncData" << 1 << EIO << io << true;
        QTest::newRow("closing") << "close" << 1 << EIO << io << true;
        QTest::newRow("opening to read back") << "open" << 2 << EIO << io << true;
        QTest::newRow("reading back other bytes")
            << "read" << 1 << 0 << QStringLiteral("the drive gave back other bytes") << true;
        QTest::newRow("renaming over the old file") << "rename" << 1 << EIO << io << true;
    }

    void everyFailingStepIsAFailure() {
        QFETCH(QString, call);
        QFETCH(int, occurrence);
        QFETCH(int, error);
        QFETCH(QString, reason);
        QFETCH(bool, oldFileKept);
        fault = Fault{call.toStdString(), occurrence, error};

        QString message;
        try {
            AtomicFileWriter::write(_target, newBytes);
        } catch (const FileSystemError& failure) {
            message = failure.message();
        }

        QVERIFY2(message.startsWith(QStringLiteral("Cannot write ") + _target),
                 qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QCOMPARE(readAll(_target), oldFileKept ? oldBytes : newBytes);
        QCOMPARE(QDir(_dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("HWD310.FA1")});
    }

    // Once the rename has happened the file holds the new contents; a folder that cannot be
    // flushed afterwards is told apart from a write that failed.
    void aFolderFlushFailingAfterTheRenameIsAnUnconfirmedWrite() {
        fault = Fault{"syncData", 2, EIO};
        QString message;
        try {
            AtomicFileWriter::write(_target, newBytes);
        } catch (const UnconfirmedWriteError& failure) {
            message = failure.message();
        }
        QCOMPARE(message, _target +
                              QStringLiteral(" was written, but the drive did not confirm "
                                             "it: ") +
                              qt_error_string(EIO));
        QCOMPARE(readAll(_target), newBytes);
        QCOMPARE(QDir(_dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("HWD310.FA1")});
    }

    // The last check runs while the folder is locked, after the new bytes are written and
    // verified; when it refuses, the old file stays and no temporary file is left.
    void theLastCheckRunsUnderTheFolderLock() {
        bool lockedDuringCheck = false;
        const auto check = [&] {
            const int other = ::open(QFile::encodeName(_dir.path()).constData(),
                                     O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            lockedDuringCheck = ::flock(other, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
            ::close(other);
            QCOMPARE(QDir(_dir.path())
                         .entryList({QStringLiteral(".hw-*.tmp")}, QDir::Files | QDir::Hidden)
                         .size(),
                     1);
            throw FileChangedOnDiskError(QStringLiteral("changed"), _target);
        };
        QVERIFY_THROWS_EXCEPTION(FileChangedOnDiskError,
                                 AtomicFileWriter::write(_target, newBytes, check));
        QVERIFY(lockedDuringCheck);
        QCOMPARE(readAll(_target), oldBytes);
        QCOMPARE(QDir(_dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("HWD310.FA1")});

        // The lock is free again afterwards.
        const int fd = ::open(QFile::encodeName(_dir.path()).constData(), O_RDONLY | O_DIRECTORY);
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        ::close(fd);
    }

    // Temporary files a crash or a pulled drive left are removed by the next write into their
    // folder: only this application's own pattern, and only once they are a minute old.
    void leftoversOfEarlierWritesAreRemoved_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("removed");
        QTest::newRow("left by a crash") << ".hw-k3j9x0qa.tmp" << 120 << true;
        QTest::newRow("being written by another copy") << ".hw-k3j9x0qa.tmp" << 5 << false;
        QTest::newRow("another program's") << ".other-k3j9x0qa.tmp" << 120 << false;
        QTest::newRow("a user's file") << "hw-notes.tmp" << 120 << false;
        QTest::newRow("another ending") << ".hw-k3j9x0qa.tmpx" << 120 << false;
        QTest::newRow("upper case") << ".HW-K3J9X0QA.TMP" << 120 << false;
    }

    void leftoversOfEarlierWritesAreRemoved() {
        QFETCH(QString, name);
        QFETCH(int, ageSeconds);
        QFETCH(bool, removed);
        const QString leftover = _dir.filePath(name);
        QFile file(leftover);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("half a save");
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                 QFileDevice::FileModificationTime));
        file.close();

        AtomicFileWriter::write(_target, newBytes);
        QCOMPARE(QFileInfo::exists(leftover), !removed);
    }

    void writesANameAsLongAsTheSystemAllows() {
        const QString longest = _dir.filePath(QString(251, QLatin1Char('n')) + ".FA1");
        AtomicFileWriter::write(longest, newBytes);
        QCOMPARE(readAll(longest), newBytes);
    }

    void replacesTheFileALinkPointsTo() {
        const QString link = _dir.filePath(QStringLiteral("link.FA1"));
        QVERIFY(QFile::link(_target, link));
        AtomicFileWriter::write(link, newBytes);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readAll(_target), newBytes);
    }

private:
    const QByteArray oldBytes = QByteArray(8192, 'o');
    const QByteArray newBytes = QByteArray(8192, 'n');
    QTemporaryDir _dir;
    QString _target;
};

QTEST_GUILESS_MAIN(TestAtomicFileWriter)
#include "test_atomic_file_writer.moc"
