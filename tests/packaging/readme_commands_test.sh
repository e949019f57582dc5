#!/usr/bin/env bash
# Every `./dev VERB` that the README tells a user to run is a verb that ./dev
# has, and the package it tells them to install is where ./dev package puts it.
#
# usage: readme_commands_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
readme=$source_dir/README.md

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

verbs=$(grep -oE '^\./dev [a-z-]+' "$readme" | awk '{print $2}' | sort -u)
[ -n "$verbs" ] || fail "the README names no ./dev command"
for verb in $verbs; do
    grep -qE "^    ${verb}\)|^${verb}\)" "$source_dir/dev" || fail "the README runs './dev $verb', which ./dev does not know"
done
for verb in run test package; do
    grep -qx "\./dev $verb.*" <(grep -oE '^\./dev [a-z-]+.*' "$readme") || fail "the README does not show './dev $verb'"
done
grep -q 'apt install ./build-package/brivanto_\*\.deb' "$readme" \
    || fail "the README does not install the package that ./dev package makes"
grep -q 'dir=${2:-build-package}' "$source_dir/dev" || fail "./dev package no longer builds into build-package/"
echo "README commands: $(echo $verbs)"
