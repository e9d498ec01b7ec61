#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace hobwright {

namespace {

constexpr int connectTimeoutMs = 1000;
// A list of a few paths; anything longer is not a start of this application talking.
constexpr qint64 maxMessageSize = qint64{64} * 1024;

QByteArray encode(const QStringList& files) {
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream << files;
    return message;
}

std::optional<QStringList> decode(const QByteArray& message) {
    QDataStream stream(message);
    QStringList files;
    stream >> files;
    if (stream.status() != QDataStream::Ok || !stream.atEnd()) {
        return std::nullopt;
    }
    return files;
}

#ifdef Q_OS_UNIX

// A real folder (not a link to one) that the user owns and nobody else may write: no one else
// can place, replace or remove a socket in it.
bool isPrivateFolder(const QString& path) {
    struct stat info {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return false;
    }
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The runtime folder is made by the login for the user alone, but the variable may name any
// folder, or be unset.
std::optional<QString> runtimeFolder() {
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!isPrivateFolder(folder)) {
        return std::nullopt;
    }
    return folder;
}

// A folder of the user's own cache, made for the socket with no access for anyone else. A folder
// already there under its name is used only when it passes the same check: someone may have
// planted it.
std::optional<QString> cacheFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache)) {
        return std::nullopt;
    }
    const QString folder = QDir(cache).filePath(QStringLiteral("hobwright-runtime"));
    ::mkdir(QFile::encodeName(folder).constData(), S_IRWXU);
    if (!isPrivateFolder(folder)) {
        return std::nullopt;
    }
    return folder;
}

std::optional<QString> socketFolder() {
    if (auto folder = runtimeFolder()) {
        return folder;
    }
    return cacheFolder();
}

// The user the process at the other end of the socket ran as when it connected or listened.
std::optional<uid_t> peerUser(qintptr descriptor) {
#ifdef SO_PEERCRED
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) {
        return std::nullopt;
    }
    return credentials.uid;
#else
    uid_t user = 0;
    gid_t group = 0;
    if (::getpeereid(int(descriptor), &user, &group) != 0) {
        return std::nullopt;
    }
    return user;
#endif
}

bool peerIsThisUser(const QLocalSocket& socket) {
    return peerUser(socket.socketDescriptor()) == ::geteuid();
}

#else

// Elsewhere the name is a pipe in the user's own session, which Qt opens to the user alone.
std::optional<QString> socketFolder() {
    return QString();
}

bool peerIsThisUser(const QLocalSocket&) {
    return true;
}

#endif

// Ends a connection without reading what came.
void refuse(QLocalSocket* socket) {
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
}

} // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

QString SingleInstance::serverName() {
    const std::optional<QString> folder = socketFolder();
    if (!folder) {
        return {};
    }
    const QByteArray store = QSettings().fileName().toUtf8();
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(store, QCryptographicHash::Sha256).toHex().left(16));
    const QString name = QStringLiteral("hobwright-") + key;
    return folder->isEmpty() ? name : QDir(*folder).filePath(name);
}

bool SingleInstance::handToRunningInstance(const QStringList& files) {
    const QString name = serverName();
    if (name.isEmpty()) {
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(connectTimeoutMs)) {
        return false;
    }
    if (!peerIsThisUser(socket)) {
        socket.abort();
        return false;
    }
    socket.write(encode(files));
    if (!socket.waitForBytesWritten(transferTimeoutMs)) {
        return false;
    }
    socket.disconnectFromServer();
    return socket.state() == QLocalSocket::UnconnectedState ||
           socket.waitForDisconnected(transferTimeoutMs);
}

bool SingleInstance::listen() {
    const QString name = serverName();
    if (name.isEmpty()) {
        return false;
    }
    _server = new QLocalServer(this);
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = _server->nextPendingConnection()) {
            _receive(socket);
        }
    });
    if (_server->listen(name)) {
        return true;
    }
    // Nobody answered on it, so the socket was left behind by an instance that crashed.
    QLocalServer::removeServer(name);
    return _server->listen(name);
}

// A start sends its files at once and hangs up; one that is slower, or says more, is cut off.
void SingleInstance::_receive(QLocalSocket* socket) {
    if (!peerIsThisUser(*socket)) {
        refuse(socket);
        return;
    }
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, socket, [socket] { refuse(socket); });
    deadline->start(transferTimeoutMs);
    auto message = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this, [socket, message] {
        message->append(socket->readAll());
        if (message->size() > maxMessageSize) {
            refuse(socket);
        }
    });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket, deadline, message] {
        deadline->stop();
        message->append(socket->readAll());
        const std::optional<QStringList> files =
            message->size() <= maxMessageSize ? decode(*message) : std::nullopt;
        socket->deleteLater();
        if (files) {
            emit filesReceived(*files);
        }
    });
}

} // namespace hobwright
