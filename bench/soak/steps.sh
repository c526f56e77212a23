#!/usr/bin/env bash
# The same memory figures as soak.sh for a fixed sequence, so two builds can be compared step by
# step: the help window opened and closed five times, the best results five times, the zoom
# taken to its largest and back to the actual size three times. Run by hand.
# Usage: bench/soak/steps.sh (the game from $BUILD_DIR, build/bench unless set; built as in
# soak.sh)
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=bench/soak/common.sh
. bench/soak/common.sh
build_game
start_xvfb steps 1920x1200x24
home=$work/home
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
(cd "$home" && exec env -i PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$DISPLAY" HOME="$home" \
    XDG_CONFIG_HOME="$home" XDG_DATA_HOME="$home" XDG_STATE_HOME="$home" \
    XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb "$game" >/dev/null 2>&1) &
pid=$!
sleep 3
rss() {
    awk '/^(VmRSS|RssAnon|RssFile|RssShmem)/ { v[$1] = $2 / 1024 }
        END { printf "%.1f MB (anon %.1f, file %.1f, shmem %.1f)", v["VmRSS:"], v["RssAnon:"], v["RssFile:"], v["RssShmem:"] }' \
        "/proc/$pid/status"
}
window=$(xdotool search --onlyvisible --pid "$pid" | head -1)
focus() {
    xdotool mousemove --window "$window" 30 30 click 1
    sleep 0.5
}
echo "start:                   $(rss)"
focus
for _ in 1 2 3 4 5; do
    xdotool key F1
    sleep 1.2
    help=$(xdotool search --onlyvisible --name '^Quorbix Help$' | head -1)
    read -r w _ < <(xdotool getwindowgeometry "$help" | awk '/Geometry/ { split($2, s, "x"); print s[1], s[2] }')
    xdotool mousemove --window "$help" $((w - 45)) 22 click 1
    sleep 0.5
    focus
done
echo "help 5 times, closed:    $(rss)"
for _ in 1 2 3 4 5; do
    xdotool key alt+h Down Down Return
    sleep 0.8
    xdotool key Tab space
    sleep 0.3
    xdotool key Escape
    sleep 0.5
done
echo "best results 5 times:    $(rss)"
focus
for _ in 1 2 3; do
    for _ in 1 2 3 4 5; do
        xdotool key ctrl+equal
        sleep 0.6
    done
    xdotool key ctrl+0
    sleep 1
done
echo "zoom 3 times and back:   $(rss)"
sleep 3
echo "3 s later:               $(rss)"
