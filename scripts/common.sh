# Shared by scripts/run and scripts/test: installs what a fresh Debian or Ubuntu machine lacks.
# Sourced, not run.

HOBWRIGHT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Packages the build, the tests and the application need.
HOBWRIGHT_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
    nlohmann-json3-dev libsimdjson-dev python3
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)

# What the tests need beyond that: a virtual screen and the desktop's accessibility bus with its
# Python client, for the test that meets the application as a screen reader does.
HOBWRIGHT_TEST_PACKAGES=(
    xvfb dbus at-spi2-core python3-pyatspi
)

# What building the Debian package needs beyond that: dpkg-shlibdeps, and file, with which CPack
# finds the programs whose libraries it asks about.
HOBWRIGHT_DEB_PACKAGES=(dpkg-dev file)

# What CI needs beyond the build to check the desktop files, build and install the package, and
# check it against Debian's policy.
HOBWRIGHT_PACKAGING_PACKAGES=(
    "${HOBWRIGHT_DEB_PACKAGES[@]}" desktop-file-utils appstream libxml2-utils shared-mime-info
    lintian
)

hobwright_missing_packages() {
    local missing=()
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    echo "${missing[@]:-}"
}

# Runs a command as root: directly when root, else through sudo.
hobwright_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

hobwright_install_packages() {
    local missing
    missing=$(hobwright_missing_packages "$@")
    [ -z "$missing" ] && return 0
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "Missing packages: $missing (install them with your package manager)" >&2
        return 1
    fi
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: $missing"
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

# Configures a build folder: hobwright_configure DIR [cmake options...]. CMake runs each time, so
# the options given always apply, to a folder configured earlier too; it is quick when nothing
# changed. Options stay in the folder's cache until changed, so a later call without them keeps
# them. The generator and the build type are chosen only when the folder is new.
hobwright_configure() {
    local dir="$1"
    shift
    local first=()
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        first=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
    fi
    cmake -S "$HOBWRIGHT_ROOT" -B "$dir" "${first[@]}" "$@"
}

# Builds both programs and the Debian package in build/ and prints the package's path:
# build/hobwright_VERSION-REVISION_ARCH.deb.
hobwright_build_package() {
    local build="$HOBWRIGHT_ROOT/build"
    hobwright_configure "$build" >&2
    cmake --build "$build" -j "$(nproc)" --target hobwright hobwright-cli hobwright_package_files >&2
    rm -f "$build"/hobwright_*.deb
    (cd "$build" && cpack -G DEB >&2)
    ls "$build"/hobwright_*.deb
}

# Configures and builds every target of a build folder: hobwright_build DIR [cmake options...]
hobwright_build() {
    hobwright_configure "$@"
    cmake --build "$1" -j "$(nproc)"
}
