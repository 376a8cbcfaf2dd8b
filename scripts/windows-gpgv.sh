#!/usr/bin/env bash
# Cross-builds gpgv.exe, GnuPG's signature checker, for 64-bit Windows (MinGW-w64) from Debian's own
# gnupg2 source, the version of the host's gpgv, as Debian's debian/rules builds its gpgv-win32 but
# for x86_64, statically against Debian's MinGW builds of GnuPG's libraries: one program that needs
# only Windows' own DLLs. Quorvane checks yt-dlp's signature with it and ships it beside
# quorvane.exe. Source this file and call windows_gpgv_folder, or run it to just build: either way
# the folder holding gpgv.exe (and, in licences/, its licences) is printed as the last line of
# standard output, and everything else goes to standard error. The folder lives in the user's cache, outside
# any checkout, named after the version and a hash of the recipe below, so a second call finds it
# at once and a changed recipe builds a new one.

WINDOWS_GPGV_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$WINDOWS_GPGV_DIR/scripts/windows-qt.sh"

# The MinGW-w64 C compiler and binutils (windres for gpgv's version resource), GnuPG's libraries
# built for MinGW (each carries a static library for x86_64), and the host's gpgv, whose source
# version is the one built.
WINDOWS_GPGV_PACKAGES=(gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 make dpkg-dev xz-utils
    libgcrypt-mingw-w64-dev libgpg-error-mingw-w64-dev libassuan-mingw-w64-dev
    libksba-mingw-w64-dev libnpth-mingw-w64-dev libz-mingw-w64-dev gpgv)

# Raise it when the steps below change what gets built; the flags are hashed as they are.
WINDOWS_GPGV_RECIPE=1

WINDOWS_GPGV_MINGW=/usr/x86_64-w64-mingw32
# What gpgv does not need, as Debian leaves it out of its small gpgv builds. The prefix is MinGW's
# own: configure looks for gpgrt-config there. Winsock is named for the link, which the static
# libgpg-error needs and its flags do not carry.
WINDOWS_GPGV_CONFIGURE_FLAGS=(
    --host x86_64-w64-mingw32 --prefix="$WINDOWS_GPGV_MINGW"
    --disable-gpgtar --disable-bzip2 --disable-gpgsm --disable-scdaemon --disable-dirmngr
    --disable-doc --disable-tofu --disable-exec --disable-ldap --disable-gnutls --disable-sqlite
    --disable-libdns --enable-gpg2-is-gpg
    --with-libgpg-error-prefix="$WINDOWS_GPGV_MINGW" --with-libgcrypt-prefix="$WINDOWS_GPGV_MINGW"
    --with-libassuan-prefix="$WINDOWS_GPGV_MINGW" --with-ksba-prefix="$WINDOWS_GPGV_MINGW"
    --with-npth-prefix="$WINDOWS_GPGV_MINGW" --with-zlib="$WINDOWS_GPGV_MINGW"
    "LDFLAGS=-Xlinker --no-insert-timestamp -static" "CFLAGS=-g -Os" CPPFLAGS= LIBS=-lws2_32
)

# Writes into the folder given the licences of gpgv.exe and of what it is linked with, and where
# their sources are: GnuPG's COPYING (GPL-3) from the source folder given, the Debian copyright
# files of GnuPG and of each library, and a README.txt.
_windows_gpgv_licences() {
    local folder=$1 source=$2 package=$3 version=$4
    mkdir -p "$folder/licences"
    cp "$source/COPYING" "$folder/licences/COPYING.txt"
    cp "$source/debian/copyright" "$folder/licences/copyright-$package.txt"
    local library libraries=()
    for library in libgcrypt-mingw-w64-dev libgpg-error-mingw-w64-dev libz-mingw-w64-dev; do
        local name
        name=$(dpkg-query -W -f='${source:Package}' "$library")
        cp "/usr/share/doc/$library/copyright" "$folder/licences/copyright-$name.txt"
        libraries+=("$name $(dpkg-query -W -f='${source:Version}' "$library")")
    done
    {
        echo "gpgv.exe checks the OpenPGP signature of yt-dlp's releases before Quorvane installs one."
        echo
        echo "It is gpgv of GnuPG, built for 64-bit Windows from Debian 12's source package"
        echo "$package $version (GnuPG with Debian's changes), statically linked with these"
        echo "Debian 12 source packages as built for MinGW-w64:"
        printf '    %s
' "${libraries[@]}"
        echo
        echo "GnuPG is free software under the GNU General Public License, version 3 or later"
        echo "(COPYING.txt). libgcrypt and libgpg-error are under the GNU Lesser General Public"
        echo "License, version 2.1 or later, and zlib under the zlib licence: see the copyright-*.txt"
        echo "files here, Debian's record of each source's authors and licences."
        echo
        echo "The complete source of each, as it was built:"
        echo "    https://snapshot.debian.org/package/$package/$version/"
        local entry
        for entry in "${libraries[@]}"; do
            echo "    https://snapshot.debian.org/package/${entry% *}/${entry#* }/"
        done
        echo "or, on Debian 12: apt-get source $package=$version (and likewise each library)."
        echo "Quorvane's scripts/windows-gpgv.sh builds it from them."
    } | sed 's/$/\r/' >"$folder/licences/README.txt" # read with Notepad
}

# Builds (once) and prints the folder holding gpgv.exe and its licences (licences/).
windows_gpgv_folder() (
    set -euo pipefail
    # Standard output carries the folder alone.
    exec 3>&1 1>&2
    install_packages "${WINDOWS_GPGV_PACKAGES[@]}"

    local package version hash
    package=$(dpkg-query -W -f='${source:Package}' gpgv)
    version=$(dpkg-query -W -f='${source:Version}' gpgv)
    hash=$(printf '%s\n' "$WINDOWS_GPGV_RECIPE" "$package" "$version" \
        "${WINDOWS_GPGV_CONFIGURE_FLAGS[@]}" | sha256sum | cut -c1-12)
    local cache=${XDG_CACHE_HOME:-$HOME/.cache}/quorvane
    local folder=$cache/gpgv-${version#*:}-mingw-$hash
    if [[ -f $folder/gpgv.exe ]]; then
        echo "$folder" >&3
        return 0
    fi

    mkdir -p "$cache"
    # One gpgv build at a time (two would only share the cores); whoever waited may find it done.
    local lock
    exec {lock}>"$cache/gpgv.lock"
    flock "$lock"
    if [[ -f $folder/gpgv.exe ]]; then
        echo "$folder" >&3
        return 0
    fi
    # Left by builds that were stopped: under the lock nobody uses them. (Not *.tmp: those are
    # Qt's, which scripts/windows-qt.sh sweeps under a lock of its own.)
    rm -rf "$cache"/gpgv-*.part "$cache"/gpgv-*.work.*
    local work
    work=$(mktemp -d "$folder.work.XXXXXX")
    trap 'rm -rf "$work"' EXIT

    echo "Building gpgv $version for Windows into $folder" >&2
    local started=$SECONDS
    _windows_qt_fetch_source "$package" "$version" "$work/source" "$work/apt"
    mkdir "$work/build"
    (cd "$work/build" && "$work/source/configure" "${WINDOWS_GPGV_CONFIGURE_FLAGS[@]}")
    # Only the libraries gpgv links, then gpgv itself.
    local jobs
    jobs=$(nproc)
    make -C "$work/build/common" -j"$jobs" libcommon.a libgpgrl.a
    make -C "$work/build/kbx" -j"$jobs" libkeybox.a
    make -C "$work/build/regexp" -j"$jobs" libregexp.a
    make -C "$work/build/g10" -j"$jobs" gpgv.exe
    mkdir "$folder.part"
    x86_64-w64-mingw32-strip -o "$folder.part/gpgv.exe" "$work/build/g10/gpgv.exe"
    _windows_gpgv_licences "$folder.part" "$work/source" "$package" "$version"
    # It must need nothing but Windows' own DLLs, or it would not start beside quorvane.exe.
    local dlls
    dlls=$(x86_64-w64-mingw32-objdump -p "$folder.part/gpgv.exe" | sed -n 's/^\s*DLL Name: //p' |
        grep -viE '^(kernel32|advapi32|user32|ws2_32|msvcrt|shell32|ole32|api-ms-win-.*)\.dll$' || true)
    if [[ -n $dlls ]]; then
        echo "gpgv.exe needs DLLs Windows does not have: $dlls" >&2
        return 1
    fi
    # Complete only now: a stopped build leaves no folder that looks done.
    mv -T "$folder.part" "$folder"
    echo "gpgv built in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s" >&2
    echo "$folder" >&3
)

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    set -euo pipefail
    windows_gpgv_folder
fi
