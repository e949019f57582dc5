#!/usr/bin/env bash
# The catalogues must be up to date with the sources (lupdate into copies
# changes nothing) and every message translated in every language.
# Arguments: lupdate lrelease
set -u
lupdate=$1
lrelease=$2
here=$(cd "$(dirname "$0")" && pwd)
catalogues=$here/../resources/translations
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

LUPDATE=$lupdate "$catalogues/update" "$work" || { echo "FAIL: lupdate failed"; exit 1; }
for ts in "$catalogues"/brivanto_*.ts; do
    if ! diff -u "$ts" "$work/$(basename "$ts")"; then
        echo "FAIL: $(basename "$ts") is not up to date with the sources: run resources/translations/update"
        status=1
    fi
done

for ts in "$catalogues"/brivanto_*.ts; do
    report=$("$lrelease" "$ts" -qm "$work/out.qm" 2>&1)
    messages=$(grep -c '<message' "$ts")
    if ! grep -q "($messages finished and 0 unfinished)" <<<"$report" || grep -q 'Ignored' <<<"$report"; then
        echo "FAIL: $(basename "$ts") has messages left to translate ($messages in all):"
        printf '%s\n' "$report"
        status=1
    fi
done
[ $status -eq 0 ] && echo PASS
exit $status
