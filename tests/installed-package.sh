#!/usr/bin/env bash
# Checks the Debian package as installed on this machine (scripts/package, then
# `apt-get install ./quorvane_….deb`): the program on the search path, its utils/vtq beside the
# real file running the installed yt-dlp, a valid menu entry and description, the translations, the
# icons, and a headless start in which the program, started through the link, finds its
# downloader. Not part of ctest: it needs the package installed into the system.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

install_packages desktop-file-utils appstream
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[[ $(command -v quorvane) == /usr/bin/quorvane ]] ||
    fail "quorvane on the search path is '$(command -v quorvane)'"
for file in /usr/lib/quorvane/quorvane /usr/lib/quorvane/utils/vtq; do
    [[ -f $file && -x $file ]] || fail "$file is not installed as a program"
done
module=/usr/lib/quorvane/modules/quorvane_fetch.so
[[ -f $module ]] || fail "the fetch module is not installed beside the program"
! ldd "$module" | grep -q "not found" || fail "the fetch module lacks a library: $(ldd "$module")"
[[ $(readlink -f /usr/bin/quorvane) == /usr/lib/quorvane/quorvane ]] ||
    fail "/usr/bin/quorvane leads to '$(readlink -f /usr/bin/quorvane)'"

version=$(/usr/lib/quorvane/utils/vtq --version) || fail "utils/vtq --version failed"
[[ $version == "$(/usr/bin/yt-dlp --version)" ]] ||
    fail "utils/vtq --version says '$version', not the installed yt-dlp's version"

# Any message of desktop-file-validate, also a hint, is a failure, as in the tests.
messages=$(desktop-file-validate /usr/share/applications/org.example.quorvane.desktop 2>&1) &&
    [[ -z $messages ]] || fail "the menu entry: $messages"
sh tests/metainfo-valid.sh /usr/share/metainfo/org.example.quorvane.metainfo.xml ||
    fail "the software-centre description is not valid"
for language in de es fr pt_BR ru zh_CN; do
    [[ -f /usr/share/quorvane/translations/quorvane_$language.qm ]] ||
        fail "no translation for $language"
done
for size in scalable 16x16 24x24 32x32 48x48 64x64 128x128 256x256; do
    compgen -G "/usr/share/icons/hicolor/$size/apps/org.example.quorvane.*" >/dev/null ||
        fail "no $size icon in hicolor"
done

# A moment after start the program asks its downloader for its version: a yt-dlp first on the
# search path notes that it was asked. The program must still run when the timeout ends it.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/yt-dlp" <<FAKE
#!/bin/sh
echo "\$@" >>"$work/asked"
echo 2099.01.01
FAKE
chmod +x "$work/yt-dlp"
status=0
(cd "$work" && PATH=$work:$PATH QT_QPA_PLATFORM=offscreen timeout 5 quorvane) || status=$?
((status == 124)) || fail "quorvane ended with status $status before the timeout"
grep -qx -- --version "$work/asked" 2>/dev/null ||
    fail "the program did not run its downloader through /usr/lib/quorvane/utils/vtq"
echo "the installed package works"
