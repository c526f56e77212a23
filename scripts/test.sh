#!/usr/bin/env bash
# Builds Quorbix with every test (installing what is missing) with the preset `test` in
# build/test, and runs the whole suite; an empty suite fails. With CI set, warnings are errors.
# The sanitizer builds are presets of their own (asan, tsan), which .ci/run runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh play test

werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake --preset test -DQUORBIX_WERROR=$werror >/dev/null
cmake --build --preset test -j "$(nproc)"
ctest --preset test -j "$(nproc)"
