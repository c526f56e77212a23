#!/usr/bin/env bash
# Builds Quorbix with its tests (installing what is missing) and runs every test.
# With CI set: warnings are errors, and the tests are built and run a second time under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

jobs=$(nproc)
werror=OFF
[ -n "${CI:-}" ] && werror=ON

build_and_test() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja -DQUORBIX_WERROR=$werror "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

build_and_test build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ -n "${CI:-}" ]; then
    build_and_test build-asan -DCMAKE_BUILD_TYPE=Debug -DQUORBIX_SANITIZE=ON \
        -DQUORBIX_BUILD_BENCH=OFF
fi
