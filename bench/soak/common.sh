# What soak.sh and steps.sh share; sourced by both, from the project folder.
# build_game: builds the game in $BUILD_DIR (build/bench, the bench preset's, when unset) and
# sets `game` to its path.
# start_xvfb NAME SCREEN: a private Xvfb of the given screen, its display exported, a scratch
# folder `work`, and a clean-up at exit that ends the game (`pid`, once set) and the server.

build_game() {
    local build=${BUILD_DIR:-build/bench}
    if [ ! -f "$build/CMakeCache.txt" ]; then
        if [ -z "${BUILD_DIR:-}" ]; then
            cmake --preset bench >/dev/null
        else
            cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
                -DQUORBIX_BUILD_TESTS=OFF >/dev/null
        fi
    fi
    cmake --build "$build" --target quorbix >/dev/null
    game=$(cd "$build" && pwd)/app/quorbix
}

cleanup() {
    set +e
    if [ -n "${pid:-}" ]; then
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    fi
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}

start_xvfb() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/quorbix-$1.XXXXXX")
    Xvfb -displayfd 3 -screen 0 "$2" -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb=$!
    pid=
    trap cleanup EXIT
    trap 'exit 130' INT TERM
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    export DISPLAY=:$(cat "$work/display")
}
