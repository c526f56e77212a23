#!/usr/bin/env bash
# Builds Quorbix (installing what is missing for that, and nothing the tests need) with the
# preset `play` in build/play, and starts the game on X11 or natively on Wayland. The game runs in
# ${XDG_DATA_HOME:-~/.local/share}/quorbix, as the installed launcher starts it, so its record
# files (rec.dat, rect.dat) are kept there and never in the source tree.
set -euo pipefail
cd "$(dirname "$0")/.."
# Say at once, before a build of several minutes, when there is nothing to show the game on.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "There is no display to show the game on; run it on a desktop, or under a virtual one with: xvfb-run -a scripts/play.sh (xvfb-run is in the Debian packages xvfb and xauth)" >&2
    exit 1
fi
scripts/deps.sh play
cmake --preset play >/dev/null
cmake --build --preset play
game=$PWD/build/play/app/quorbix
dir="${XDG_DATA_HOME:-$HOME/.local/share}/quorbix"
mkdir -p "$dir"
cd "$dir"
exec "$game" "$@"
