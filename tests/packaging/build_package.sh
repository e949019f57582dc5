# Sourced by the package tests, which define fail() first.
#
# build_package BUILD_DIR VERSION OUT: makes the Debian package of a built
# tree into OUT as the README tells users to, with ./dev package, and sets
# `deb` to its path.
build_package() {
    local build_dir=$1 version=$2 out=$3
    local dev
    dev=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/dev
    if ! "$dev" package "$build_dir" "$out" >"$out.log" 2>&1; then
        cat "$out.log" >&2
        fail "./dev package failed"
    fi
    deb="$out/brivanto_${version}_$(dpkg --print-architecture).deb"
    [ -f "$deb" ] || fail "expected package $(basename "$deb"), got: $(ls "$out")"
}
