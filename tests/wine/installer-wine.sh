#!/usr/bin/env bash
# The Windows installer's test, under Wine, in a Wine prefix of its own:
#   tests/wine/installer-wine.sh INSTALLER FOLDER
# FOLDER is the program's folder the installer was made from (scripts/package --windows). A silent
# install (/S) puts every file of FOLDER in %LOCALAPPDATA%\Programs\Quorvane, a Start-menu shortcut
# and the entry under the person's installed programs; the installed program starts and shows its
# window; the silent uninstall removes every file it installed, the shortcut and the entry, while
# the person's settings, Quorvane's own tools, its logs and a downloader copied in by hand stay.
set -euo pipefail
source "$(dirname "$0")/wine-end.sh"
installer=$(realpath "$1")
folder=$(realpath "$2")

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
export WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

WINEPREFIX=$(mktemp -d)
export WINEPREFIX
trap 'end_wine_prefix; rm -rf "$WINEPREFIX"' EXIT
"$wine" wineboot --init >/dev/null 2>&1
"$wine" reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1
"$wineserver" -w

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# A Windows folder named by an environment variable, as a Linux path.
windows_folder() {
    "$wine" winepath -u "$("$wine" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')" 2>/dev/null
}
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvane'
has_key() {
    "$wine" reg query "$1" >/dev/null 2>&1
}

local_data=$(windows_folder LOCALAPPDATA)
start_menu=$(windows_folder APPDATA)/Microsoft/Windows/Start\ Menu/Programs
target=$local_data/Programs/Quorvane

# What the person has before: settings, Quorvane's own tools, logs.
mkdir -p "$local_data/Quorvane/tools/yt-dlp" "$local_data/Quorvane/logs"
echo kept >"$local_data/Quorvane/tools/yt-dlp/current"
echo kept >"$local_data/Quorvane/logs/batch.log"
"$wine" reg add 'HKCU\Software\Quorvane\Quorvane' /v remember /d true /f >/dev/null 2>&1

echo "Installing silently: $installer"
"$wine" "$installer" /S
"$wineserver" -w
while IFS= read -r file; do
    [[ -f $target/$file ]] || fail "not installed: $file"
done < <(cd "$folder" && find . -type f | sed 's|^\./||')
[[ -f $target/uninstall.exe ]] || fail "no uninstaller"
[[ -f $start_menu/Quorvane.lnk ]] || fail "no Start-menu shortcut"
has_key "$key" || fail "not listed under the installed programs ($key)"
"$wine" reg query "$key" /v UninstallString 2>/dev/null | grep -q 'uninstall.exe' ||
    fail "no UninstallString"

echo "Starting the installed program"
"$wine" "$target/quorvane.exe" >/dev/null 2>&1 &
shown=''
for _ in $(seq 600); do
    if xwininfo -root -tree 2>/dev/null | grep -q '"Quorvane'; then
        shown=yes
        break
    fi
    sleep 0.1
done
[[ -n $shown ]] || fail "the installed program showed no window"
"$wineserver" -k || true
wait || true

# A downloader copied in by hand (utils\vtq.exe) is the person's.
echo kept >"$target/utils/vtq.exe"
echo "Uninstalling silently"
"$wine" "$target/uninstall.exe" /S
"$wineserver" -w
# The uninstaller runs from a copy of itself, which may still be ending: wait for its work.
for _ in $(seq 100); do
    [[ -e $target/uninstall.exe ]] || break
    sleep 0.1
done
while IFS= read -r file; do
    [[ ! -e $target/$file ]] || fail "left behind: $file"
done < <(cd "$folder" && find . -type f | sed 's|^\./||')
[[ ! -e $target/uninstall.exe ]] || fail "uninstaller left behind"
[[ -f $target/utils/vtq.exe ]] || fail "the downloader copied in by hand was removed"
leftover=$(cd "$target" && find . -mindepth 1 ! -path ./utils ! -path ./utils/vtq.exe)
[[ -z $leftover ]] || fail "left behind: $leftover"
[[ ! -e $start_menu/Quorvane.lnk ]] || fail "Start-menu shortcut left behind"
! has_key "$key" || fail "still listed under the installed programs"
[[ -f $local_data/Quorvane/tools/yt-dlp/current ]] || fail "Quorvane's own tools were removed"
[[ -f $local_data/Quorvane/logs/batch.log ]] || fail "the logs were removed"
has_key 'HKCU\Software\Quorvane\Quorvane' || fail "the settings were removed"

if ((failures)); then
    echo "The installer's test failed ($failures)." >&2
    exit 1
fi
echo "The installer's test passed."
