#!/usr/bin/env bash
# What Windows shows of brivanto.exe before it runs: the icon, the version
# details, a GUI program (no console window) and no DLL beyond Windows' own.
#   exe_resources_test.sh brivanto.exe brivanto.ico version
set -euo pipefail
exe=$1 ico=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The icon group, taken back out as an .ico, holds the project's icon image for image.
wrestool -x --type=14 -o "$work/exe.ico" "$exe"
[ -s "$work/exe.ico" ] || fail "no icon in $exe"
mkdir "$work/want" "$work/have"
icotool -x -o "$work/want" "$ico"
icotool -x -o "$work/have" "$work/exe.ico"
diff <(icotool -l "$ico") <(icotool -l "$work/exe.ico") || fail "icon sizes differ"
# icotool names the images after the .ico they came from: pair them by index.
for image in "$work"/want/*; do
    index=${image##*/}; index=${index#*_}
    cmp -s "$image" "$work"/have/*_"$index" || fail "icon image $index differs"
done

# The version resource's strings, UTF-16 on disk.
wrestool -x --type=16 --raw -o "$work/version.bin" "$exe"
[ -s "$work/version.bin" ] || fail "no version resource in $exe"
strings=$(tr -d '\0' <"$work/version.bin")
for field in "FileVersion$version" "ProductVersion$version" "ProductNameBrivanto" \
             "OriginalFilenamebrivanto.exe"; do
    grep -aq "$field" <<<"$strings" || fail "version resource lacks $field"
done

headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || fail "not a GUI-subsystem program"
dlls=$(grep -o 'DLL Name: .*' <<<"$headers" | cut -d' ' -f3 | tr 'A-Z' 'a-z' | sort -u)
foreign=$(grep -Ei 'qt6|libstdc|libgcc|winpthread|mingw' <<<"$dlls" || true)
[ -z "$foreign" ] || fail "needs DLLs that Windows lacks: $foreign"
echo "icon, version $version, GUI subsystem; imports: $(tr '\n' ' ' <<<"$dlls")"
