# Sourced by the scripts whose stages run Windows programs: one Wine prefix
# and one persistent Wine server for the whole run, which the tests of every
# build tree use (cmake/wine-run.sh.in) instead of a prefix and a server of
# their own, each of which takes seconds to make and start. The script that
# calls share_wine_server first owns them, and stops the server when it
# exits; the scripts it runs find them shared already. The prefix is named
# for its owner, so that scripts run side by side by hand stop no server
# that another one uses, and kept for the next run.
# Usage: share_wine_server OWNER
share_wine_server() {
    [ -z "${SIMREPORTCHECK_SHARED_WINEPREFIX:-}" ] || return 0
    export SIMREPORTCHECK_SHARED_WINEPREFIX=$PWD/build/wine/$1
    mkdir -p "$SIMREPORTCHECK_SHARED_WINEPREFIX"
    # Status 2: a server of this prefix is running already, and serves. Its
    # output goes to a log: it outlives this command.
    WINEPREFIX=$SIMREPORTCHECK_SHARED_WINEPREFIX shared_wineserver -p \
        </dev/null >"$SIMREPORTCHECK_SHARED_WINEPREFIX.server.log" 2>&1 || [ $? -eq 2 ]
    trap stop_shared_wine_server EXIT
}

stop_shared_wine_server() {
    WINEPREFIX=$SIMREPORTCHECK_SHARED_WINEPREFIX shared_wineserver -k </dev/null >/dev/null 2>&1 || true
    WINEPREFIX=$SIMREPORTCHECK_SHARED_WINEPREFIX shared_wineserver -w </dev/null >/dev/null 2>&1 || true
}

# Where the packages put it: the alternatives' link, or wine64's own.
shared_wineserver() {
    if command -v wineserver >/dev/null; then
        wineserver "$@"
    else
        /usr/lib/wine/wineserver64 "$@"
    fi
}
