# Helpers for the end-to-end tests: a private APPDATA, a display, the
# game's window, screenshots. Every test stops what it started.
set -euo pipefail

ZELKLAND=$1
ZELKTOOL=$2
export ALSOFT_DRIVERS=null
WORK=$(mktemp -d)
export APPDATA=$WORK/appdata
mkdir -p "$APPDATA"
GAME_PID=""
XVFB_PID=""

cleanup() {
    [ -n "$GAME_PID" ] && kill -KILL "$GAME_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Every test gets a display of its own, so windows of tests running side by
# side never meet. -noreset: by default the server resets when its last client
# leaves, and a game connecting at that moment (the next start after a stop)
# is dropped half-connected.
ensure_display() {
    [ -n "$XVFB_PID" ] && return 0
    Xvfb -displayfd 5 -noreset -screen 0 1280x1024x24 -nolisten tcp 5>"$WORK/display" 2>/dev/null &
    XVFB_PID=$!
    for _ in $(seq 1 100); do
        [ -s "$WORK/display" ] && break
        sleep 0.05
    done
    [ -s "$WORK/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -1 "$WORK/display")"
    # A loaded machine may announce the display before it answers.
    for _ in $(seq 1 100); do
        xwininfo -root >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    fail "Xvfb on $DISPLAY does not answer"
}

start_game() {  # start_game [args...]
    ensure_display
    "$ZELKLAND" "$@" >"$WORK/game.out" 2>"$WORK/game.err" &
    GAME_PID=$!
}

# Waits until the game's window is mapped; prints its X id.
wait_window() {
    for _ in $(seq 1 100); do
        local id
        id=$(xwininfo -root -tree 2>/dev/null | awk '/"Zelkland"/ {print $1; exit}')
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game exited early: $(cat "$WORK/game.err")"
        sleep 0.1
    done
    fail "no window appeared"
}

# Stops the game like a logout and checks it exits cleanly.
stop_game() {
    kill -TERM "$GAME_PID"
    local rc=0
    wait "$GAME_PID" || rc=$?
    GAME_PID=""
    [ "$rc" -eq 0 ] || fail "exit code $rc after SIGTERM"
}

# Waits up to 3 s (or SECONDS) for TEXT on the status line (the game logs
# each status it shows to $ZELKLAND_STATUS_LOG).
wait_status() {  # wait_status TEXT [SECONDS]
    for _ in $(seq 1 $((${2:-3} * 10))); do grep -qF "$1" "$ZELKLAND_STATUS_LOG" 2>/dev/null && return 0; sleep 0.1; done
    fail "no \"$1\" on the status line: $(cat "$ZELKLAND_STATUS_LOG" 2>&1)"
}

# The colour of one pixel of the game's window ($win), as "r,g,b".
pixel() {
    import -window "$win" "$WORK/pixel.png"
    convert "$WORK/pixel.png" -crop "1x1+$1+$2" -depth 8 txt:- |
        sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p' | head -1
}

# Waits up to 10 s for a pixel of the window to take a colour.
wait_pixel() {  # wait_pixel X Y COLOUR WHAT
    for _ in $(seq 1 50); do [ "$(pixel "$1" "$2")" = "$3" ] && return 0; sleep 0.2; done
    fail "$4 (pixel $1,$2 is $(pixel "$1" "$2"), not $3)"
}

# Waits up to SECONDS for FILE to appear while the game runs.
wait_file() {  # wait_file FILE SECONDS WHAT
    for _ in $(seq 1 $(($2 * 10))); do
        [ -e "$1" ] && return 0
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game exited: $(cat "$WORK/game.err")"
        sleep 0.1
    done
    fail "$3 within $2 s"
}
