#!/usr/bin/env bash
# The desktop entry's and the metainfo's translations: the template holds
# today's English texts, every language has them all translated, and the
# built files carry every language.
#   translations_test.sh SOURCE_DIR DESKTOP_FILE METAINFO_FILE
set -euo pipefail
source_dir=$1 desktop=$2 metainfo=$3
po=$source_dir/dist/po
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# The messages, not the header, which differs between gettext versions.
"$po/update" "$work/brivanto.pot"
diff -u <(sed '1,/^$/d' "$po/brivanto.pot") <(sed '1,/^$/d' "$work/brivanto.pot") >&2 \
    || fail "brivanto.pot is not what the English texts give: run dist/po/update"

mapfile -t languages <"$po/LINGUAS"
listed=$(printf '%s.po\n' "${languages[@]}" | sort)
present=$(cd "$po" && ls -- *.po | sort)
[ "$listed" = "$present" ] || fail "LINGUAS lists $(echo $listed), the folder has $(echo $present)"

metainfo_messages=$(msgcat "$po/brivanto.pot" | grep -c '^#: com.brivanto.Brivanto.metainfo.xml.in$')

for lang in "${languages[@]}"; do
    file=$po/$lang.po
    msgcmp "$file" "$po/brivanto.pot" 2>"$work/msgcmp" || { cat "$work/msgcmp" >&2; fail "$lang.po lacks messages"; }
    stats=$(msgfmt --check --statistics -o /dev/null "$file" 2>&1) || { echo "$stats" >&2; fail "$lang.po does not compile"; }
    [[ $stats =~ ^[0-9]+\ translated\ messages?\.$ ]] || fail "$lang.po: $stats"

    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=." "$desktop" || fail "the desktop entry has no $key[$lang]"
    done
    grep -q "^Keywords\[$lang\]=[^; ][^;]*\(;[^; ][^;]*\)*;\$" "$desktop" \
        || fail "Keywords[$lang] is no list of terms each ended by ';': $(grep "^Keywords\[$lang\]=" "$desktop")"
    # pt_BR as gettext 0.21 writes it, pt-BR and zh-Hans-CN as 0.23 does.
    tag=$lang
    [[ $lang != *_* ]] || tag="${lang%_*}[_-]([A-Z][a-z]{3}-)?${lang#*_}"
    found=$(grep -cE "xml:lang=\"$tag\"" "$metainfo" || true)
    [ "$found" -eq "$metainfo_messages" ] \
        || fail "the metainfo has $found texts in $lang, want $metainfo_messages"
done
exit $status
