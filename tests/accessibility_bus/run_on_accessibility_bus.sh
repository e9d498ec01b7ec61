#!/usr/bin/env bash
# Runs a screen-reader client against the application on a desktop of its own: a virtual screen,
# a session bus and the accessibility bus, all started here and ended when the client is done.
#
#   run_on_accessibility_bus.sh APP CLIENT.py
#
# Exits with the client's status, or 77 (skipped) with the reason when the accessibility bus
# cannot be started on this machine.
set -uo pipefail
app="$1"
client="$2"
skip=77

skip_because() {
    echo "SKIPPED: the accessibility bus cannot start here: $*" >&2
    exit "$skip"
}

# The client runs on the system's Python, where Debian installs its accessibility bindings.
python=/usr/bin/python3
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher="$candidate" && break
done
command -v Xvfb >/dev/null || skip_because "Xvfb is not installed (Debian package xvfb)"
command -v dbus-daemon >/dev/null || skip_because "dbus-daemon is not installed (package dbus)"
[ -n "$launcher" ] || skip_because "at-spi-bus-launcher is not installed (package at-spi2-core)"
"$python" -c 'import pyatspi' 2>/dev/null ||
    skip_because "Python's pyatspi is not installed (package python3-pyatspi)"

state=$(mktemp -d "${TMPDIR:-/tmp}/hobwright-atspi.XXXXXX")
pids=()
# shellcheck disable=SC2317 # run by the trap
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$state"
}
trap cleanup EXIT

# A display number of its own, chosen by the server, so that tests run side by side.
mkfifo "$state/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$state/display" >"$state/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 20 display <"$state/display" || skip_because "Xvfb did not start: $(cat "$state/xvfb.log")"
export DISPLAY=":$display"

mkdir -m 700 "$state/run" "$state/home"
export XDG_RUNTIME_DIR="$state/run"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$state/bus"
dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" >"$state/dbus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [ -S "$state/bus" ] && break
    sleep 0.1
done
[ -S "$state/bus" ] || skip_because "the session bus did not start: $(cat "$state/dbus.log")"

"$launcher" --launch-immediately >"$state/atspi.log" 2>&1 &
pids+=($!)
export HOBWRIGHT_APP="$app"
export HOBWRIGHT_APP_HOME="$state/home"
"$python" "$client"
status=$?
if [ "$status" -eq "$skip" ]; then
    echo "at-spi-bus-launcher said: $(cat "$state/atspi.log")" >&2
fi
exit "$status"
