# Shared by the scripts that build for Windows (scripts/test --windows, scripts/package --windows);
# not a command of its own. The Windows build is made on Debian 12: its MinGW-w64 cross compilers,
# Wine 8 and the source of its Qt 6.4, which scripts/windows-qt.sh builds for Windows.

source "$(dirname "${BASH_SOURCE[0]}")/windows-qt.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-gpgv.sh"

# What building for Windows needs besides what scripts/windows-qt.sh installs: MinGW's zlib, which
# minizip (built from its Debian source) unpacks with; the host's Qt translation tools, which the
# MinGW Qt does not have, and Qt's own translations, which go beside the program; and what
# scripts/windows-gpgv.sh builds gpgv.exe with (GnuPG's libraries for MinGW), shipped beside it.
WINDOWS_PACKAGES=("${WINDOWS_QT_PACKAGES[@]}" libz-mingw-w64-dev qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n "${WINDOWS_GPGV_PACKAGES[@]}")
# What running the Windows tests needs: Wine and its own fonts (Tahoma's stand-in), a virtual
# screen for it (and xwininfo, to see the installed program's window), fonts for the headless
# programs (DejaVu, and Chinese characters), and what the Linux side of the tests runs: openssl,
# gpg and python3 for the release server of the tests' own.
WINDOWS_TEST_PACKAGES=(wine64 fonts-wine xvfb xauth x11-utils fonts-dejavu-core fonts-wqy-microhei
    openssl gpg gpg-agent python3)
# What packaging for Windows needs: zip for the portable archive, NSIS for the installer.
WINDOWS_PACKAGE_PACKAGES=(zip nsis)

# Refuses, with the reason, anywhere but on Debian 12.
require_debian_12() {
    local id='' version=''
    if [[ -r /etc/os-release ]]; then
        id=$(. /etc/os-release && echo "${ID:-}")
        version=$(. /etc/os-release && echo "${VERSION_ID:-}")
    fi
    [[ $id == debian && $version == 12 ]] && return 0
    echo "The Windows build is made on Debian 12 (its MinGW-w64, Wine 8 and Qt 6.4 source);" \
        "this is ${id:-an unknown system} ${version}." >&2
    return 1
}

# Fetches (once) and prints the folder of minizip's sources, from the Debian source of the very
# minizip the Linux build links (libminizip-dev), into the user's cache, through a private APT
# set-up as scripts/windows-qt.sh fetches Qt's.
windows_minizip_source() (
    set -euo pipefail
    exec 3>&1 1>&2
    local package version cache folder work
    package=$(dpkg-query -W -f='${source:Package}' libminizip-dev)
    version=$(dpkg-query -W -f='${source:Version}' libminizip-dev)
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/quorvane
    # The sources are included as <minizip/unzip.h>: their folder is named so.
    folder=$cache/$package-$version/minizip
    if [[ ! -f $folder/unzip.c ]]; then
        mkdir -p "$cache"
        work=$(mktemp -d "$cache/$package-$version.build.XXXXXX")
        trap 'rm -rf "$work"' EXIT
        _windows_qt_fetch_source "$package" "$version" "$work/source" "$work/apt"
        rm -rf "$cache/$package-$version"
        mkdir -p "$cache/$package-$version"
        mv -T "$work/source" "$folder"
    fi
    echo "$folder" >&3
)

# Configures (with the options given) the program for Windows in the folder given, with the build
# type given, against the Qt for Windows, and with the gpgv.exe it ships, which it builds first if
# need be.
windows_configure_tree() {
    local dir=$1 type=$2 qt minizip gpgv
    shift 2
    require_debian_12
    install_packages "${WINDOWS_PACKAGES[@]}"
    qt=$(windows_qt_prefix)
    minizip=$(windows_minizip_source)
    gpgv=$(windows_gpgv_folder)
    "$qt/bin/qt-cmake" -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
        -DQUORVANE_MINIZIP_SOURCE="$minizip" -DQUORVANE_GPGV="$gpgv" "$@" >/dev/null
}

# The same, then builds everything in it.
windows_build_tree() {
    windows_configure_tree "$@"
    cmake --build "$1" --parallel "$(nproc)"
}
