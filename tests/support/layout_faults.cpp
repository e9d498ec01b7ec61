/*
 * Measures the laid-out widgets of a window and writes one line of text for each place where
 * something is cut, squeezed or covered. layoutFaults gathers the top widget and its visible
 * descendants, then sends each through the checks that fit its type, all of which append to one
 * list. The checks read geometry as it stands and change nothing, so the window must be shown at
 * the size under test before the call. An empty list means that no check found a fault.
 */
#include "support/layout_faults.h"

#include "widgets/common/elided_label.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

namespace hobwright::testing {

namespace {

// All three values go into one arg() call, which fills the places in a single pass: a widget text
// that itself holds "%1" is not taken for a place to fill. Widgets of other types get an empty
// text.
QString describe(const QWidget& widget) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        text = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        text = button->text();
    } else if (const auto* box = qobject_cast<const QComboBox*>(&widget)) {
        text = box->currentText();
    }
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName(),
             text.left(60));
}

QString sizes(const QSize& needed, const QSize& has) {
    return QStringLiteral(" needs %1x%2, has %3x%4")
        .arg(needed.width())
        .arg(needed.height())
        .arg(has.width())
        .arg(has.height());
}

// The tool button is asked before the general button because it is one too: set to show only its
// icon, it can carry a text that is never painted. A combo box counts even when its current text
// is empty.
bool showsText(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return !label->text().isEmpty();
    }
    if (const auto* button = qobject_cast<const QToolButton*>(&widget)) {
        return !button->text().isEmpty() && button->toolButtonStyle() != Qt::ToolButtonIconOnly;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return !button->text().isEmpty();
    }
    return qobject_cast<const QComboBox*>(&widget) != nullptr;
}

// Whether `layout` or a layout inside it places `widget`.
bool places(const QLayout* layout, const QWidget* widget) {
    // Also ends the recursion: an item that holds a widget or a spacer gives a null layout.
    if (layout == nullptr) {
        return false;
    }
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget || places(item->layout(), widget)) {
            return true;
        }
    }
    return false;
}

// The text's own room: a one-line text needs its whole width, a wrapped one the height its
// width gives it.
void checkTextRoom(const QWidget& widget, const QSet<QString>& names, QStringList& faults) {
    // An elided label is judged by the text it shows, not by its size, so it leaves here with or
    // without a fault. The full text must equal an entry of `names` to be let off.
    if (const auto* elided = qobject_cast<const ElidedLabel*>(&widget)) {
        if (!names.contains(elided->text()) && elided->shownText() != elided->text()) {
            faults << describe(widget) +
                          QStringLiteral(" is elided to \"%1\"").arg(elided->shownText());
        }
        return;
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget); label && label->wordWrap()) {
        // For example, a label 200 wide and 32 high whose text wraps to a height of 48 is reported
        // as "needs 200x48, has 200x32".
        const int height = label->heightForWidth(label->width());
        if (height > label->height()) {
            faults << describe(widget) + sizes({label->width(), height}, label->size());
        }
        return;
    }
    const QSize needed = widget.sizeHint();
    if (needed.width() > widget.width() || needed.height() > widget.height()) {
        faults << describe(widget) + sizes(needed, widget.size());
    }
}

// Each holder around the widget up to `top` shows it whole; a scrolled body may hide it above or
// below, never at the side.
void checkHolders(const QWidget& widget, const QWidget& top, QStringList& faults) {
    // `area` is the widget's rectangle in the coordinates of `holder`. Each round adds the
    // holder's position before stepping to its parent: a label at x 10, 100 wide, in a box at x
    // 250 spans 10 to 109 in the box and 260 to 359 in the window, so a window 300 wide cuts it.
    QRect area = widget.rect();
    bool scrolled = false;
    const QWidget* holder = &widget;
    while (holder != &top && holder->parentWidget() != nullptr) {
        area.translate(holder->pos());
        holder = holder->parentWidget();
        const QRect room = holder->rect();
        // Once the climb has passed a scroll area's viewport this stays true, because `area` is
        // never clipped: a row scrolled out of view also lies outside the holders further out.
        scrolled = scrolled || (qobject_cast<const QAbstractScrollArea*>(holder->parentWidget()) &&
                                holder->objectName() == QLatin1String("qt_scrollarea_viewport"));
        const bool sideways = area.left() < room.left() || area.right() > room.right();
        const bool upOrDown = area.top() < room.top() || area.bottom() > room.bottom();
        if (sideways || (upOrDown && !scrolled)) {
            faults << describe(widget) +
                          QStringLiteral(" is cut by %1 %2: at %3,%4 %5x%6 in %7x%8")
                              .arg(QString::fromLatin1(holder->metaObject()->className()),
                                   holder->objectName())
                              .arg(area.x())
                              .arg(area.y())
                              .arg(area.width())
                              .arg(area.height())
                              .arg(room.width())
                              .arg(room.height());
            // The innermost holder that cuts the widget is enough; going on would report the same
            // cut again for the outer ones.
            return;
        }
    }
}

// Widgets one layout places side by side or one above the other never cover one another.
void checkSiblings(const QWidget& parent, QStringList& faults) {
    // Children that no layout places, such as an overlay positioned by hand, may cover others and
    // are left out. Widgets in nested layouts are still children of `parent`, which is why
    // places() searches inside them.
    QList<const QWidget*> placed;
    for (const QObject* child : parent.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && !widget->isWindow() && widget->isVisible() &&
            places(parent.layout(), widget)) {
            placed << widget;
        }
    }
    for (qsizetype i = 0; i < placed.size(); ++i) {
        // Starting after `i` reports each pair once. Rectangles that merely touch do not
        // intersect: one covering x 0 to 99 and one starting at 100 pass.
        for (qsizetype j = i + 1; j < placed.size(); ++j) {
            if (placed[i]->geometry().intersects(placed[j]->geometry())) {
                faults << describe(*placed[i]) + QStringLiteral(" overlaps ") +
                              describe(*placed[j]);
            }
        }
    }
}

// Every tab shows its whole title, without scroll buttons to reach the last.
void checkTabs(const QTabBar& bar, QStringList& faults) {
    if (bar.sizeHint().width() > bar.width()) {
        faults << QStringLiteral("the tabs of %1 need %2 pixels, have %3")
                      .arg(bar.objectName())
                      .arg(bar.sizeHint().width())
                      .arg(bar.width());
    }
    for (int i = 0; i < bar.count(); ++i) {
        const int needed = bar.fontMetrics().horizontalAdvance(bar.tabText(i));
        // A tab scrolled out of reach lies outside the bar's rectangle; a squeezed one is narrower
        // than its bare text, measured without padding.
        if (!bar.rect().contains(bar.tabRect(i)) || bar.tabRect(i).width() < needed) {
            faults << QStringLiteral("the tab \"%1\" of %2 is cut")
                          .arg(bar.tabText(i), bar.objectName());
        }
    }
}

} // namespace

QStringList layoutFaults(const QWidget& top, const QSet<QString>& names) {
    QStringList faults;
    // `top` is taken without asking whether it is visible. Among its descendants, isVisible() is
    // also false inside a hidden parent, so the pages of a stack that are not in front are
    // skipped.
    QList<const QWidget*> widgets{&top};
    for (const QWidget* widget : top.findChildren<QWidget*>()) {
        if (widget->isVisible() && !widget->isWindow()) {
            widgets << widget;
        }
    }
    for (const QWidget* widget : widgets) {
        checkSiblings(*widget, faults);
        if (const auto* bar = qobject_cast<const QScrollBar*>(widget);
            bar && bar->orientation() == Qt::Horizontal) {
            faults << QStringLiteral("a sideways scroll bar in ") +
                          describe(*widget->parentWidget());
        }
        if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
            checkTabs(*bar, faults);
        }
        // The text of `top` itself is not measured, only what lies inside it.
        if (widget != &top && showsText(*widget)) {
            checkTextRoom(*widget, names, faults);
            checkHolders(*widget, top, faults);
        }
    }
    return faults;
}

} // namespace hobwright::testing
