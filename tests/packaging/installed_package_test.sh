#!/usr/bin/env bash
# Builds the Debian package from a built tree, unpacks it into a scratch root
# (no dpkg -i, the system stays untouched), checks what it ships, then starts
# the unpacked brivanto under a private X server and quits it with Escape.
#
# usage: installed_package_test.sh BUILD_DIR VERSION
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD_DIR VERSION" >&2
    exit 2
fi
build_dir=$(cd "$1" && pwd)
version=$2
app_id=com.brivanto.Brivanto
icon_sizes=(32 48 64 128 256)
screen_w=1280
screen_h=800

work=$(mktemp -d "${TMPDIR:-/tmp}/brivanto-package.XXXXXX")
xvfb_pid=
wm_pid=
app_pid=

cleanup() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    if [ -n "$wm_pid" ]; then
        kill "$wm_pid" 2>/dev/null || true
        wait "$wm_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    # The last screen read, kept past the scratch folder for a human to look at.
    if [ -s "$work/screen.png" ]; then
        mkdir -p "$build_dir/package-shots"
        cp "$work/screen.png" "$build_dir/package-shots/screen.png"
        echo "last screen: $build_dir/package-shots/screen.png" >&2
    fi
    if [ -s "$work/app.log" ]; then
        echo "--- brivanto output ---" >&2
        cat "$work/app.log" >&2
    fi
    exit 1
}

# --- Build the package -------------------------------------------------------

source "$(dirname "$0")/build_package.sh"
build_package "$build_dir" "$version" "$work/out"
arch=$(dpkg --print-architecture)

# --- Control fields ----------------------------------------------------------

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = brivanto ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', want $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = utils ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

depends=$(field Depends)
echo "Depends: $depends"
# Library package names as dpkg-shlibdeps derives them (t64 suffix on newer Debian).
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libc6 'libstdc\+\+6'; do
    grep -Eq "(^|, )${lib}(t64)?( |,|$)" <<<"$depends" \
        || fail "Depends lacks $lib: $depends"
done

# --- Files -------------------------------------------------------------------

root="$work/root"
dpkg-deb -x "$deb" "$root"

expected=(
    usr/bin/brivanto
    usr/share/applications/$app_id.desktop
    usr/share/metainfo/$app_id.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/$app_id.svg
    usr/share/doc/brivanto/copyright
)
for n in "${icon_sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${n}x${n}/apps/$app_id.png")
done
for f in "${expected[@]}"; do
    [ -f "$root/$f" ] || fail "package lacks /$f"
done

# Anything beyond the program and its desktop data (headers, static
# libraries, test or benchmark binaries) means a stray install rule.
stray=$(cd "$root" && find . -type f -printf '%P\n' | grep -Ev \
    '^usr/bin/brivanto$|^usr/share/(applications|metainfo|icons/hicolor|doc/brivanto|man/man1)/' || true)
[ -z "$stray" ] || fail "unexpected files in the package: $stray"

[ -x "$root/usr/bin/brivanto" ] || fail "/usr/bin/brivanto is not executable"
if readelf -d "$root/usr/bin/brivanto" | grep -Eq 'RPATH|RUNPATH'; then
    fail "installed binary keeps a build-tree run path: $(readelf -d "$root/usr/bin/brivanto" | grep -E 'RPATH|RUNPATH')"
fi

for n in "${icon_sizes[@]}"; do
    size=$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${n}x${n}/apps/$app_id.png")
    [ "$size" = "${n}x${n}" ] || fail "${n}x${n} icon is $size"
done

grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$app_id.metainfo.xml" \
    || fail "installed metainfo has no release entry for $version"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" \
    || fail "installed desktop file does not validate"
# Checks the metainfo together with the desktop file it names as launchable.
appstreamcli validate-tree --no-net "$root" >"$work/validate-tree.log" 2>&1 \
    || { cat "$work/validate-tree.log" >&2; fail "appstreamcli validate-tree failed on the unpacked package"; }

# --- Run the installed program -----------------------------------------------

# A display number that is free now; retried if another server takes it first.
start_xvfb() {
    local attempt n
    for attempt in $(seq 1 20); do
        n=$((50 + RANDOM % 900))
        if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then
            continue
        fi
        Xvfb ":$n" -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp -noreset -wr \
            >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        # Generous for a loaded 2-core machine.
        local deadline=$((SECONDS + 30))
        while [ "$SECONDS" -lt "$deadline" ]; do
            kill -0 "$xvfb_pid" 2>/dev/null || break
            # The lock file names the server that owns the number: make sure it is ours.
            if [ "$(cat "/tmp/.X$n-lock" 2>/dev/null | tr -d ' \n')" = "$xvfb_pid" ] &&
                    xdpyinfo -display ":$n" >/dev/null 2>&1; then
                display=":$n"
                return 0
            fi
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    done
    return 1
}

# Every corner of the screen is pure black: the test window covers all of it
# (Xvfb runs with a white root window, so uncovered corners stay white).
corners_black() {
    local shot=$1 s=16 geom max
    for geom in "${s}x${s}+0+0" "${s}x${s}+$((screen_w - s))+0" \
                "${s}x${s}+0+$((screen_h - s))" "${s}x${s}+$((screen_w - s))+$((screen_h - s))"; do
        max=$(convert "$shot" -crop "$geom" +repage -format '%[max]' info: 2>/dev/null) || return 1
        [ "$max" = 0 ] || return 1
    done
}

display=
start_xvfb || fail "could not start Xvfb"
export DISPLAY=$display
unset WAYLAND_DISPLAY XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME

# Full screen is granted by the window manager, as on a desktop.
mkdir "$work/wm-home"
HOME=$work/wm-home openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
deadline=$((SECONDS + 30))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    kill -0 "$wm_pid" 2>/dev/null || { cat "$work/openbox.log" >&2; fail "openbox exited"; }
    [ "$SECONDS" -lt "$deadline" ] || fail "openbox did not start within 30 s"
    sleep 0.1
done

mkdir -m 700 "$work/runtime" "$work/home"
HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb \
    "$root/usr/bin/brivanto" >"$work/app.log" 2>&1 &
app_pid=$!

deadline=$((SECONDS + 30))
until import -window root "$work/screen.png" 2>/dev/null && corners_black "$work/screen.png"; do
    kill -0 "$app_pid" 2>/dev/null || fail "brivanto exited before showing its window"
    [ "$SECONDS" -lt "$deadline" ] || fail "screen did not turn black edge to edge within 30 s"
    sleep 0.2
done

xdotool key Escape

# Generous for a loaded machine; a normal quit takes a fraction of a second.
deadline=$((SECONDS + 10))
while kill -0 "$app_pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "brivanto still running 10 s after Escape"
    sleep 0.1
done
rc=0
wait "$app_pid" || rc=$?
app_pid=
[ "$rc" -eq 0 ] || fail "brivanto exited with code $rc after Escape"

left=$(cd "$work/home" && find . -mindepth 1 -printf '%P\n')
[ -z "$left" ] || fail "brivanto wrote into its home directory: $left"

echo "installed package OK"
