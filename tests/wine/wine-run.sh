#!/usr/bin/env bash
# Runs a Windows program of the build under Wine: ctest's emulator for a Windows build made on
# Linux (tests/CMakeLists.txt), also usable by hand:
#   tests/wine/wine-run.sh PROGRAM.exe ARGUMENTS...
# Each program gets a Wine prefix of its own, cloned from one made once, an X display (Wine wants
# one even for a program without a window: without it, a program may hang as it exits), and the
# Qt and MinGW libraries of the build. Its exit status is the program's.
#
# Environment:
#   QUORVANE_WINE_TEMPLATE    the prefix made once (wineboot) and cloned for each program
#   QUORVANE_WINE_PREFIX      the program's own prefix, made anew (default: a temporary one)
#   QUORVANE_WINE_DLLS        folders, separated by ":", where the program finds its DLLs
#   QUORVANE_WINE_LINUX_SIDE  when set: tests/wine/linuxside.py runs Linux programs for the program
#   QT_*                      passed on to the program, which Wine would not do by itself
#   QUORVANE_WINEDEBUG        Wine's debug channels (default: none), e.g. err+all to see its errors
set -euo pipefail
source "$(dirname "$0")/wine-end.sh"

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
export WINEDEBUG=${QUORVANE_WINEDEBUG:--all} WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"

if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

# A Linux path as Windows programs see it: the Linux root is drive Z:.
windows_path() {
    local path
    path=$(realpath -m "$1")
    echo "Z:${path//\//\\}"
}

# Makes the template once, under a lock, so that programs started together wait for it.
make_template() {
    local template=$1 lock
    mkdir -p "$(dirname "$template")"
    exec {lock}>"$template.lock"
    flock "$lock"
    if [[ ! -f $template/system.reg ]]; then
        rm -rf "$template"
        WINEPREFIX=$template "$wine" wineboot --init >/dev/null 2>&1
        WINEPREFIX=$template "$wine" reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null
        WINEPREFIX=$template "$wineserver" -w
    fi
    exec {lock}>&-
}

# The template's Windows folder is shared through hard links (Wine does not write there once it
# is set up); the registry and the users' folders, which programs write, are copies.
clone_prefix() {
    local template=$1 prefix=$2 entry
    rm -rf "$prefix"
    mkdir -p "$prefix/drive_c"
    for entry in "$template"/* "$template"/.[!.]*; do
        [[ -e $entry || -L $entry ]] || continue
        [[ $(basename "$entry") == drive_c ]] || cp -a "$entry" "$prefix/"
    done
    for entry in "$template"/drive_c/*; do
        case $(basename "$entry") in
        users | ProgramData) cp -a "$entry" "$prefix/drive_c/" ;;
        *) cp -al "$entry" "$prefix/drive_c/" ;;
        esac
    done
}

template=${QUORVANE_WINE_TEMPLATE:?the template prefix}
make_template "$template"
made=()
trap 'rm -rf "${made[@]}"' EXIT
if [[ -n ${QUORVANE_WINE_PREFIX:-} ]]; then
    export WINEPREFIX=$QUORVANE_WINE_PREFIX
else
    WINEPREFIX=$(mktemp -d "$(dirname "$template")/prefix.XXXXXX")
    export WINEPREFIX
    made+=("$WINEPREFIX")
fi
clone_prefix "$template" "$WINEPREFIX"

dlls=()
IFS=: read -ra folders <<<"${QUORVANE_WINE_DLLS:-}"
for folder in "${folders[@]}"; do
    dlls+=("$(windows_path "$folder")")
done
WINEPATH=$(IFS=';' && echo "${dlls[*]}")
export WINEPATH
for variable in $(compgen -e); do
    [[ $variable == QT_* ]] && export "WINE$variable=${!variable}"
done

# What the program needs of Linux runs beside it (linuxside.py), until it has ended.
helper=''
if [[ -n ${QUORVANE_WINE_LINUX_SIDE:-} ]]; then
    port=$WINEPREFIX/linux-side.port
    QUORVANE_WINE=$wine python3 "$(dirname "$0")/linuxside.py" "$port" &
    helper=$!
    until [[ -f $port ]]; do
        kill -0 "$helper" 2>/dev/null || { echo "linuxside.py did not start" >&2 && exit 1; }
        sleep 0.1
    done
    QUORVANE_LINUX_SIDE=http://127.0.0.1:$(cat "$port")
    export QUORVANE_LINUX_SIDE
fi

# The server ends as soon as the last program of the prefix has.
"$wineserver" -p0
# Without address randomization where the system allows it: now and then a randomized mapping
# takes the place a Wine process needs for its shared data, and that process fails to start
# ("failed to map the shared user data"), as one in a few thousand starts was seen to.
fixed=()
if setarch "$(uname -m)" -R true 2>/dev/null; then
    fixed=(setarch "$(uname -m)" -R)
fi
status=0
"${fixed[@]}" "$wine" "$@" || status=$?
if [[ -n $helper ]]; then
    kill "$helper"
    wait "$helper" 2>/dev/null || true
fi
# Nothing of the prefix may go on running once the display is gone, and nothing the program
# started may outlive it: what is left is named and ended, and fails the run unless it is Wine's
# own (its console host has been seen to linger after a console program, which Windows' does not).
# Asked every few seconds, for a minute at most.
wine_own='winedbg.exe|conhost.exe|explorer.exe|services.exe|winedevice.exe|plugplay.exe|svchost.exe|rpcss.exe|start.exe'
left=''
for _ in $(seq 12); do
    timeout 5 "$wineserver" -w && left='' && break
    left=$(timeout 20 "$wine" winedbg --command "info proc" 2>/dev/null | grep -o "'[^']*'" |
        tr -d "'" | grep -vxE "$wine_own" || true)
    [[ -z $left ]] && break
done
end_wine_prefix
if [[ -n $left ]]; then
    echo "Still running in the Wine prefix a minute after the program ended:" $left >&2
    status=1
fi
exit "$status"
