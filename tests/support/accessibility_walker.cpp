/*
 * Helpers for tests that look at a window as a screen reader or a keyboard user meets it. One part
 * walks the tree of accessible interfaces below a window and lists what should have a name but has
 * none. The other part presses Tab and follows the focus, using the same rule for a control's
 * name, so both parts agree on what a control is called. The focus helpers depend on
 * QApplication::focusWidget(), so the window has to be able to take the focus.
 */
#include "support/accessibility_walker.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>

namespace hobwright::testing {

namespace {

// Roles that only group or decorate other things and may go unnamed. A role not listed here counts
// as content and needs a name, so a new kind of control is reported until it is named or added.
bool isContainer(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Window:
    case QAccessible::Dialog:
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Grouping:
    case QAccessible::Border:
    case QAccessible::Separator:
    case QAccessible::Whitespace:
    case QAccessible::LayeredPane:
    case QAccessible::ScrollBar:
    case QAccessible::Splitter:
    case QAccessible::ToolBar:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTabList:
        return true;
    default:
        return false;
    }
}

// A widget of the application's own that paints what it shows, with nothing inside it that a
// screen reader could read instead.
bool isPaintedView(QAccessibleInterface* iface) {
    const QObject* object = iface->object();
    if (!object || iface->childCount() > 0) {
        return false;
    }
    // The meta-object gives the class name with its namespace, which tells the application's own
    // widgets from Qt's.
    const QString className = QString::fromLatin1(object->metaObject()->className());
    return className.startsWith(QLatin1String("hobwright::"));
}

// On Linux Qt gives a drop-down's current choice as its name and its label through a relation;
// elsewhere the name is the label. Either way the label is what tells the control apart.
QString controlName(QAccessibleInterface* iface) {
    if (iface->role() != QAccessible::ComboBox) {
        return iface->text(QAccessible::Name);
    }
    const auto labels = iface->relations(QAccessible::Label);
    if (!labels.isEmpty()) {
        // Each relation is a pair of the related interface and the kind of relation; the first
        // label's own text is the name.
        return labels.first().first->text(QAccessible::Name);
    }
    const auto* widget = qobject_cast<const QWidget*>(iface->object());
    return widget ? widget->accessibleName() : QString();
}

bool isPictureInLabel(QAccessibleInterface* iface) {
    return iface->role() == QAccessible::Graphic && qobject_cast<QLabel*>(iface->object());
}

// A message line that is in place but shows nothing until there is something to say.
bool isEmptyLabel(QAccessibleInterface* iface) {
    const auto* label = qobject_cast<const QLabel*>(iface->object());
    return label && label->text().isEmpty() && label->pixmap().isNull();
}

// Focus is asked about first, so a container, picture or empty label that can take the focus still
// needs a name.
bool mustBeNamed(QAccessibleInterface* iface) {
    if (iface->state().focusable) {
        return true;
    }
    if (isPictureInLabel(iface) || isEmptyLabel(iface)) {
        return false;
    }
    return !isContainer(iface->role()) || isPaintedView(iface);
}

QString describe(QAccessibleInterface* iface) {
    const QObject* object = iface->object();
    const QString className =
        object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("item");
    // A button might read: QPushButton "save" (role 0x2b, focusable). Items without a QObject,
    // such as list rows, appear as "item" with an empty object name.
    return QStringLiteral("%1 \"%2\" (role 0x%3%4)")
        .arg(className, object ? object->objectName() : QString())
        .arg(static_cast<int>(iface->role()), 0, 16)
        .arg(iface->state().focusable ? QStringLiteral(", focusable") : QString());
}

void walk(QAccessibleInterface* iface, QStringList& problems) {
    // Leaves out the whole branch, so nothing inside a hidden page is reported.
    if (!iface || iface->state().invisible) {
        return;
    }
    if (mustBeNamed(iface) && controlName(iface).trimmed().isEmpty()) {
        problems << describe(iface);
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        walk(iface->child(i), problems);
    }
}

QString focusedName() {
    QWidget* focused = QApplication::focusWidget();
    return focused ? controlName(QAccessible::queryAccessibleInterface(focused)) : QString();
}

} // namespace

QStringList unnamedAccessibles(QWidget* window) {
    QStringList problems;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    // Checked apart from walk(), where the window's role would count as a container and a missing
    // title would pass.
    if (root->text(QAccessible::Name).trimmed().isEmpty()) {
        problems << QStringLiteral("the window itself: ") + describe(root);
    }
    for (int i = 0; i < root->childCount(); ++i) {
        walk(root->child(i), problems);
    }
    return problems;
}

QString accessibleName(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

QString accessibleDescription(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

QString accessibleItemName(QWidget* listView, int row) {
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(listView)->child(row);
    return item ? item->text(QAccessible::Name) : QString();
}

// Gives the names of one full round of Tab stops, turned so that `first` leads. The focus is moved
// by this. At most maxStops keys are pressed, so a longer round comes back incomplete.
QStringList tabCycle(QWidget* window, const QString& first, int maxStops) {
    QWidget* start = QApplication::focusWidget();
    QWidget* firstStop = nullptr;
    QStringList names;
    for (int i = 0; i < maxStops; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                        Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        // Back at the first stop, the round is complete. This ends it when the starting widget is
        // not part of the round or nothing had the focus at first.
        if (!focused || focused == firstStop) {
            break;
        }
        firstStop = firstStop ? firstStop : focused;
        names << focusedName();
        // The starting widget is reached last and is already recorded, so the round ends here
        // without another key press.
        if (focused == start) {
            break;
        }
    }
    const qsizetype lead = names.indexOf(first);
    // With the names B, C, A and `first` A, lead is 2 and the result is A, B, C. If `first` is
    // missing (-1) or already leads (0), the order stays.
    return lead <= 0 ? names : names.mid(lead) + names.first(lead);
}

bool tabTo(QWidget* window, const QString& name, int maxStops) {
    for (int i = 0; i < maxStops && focusedName() != name; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                        Qt::Key_Tab);
    }
    // Asked again because the loop also ends when the key presses run out.
    return focusedName() == name;
}

} // namespace hobwright::testing
