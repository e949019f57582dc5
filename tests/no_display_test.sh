#!/usr/bin/env bash
# Without a display brivanto must say so in one line and fail with code 1,
# not abort with a core dump; --help and --version answer without one.
set -u
brivanto=$1
version=$2
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C)
fail() { echo "FAIL: $*"; exit 1; }

for display in "" ":99999"; do
    for arguments in "" "--bogus -h" "-- --help"; do
        if [ -n "$display" ]; then
            output=$(env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb LC_ALL=C "$brivanto" $arguments 2>&1)
        else
            output=$("${nodisplay[@]}" "$brivanto" $arguments 2>&1)
        fi
        code=$?
        echo "DISPLAY='$display' arguments '$arguments': exit code $code, output:"
        printf '%s\n' "$output"
        [ "$code" -eq 1 ] || fail "expected exit code 1"
        [ "$output" = "brivanto: cannot open a display; set DISPLAY or WAYLAND_DISPLAY" ] ||
            fail "expected exactly the one explanatory line"
    done
done

# In another language the line is translated, though it is printed while the
# application object is being made; still one line and code 1. So is the help,
# printed before there is an application object at all.
german=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8)
output=$("${german[@]}" "$brivanto" 2>&1)
code=$?
echo "LANG=de_DE.UTF-8: exit code $code, output:"
printf '%s\n' "$output"
[ "$code" -eq 1 ] || fail "expected exit code 1"
[ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] && [[ "$output" == "brivanto: "*WAYLAND_DISPLAY* ]] &&
    [ "$output" != "brivanto: cannot open a display; set DISPLAY or WAYLAND_DISPLAY" ] ||
    fail "expected the one line in German"
output=$("${german[@]}" "$brivanto" --help 2>&1)
code=$?
echo "LANG=de_DE.UTF-8 --help: exit code $code, first line: $(head -n1 <<<"$output")"
[ "$code" -eq 0 ] || fail "expected exit code 0"
[[ "$(head -n1 <<<"$output")" == *"brivanto [--help | --version]"* ]] &&
    [ "$(head -n1 <<<"$output")" != "Usage: brivanto [--help | --version]" ] || fail "expected the usage line in German"

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

output=$("${nodisplay[@]}" "$brivanto" --version 2>"$errors")
code=$?
echo "--version: exit code $code, output: $output"
[ "$code" -eq 0 ] || fail "expected exit code 0"
[ "$output" = "brivanto $version" ] || fail "expected 'brivanto $version'"
[ ! -s "$errors" ] || fail "expected nothing on standard error, got: $(cat "$errors")"

output=$("${nodisplay[@]}" "$brivanto" ignored --help --version 2>"$errors")
code=$?
echo "--help: exit code $code, output:"
printf '%s\n' "$output"
[ "$code" -eq 0 ] || fail "expected exit code 0"
[ ! -s "$errors" ] || fail "expected nothing on standard error, got: $(cat "$errors")"
[ "$(head -n1 <<<"$output")" = "Usage: brivanto [--help | --version]" ] || fail "expected the usage line first"
for key in "Right arrow" "Left arrow" "Enter" "F1" "Escape" "--help" "--version"; do
    grep -q -- "^  $key" <<<"$output" || fail "expected a line for $key"
done
# The descriptions line up, however long the longest key is.
[ "$(grep '^  ' <<<"$output" | sed -E 's/^(  [^ ]([^ ]| [^ ])*  +).*$/\1/' | awk '{ print length($0) }' | sort -u | wc -l)" -eq 1 ] ||
    fail "expected the descriptions in one column"

# An answer that cannot be written is a failure, said on standard error.
"${nodisplay[@]}" "$brivanto" --help >/dev/full 2>"$errors"
code=$?
echo "--help into a full disk: exit code $code, error: $(cat "$errors")"
[ "$code" -eq 1 ] || fail "expected exit code 1"
grep -q '^brivanto: ' "$errors" || fail "expected the reason on standard error"
echo PASS
