#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace hobwright::testing {

// What a person would see wrong in the shown part of `top` and everything in it: a label or button
// narrower or lower than its text, a text elided that is not one of `names` (recipe and file
// names may shorten), a text cut by the edge of what holds it, siblings laid over one another, a
// sideways scroll bar, a tab cut or out of reach. Each fault is one line naming the widget, its
// text and the sizes.
QStringList layoutFaults(const QWidget& top, const QSet<QString>& names = {});

} // namespace hobwright::testing
