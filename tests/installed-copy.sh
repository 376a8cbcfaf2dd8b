#!/bin/sh
# Installs the build into a temporary prefix and checks that the installed copy, started from
# another directory, finds its downloader: utils/vtq beside the program runs the first yt-dlp on
# the search path, with the arguments untouched, and says so clearly when there is none.
# Usage: installed-copy.sh CMAKE BUILD_DIR
set -eu
cmake=$1
build=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

for file in bin/quorvane bin/utils/vtq; do
    [ -x "$prefix/$file" ] || fail "$file is not installed as a program"
done
# The fetch module, loaded when Quorvane first gets a tool of its own, with every library it needs.
module=$prefix/bin/modules/quorvane_fetch.so
[ -f "$module" ] || fail "the fetch module is not installed beside the program"
! ldd "$module" | grep -q "not found" || fail "the fetch module lacks a library: $(ldd "$module")"
for file in share/applications/org.example.quorvane.desktop \
    share/metainfo/org.example.quorvane.metainfo.xml \
    share/icons/hicolor/scalable/apps/org.example.quorvane.svg \
    share/icons/hicolor/16x16/apps/org.example.quorvane.png \
    share/icons/hicolor/256x256/apps/org.example.quorvane.png \
    share/quorvane/translations/quorvane_de.qm share/quorvane/translations/quorvane_zh_CN.qm; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done

mkdir "$work/bin" "$work/home" "$work/empty"
cat >"$work/bin/yt-dlp" <<'FAKE'
#!/bin/sh
printf 'fake yt-dlp in %s:' "$PWD"
printf ' [%s]' "$@"
echo
FAKE
chmod +x "$work/bin/yt-dlp"

# A desktop menu starts the program in the home folder.
cd "$work/home"
output=$(PATH="$work/bin:$PATH" "$prefix/bin/utils/vtq" --newline "two words" '"quoted"') ||
    fail "the installed launcher did not run the fake yt-dlp"
expected="fake yt-dlp in $work/home: [--newline] [two words] [\"quoted\"]"
[ "$output" = "$expected" ] || fail "expected '$expected', got '$output'"

status=0
output=$(HOME="$work/home" PATH="$work/empty" "$prefix/bin/utils/vtq" --version 2>&1) ||
    status=$?
[ "$status" -eq 127 ] || fail "without yt-dlp the launcher ended with $status, not 127"
case $output in
*"could not find yt-dlp"*) ;;
*) fail "without yt-dlp the launcher said '$output'" ;;
esac
echo "installed copy in a temporary prefix finds its downloader"
