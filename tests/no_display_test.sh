#!/usr/bin/env bash
# Without a display brivanto must say so in one line and fail with code 1,
# not abort with a core dump.
set -u
brivanto=$1
for display in "" ":99999"; do
    if [ -n "$display" ]; then
        output=$(env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb "$brivanto" 2>&1)
    else
        output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$brivanto" 2>&1)
    fi
    code=$?
    echo "DISPLAY='$display': exit code $code, output:"
    printf '%s\n' "$output"
    [ "$code" -eq 1 ] || { echo "FAIL: expected exit code 1"; exit 1; }
    [ "$output" = "brivanto: cannot open a display; set DISPLAY or WAYLAND_DISPLAY" ] ||
        { echo "FAIL: expected exactly the one explanatory line"; exit 1; }
done
echo PASS
