#!/usr/bin/env bash
# How late the frames of a cascade reach the screen, measured at an X server of its own (Xvfb):
# the game binary of BUILD plays TURNS turns of a 12 x 12 board, each of at least 15 frames,
# clicked through XTEST and watched through DAMAGE (bench_frame_probe). Then the same figure
# measured inside the process (bench_frame_lateness) on the same server, for comparison.
# Run by hand; the machine should be otherwise idle.
# Usage: bench/frames/frames.sh [--realtime] BUILD [TURNS]
# BUILD is a build folder (absolute, or relative to where the script is started); a folder that
# holds no build yet is configured as a Release build of this checkout. On a machine that other
# work keeps busy, --realtime runs Xvfb, the game, the probe and the in-process bench ahead of
# everything else (SCHED_FIFO, priority 10; needs root or CAP_SYS_NICE): close to what an idle
# machine gives them.
set -euo pipefail
run=()
if [ "${1:-}" = --realtime ]; then
    run=(chrt -f 10)
    shift
fi
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 [--realtime] BUILD [TURNS]" >&2
    exit 2
fi
build=$(realpath -m "$1")
turns=${2:-20}
cd "$(dirname "$0")/../.."

for tool in Xvfb cmake pkg-config; do
    if ! command -v $tool >/dev/null; then
        echo "$tool is needed (scripts/deps.sh installs it)" >&2
        exit 1
    fi
done
if ! pkg-config --exists xcb xcb-damage xcb-shm xcb-xtest; then
    echo "the probe needs libxcb1-dev, libxcb-damage0-dev, libxcb-shm0-dev and libxcb-xtest0-dev" >&2
    exit 1
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORBIX_BUILD_TESTS=OFF >/dev/null
fi
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
if [ "$type" != Release ]; then
    echo "note: $build is a '$type' build; the figures are meant for a Release build" >&2
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/quorbix-frames.XXXXXX")
trap 'rm -rf "$work"' EXIT
if ! cmake --build "$build" --target quorbix bench_frame_probe bench_frame_lateness \
    >"$work/build.log" 2>&1; then
    cat "$work/build.log" >&2
    exit 1
fi

# Xvfb picks a free display number itself and writes it to fd 3.
"${run[@]}" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=:$(cat "$work/display")

echo "== At the X server (Xvfb $DISPLAY${run[*]:+, under ${run[*]}}): when each frame's picture arrives, against the click's frame"
"${run[@]}" "$build/bench/frames/bench_frame_probe" --turns "$turns" --work "$work/probe" "$build/app/quorbix"
echo
echo "== In the process (bench_frame_lateness on the same server): when each frame is presented"
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb "${run[@]}" "$build/bench/turn/bench_frame_lateness"
