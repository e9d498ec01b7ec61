#include "platform/shortcut_text.h"

#include <QCoreApplication>

namespace hobwright {

QString shortcutText(const QString& text) {
#ifdef Q_OS_MACOS
    return text;
#else
    // The key as Qt's own translation names it in menus and shortcuts: "Strg" in German.
    QString result = text;
    return result.replace(QLatin1String("Cmd+"),
                          QCoreApplication::translate("QShortcut", "Ctrl") + QLatin1Char('+'));
#endif
}

} // namespace hobwright
