#!/usr/bin/env bash
# Installs the Debian packages of one or more purposes, only those that are missing.
# Usage: scripts/deps.sh play|test...   (no argument: both); list-play or list-test prints a list
#   play  building and running the game (scripts/play.sh)
#   test  everything the tests, the benchmarks, CI, the fuzzer and the package need on top
#         (scripts/test.sh and .ci/run install both lists)
set -euo pipefail

# Building the game and running it on X11 or natively on Wayland, in the player's language.
# libxcb1-dev: the game reads the window system's close from Qt's own connection to X11.
play=(
    cmake ninja-build ccache g++ pkg-config
    qt6-base-dev libxkbcommon-dev libxcb1-dev
    libpulse-dev
    qt6-wayland
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
# The tests and their real components (PulseAudio, weston, Xvfb, the accessibility bus), the
# benchmarks, the asset tool, formatting, the fuzzer, and the Debian package's tools.
test=(
    libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
    clang clang-format
    appstream desktop-file-utils
    pulseaudio pulseaudio-utils
    weston
    dpkg-dev lintian
    xvfb xauth xdotool libxcb-damage0-dev libxcb-xtest0-dev libxcb-shm0-dev
    at-spi2-core python3-pyatspi dbus dbus-x11 orca
)

[ $# -eq 0 ] && set -- play test
packages=()
for purpose in "$@"; do
    case $purpose in
        play) packages+=("${play[@]}") ;;
        test) packages+=("${test[@]}") ;;
        list-play) printf '%s\n' "${play[@]}"; exit 0 ;;
        list-test) printf '%s\n' "${test[@]}"; exit 0 ;;
        *) echo "usage: $0 [play] [test] (unknown: $purpose)" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq -o DPkg::Lock::Timeout=600
    $SUDO apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}"
fi
