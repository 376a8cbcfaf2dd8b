# Sourced by the scripts that run Windows programs under Wine.
#   end_wine_prefix   ends the Wine server of $WINEPREFIX and every process of the prefix
# Wine's console host (conhost.exe) has been seen to outlive the server it belonged to, in a
# session of its own, holding the output of the program that started it: whoever reads that
# output (ctest, CI) would wait for it until a timeout. Whatever of the prefix is left after the
# server has gone is ended outright.
end_wine_prefix() {
    local environ pid
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [[ $pid != "$$" && $pid != "$BASHPID" ]] || continue
        if grep -qzxF "WINEPREFIX=$WINEPREFIX" "$environ" 2>/dev/null; then
            kill -9 "$pid" 2>/dev/null || true
        fi
    done
}
