#!/usr/bin/env bash
# A Windows program's icon, taken back out as an .ico, holds the project's
# icon image for image: what Explorer, the Start menu and Apps & features show.
#   exe_icon.sh program.exe brivanto.ico
set -euo pipefail
exe=$1 ico=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

wrestool -x --type=14 -o "$work/exe.ico" "$exe"
[ -s "$work/exe.ico" ] || fail "no icon in $exe"
mkdir "$work/want" "$work/have"
icotool -x -o "$work/want" "$ico"
icotool -x -o "$work/have" "$work/exe.ico"
diff <(icotool -l "$ico") <(icotool -l "$work/exe.ico") || fail "icon sizes differ in $exe"
# icotool names the images after the .ico they came from: pair them by index.
for image in "$work"/want/*; do
    index=${image##*/}; index=${index#*_}
    cmp -s "$image" "$work"/have/*_"$index" || fail "icon image $index differs in $exe"
done
