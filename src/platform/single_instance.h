#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace hobwright {

// One window per preferences store. The first start listens on a local socket named after the
// store; a later start hands its files to it and ends, so two windows never write the same
// preferences.
//
// The socket lives only in a folder that belongs to the user and that no one else may write:
// the runtime folder ($XDG_RUNTIME_DIR) when it is such a folder, else a folder of the user's own
// cache made for it. Without such a folder there is no socket, and every start opens its own
// window. Both ends also check that the other end runs as the same user, and a start that does
// not hand its files over within transferTimeoutMs is cut off.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QObject* parent = nullptr);

    // True when a running instance took `files` (possibly none: it then only comes to the front).
    bool handToRunningInstance(const QStringList& files);

    // Starts taking files from later starts; false when the socket could not be opened.
    bool listen();

    // The socket's path for the current preferences store; empty when no folder is private.
    static QString serverName();

    static constexpr int transferTimeoutMs = 3000;

signals:
    void filesReceived(const QStringList& files);

private:
    void _receive(QLocalSocket* socket);

    QLocalServer* _server = nullptr;
};

} // namespace hobwright
