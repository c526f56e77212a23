#!/bin/sh
# Runs one command on a private X server (Xvfb) inside a private D-Bus session with the desktop's
# accessibility bus started, as a screen reader's desktop has it; stops them afterwards.
# Usage: run-on-bus.sh COMMAND [ARGS...]
# Exit status: the command's. When the bus or the X server cannot be had: 77 (skipped) with one
# line, or, with CI set, 1 with the reason.
set -u

fail() {
    if [ -n "${CI:-}" ]; then
        echo "FAIL: $1" >&2
        exit 1
    fi
    echo "SKIP: $1"
    exit 77
}

launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || fail "the accessibility bus is not installed (at-spi2-core)"
command -v dbus-run-session >/dev/null 2>&1 || fail "dbus-run-session is not installed (dbus)"
command -v Xvfb >/dev/null 2>&1 || fail "Xvfb is not installed (xvfb)"
command -v xdotool >/dev/null 2>&1 || fail "xdotool is not installed (it gives windows the keyboard)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"

if [ -z "${QUORBIX_ON_BUS:-}" ]; then
    # Once more, inside a D-Bus session of its own.
    QUORBIX_ON_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/quorbix-a11y.XXXXXX") || exit 1
chmod 700 "$work"
xvfb_pid=
bus_pid=
cleanup() {
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null && wait "$bus_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A free display: Xvfb picks it and writes its number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
i=0
while [ ! -s "$work/display" ]; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null || [ $i -ge 100 ]; then
        cat "$work/xvfb.log" >&2
        fail "Xvfb did not start"
    fi
    sleep 0.05
    i=$((i + 1))
done
DISPLAY=:$(cat "$work/display")
export DISPLAY

# The accessibility bus of this session; clients find it through the session bus.
"$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
bus_pid=$!
i=0
until /usr/bin/python3 -c '
import sys, gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
sys.exit(0 if Atspi.get_desktop(0) is not None else 1)' 2>/dev/null; do
    if ! kill -0 "$bus_pid" 2>/dev/null || [ $i -ge 100 ]; then
        cat "$work/bus.log" >&2
        fail "the accessibility bus did not start"
    fi
    sleep 0.1
    i=$((i + 1))
done

# The Python tests import their helper from the source tree; they leave no byte code there.
export PYTHONDONTWRITEBYTECODE=1
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
"$@"
