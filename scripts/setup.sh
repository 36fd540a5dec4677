# Shared by ./play and ./run-tests: installs what is missing, then configures and builds.
# shellcheck shell=bash

PC_BUILD_PACKAGES=(build-essential cmake pkg-config libsdl2-dev libpng-dev zlib1g-dev console-setup-linux)
# the window tests run the programs under Xvfb and type into them with xdotool
PC_TEST_PACKAGES=(googletest libgtest-dev xvfb xdotool)

pc_missing_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    echo "${missing[@]}"
}

# Installs the given packages when missing: as root, or through sudo; otherwise names them and stops.
pc_install() {
    local missing
    missing=$(pc_missing_packages "$@")
    [ -z "$missing" ] && return 0
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            sudo="sudo"
        else
            echo "These packages are needed: $missing" >&2
            echo "Install them with: sudo apt-get install $missing" >&2
            exit 1
        fi
    fi
    echo "Installing: $missing"
    # shellcheck disable=SC2086
    $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null \
        || { echo "apt-get could not install: $missing" >&2; exit 1; }
}

# pc_build DIR BUILD_TYPE [cmake options...]
pc_build() {
    local dir=$1 type=$2
    shift 2
    cmake -S "$PC_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null || exit 1
    cmake --build "$dir" -j"$(nproc)" || exit 1
}
