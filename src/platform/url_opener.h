#pragma once

#include <QList>
#include <QUrl>

namespace hobwright {

// Opens web pages in the user's browser. Only http and https addresses are handed on, so nothing
// read from elsewhere can make it start a program or open a local file.
class UrlOpener {
public:
    // False when the address was refused or the browser could not be started.
    bool openUrl(const QUrl& url);

    // Test hook: addresses are recorded instead of opened, and answered with `answer`.
    void setTestMode(bool enabled, bool answer = true);
    const QList<QUrl>& openedUrls() const { return _openedUrls; }
    void clearOpenedUrls() { _openedUrls.clear(); }

    static bool isWebAddress(const QUrl& url);

private:
    bool _testMode = false;
    bool _testAnswer = true;
    QList<QUrl> _openedUrls;
};

UrlOpener* urlOpener();

} // namespace hobwright
