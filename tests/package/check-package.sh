#!/bin/sh
# Makes the Debian package from this build with CPack (as scripts/package.sh does from its own
# build) and checks it as a machine that installs it meets it: the control fields, the files,
# the libraries it depends on, the extracted game starting, and apt resolving its installation.
# Usage: check-package.sh BUILD_DIR SCRATCH_DIR VERSION
# Exit status 77 (skipped) when the Debian packaging tools are not installed, except in CI
# (CI set), where that is a failure: there the package must be checked.
# The package is left in SCRATCH_DIR for lintian (.ci/run).
set -eu
build=$1
work=$2
version=$3

for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-architecture objdump apt-get; do
    if ! command -v $tool >/dev/null 2>&1; then
        if [ -n "${CI:-}" ]; then
            echo "FAIL: CI is set and $tool is not installed (scripts/deps.sh test installs it)"
            exit 1
        fi
        echo "SKIP: $tool is not installed (scripts/deps.sh test installs what the package needs)"
        exit 77
    fi
done

fail() {
    echo "FAIL: $*"
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
if ! cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    fail "cpack could not make the package"
fi
arch=$(dpkg --print-architecture)
deb="$work/quorbix_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no $deb; made: $(ls "$work")"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorbix ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"

# The files a desktop and Debian's policy need, where they need them.
dpkg-deb -c "$deb" | awk '{ print $1, $6 }' | sed 's|\./||' >"$work/contents"
for path in \
    usr/games/quorbix \
    usr/libexec/quorbix/quorbix-launcher \
    usr/share/applications/example.velmont_games.Quorbix.desktop \
    usr/share/metainfo/example.velmont_games.Quorbix.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/quorbix.png \
    usr/share/icons/hicolor/48x48/apps/quorbix.png \
    usr/share/icons/hicolor/256x256/apps/quorbix.png \
    usr/share/icons/hicolor/scalable/apps/quorbix.svg \
    usr/share/doc/quorbix/copyright \
    usr/share/doc/quorbix/changelog.gz \
    usr/share/doc/quorbix/manual/index.html \
    usr/share/man/man6/quorbix.6.gz; do
    grep -q " $path\$" "$work/contents" || fail "not in the package: /$path"
done
for program in usr/games/quorbix usr/libexec/quorbix/quorbix-launcher; do
    grep -q "^-rwxr-xr-x $program\$" "$work/contents" || fail "/$program is not executable"
done
! grep -v "^d" "$work/contents" | grep -vq " usr/" || fail "files outside /usr"

root="$work/root"
dpkg-deb -x "$deb" "$root"

# The launcher and the desktop file name the places the package installs to.
grep -q '^exec "/usr/games/quorbix" "\$@"$' "$root/usr/libexec/quorbix/quorbix-launcher" ||
    fail "the launcher does not start /usr/games/quorbix"
grep -q '^Exec=/usr/libexec/quorbix/quorbix-launcher$' \
    "$root/usr/share/applications/example.velmont_games.Quorbix.desktop" ||
    fail "the desktop file does not run the launcher"
# The installed manual shows its pictures from files beside it.
for picture in $(grep -o 'src="[^"]*"' "$root/usr/share/doc/quorbix/manual/index.html" |
    sed 's/src="\(.*\)"/\1/'); do
    [ -f "$root/usr/share/doc/quorbix/manual/$picture" ] || fail "the manual misses $picture"
done
gzip -t "$root/usr/share/doc/quorbix/changelog.gz" "$root/usr/share/man/man6/quorbix.6.gz" ||
    fail "a compressed document is broken"

# Depends, computed: the package of every library the program links is there with a minimum
# version (none where the library's symbols file dates everything the program takes from it to
# the library's first version, as libxcb1's does its intern-atom calls), and so is Qt's Wayland
# plugin, which the program loads at run time.
depends=$(field Depends)
# Whether Depends names package $1, followed by $2 (a version condition's start, or nothing).
depends_on() {
    echo "$depends" | tr ',' '\n' | awk -v p="$1" -v v="$2" \
        '$1 == p && (v == "" || $2 == v) { found = 1 } END { exit !found }'
}
# The symbols the program takes from the libraries it links.
objdump -T "$root/usr/games/quorbix" | awk '/\*UND\*/ { print $NF }' | sort -u >"$work/imports"
# Whether package $1's symbols file names symbols the program takes, every one of them with the
# minimal version 0 (there since the library's first version).
since_the_first_version() {
    symbols=$(dpkg-query --control-path "$1" symbols 2>/dev/null | head -n 1)
    [ -n "$symbols" ] || return 1
    awk 'NR == FNR { taken[$1] = 1; next }
         /^ / { name = $1; sub(/@.*/, "", name)
                if (name in taken) { found = 1; if ($2 != "0") later = 1 } }
         END { exit !(found && !later) }' "$work/imports" "$symbols"
}
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
sonames=$(objdump -p "$root/usr/games/quorbix" | awk '$1 == "NEEDED" { print $2 }')
[ -n "$sonames" ] || fail "the program links no library"
# One query for all of them: "package:arch: /usr/lib/<multiarch>/<soname>" lines.
dpkg -S $(for soname in $sonames; do echo "*/$multiarch/$soname"; done) >"$work/owners" 2>&1 || true
for soname in $sonames; do
    package=$(grep "/$soname\$" "$work/owners" | head -n 1 | cut -d: -f1)
    [ -n "$package" ] || fail "no installed package holds $soname"
    if since_the_first_version "$package"; then
        depends_on "$package" "" || fail "Depends lacks $package (for $soname): $depends"
    else
        depends_on "$package" "(>=" ||
            fail "Depends lacks $package with a version (for $soname): $depends"
    fi
done
depends_on qt6-wayland "" || fail "Depends lacks qt6-wayland: $depends"
depends_on libpulse0 "" || fail "Depends lacks libpulse0 (the sound player opens it): $depends"
echo "$depends" | grep -q -- "-dev" && fail "Depends names a development package: $depends"

# The extracted game starts (offscreen) and is still running after two seconds.
mkdir -p "$work/home/config" "$work/home/data" "$work/home/state" "$work/home/runtime" \
    "$work/home/cwd"
chmod 700 "$work/home/runtime"
rc=0
(cd "$work/home/cwd" && HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
    XDG_DATA_HOME="$work/home/data" XDG_STATE_HOME="$work/home/state" \
    XDG_RUNTIME_DIR="$work/home/runtime" \
    QT_QPA_PLATFORM=offscreen timeout 2 "$root/usr/games/quorbix" >"$work/game.log" 2>&1) || rc=$?
if [ $rc -ne 124 ]; then
    cat "$work/game.log"
    fail "the extracted game ended with $rc instead of running on"
fi

# apt finds everything the package needs.
if ! apt-get install --simulate "$deb" >"$work/apt.log" 2>&1 ||
    ! grep -q "^Inst quorbix ($version " "$work/apt.log"; then
    cat "$work/apt.log"
    fail "apt-get install --simulate does not resolve the package"
fi
echo "quorbix_${version}_${arch}.deb: contents, Depends ($depends), start and apt resolution checked"
