#!/usr/bin/env bash
# Debian's own checker on the package that `cpack -G DEB` makes, at its most
# demanding, and what it leaves unchecked: that the manual page renders and
# lists every key of the README, and that the changelog names this version.
#
# usage: lintian_test.sh BUILD_DIR VERSION README
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 BUILD_DIR VERSION README" >&2
    exit 2
fi
build_dir=$(cd "$1" && pwd)
version=$2
readme=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/brivanto-lintian.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

source "$(dirname "$0")/build_package.sh"
build_package "$build_dir" "$version" "$work/out"

# --- lintian -----------------------------------------------------------------

rc=0
lintian -I --pedantic --no-tag-display-limit "$deb" >"$work/lintian.out" 2>"$work/lintian.err" || rc=$?
if [ -s "$work/lintian.out" ]; then
    cat "$work/lintian.out" >&2
    fail "lintian -I --pedantic reports the tags above"
fi
# It names nothing, but did it check anything? (As root it warns on stderr.)
[ "$rc" -eq 0 ] || { cat "$work/lintian.err" >&2; fail "lintian failed with code $rc"; }
echo "lintian -I --pedantic: no tags"

# --- Manual page -------------------------------------------------------------

root="$work/root"
dpkg-deb -x "$deb" "$root"
page="$root/usr/share/man/man1/brivanto.1.gz"
[ -f "$page" ] || fail "package lacks /usr/share/man/man1/brivanto.1.gz"

warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || fail "man cannot format the page"
[ -z "$warnings" ] || fail "man reports: $warnings"
rendered=$(MANWIDTH=80 man --nh --nj -l "$page" 2>/dev/null | col -b)
for section in NAME SYNOPSIS DESCRIPTION "KEYS, MOUSE BUTTONS AND TOUCH" "THE CONTROL PANEL" "EXIT STATUS" FILES; do
    grep -qx "$section" <<<"$rendered" || fail "the manual page has no $section section"
done

# Every key of the README's table, with its action, on the page.
keys=$(awk '/^## /{keys = ($0 == "## Keys, mouse buttons and touch")}
            keys && /^\|/ && !/^\| *Key *\|/ && !/^\|-/' "$readme")
[ -n "$keys" ] || fail "no keys table in $readme"
while IFS='|' read -r _ key button touch does _; do
    key=$(xargs <<<"$key")
    does=$(xargs <<<"$does")
    touch=$(xargs <<<"$touch")
    [ -z "$touch" ] || grep -qF "$touch" <<<"$(tr -s ' \n' ' ' <<<"$rendered")" || fail "the manual page lacks the gesture '$touch'"
    grep -qF "$key" <<<"$rendered" || fail "the manual page lacks the key '$key'"
    grep -qF "$does" <<<"$(tr -s ' \n' ' ' <<<"$rendered")" || fail "the manual page lacks '$does'"
done <<<"$keys"

# --- Changelog ---------------------------------------------------------------

changelog="$root/usr/share/doc/brivanto/changelog.gz"
[ -f "$changelog" ] || fail "package lacks /usr/share/doc/brivanto/changelog.gz"
zcat "$changelog" >"$work/changelog"
newest=$(dpkg-parsechangelog -l "$work/changelog" --show-field Version)
[ "$newest" = "$version" ] || fail "the changelog's newest entry is $newest, the package is $version"

echo "lintian, manual page and changelog OK"
