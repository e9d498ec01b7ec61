// The socket a later start hands its files over: reached by this user alone, and never left
// hanging.
#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace hobwright;

namespace {

const QStringList handedFiles{QStringLiteral("/usb/HWD310.FA1")};

QByteArray encoded(const QStringList& files) {
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream << files;
    return message;
}

// The user "nobody", whom the tests run as in a forked child to be someone else; none when this
// process may not change its user.
std::optional<uid_t> otherUser() {
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || nobody == nullptr) {
        return std::nullopt;
    }
    return nobody->pw_uid;
}

sockaddr_un addressOf(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::copy_n(name.constData(), std::min<std::size_t>(name.size(), sizeof(address.sun_path) - 1),
                address.sun_path);
    return address;
}

// In a forked child: becomes `user` (when given), then does `work` and ends with its result. Only
// plain system calls run in the child.
template <typename Work> pid_t runInChild(std::optional<uid_t> user, Work work) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (user && (::setgid(*user) != 0 || ::setuid(*user) != 0)) {
            ::_exit(100);
        }
        ::_exit(work());
    }
    return child;
}

// Waits for the child while this process goes on answering its socket.
int exitCodeOf(pid_t child) {
    int status = 0;
    QDeadlineTimer deadline(20000);
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (deadline.hasExpired()) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        QTest::qWait(20);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> _dir;

    QString path(const QString& name) const { return _dir->filePath(name); }

    // A folder made with `mode` and given to `owner`.
    QString folder(const QString& name, mode_t mode, std::optional<uid_t> owner = std::nullopt) {
        const QString made = path(name);
        QDir().mkpath(made);
        ::chmod(QFile::encodeName(made).constData(), mode);
        if (owner && ::chown(QFile::encodeName(made).constData(), *owner, *owner) != 0) {
            return {};
        }
        return made;
    }

    static bool isPrivateFolder(const QString& path) {
        struct stat info {};
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
               info.st_uid == ::geteuid() && (info.st_mode & 0077) == 0;
    }

private slots:
    void initTestCase() {
        QCoreApplication::setOrganizationName(QStringLiteral("HobwrightTest"));
        QCoreApplication::setApplicationName(QStringLiteral("single instance"));
    }

    // Every test starts with a runtime folder that is the user's alone, an empty cache, and a
    // temporary folder of its own, which is where Qt puts a socket given a bare name.
    void init() {
        _dir = std::make_unique<QTemporaryDir>();
        QVERIFY(_dir->isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path("config"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder("run", 0700)));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(path("cache")));
        qputenv("TMPDIR", QFile::encodeName(folder("tmp", 0700)));
    }

    void cleanup() {
        qunsetenv("TMPDIR");
        // Folders given away are removed as well: this process runs as root when it did that.
        _dir.reset();
    }

    void socketLivesInAFolderOfThisUserAlone_data() {
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<bool>("runtimeIsUsed");
        QTest::newRow("private runtime folder") << "run" << true;
        QTest::newRow("no runtime folder") << "" << false;
        QTest::newRow("runtime folder others may write") << "shared" << false;
        QTest::newRow("runtime folder of another user") << "theirs" << false;
        QTest::newRow("link to a private folder") << "link" << false;
        QTest::newRow("missing runtime folder") << "missing" << false;
        QTest::newRow("no runtime folder, another user took Qt's stand-in") << "taken" << false;
    }

    void socketLivesInAFolderOfThisUserAlone() {
        QFETCH(QString, runtime);
        QFETCH(bool, runtimeIsUsed);
        folder("shared", 01777);
        QFile::link(path("run"), path("link"));
        // What Qt takes when the runtime folder is missing, in the temporary folder.
        const QString standIn = QStringLiteral("tmp/runtime-") +
                                QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
        if (runtime == "theirs" || runtime == "taken") {
            const std::optional<uid_t> other = otherUser();
            if (!other) {
                QSKIP("only root can give a folder to another user");
            }
            QVERIFY(!folder(runtime == "taken" ? standIn : runtime, 0700, other).isEmpty());
        }
        qputenv("XDG_RUNTIME_DIR", runtime.isEmpty() || runtime == "taken"
                                       ? QByteArray()
                                       : QFile::encodeName(path(runtime)));

        SingleInstance first;
        QVERIFY(first.listen());
        const QString socket = SingleInstance::serverName();
        const QString socketFolder = QFileInfo(socket).path();
        QVERIFY(isPrivateFolder(socketFolder));
        QCOMPARE(socketFolder, runtimeIsUsed ? path("run") : path("cache/hobwright-runtime"));
        QVERIFY(QFileInfo(socket).exists());
        const QDir::Filters everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System;
        const QStringList inTmp = QDir(path("tmp")).entryList(everything);
        QVERIFY2(inTmp.isEmpty() || (runtime == "taken" && inTmp.size() == 1 &&
                                     QDir(path(standIn)).entryList(everything).isEmpty()),
                 qPrintable(inTmp.join(QLatin1Char(' '))));

        QSignalSpy received(&first, &SingleInstance::filesReceived);
        QVERIFY(SingleInstance().handToRunningInstance(handedFiles));
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.front().front().toStringList(), handedFiles);
    }

    // Without a private folder there is no socket: every start opens its own window, and no
    // socket waits under a name anyone could predict and take first.
    void noPrivateFolderMeansNoSocket_data() {
        QTest::addColumn<QString>("cache");
        QTest::newRow("cache folder others may write") << "shared";
        QTest::newRow("cache folder of another user") << "theirs";
        QTest::newRow("cache folder is a link") << "link";
    }

    void noPrivateFolderMeansNoSocket() {
        QFETCH(QString, cache);
        qunsetenv("XDG_RUNTIME_DIR");
        const QString planted = path("cache/hobwright-runtime");
        QDir().mkpath(path("cache"));
        if (cache == "shared") {
            QVERIFY(!folder("cache/hobwright-runtime", 0777).isEmpty());
        } else if (cache == "theirs") {
            const std::optional<uid_t> other = otherUser();
            if (!other) {
                QSKIP("only root can give a folder to another user");
            }
            QVERIFY(!folder("cache/hobwright-runtime", 0700, other).isEmpty());
        } else {
            QVERIFY(QFile::link(folder("elsewhere", 0700), planted));
        }

        SingleInstance first;
        QVERIFY(!first.listen());
        QVERIFY(SingleInstance::serverName().isEmpty());
        QVERIFY(!SingleInstance().handToRunningInstance(handedFiles));
        QVERIFY(QDir(planted).isEmpty());
        QVERIFY(QDir(path("elsewhere")).isEmpty());
        QVERIFY(QDir(path("tmp")).isEmpty());
    }

    // The socket is opened to another user here, as a mistaken folder would: the listening end
    // still takes nothing from anyone but its own user.
    void listenerRefusesAnotherUser_data() {
        QTest::addColumn<bool>("otherUser");
        QTest::newRow("same user") << false;
        QTest::newRow("another user") << true;
    }

    void listenerRefusesAnotherUser() {
        QFETCH(bool, otherUser);
        const std::optional<uid_t> user = ::otherUser();
        if (otherUser && !user) {
            QSKIP("only root can run a child as another user");
        }
        SingleInstance first;
        QVERIFY(first.listen());
        QSignalSpy received(&first, &SingleInstance::filesReceived);
        const QString socket = SingleInstance::serverName();
        for (const QString& opened : {_dir->path(), path("run"), socket}) {
            ::chmod(QFile::encodeName(opened).constData(), 0777);
        }
        const QByteArray message = encoded(handedFiles);
        const sockaddr_un address = addressOf(socket);
        const pid_t child = runInChild(otherUser ? user : std::nullopt, [&] {
            const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address),
                          sizeof(address)) != 0) {
                return 1;
            }
            const bool written =
                ::write(descriptor, message.constData(), message.size()) == message.size();
            ::close(descriptor);
            return written ? 0 : 2;
        });
        QCOMPARE(exitCodeOf(child), 0);
        QTest::qWait(500);
        QCOMPARE(received.size(), otherUser ? 0 : 1);
    }

    // A socket of another user put where this user's would be: a later start hands it nothing.
    void startRefusesAListenerOfAnotherUser_data() {
        QTest::addColumn<bool>("otherUser");
        QTest::newRow("same user") << false;
        QTest::newRow("another user") << true;
    }

    void startRefusesAListenerOfAnotherUser() {
        QFETCH(bool, otherUser);
        const std::optional<uid_t> user = ::otherUser();
        if (otherUser && !user) {
            QSKIP("only root can run a child as another user");
        }
        ::chmod(QFile::encodeName(_dir->path()).constData(), 0755);
        const QString theirSocket = folder("shared", 01777) + QStringLiteral("/socket");
        const sockaddr_un address = addressOf(theirSocket);
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = runInChild(otherUser ? user : std::nullopt, [&] {
            const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) !=
                    0 ||
                ::listen(listener, 1) != 0) {
                return 1;
            }
            (void)!::write(ready[1], "r", 1);
            pollfd waiting{listener, POLLIN, 0};
            if (::poll(&waiting, 1, 5000) != 1) {
                return 2;
            }
            const int connection = ::accept(listener, nullptr, nullptr);
            char byte = 0;
            return ::read(connection, &byte, 1) > 0 ? 3 : 0; // 3: something was handed over
        });
        ::close(ready[1]);
        char byte = 0;
        QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
        ::close(ready[0]);
        QVERIFY(QFile::rename(theirSocket, SingleInstance::serverName()));

        QCOMPARE(SingleInstance().handToRunningInstance(handedFiles), !otherUser);
        QCOMPARE(exitCodeOf(child), otherUser ? 0 : 3);
    }

    void idleConnectionsAreClosed_data() {
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("says nothing") << QByteArray();
        QTest::newRow("stops halfway") << encoded(handedFiles).left(6);
    }

    void idleConnectionsAreClosed() {
        QFETCH(QByteArray, sent);
        SingleInstance first;
        QVERIFY(first.listen());
        QSignalSpy received(&first, &SingleInstance::filesReceived);
        QLocalSocket idle;
        idle.connectToServer(SingleInstance::serverName());
        QVERIFY(idle.waitForConnected(1000));
        idle.write(sent);
        QVERIFY(idle.waitForBytesWritten(1000) || sent.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(idle.state(), QLocalSocket::UnconnectedState,
                                  SingleInstance::transferTimeoutMs + 3000);
        QCOMPARE(received.size(), 0);
        // The listener goes on taking files.
        QVERIFY(SingleInstance().handToRunningInstance(handedFiles));
        QTRY_COMPARE(received.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
