#!/usr/bin/env bash
# Builds Quorbix (installing what is missing) and starts the game, on X11 or natively on Wayland.
set -euo pipefail
cd "$(dirname "$0")/.."
# Say at once, before a build of several minutes, when there is nothing to show the game on.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "There is no display to show the game on; run it on a desktop, or under a virtual one with: xvfb-run -a scripts/play.sh (xvfb-run is in the Debian package xvfb)" >&2
    exit 1
fi
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORBIX_BUILD_TESTS=OFF \
    -DQUORBIX_BUILD_BENCH=OFF >/dev/null
cmake --build build --target quorbix
exec build/app/quorbix "$@"
