#!/usr/bin/python3
"""A screen reader's view of the application, through the desktop's accessibility bus.

Started by run_on_accessibility_bus.sh, which brings up the screen and the buses. It starts the
application with a fresh home folder, walks the accessible tree a screen reader walks, and does a
short task by keyboard alone, checking that each key is answered by the events a screen reader
speaks from: the focus, inside the window that is active, and the message shown at the end.
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

APPLICATION = "Hobwright Recipe Manager"
TIMEOUT_SECONDS = 30
KEYS = {"Tab": 0xFF09, "Return": 0xFF0D, "Escape": 0xFF1B, "space": 0x20, "Down": 0xFF54}
TOP_LEVEL_ROLES = {Atspi.Role.FRAME, Atspi.Role.DIALOG, Atspi.Role.WINDOW, Atspi.Role.ALERT}
NAMED_ROLES = {Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.CHECK_BOX,
               Atspi.Role.RADIO_BUTTON, Atspi.Role.COMBO_BOX, Atspi.Role.TEXT,
               Atspi.Role.SLIDER}


class Failure(Exception):
    pass


class Seen:
    """One event as it arrived, with what the reader would read of its source then."""

    def __init__(self, event):
        self.type = event.type
        self.detail1 = event.detail1
        self.source = event.source
        self.role = safe(lambda: event.source.get_role(), None)
        self.name = safe(lambda: event.source.get_name(), "")
        self.top_level = top_level_of(event.source)

    def __str__(self):
        role = self.role.value_nick if self.role else "?"
        return f"{self.type}({self.detail1}) [{role} | {self.name}]"


def safe(read, fallback):
    try:
        return read()
    except GLib.Error:
        return fallback


def top_level_of(accessible):
    """The window a screen reader places the object in: its first frame, dialog or window."""
    while accessible is not None:
        role = safe(accessible.get_role, None)
        if role in TOP_LEVEL_ROLES:
            return accessible
        parent = safe(accessible.get_parent, None)
        if parent is None or safe(parent.get_role, None) == Atspi.Role.APPLICATION:
            return accessible
        accessible = parent
    return None


def has_state(accessible, state):
    states = safe(accessible.get_state_set, None)
    return states is not None and states.contains(state)


class Reader:
    def __init__(self):
        self.events = []
        self._listener = Atspi.EventListener.new(self._heard)
        for kind in ("object:state-changed:focused", "object:state-changed:showing",
                     "window:activate"):
            self._listener.register(kind)

    def _heard(self, event):
        app = safe(lambda: event.source.get_application(), None)
        if app is not None and safe(app.get_name, "") == APPLICATION:
            self.events.append(Seen(event))

    def wait_for(self, what, matches, since=0):
        """The first event from `since` on that `matches`, waiting for it up to the timeout."""
        context = GLib.MainContext.default()
        deadline = time.monotonic() + TIMEOUT_SECONDS
        while True:
            while context.pending():
                context.iteration(False)
            for seen in self.events[since:]:
                if matches(seen):
                    return seen
            if time.monotonic() > deadline:
                heard = "\n  ".join(str(e) for e in self.events[since:]) or "nothing"
                raise Failure(f"no {what} within {TIMEOUT_SECONDS} s; heard:\n  {heard}")
            time.sleep(0.02)

    def press(self, key):
        mark = len(self.events)
        Atspi.generate_keyboard_event(KEYS[key], None, Atspi.KeySynthType.SYM)
        return mark

    def focus_after(self, key, what):
        mark = self.press(key)
        return self.wait_for(f"focus after {key} ({what})", is_focus, mark)


def is_focus(seen):
    return seen.type == "object:state-changed:focused" and seen.detail1 == 1


def spoken_in_active_window(seen):
    """Screen readers drop a focus event from a window that is not the active one."""
    if seen.top_level is None or not has_state(seen.top_level, Atspi.StateType.ACTIVE):
        raise Failure(f"{seen} lies in {describe(seen.top_level)}, which is not active: a screen "
                      "reader drops its focus")


def describe(accessible):
    if accessible is None:
        return "no window"
    role = safe(accessible.get_role, None)
    return f"[{role.value_nick if role else '?'} | {safe(accessible.get_name, '')}]"


def application_on_bus():
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = safe(lambda: desktop.get_child_at_index(index), None)
        if app is not None and safe(app.get_name, "") == APPLICATION:
            return app
    return None


def walk(accessible, found, depth=0):
    if depth > 40:
        return
    role = safe(accessible.get_role, None)
    found.append((accessible, role))
    for index in range(safe(accessible.get_child_count, 0)):
        child = safe(lambda: accessible.get_child_at_index(index), None)
        if child is not None:
            walk(child, found, depth + 1)


def check_tree(app):
    """The main window is a frame, every control shown is named and lies in its window."""
    nodes = []
    walk(app, nodes)
    windows = [node for node, role in nodes
               if role in TOP_LEVEL_ROLES and safe(node.get_parent, None) is not None
               and safe(node.get_parent().get_role, None) == Atspi.Role.APPLICATION]
    if not any(safe(w.get_role, None) == Atspi.Role.FRAME and
               APPLICATION in safe(w.get_name, "") for w in windows):
        raise Failure(f"no frame named {APPLICATION!r} among the windows: "
                      f"{[describe(w) for w in windows]}")
    problems = []
    for node, role in nodes:
        if role not in NAMED_ROLES or not has_state(node, Atspi.StateType.SHOWING):
            continue
        if role != Atspi.Role.TEXT and not safe(node.get_name, ""):
            problems.append(f"a {role.value_nick} without a name")
        window = top_level_of(node)
        if window is None or safe(window.get_parent, None) is None or \
                safe(window.get_parent().get_role, None) != Atspi.Role.APPLICATION:
            problems.append(f"[{role.value_nick} | {safe(node.get_name, '')}] lies in "
                            f"{describe(window)}, which screen readers take for another window")
    if problems:
        raise Failure("the tree a screen reader walks:\n  " + "\n  ".join(problems))
    return len(nodes)


def start_application():
    home = os.environ["HOBWRIGHT_APP_HOME"]
    environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                       XDG_DATA_HOME=os.path.join(home, ".local/share"), QT_QPA_PLATFORM="xcb",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    return subprocess.Popen([os.environ["HOBWRIGHT_APP"]], env=environment)


def keyboard_task(reader):
    # The introduction opens first, its first button focused, in the active dialog.
    first = reader.wait_for("a button focused in the introduction",
                            lambda e: is_focus(e) and e.role == Atspi.Role.PUSH_BUTTON)
    spoken_in_active_window(first)
    if safe(first.top_level.get_name, "") != "Welcome to Recipe Manager":
        raise Failure(f"the introduction's focus {first} is in {describe(first.top_level)}")

    app = application_on_bus()
    if app is None:
        raise Failure(f"{APPLICATION} is not on the accessibility bus")
    count = check_tree(app)
    print(f"walked {count} accessible objects")

    # Escape closes it; the main window, active, has the focus back.
    back = reader.focus_after("Escape", "the introduction closed")
    spoken_in_active_window(back)
    if safe(back.top_level.get_role, None) != Atspi.Role.FRAME:
        raise Failure(f"after the introduction the focus {back} is not in the main window")
    check_tree(app)

    # Tab through the header: every button is focused inside the active main window.
    header = []
    for _ in range(15):
        seen = reader.focus_after("Tab", "the next control")
        spoken_in_active_window(seen)
        header.append(seen.name)
        if seen.name == "More Options":
            break
    else:
        raise Failure(f"Tab never reached More Options; focused: {header}")
    if "Open" not in header:
        raise Failure(f"Tab passed {header}, without the Open button")
    print("tabbed through:", ", ".join(header))

    # Its menu's Export to CSV: with no recipes, the message is shown for the reader.
    mark = reader.press("space")
    reader.wait_for("the menu", lambda e: e.type == "object:state-changed:showing" and e.detail1 == 1
                    and e.role == Atspi.Role.POPUP_MENU, mark)
    for _ in range(8):
        item = reader.focus_after("Down", "the next menu entry")
        if item.name.startswith("Export to CSV"):
            break
    else:
        raise Failure(f"the menu has no Export to CSV; last entry {item}")
    mark = reader.press("Return")
    message = reader.wait_for(
        "notification", lambda e: e.type == "object:state-changed:showing" and e.detail1 == 1
        and e.role == Atspi.Role.NOTIFICATION, mark)
    if message.name != "No recipes to export":
        raise Failure(f"the notification said {message.name!r}")
    print("notification:", message.name)


def main():
    if Atspi.init() not in (0, 1):
        print("SKIPPED: the accessibility client library cannot start", file=sys.stderr)
        return 77
    reader = Reader()
    application = start_application()
    try:
        keyboard_task(reader)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        application.terminate()
        try:
            application.wait(timeout=10)
        except subprocess.TimeoutExpired:
            application.kill()
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
