#include "platform/shortcut_text.h"

#include <QKeySequence>

namespace hobwright {

QString shortcutText(const QString& text) {
#ifdef Q_OS_MACOS
    return text;
#else
    // Control as Qt's own translation names it in menus and shortcuts: "Strg+" in German.
    const QString control = QKeySequence(Qt::CTRL | Qt::Key_O).toString(QKeySequence::NativeText);
    QString result = text;
    return result.replace(QLatin1String("Cmd+"),
                          control.left(control.lastIndexOf(QLatin1Char('+')) + 1));
#endif
}

} // namespace hobwright
