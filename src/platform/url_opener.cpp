/*
 * Opens http and https addresses through the desktop and refuses others; in test mode it records
 * the address and returns a preset answer instead.
 */
#include "platform/url_opener.h"

#include <QDesktopServices>

namespace hobwright {

bool UrlOpener::openUrl(const QUrl& url) {
    // Checked ahead of test mode, so a refused address is not recorded either.
    if (!isWebAddress(url)) {
        return false;
    }
    if (_testMode) {
        _openedUrls.append(url);
        return _testAnswer;
    }
    return QDesktopServices::openUrl(url);
}

void UrlOpener::setTestMode(bool enabled, bool answer) {
    _testMode = enabled;
    _testAnswer = answer;
}

bool UrlOpener::isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

UrlOpener* urlOpener() {
    static UrlOpener instance;
    return &instance;
}

} // namespace hobwright
