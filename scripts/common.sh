# shellcheck shell=bash
# What play.sh, test.sh and the CI script share. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

game_packages=(
    g++ cmake ninja-build pkg-config ccache mold python3 ca-certificates fonts-noto-cjk
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev libbox2d-dev libsqlite3-dev
    libcurl4-openssl-dev libcpp-httplib-dev libssl-dev nlohmann-json3-dev libpugixml-dev libfmt-dev libcli11-dev
    libgtest-dev libgmock-dev
)

# Installs those of the game's packages, and of any further ones given, that are missing.
install_packages() {
    local wanted=("${game_packages[@]}" "$@") missing=() as_root=() package
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. The build needs your system's equivalents of: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Install these as root, then try again: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    # One dead source among the user's own must not stop the game.
    "${as_root[@]}" apt-get update || true
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-remove --no-install-recommends "${missing[@]}"; then
        echo "Install these, or your system's equivalents, then try again: ${missing[*]}" >&2
        exit 1
    fi
}

# build PRESET [TARGET...]
build() (
    local preset=$1
    shift
    cd "$root" || exit
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --target "${@:-all}"
)

# run_tests PRESET [CTEST_OPTION...]
run_tests() (
    cd "$root" || exit
    ctest --parallel "$(nproc)" --preset "$@"
)
