#!/usr/bin/env bash
# Validates the metainfo strictly: every issue but the pedantic ones fails.
# AppStream 1.0 replaced <developer_name> with <developer id>, which AppStream
# before 1.0 does not know: there that one unknown tag is let through, and any
# other unknown tag still fails.
set -euo pipefail
file=$1
version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
args=(validate --no-net --strict)
if dpkg --compare-versions "$version" lt 1.0; then
    report=$(appstreamcli validate --no-net --pedantic "$file" || true)
    if grep 'unknown-tag' <<<"$report" | grep -qv 'unknown-tag developer$'; then
        echo "$report"
        exit 1
    fi
    args+=(--override=unknown-tag=pedantic)
fi
exec appstreamcli "${args[@]}" "$file"
