#!/usr/bin/env bash
# Builds the Debian package out/quorbix_<version>_<arch>.deb: a Release build (preset package)
# with Debian's build flags (hardening included) in build/package, packed by CPack with the
# dependencies that dpkg-shlibdeps computes, then checked with lintian (the script fails on a
# lintian error).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh play test

build=build/package
out=$PWD/out
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake --preset package -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build --preset package

mkdir -p "$out"
rm -f "$out"/quorbix_*.deb
(cd "$build" && cpack -G DEB -B "$out")
rm -rf "$out/_CPack_Packages"
deb=$(ls "$out"/quorbix_*_"$(dpkg --print-architecture)".deb)

echo "== lintian $deb"
lintian --fail-on error --info "$deb"
echo "Made $deb. Install it with: sudo apt install $deb"
