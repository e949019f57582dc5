# Sourced by the package tests, which define fail() first.
#
# build_package BUILD_DIR VERSION OUT: makes the Debian package of a built
# tree with cpack into OUT and sets `deb` to its path.
build_package() {
    local build_dir=$1 version=$2 out=$3
    if ! (cd "$build_dir" && cpack -G DEB --config CPackConfig.cmake -B "$out") >"$out.log" 2>&1; then
        cat "$out.log" >&2
        fail "cpack -G DEB failed"
    fi
    deb="$out/brivanto_${version}_$(dpkg --print-architecture).deb"
    [ -f "$deb" ] || fail "expected package $(basename "$deb"), got: $(ls "$out")"
}
