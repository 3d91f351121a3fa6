# Shared by the scripts in this folder, which source it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The Debian packages that building, testing and running need. The scripts build with Ninja; make is
# there for CMake's default generator, which the README's commands and the example projects use.
packages=(
    g++ cmake ninja-build make
    qt6-base-dev qt6-tools-dev qt6-qpa-plugins libqt6opengl6-dev fonts-liberation designer-qt6
    libgtest-dev libgmock-dev clang-16 libclang-rt-16-dev emf2svg librsvg2-bin poppler-utils locales xvfb xdotool
    abigail-tools xz-utils
)

# install_packages PACKAGE...  Installs those that are missing. Without apt that is left to the user.
install_packages() {
    command -v apt-get >/dev/null || return 0
    local package missing=() sudo=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
} >&2

# build PRESET [TARGET]  Builds into build/PRESET. Reports on stderr, which leaves stdout to the caller.
build() (
    install_packages "${packages[@]}"
    cd "$root"
    if command -v ccache >/dev/null; then export CMAKE_CXX_COMPILER_LAUNCHER=ccache; fi
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1" --target "${2:-all}"
) >&2
