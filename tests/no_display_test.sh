#!/usr/bin/env bash
# Without a display brivanto must say so in one line and fail with code 1,
# not abort with a core dump.
set -u
brivanto=$1
for display in "" ":99999"; do
    if [ -n "$display" ]; then
        output=$(env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb LC_ALL=C "$brivanto" 2>&1)
    else
        output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C "$brivanto" 2>&1)
    fi
    code=$?
    echo "DISPLAY='$display': exit code $code, output:"
    printf '%s\n' "$output"
    [ "$code" -eq 1 ] || { echo "FAIL: expected exit code 1"; exit 1; }
    [ "$output" = "brivanto: cannot open a display; set DISPLAY or WAYLAND_DISPLAY" ] ||
        { echo "FAIL: expected exactly the one explanatory line"; exit 1; }
done
# In another language the line is translated, though it is printed while the
# application object is being made; still one line and code 1.
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
    LANG=de_DE.UTF-8 "$brivanto" 2>&1)
code=$?
echo "LANG=de_DE.UTF-8: exit code $code, output:"
printf '%s\n' "$output"
[ "$code" -eq 1 ] || { echo "FAIL: expected exit code 1"; exit 1; }
[ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] && [[ "$output" == "brivanto: "*WAYLAND_DISPLAY* ]] &&
    [ "$output" != "brivanto: cannot open a display; set DISPLAY or WAYLAND_DISPLAY" ] ||
    { echo "FAIL: expected the one line in German"; exit 1; }
echo PASS
