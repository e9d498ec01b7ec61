#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSettings>
#include <QStandardPaths>

#include <memory>
#include <optional>

namespace hobwright {

namespace {

constexpr int connectTimeoutMs = 1000;
constexpr int transferTimeoutMs = 3000;
// A list of a few paths; anything longer is not a start of this application talking.
constexpr qint64 maxMessageSize = 64 * 1024;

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

} // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

QString SingleInstance::serverName() {
    const QByteArray store = QSettings().fileName().toUtf8();
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(store, QCryptographicHash::Sha256).toHex().left(16));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString name = QStringLiteral("hobwright-") + key;
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

bool SingleInstance::handToRunningInstance(const QStringList& files) {
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(connectTimeoutMs)) {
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
    _server = new QLocalServer(this);
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = _server->nextPendingConnection()) {
            _receive(socket);
        }
    });
    const QString name = serverName();
    if (_server->listen(name)) {
        return true;
    }
    // Nobody answered on it, so the socket was left behind by an instance that crashed.
    QLocalServer::removeServer(name);
    return _server->listen(name);
}

void SingleInstance::_receive(QLocalSocket* socket) {
    auto message = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this, [socket, message] {
        message->append(socket->readAll());
        if (message->size() > maxMessageSize) {
            socket->abort();
        }
    });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket, message] {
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
