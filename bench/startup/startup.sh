#!/usr/bin/env bash
# Start-up of the game against a bare Qt Widgets main window of the same shape (BareWindow.cpp),
# side by side under one Xvfb: STARTS interleaved starts of each (7 unless given), each with a
# clean home, and the medians and ratios of the time to the window being mapped, the time to the
# first complete frame (the picture the window settles on: board, status, toolbar) and the memory
# held 2.5 s after the start; also the processor time used by then, which a busy machine disturbs
# less than the clock. Run by hand; the machine should be otherwise idle.
# Usage: bench/startup/startup.sh [STARTS]
# The build folder is $BUILD_DIR (absolute, or relative to the folder the script is started in),
# or the bench preset's build/bench (a Release build made here) if unset.
set -euo pipefail
starts=${1:-7}
build=${BUILD_DIR:+$(realpath -m "$BUILD_DIR")}
cd "$(dirname "$0")/../.."
build=${build:-$PWD/build/bench}

scripts/deps.sh play test
if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is needed (Debian package xvfb)" >&2
    exit 1
fi
# A folder that holds a build already is used as it is configured.
if [ ! -f "$build/CMakeCache.txt" ]; then
    if [ "$build" = "$PWD/build/bench" ]; then
        cmake --preset bench >/dev/null
    else
        cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORBIX_BUILD_TESTS=OFF \
            -DQUORBIX_BUILD_BENCH=ON >/dev/null
    fi
fi
cmake --build "$build" --target quorbix bench_startup_bare bench_startup_probe >/dev/null
game=$build/app/quorbix
bare=$build/bench/startup/bench_startup_bare
probe=$build/bench/startup/bench_startup_probe

# The kernel maps a whole folio of a program file at a fault, and the folios a file lies in
# depend on how it was last written or read: a program just linked can lie in folios of up to
# 2 MB, each mapped whole for one byte read from it. Each program file is dropped from the page
# cache and read back the same way before the starts, so that the memory figures compare the
# programs and not the history of their files.
for program in "$game" "$bare"; do
    dd if="$program" iflag=nocache count=0 status=none
    cat "$program" >/dev/null
done

work=$(mktemp -d "${TMPDIR:-/tmp}/quorbix-startup.XXXXXX")
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
display=:$(cat "$work/display")

# One start of program $2 under the name $1, in a home of its own, with nothing of ours in the
# environment but the display.
start() {
    local home
    home=$(mktemp -d "$work/home.XXXXXX")
    mkdir -p "$home/config" "$home/data" "$home/state" "$home/cache" "$home/runtime"
    chmod 700 "$home/runtime"
    local line
    line=$(cd "$home" && env -i PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$display" HOME="$home" \
        XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
        XDG_CACHE_HOME="$home/cache" \
        XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb "$probe" "$2" 2>/dev/null)
    echo "$1 $line" | tee -a "$work/results"
    rm -rf "$home"
}

echo "$starts starts of each on Xvfb $display, alternating:"
for i in $(seq "$starts"); do
    if [ $((i % 2)) -eq 1 ]; then
        start bare "$bare"
        start game "$game"
    else
        start game "$game"
        start bare "$bare"
    fi
done

# Medians of every figure for each program, then the ratios the goals are given in.
awk '
    { for (i = 2; i <= NF; ++i) { split($i, kv, "="); v[$1, kv[1], ++n[$1, kv[1]]] = kv[2] } }
    function median(who, f,    k, j, t, a, m) {
        m = n[who, f]
        for (k = 1; k <= m; ++k) a[k] = v[who, f, k] + 0
        for (k = 2; k <= m; ++k)
            for (j = k; j > 1 && a[j - 1] > a[j]; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
        return (m % 2) ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
    }
    END {
        printf "\n%-8s %10s %15s %8s %8s %13s %15s\n", "medians", "mapped ms", "first frame ms", \
            "RSS MB", "PSS MB", "CPU@map ms", "CPU@frame ms"
        for (w = 1; w <= 2; ++w) {
            who = w == 1 ? "bare" : "game"
            map[who] = median(who, "map_ms"); frame[who] = median(who, "frame_ms")
            rss[who] = median(who, "rss_kb"); pss[who] = median(who, "pss_kb")
            cpumap[who] = median(who, "cpu_map_ms"); cpuframe[who] = median(who, "cpu_frame_ms")
            printf "%-8s %10.1f %15.1f %8.1f %8.1f %13.1f %15.1f\n", who, map[who], frame[who], \
                rss[who] / 1024, pss[who] / 1024, cpumap[who], cpuframe[who]
        }
        printf "\ngame mapped in %.2fx the bare window'"'"'s time (goal: at most 1.10x)\n", map["game"] / map["bare"]
        printf "first complete frame in %.2fx the bare window'"'"'s mapping (goal: at most 1.20x)\n", frame["game"] / map["bare"]
        printf "the bare window'"'"'s own first complete frame comes in %.2fx its mapping; the game'"'"'s in %.2fx the bare window'"'"'s\n", \
            frame["bare"] / map["bare"], frame["game"] / frame["bare"]
        printf "resident memory %+.1f MB against the bare window (goal: at most +3.0 MB)\n", (rss["game"] - rss["bare"]) / 1024
        printf "processor time: %.2fx the bare window'"'"'s by the mapping, %.2fx by the first complete frame\n", \
            cpumap["game"] / cpumap["bare"], cpuframe["game"] / cpumap["bare"]
    }' "$work/results"
