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
#include <functional>
#include <grp.h>
#include <map>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace hobwright;

namespace {

// One injected fault: the n-th call of one system call fails with `error`, as a failing USB
// drive makes it fail. A read that "fails" hands back altered bytes instead, or with
// `endsEarly` only half of them, the file seeming to end there; a write that "fails" with
// `takesPart` writes only half of what it was given, as a write may.
constexpr int endsEarly = -1;
constexpr int takesPart = -2;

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
        if (!failsNow("write")) {
            return SystemCalls::system().write(fd, buffer, count);
        }
        return fault.error == takesPart ? SystemCalls::system().write(fd, buffer, count / 2) : -1;
    };
    calls.read = [](int fd, void* buffer, size_t count) -> ssize_t {
        const bool alters = fault.call == "read" && fault.error <= 0;
        if (!alters && failsNow("read")) {
            return -1;
        }
        const ssize_t got = SystemCalls::system().read(fd, buffer, count);
        if (alters && got > 0 && failsNow("read")) {
            if (fault.error == endsEarly) {
                return got / 2;
            }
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
    calls.changeMode = [](int fd, mode_t mode) {
        return failsNow("changeMode") ? -1 : SystemCalls::system().changeMode(fd, mode);
    };
    return calls;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct stat statOf(const QString& path) {
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

void changeMode(const QString& path, mode_t mode) {
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// Ids no account on a test machine is likely to have; only numbers count to the system.
constexpr uid_t otherUser = 4141;
constexpr gid_t usersGroup = 4242;
constexpr gid_t sharedGroup = 4343;

// Runs `work` in a child process as `otherUser`, in the groups `usersGroup` (its own) and
// `sharedGroup`; its result is the child's exit code. Only root may become another user.
int asOtherUser(const std::function<int()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        const gid_t groups[] = {usersGroup, sharedGroup};
        if (::setgroups(2, groups) != 0 || ::setgid(usersGroup) != 0 || ::setuid(otherUser) != 0) {
            ::_exit(100);
        }
        ::_exit(work());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

// Hands `bytes` to a streamed write in three pieces.
AtomicFileWriter::Produce inPieces(const QByteArray& bytes) {
    return [bytes](const AtomicFileWriter::Output& output) {
        const qsizetype third = bytes.size() / 3;
        output.append(QByteArrayView(bytes).first(third));
        output.append(QByteArrayView(bytes).sliced(third, third));
        output.append(QByteArrayView(bytes).sliced(2 * third));
    };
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
        ::chmod(QFile::encodeName(_dir.path()).constData(), 0700);
        for (const QString& name : QDir(_dir.path())
                                       .entryList(QDir::Files | QDir::Hidden | QDir::System |
                                                  QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (!QFile::remove(_dir.filePath(name))) {
                QDir(_dir.filePath(name)).removeRecursively();
            }
        }
    }

    void everyFailingStepIsAFailure_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("oldFileKept");
        QTest::addColumn<bool>("streamed");
        const QString io = qt_error_string(EIO);
        const QString otherBytes = QStringLiteral("the drive gave back other bytes");
        for (const bool streamed : {false, true}) {
            const char* how = streamed ? ", streamed" : "";
            QTest::addRow("creating the temporary file%s", how)
                << "open" << 1 << EACCES << qt_error_string(EACCES) << true << streamed;
            QTest::addRow("writing%s", how)
                << "write" << 1 << ENOSPC << qt_error_string(ENOSPC) << true << streamed;
            QTest::addRow("flushing to the drive%s", how)
                << "syncData" << 1 << EIO << io << true << streamed;
            QTest::addRow("closing%s", how) << "close" << 1 << EIO << io << true << streamed;
            QTest::addRow("opening to read back%s", how)
                << "open" << 2 << EIO << io << true << streamed;
            QTest::addRow("reading back other bytes%s", how)
                << "read" << 1 << 0 << otherBytes << true << streamed;
            QTest::addRow("reading back fewer bytes%s", how)
                << "read" << 1 << endsEarly << otherBytes << true << streamed;
            QTest::addRow("reading back fails%s", how)
                << "read" << 1 << EIO << io << true << streamed;
            QTest::addRow("renaming over the old file%s", how)
                << "rename" << 1 << EIO << io << true << streamed;
        }
    }

    void everyFailingStepIsAFailure() {
        QFETCH(QString, call);
        QFETCH(int, occurrence);
        QFETCH(int, error);
        QFETCH(QString, reason);
        QFETCH(bool, oldFileKept);
        QFETCH(bool, streamed);
        fault = Fault{call.toStdString(), occurrence, error};

        QString message;
        try {
            if (streamed) {
                AtomicFileWriter::writeStreamed(_target, inPieces(newBytes));
            } else {
                AtomicFileWriter::write(_target, newBytes);
            }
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

    // Bytes made as the write goes: what is appended after a restart is the file, and anything
    // thrown while they are made stops the write with the old file kept.
    void aStreamedWriteKeepsWhatFollowsTheLastRestart() {
        AtomicFileWriter::writeStreamed(_target, [this](const AtomicFileWriter::Output& output) {
            output.append("dropped");
            output.restart();
            inPieces(newBytes)(output);
        });
        QCOMPARE(readAll(_target), newBytes);

        QVERIFY_THROWS_EXCEPTION(FormatError,
                                 AtomicFileWriter::writeStreamed(
                                     _target, [this](const AtomicFileWriter::Output& output) {
                                         output.append(oldBytes);
                                         throw FormatError(QStringLiteral("not a recipe list"));
                                     }));
        QCOMPARE(readAll(_target), newBytes);
        QCOMPARE(QDir(_dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("HWD310.FA1")});
    }

    // An interrupted call is made again and a write that took part of the bytes goes on with
    // the rest: the save succeeds with every byte.
    void interruptedAndPartialCallsGoOn_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("error");
        QTest::newRow("writing interrupted") << "write" << EINTR;
        QTest::newRow("writing part of the bytes") << "write" << takesPart;
        QTest::newRow("reading back interrupted") << "read" << EINTR;
    }

    void interruptedAndPartialCallsGoOn() {
        QFETCH(QString, call);
        QFETCH(int, error);
        fault = Fault{call.toStdString(), 1, error};
        try {
            AtomicFileWriter::write(_target, newBytes);
        } catch (const FileSystemError& failure) {
            QFAIL(qPrintable(failure.message()));
        }
        QVERIFY(callCounts[call.toStdString()] > 1);
        QCOMPARE(readAll(_target), newBytes);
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

    // The file a chain of links finally names is replaced, and every link stays a link.
    void replacesTheFileAChainOfLinksNames_data() {
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("one link") << QStringList{"link.FA1"};
        QTest::newRow("a link to a link") << QStringList{"s1.FA1", "s2.FA1"};
        QTest::newRow("relative links through another folder")
            << QStringList{"s1.FA1", "elsewhere/s2.FA1", "elsewhere/s3.FA1"};
    }

    void replacesTheFileAChainOfLinksNames() {
        QFETCH(QStringList, chain);
        QVERIFY(QDir(_dir.path()).mkpath(QStringLiteral("elsewhere")));
        QString next = _target;
        for (auto link = chain.crbegin(); link != chain.crend(); ++link) {
            const QString linkPath = _dir.filePath(*link);
            const QString relative = QFileInfo(linkPath).dir().relativeFilePath(next);
            QCOMPARE(::symlink(QFile::encodeName(relative).constData(),
                               QFile::encodeName(linkPath).constData()),
                     0);
            next = linkPath;
        }

        AtomicFileWriter::write(_dir.filePath(chain.front()), newBytes);
        QCOMPARE(readAll(_target), newBytes);
        for (const QString& link : chain) {
            QVERIFY2(QFileInfo(_dir.filePath(link)).isSymLink(), qPrintable(link));
        }
    }

    // A chain that ends at nothing (a drive that is not plugged in, a planted link) or that goes
    // round makes no file anywhere.
    void aChainOfLinksThatLeadsNowhereIsRefused_data() {
        QTest::addColumn<QString>("secondLinkTo");
        QTest::addColumn<QString>("reason");
        QTest::newRow("ends at nothing")
            << "gone/HWD310.FA1"
            << "it is a link to " + _dir.filePath(QStringLiteral("gone/HWD310.FA1")) +
                   ", which does not exist";
        QTest::newRow("ends at nothing in a folder that is there")
            << "missing.FA1"
            << "it is a link to " + _dir.filePath(QStringLiteral("missing.FA1")) +
                   ", which does not exist";
        QTest::newRow("goes round") << "s1.FA1" << qt_error_string(ELOOP);
    }

    void aChainOfLinksThatLeadsNowhereIsRefused() {
        QFETCH(QString, secondLinkTo);
        QFETCH(QString, reason);
        const QString first = _dir.filePath(QStringLiteral("s1.FA1"));
        const QString second = _dir.filePath(QStringLiteral("s2.FA1"));
        QVERIFY(QFile::link(second, first));
        QVERIFY(QFile::link(_dir.filePath(secondLinkTo), second));

        QString message;
        try {
            AtomicFileWriter::write(first, newBytes);
        } catch (const FileSystemError& failure) {
            message = failure.message();
        }
        QCOMPARE(message, "Cannot write " + first + ": " + reason);
        QVERIFY(QFileInfo(second).isSymLink());
        QVERIFY(!QFileInfo::exists(_dir.filePath(QStringLiteral("missing.FA1"))));
        QVERIFY(!QFileInfo::exists(_dir.filePath(QStringLiteral("gone"))));
        QCOMPARE(QDir(_dir.path()).entryList({QStringLiteral(".hw-*")}, QDir::Files | QDir::Hidden),
                 QStringList());
    }

    // The new file has the old one's mode exactly, whatever the umask; a new name gets what the
    // umask leaves of rw-rw-rw-.
    void theReplacedFilesModeIsKept_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("expected");
        QTest::newRow("shared with everyone") << 0666 << 022 << 0666;
        QTest::newRow("group may write") << 0664 << 077 << 0664;
        QTest::newRow("others may read, the group not") << 0604 << 022 << 0604;
        QTest::newRow("set-group-id") << 02664 << 022 << 02664;
        QTest::newRow("a new file") << -1 << 027 << 0640;
    }

    void theReplacedFilesModeIsKept() {
        QFETCH(int, mode);
        QFETCH(int, umask);
        QFETCH(int, expected);
        if (mode < 0) {
            QVERIFY(QFile::remove(_target));
        } else {
            changeMode(_target, mode_t(mode));
        }
        const mode_t before = ::umask(mode_t(umask));
        AtomicFileWriter::write(_target, newBytes);
        ::umask(before);
        QCOMPARE(readAll(_target), newBytes);
        QCOMPARE(int(statOf(_target).st_mode & 07777), expected);
    }

    // Root gives the new file the old one's owner and group.
    void theReplacedFilesOwnerIsKept() {
        if (::geteuid() != 0) {
            QSKIP("Only root may give a file to another user");
        }
        QCOMPARE(::chown(QFile::encodeName(_target).constData(), otherUser, sharedGroup), 0);
        changeMode(_target, 0640);
        AtomicFileWriter::write(_target, newBytes);
        const struct stat after = statOf(_target);
        QCOMPARE(after.st_uid, otherUser);
        QCOMPARE(after.st_gid, sharedGroup);
        QCOMPARE(int(after.st_mode & 07777), 0640);
    }

    // A user who may not give a file away keeps it, but keeps the old group when a member of it;
    // the file stays as widely writable as it was.
    void aUserKeepsTheGroupTheyAreAMemberOf() {
        if (::geteuid() != 0) {
            QSKIP("Only root may act as another user and give a file to one");
        }
        QCOMPARE(::chmod(QFile::encodeName(_dir.path()).constData(), 0777), 0);
        QCOMPARE(::chown(QFile::encodeName(_target).constData(), 0, sharedGroup), 0);
        changeMode(_target, 0666);
        const int exitCode = asOtherUser([this] {
            try {
                AtomicFileWriter::write(_target, newBytes);
            } catch (const std::exception&) {
                return 1;
            }
            return 0;
        });
        QCOMPARE(exitCode, 0);
        const struct stat after = statOf(_target);
        QCOMPARE(readAll(_target), newBytes);
        QCOMPARE(after.st_uid, otherUser);
        QCOMPARE(after.st_gid, sharedGroup);
        QCOMPARE(int(after.st_mode & 07777), 0666);
    }

    // A file that cannot be given its mode because the drive fails is not put in place; one on a
    // file system without modes is.
    void aModeThatCannotBeKept_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("written");
        QTest::newRow("the drive fails") << EIO << false;
        QTest::newRow("the file system has no modes") << EPERM << true;
    }

    void aModeThatCannotBeKept() {
        QFETCH(int, error);
        QFETCH(bool, written);
        changeMode(_target, 0666);
        fault = Fault{"changeMode", 1, error};
        bool thrown = false;
        try {
            AtomicFileWriter::write(_target, newBytes);
        } catch (const FileSystemError&) {
            thrown = true;
        }
        QCOMPARE(thrown, !written);
        QCOMPARE(readAll(_target), written ? newBytes : oldBytes);
        QCOMPARE(QDir(_dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("HWD310.FA1")});
    }

    // A read-only file and one with other names are replaced only with the caller's consent;
    // without it nothing is written. Replaced, a read-only file stays read-only, and the other
    // names keep the old contents.
    void filesReplacedOnlyWithConsent_data() {
        QTest::addColumn<bool>("hardLinked");
        QTest::addColumn<bool>("replaceReadOnly");
        QTest::addColumn<bool>("breakHardLinks");
        QTest::addColumn<bool>("written");
        QTest::newRow("read-only, refused") << false << false << true << false;
        QTest::newRow("read-only, agreed") << false << true << false << true;
        QTest::newRow("hard-linked, refused") << true << true << false << false;
        QTest::newRow("hard-linked, agreed") << true << false << true << true;
    }

    void filesReplacedOnlyWithConsent() {
        QFETCH(bool, hardLinked);
        QFETCH(bool, replaceReadOnly);
        QFETCH(bool, breakHardLinks);
        QFETCH(bool, written);
        const QString otherName = _dir.filePath(QStringLiteral("other name.FA1"));
        if (hardLinked) {
            QCOMPARE(::link(QFile::encodeName(_target).constData(),
                            QFile::encodeName(otherName).constData()),
                     0);
        } else {
            changeMode(_target, 0444);
        }
        const AtomicFileWriter::Consent consent{replaceReadOnly, breakHardLinks};
        QString refusal;
        try {
            AtomicFileWriter::write(_target, newBytes, {}, consent);
        } catch (const ReadOnlyFileError& failure) {
            refusal = failure.message();
        } catch (const HardLinkedFileError& failure) {
            refusal = failure.message();
        }
        QCOMPARE(refusal.isEmpty(), written);
        if (!written) {
            QCOMPARE(refusal, hardLinked ? QStringLiteral("HWD310.FA1 has other names (hard "
                                                          "links); they keep the old contents")
                                         : "Cannot write " + _target +
                                               ": it is read-only; nothing was written");
        }
        QCOMPARE(readAll(_target), written ? newBytes : oldBytes);
        if (hardLinked) {
            QCOMPARE(readAll(otherName), oldBytes);
        } else {
            QCOMPARE(int(statOf(_target).st_mode & 07777), 0444);
        }
        QCOMPARE(QDir(_dir.path()).entryList({QStringLiteral(".hw-*")}, QDir::Files | QDir::Hidden),
                 QStringList());
    }

    // For a user other than root, read-only means the file's permissions do not let them write
    // it, even where the folder would let them replace it.
    void readOnlyGoesByTheUsersOwnRight_data() {
        QTest::addColumn<int>("owner");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("their own, marked read-only") << int(otherUser) << 0 << 0444 << true;
        QTest::newRow("their own, writable") << int(otherUser) << 0 << 0644 << false;
        QTest::newRow("another's, writable by the owner alone") << 0 << 0 << 0644 << true;
        QTest::newRow("another's, writable by a group of theirs")
            << 0 << int(sharedGroup) << 0664 << false;
    }

    void readOnlyGoesByTheUsersOwnRight() {
        QFETCH(int, owner);
        QFETCH(int, group);
        QFETCH(int, mode);
        QFETCH(bool, readOnly);
        if (::geteuid() != 0) {
            QSKIP("Only root may act as another user and give a file to one");
        }
        QCOMPARE(::chmod(QFile::encodeName(_dir.path()).constData(), 0777), 0);
        QCOMPARE(::chown(QFile::encodeName(_target).constData(), uid_t(owner), gid_t(group)), 0);
        changeMode(_target, mode_t(mode));
        const int exitCode = asOtherUser([this] {
            try {
                AtomicFileWriter::checkConsent(_target, {});
            } catch (const ReadOnlyFileError&) {
                return 1;
            } catch (const std::exception&) {
                return 2;
            }
            return 0;
        });
        QCOMPARE(exitCode, readOnly ? 1 : 0);
    }

private:
    const QByteArray oldBytes = QByteArray(8192, 'o');
    const QByteArray newBytes = QByteArray(8192, 'n');
    QTemporaryDir _dir;
    QString _target;
};

QTEST_GUILESS_MAIN(TestAtomicFileWriter)
#include "test_atomic_file_writer.moc"
