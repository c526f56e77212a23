#!/bin/sh
# Runs one program under a private headless weston (desktop shell, pixman renderer so that
# screenshots hold pixels) with Qt on its native Wayland platform, and stops weston afterwards.
# Usage: run-under-weston.sh PROGRAM [ARGS...]
# Exit status: the program's; 77 (skipped) when weston or Qt's Wayland plugin is not installed,
# except in CI (CI set), where that is a failure: there the test must run.
set -u

# Cannot run here: skips with one line, or fails in CI.
cannot_run() {
    if [ -n "${CI:-}" ]; then
        echo "FAIL: CI is set and the test needs a real weston: $*"
        exit 1
    fi
    echo "SKIP: $*"
    exit 77
}

if ! command -v weston >/dev/null 2>&1; then
    cannot_run "weston is not installed (scripts/deps.sh test installs it)"
fi
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
if ! ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1; then
    cannot_run "Qt's Wayland platform plugin is not installed (qt6-wayland)"
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/quorbix-weston.XXXXXX") || exit 1
chmod 700 "$runtime"
socket=quorbix-test
log="$runtime/weston.log"
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --width=1280 \
    --height=1024 --socket=$socket --idle-time=0 --no-config --debug --log="$log" &
weston_pid=$!

cleanup() {
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT INT TERM

# The compositor is ready when its socket exists (a few tens of milliseconds).
i=0
while [ ! -S "$runtime/$socket" ]; do
    if ! kill -0 "$weston_pid" 2>/dev/null || [ $i -ge 100 ]; then
        echo "FAIL: weston did not start:"
        cat "$log"
        exit 1
    fi
    sleep 0.05
    i=$((i + 1))
done

XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland \
    "$@"
rc=$?
if [ $rc -ne 0 ]; then
    echo "--- weston log"
    cat "$log"
fi
exit $rc
