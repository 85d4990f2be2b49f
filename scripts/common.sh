# Shared by the commands of scripts/: installs what is missing, then configures and builds.
set -euo pipefail

ROOT_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT_DIR/build}
# The programs, from the build's one list of them.
read -ra PROGRAMS <<< "$(sed -n 's/^set(DEMO_PROGRAMS \(.*\))$/\1/p' "$ROOT_DIR/cmake/Programs.cmake")"

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
    local wanted missing=()
    wanted=$(grep -v '^#' "$ROOT_DIR/scripts/packages.txt")
    for pkg in $wanted; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

build_project() {
    cmake -S "$ROOT_DIR" -B "$BUILD_DIR" "$@"
    cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}

# Builds only the named targets and what they need: for a program, its media and its run folder.
build_targets() {
    cmake -S "$ROOT_DIR" -B "$BUILD_DIR"
    cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target "$@"
}
