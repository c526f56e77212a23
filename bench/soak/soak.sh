#!/usr/bin/env bash
# A long session of the game under Xvfb, driven with random input through the X server's test
# extension (xdotool): clicks and drags on the board, keys, Ctrl+N and the zoom keys, the menus
# (settings, game type, tilesets, sizes), the help window, the About box and the best-results
# dialogs opened and closed, and the end-of-game dialogs answered as they come. Prints the
# game's resident memory at its start, after each minute, and at the end once every dialog and
# the help window are closed and the zoom is back at its actual size (then again after 5 s of
# rest). Run by hand; not part of the tests.
# Usage: bench/soak/soak.sh [MINUTES] (5 unless given)
# The game comes from $BUILD_DIR, build/bench (the bench preset's Release build) if unset. Set
# HEAPTRACK=1 to run the game under heaptrack (its file is named at the end), SMAPS_DIR to keep
# the game's /proc smaps at each figure.
set -euo pipefail
cd "$(dirname "$0")/../.."
minutes=${1:-5}

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is needed (Debian packages xvfb and xdotool)" >&2
        exit 1
    fi
done
# shellcheck source=bench/soak/common.sh
. bench/soak/common.sh
build_game
start_xvfb soak 1280x1024x24

home=$work/home
mkdir -p "$home/config" "$home/data" "$home/state" "$home/cache" "$home/runtime"
chmod 700 "$home/runtime"
launcher=()
if [ "${HEAPTRACK:-0}" = 1 ]; then
    launcher=(heaptrack -o "${TMPDIR:-/tmp}/quorbix-soak.heaptrack")
fi
(cd "$home" && exec env -i PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$DISPLAY" HOME="$home" \
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb \
    "${launcher[@]}" "$game" >"$work/game.log" 2>&1) &
pid=$!

# The game's own process (under heaptrack it is a child of the launcher).
game_pid() {
    if [ "${HEAPTRACK:-0}" = 1 ]; then
        pgrep -n -f "^$game" || true
    else
        echo "$pid"
    fi
}
# Resident memory in MB, and of it the heap and other private memory (anon), mapped files
# (file: the program, its libraries, fonts) and shared memory (shmem: the windows' pictures
# shared with the X server).
rss_mb() {
    local p
    p=$(game_pid)
    awk '/^(VmRSS|RssAnon|RssFile|RssShmem)/ { v[$1] = $2 / 1024 }
        END { printf "%.1f MB (anon %.1f, file %.1f, shmem %.1f)", v["VmRSS:"], v["RssAnon:"], v["RssFile:"], v["RssShmem:"] }' \
        "/proc/$p/status"
    if [ -n "${SMAPS_DIR:-}" ]; then
        mkdir -p "$SMAPS_DIR"
        cp "/proc/$p/smaps" "$SMAPS_DIR/smaps.$SECONDS" 2>/dev/null || true
    fi
}

# The main window, by the game's process (its title is emptied once it is drawn).
window=
for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --pid "$(game_pid)" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.05
done
if [ -z "$window" ]; then
    echo "the game's window did not appear" >&2
    exit 1
fi
sleep 1
echo "start: $(rss_mb)"

key() { xdotool key --clearmodifiers "$@" 2>/dev/null || true; sleep 0.05; }
# A point of the main window: x, y in its client area.
click_at() {
    xdotool mousemove --window "$window" "$1" "$2" click 1 2>/dev/null || true
}
window_size() {
    xdotool getwindowgeometry "$window" 2>/dev/null | awk '/Geometry/ { split($2, s, "x"); print s[1], s[2] }'
}
help_window() { xdotool search --onlyvisible --name '^Quorbix Help$' 2>/dev/null | head -1 || true; }
close_help() {
    local help w h
    help=$(help_window)
    [ -z "$help" ] && return 0
    read -r w h < <(xdotool getwindowgeometry "$help" | awk '/Geometry/ { split($2, s, "x"); print s[1], s[2] }')
    # The Close button sits at the right end of the row of buttons above the page.
    xdotool mousemove --window "$help" $((w - 45)) 22 click 1 2>/dev/null || true
    sleep 0.2
}
# Esc and Enter for whatever dialog is open (the end of a game, best results, About).
answer_dialogs() {
    for _ in 1 2 3; do
        key $([ $((RANDOM % 2)) -eq 0 ] && echo Escape || echo Return)
    done
}
# A random item of the Game menu (opened from the Help menu, which has a mnemonic), submenus
# included.
game_menu_item() {
    key alt+h
    key Left
    for _ in $(seq $((RANDOM % 7))); do key Down; done
    if [ $((RANDOM % 2)) -eq 0 ]; then
        key Right
        for _ in $(seq $((RANDOM % 6))); do key Down; done
    fi
    key Return
    sleep 0.3
    answer_dialogs
}
# Help menu: About (0), Help (1), Best results (2), Tournament best (3).
help_menu_item() {
    key alt+h
    for _ in $(seq "$1"); do key Down; done
    key Return
    sleep 0.4
}

actions=0
dialogs=0
helps=0
end=$((SECONDS + 60 * minutes))
next_minute=$((SECONDS + 60))
minute=0
while [ $SECONDS -lt $end ]; do
    read -r w h < <(window_size)
    w=${w:-440}
    h=${h:-420}
    roll=$((RANDOM % 100))
    if [ $roll -lt 55 ]; then
        # A click on the board area (and now and then on the toolbar above it).
        click_at $((RANDOM % w)) $((40 + RANDOM % (h > 60 ? h - 40 : 20)))
    elif [ $roll -lt 65 ]; then
        # A drag from one tile toward a neighbour.
        x=$((RANDOM % w)); y=$((130 + RANDOM % (h > 160 ? h - 130 : 20)))
        xdotool mousemove --window "$window" $x $y mousedown 1 \
            mousemove --window "$window" $((x + 40)) $y mouseup 1 2>/dev/null || true
    elif [ $roll -lt 75 ]; then
        keys=(Left Right Up Down space Return Tab s h)
        key "${keys[$((RANDOM % ${#keys[@]}))]}"
    elif [ $roll -lt 78 ]; then
        key ctrl+n
    elif [ $roll -lt 81 ]; then
        zoom=(ctrl+equal ctrl+minus ctrl+0)
        key "${zoom[$((RANDOM % 3))]}"
    elif [ $roll -lt 87 ]; then
        game_menu_item
    elif [ $roll -lt 93 ]; then
        help_menu_item $((RANDOM % 4 == 1 ? 0 : 2 + RANDOM % 2))
        dialogs=$((dialogs + 1))
        if [ $((RANDOM % 2)) -eq 0 ]; then
            # A few clicks on the table's buttons before it closes.
            key Tab; key space
        fi
        answer_dialogs
    elif [ $roll -lt 96 ]; then
        key F1
        helps=$((helps + 1))
        sleep 0.5
        help=$(help_window)
        if [ -n "$help" ]; then
            xdotool mousemove --window "$help" 300 300 click --repeat 2 5 2>/dev/null || true
        fi
        [ $((RANDOM % 3)) -ne 0 ] && close_help
    else
        answer_dialogs
    fi
    actions=$((actions + 1))
    sleep 0.0$((RANDOM % 10))
    if [ $SECONDS -ge $next_minute ]; then
        minute=$((minute + 1))
        next_minute=$((next_minute + 60))
        echo "minute $minute: $(rss_mb), after $actions actions ($dialogs dialogs, $helps help)"
    fi
done

# Every dialog and the help window closed, the zoom back at its actual size (as at the start),
# the pointer away from the board.
for _ in 1 2 3; do
    key Escape
    sleep 0.3
done
close_help
close_help
key ctrl+0
xdotool mousemove 1200 1000 2>/dev/null || true
sleep 1
echo "end, all closed: $(rss_mb)"
sleep 5
echo "end, after 5 s at rest: $(rss_mb)"
if [ -n "$(help_window)" ]; then
    echo "(the help window was still open)"
fi
grep -v '^$' "$work/game.log" | sort | uniq -c | sort -rn | head -5 | sed 's/^/game said: /' || true
if [ "${HEAPTRACK:-0}" = 1 ]; then
    kill "$(game_pid)" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
    echo "heaptrack file: ${TMPDIR:-/tmp}/quorbix-soak.heaptrack.*"
fi
