#include "widgets/common/accessible_role.h"

#include "platform/accessibility_events.h"
#include "widgets/common/role_accessible.h"
#include "widgets/common/temperature_slider_accessible.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QWidget>

namespace hobwright {

namespace {

QAccessibleInterface* roleAccessibleFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) {
        return nullptr;
    }
    if (widget->property(RoleAccessible::roleProperty).isValid()) {
        return new RoleAccessible(widget);
    }
    if (auto* slider = qobject_cast<QSlider*>(widget);
        slider && slider->property(TemperatureSliderAccessible::unitProperty).isValid()) {
        return new TemperatureSliderAccessible(slider);
    }
    // Qt presents a plain frame as a frame, which screen readers take for a window of its own:
    // they drop the focus events of what it holds (a header, a dialog's card) as coming from an
    // inactive window. The frames here are parts of a window.
    if (className == QLatin1String("QFrame")) {
        return new QAccessibleWidget(widget, QAccessible::Pane);
    }
    return nullptr;
}

const QString announcerName = QStringLiteral("hobwrightAnnouncer");
const char* const announcedInThisTurn = "hobwrightAnnouncedInThisTurn";

void installFactoryOnce() {
    // The initialiser of a local static runs once, so repeated calls do not register the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(roleAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    installFactoryOnce();
    widget->setProperty(RoleAccessible::roleProperty, static_cast<int>(role));
}

void setSpokenTemperatureUnit(QSlider* slider, TemperatureUnit unit) {
    installFactoryOnce();
    slider->setProperty(TemperatureSliderAccessible::unitProperty, static_cast<int>(unit));
}

void speakChoice(QComboBox* list) {
    list->setAccessibleDescription(list->currentText());
    QObject::connect(list, &QComboBox::currentIndexChanged, list,
                     [list] { list->setAccessibleDescription(list->currentText()); });
    sayNewChoice(list);
}

void sayNewChoice(QComboBox* list) {
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] {
        if (list->hasFocus()) {
            announce(list, list->currentText());
        }
    });
}

void setAccessibleChecked(QWidget* widget, bool checked) {
    const QVariant previous = widget->property(RoleAccessible::checkedProperty);
    widget->setProperty(RoleAccessible::checkedProperty, checked);
    // The first call sends an event even for false, because no earlier value exists.
    if (previous.isValid() && previous.toBool() == checked) {
        return;
    }
    QAccessible::State changed;
    // Marks which state changed, not its new value, so it is true for unchecking as well.
    changed.checked = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

void updateAccessibleName(QWidget* widget, const QString& name) {
    if (widget->accessibleName() == name) {
        return;
    }
    widget->setAccessibleName(name);
    // Screen readers are told of the new name, but Qt hands them the object where they expect the
    // text, and they say nothing: the focused control's new name is announced instead.
    if (widget->hasFocus() && widget->isActiveWindow()) {
        announce(widget, name);
    }
}

void setAnnouncesItself(QWidget* widget) {
    setAccessibleRole(widget, QAccessible::Notification);
}

// Screen readers read a notification when it starts to show; one already shown is hidden and
// shown again for them, so that they read the new message.
void announceAlert(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        updateAccessibleName(label, label->text());
    }
    if (widget->isVisible()) {
        QAccessibleEvent hidden(widget, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
        QAccessibleEvent shown(widget, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    } else {
        widget->show();
    }
    QAccessibleEvent alert(widget, QAccessible::Alert);
    accessibilityEvents()->send(alert);
}

void announce(QWidget* context, const QString& text) {
    // In the main window, even when a dialog over it has the focus: a screen reader reads a
    // notification together with the dialog it lies in, and would read the whole dialog again.
    QWidget* window = context->window();
    while (window->parentWidget()) {
        window = window->parentWidget()->window();
    }
    auto* announcer = window->findChild<QWidget*>(announcerName, Qt::FindDirectChildrenOnly);
    if (!announcer) {
        announcer = new QWidget(window);
        announcer->setObjectName(announcerName);
        announcer->setAttribute(Qt::WA_DontShowOnScreen);
        announcer->setFixedSize(0, 0);
        setAnnouncesItself(announcer);
    }
    // A screen reader fetches the text once it gets to the announcement: what was said in the
    // same turn of the event loop (a new choice and what it shows) is said together.
    QString said = announcer->property(announcedInThisTurn).toString();
    said = said.isEmpty()
               ? text
               : QCoreApplication::translate("hobwright::announce", "%1. %2",
                                             "two announcements said one after the other")
                     .arg(said, text);
    if (!announcer->property(announcedInThisTurn).isValid()) {
        QTimer::singleShot(
            0, announcer, [announcer] { announcer->setProperty(announcedInThisTurn, QVariant()); });
    }
    announcer->setProperty(announcedInThisTurn, said);
    announcer->setAccessibleName(said);
    announceAlert(announcer);
}

} // namespace hobwright
