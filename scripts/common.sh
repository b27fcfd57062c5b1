# Sourced by ./run and ./test: installs what is missing and builds.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
JOBS="${JOBS:-$(nproc)}"
# Lets the sanitizer and plain builds share cached objects of the same sources.
export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1
# The precompiled headers: the cache may take an object built with one (its defines and times
# are the header's own, not the compile's) and a fresh clone's file times do not miss it.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# The plain, sanitizer and fuzz trees together outgrow ccache's default 5 GB, which would evict
# one tree's objects while the next is built.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"

install_packages() {
    local missing=()
    while read -r pkg; do
        [ -z "$pkg" ] && continue
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done < "$ROOT/scripts/packages.txt"
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

generator_args() {
    if command -v ninja >/dev/null 2>&1; then echo "-G Ninja"; fi
}

# configure_and_build <build dir> [extra cmake args...]; BUILD_TARGETS, when set, limits the
# build to those targets.
configure_and_build() {
    local dir="$1"; shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        # shellcheck disable=SC2046
        cmake -S "$ROOT" -B "$dir" $(generator_args) "$@"
    else
        cmake -S "$ROOT" -B "$dir" "$@" >/dev/null
    fi
    # shellcheck disable=SC2086
    cmake --build "$dir" -j "$JOBS" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
}
