# Shared by the scripts; not a command of its own.

# Debian packages the build needs.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev fonts-dejavu-core)
# minizip, which unpacks the archives of the tools Quorvane gets for itself, and the zlib headers
# its own header includes (Debian 12's libminizip-dev does not bring them).
BUILD_PACKAGES+=(libminizip-dev zlib1g-dev)
# Qt's translation tools: the build makes the translations and checks that they are complete.
BUILD_PACKAGES+=(qt6-tools-dev qt6-l10n-tools)
# What the program needs at run time besides Qt: the downloader, and ffmpeg to merge and convert;
# python3, which runs a yt-dlp of Quorvane's own, and gpgv, which checks that it is yt-dlp's.
RUNTIME_PACKAGES=(yt-dlp ffmpeg python3 gpgv)
# ... and Python's mutagen, with which that yt-dlp puts covers into m4a and opus files.
RUNTIME_PACKAGES+=(python3-mutagen)
# ... and Qt's own translations, for the standard dialogs and buttons in the person's language.
RUNTIME_PACKAGES+=(qt6-translations-l10n)
# What the tests need besides the build: the real downloader, ffmpeg (with ffprobe) to make and check
# media, and python3 for the end-to-end tests' local web server.
TEST_PACKAGES=(yt-dlp ffmpeg python3)
# ... and mutagen, with which yt-dlp puts covers into m4a and opus files.
TEST_PACKAGES+=(python3-mutagen)
# ... openssl and gpg (with its agent) to make the certificate authority and the signing keys of a
# release server of the tests' own, and gpgv, which checks signatures as the program does.
TEST_PACKAGES+=(openssl gpg gpg-agent gpgv)
# ... Qt's own translations, which the program loads with its own.
TEST_PACKAGES+=(qt6-translations-l10n)
# ... and a font with Chinese characters, to measure the Chinese captions by.
TEST_PACKAGES+=(fonts-wqy-microhei)
# ... and the checkers of the desktop menu entry and of the software-centre description.
TEST_PACKAGES+=(desktop-file-utils appstream)
# ... and a session bus of their own for the desktop notification.
TEST_PACKAGES+=(dbus-daemon)
# ... and an X server of their own with a program that owns its clipboard, for copied addresses.
TEST_PACKAGES+=(xvfb xclip)
# What scripts/fuzz needs besides the build: clang with libFuzzer and its sanitizer runtimes, and
# llvm-symbolizer on the search path, where the sanitizers look for it, for readable reports. The
# unversioned names stand for each release's own clang (14 on Debian 12, 19 on Debian 13).
FUZZ_PACKAGES=(clang libclang-rt-dev llvm)
# What scripts/package needs besides the build: dpkg-shlibdeps and dpkg-deb, and the package checker.
PACKAGE_PACKAGES=(dpkg-dev lintian)

# Installs the Debian packages given that are not installed yet; a second run installs nothing.
install_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Configures the tree in the folder given, with the build type and the cmake options given; a tree
# configured before takes them again, so that an option given is always the one in force.
configure_tree() {
    local dir=$1 type=$2
    shift 2
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
}

# Configures (once) and builds the tree in the folder given, with the build type given.
build_tree() {
    configure_tree "$@"
    cmake --build "$1" --parallel "$(nproc)"
}

# Prints the newest yt-dlp on PATH, by its version (a date such as 2023.03.04): a user's own pip or
# pipx copy is usually newer than Debian's, and sites change faster than Debian updates.
newest_ytdlp() {
    local candidate version best='' best_version=''
    while IFS= read -r candidate; do
        [[ $candidate == /* ]] || candidate=$PWD/$candidate
        version=$("$candidate" --version 2>/dev/null) || continue
        if [[ -z $best ]] || ! printf '%s\n' "$version" "$best_version" | sort -V -C; then
            best=$candidate best_version=$version
        fi
    done < <(type -ap yt-dlp)
    [[ -n $best ]] && printf '%s\n' "$best"
}

# Warns when the yt-dlp version given (a release date such as 2023.03.04) is more than 90 days old,
# yt-dlp's own threshold for calling itself old: sites change often, and an old yt-dlp fails on
# them. Changes nothing on the system.
warn_if_old_ytdlp() {
    local version=$1 released age
    [[ $version =~ ^([0-9]{4})\.([0-9]{2})\.([0-9]{2}) ]] || return 0
    released=$(date -d "${BASH_REMATCH[1]}-${BASH_REMATCH[2]}-${BASH_REMATCH[3]}" +%s) || return 0
    age=$((($(date +%s) - released) / 86400))
    ((age > 90)) || return 0
    cat >&2 <<WARNING
Warning: yt-dlp $version is $age days old. Video sites change often, and an old yt-dlp fails on
them. Quorvane offers a current one below its console: press "Get yt-dlp and Deno" there (it gets
them from their release pages and checks yt-dlp's signature). Or get one for your user, then run
scripts/run again:
    sudo apt-get install pipx && pipx ensurepath && pipx install yt-dlp
On Debian 13 the trixie-backports suite carries a current one:
    sudo apt-get install -t trixie-backports yt-dlp
WARNING
}
