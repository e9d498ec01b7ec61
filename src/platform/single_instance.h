#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace hobwright {

// One window per preferences store. The first start listens on a local socket named after the
// store; a later start hands its files to it and ends, so two windows never write the same
// preferences. The socket lives in the user's private runtime folder and admits only the user.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QObject* parent = nullptr);

    // True when a running instance took `files` (possibly none: it then only comes to the front).
    bool handToRunningInstance(const QStringList& files);

    // Starts taking files from later starts; false when the socket could not be opened.
    bool listen();

    // The socket's name for the current preferences store.
    static QString serverName();

signals:
    void filesReceived(const QStringList& files);

private:
    void _receive(QLocalSocket* socket);

    QLocalServer* _server = nullptr;
};

} // namespace hobwright
