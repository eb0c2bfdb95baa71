#!/usr/bin/env bash
# Two real games on the loopback, each on a display of its own: one hosts a
# Local lobby, the other types its invite code into the code field with real
# key presses and joins; both show the Lobby page with two players; the host
# starts a Race; both play; the joiner walks and its ghost appears on the
# host's screen; the joiner reaches the goal and both hear "Joiner finished
# 1st!". (ctest runs this in a network namespace with only the loopback; the
# endpoints keep every packet on 127.0.0.1 as well.)
source "$(dirname "$0")/lib/common.bash"
command -v xdotool >/dev/null || fail "xdotool is not installed (setup.sh installs it)"

base=$((20000 + RANDOM % 30000))
export ZELKLAND_ENDPOINTS="lobby=$base,discovery=$((base - 1)),beacon=127.0.0.1,listen=127.0.0.1"
export ZELKLAND_TEST_HOOKS=1
PIDS=()
SERVERS=()
# The games are killed outright; the X servers are asked to stop, so they
# remove their lock files and sockets.
stop_all() {
    for p in "${PIDS[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
    for p in "${SERVERS[@]}"; do kill -TERM "$p" 2>/dev/null || true; done
    for p in "${SERVERS[@]}"; do wait "$p" 2>/dev/null || true; done
    cleanup
}
trap stop_all EXIT

new_display() {  # new_display NAME: starts an Xvfb and puts its display in $shown
    # A display number of our own choosing: the server then checks its lock
    # file before it touches any socket, so it never takes another's place.
    for _ in $(seq 1 20); do
        local n=$((300 + RANDOM % 600))
        [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -noreset -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        SERVERS+=($!)
        for _ in $(seq 1 100); do
            if DISPLAY=":$n" xwininfo -root >/dev/null 2>&1; then shown=":$n"; return 0; fi
            kill -0 "${SERVERS[-1]}" 2>/dev/null || break
            sleep 0.05
        done
    done
    fail "no display would start"
}

start() {  # start NAME DISPLAY
    mkdir -p "$WORK/$1/Zelkland"
    printf '%s' "$1" >"$WORK/$1/Zelkland/player_name.txt"
    DISPLAY=$2 APPDATA=$WORK/$1 ZELKLAND_STATUS_LOG=$WORK/$1.log "$ZELKLAND" >/dev/null 2>"$WORK/$1.err" &
    PIDS+=($!)
}

window_of() {  # window_of DISPLAY
    for _ in $(seq 1 100); do
        local id
        id=$(DISPLAY=$1 xwininfo -root -tree 2>/dev/null | awk '/"Zelkland"/ {print $1; exit}')
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    fail "no window on $1"
}

click() { DISPLAY=$1 xdotool mousemove --window "$2" "$3" "$4" click 1; sleep 0.4; }
shot() { DISPLAY=$1 import -window "$2" "$WORK/shot.png"; }
pixel() {  # pixel DISPLAY WINDOW X Y -> r,g,b
    shot "$1" "$2"
    convert "$WORK/shot.png" -crop "1x1+$3+$4" -depth 8 txt:- | sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p' | head -1
}
wait_pixel() {  # wait_pixel DISPLAY WINDOW X Y COLOUR WHAT: up to 8 s
    for _ in $(seq 1 40); do [ "$(pixel "$1" "$2" "$3" "$4")" = "$5" ] && return 0; sleep 0.2; done
    fail "$6 (pixel $3,$4 is $(pixel "$1" "$2" "$3" "$4"), not $5)"
}
ghost_pixels() {  # a translucent green body on the sky ahead of the host's own player
    shot "$H" "$hw"
    convert "$WORK/shot.png" -crop 260x60+140+450 -depth 8 txt:- |
        awk -F'[(,)]' 'NR > 1 && $4 > $3 + 60 && $4 > $5 + 50 {n++} END {print n + 0}'
}
logged() {  # logged NAME LINE: waits up to 5 s for the line in the game's status log
    for _ in $(seq 1 50); do grep -qxF "$2" "$WORK/$1.log" 2>/dev/null && return 0; sleep 0.1; done
    fail "$1 never showed '$2' (log: $(cat "$WORK/$1.log" 2>/dev/null))"
}

new_display host
H=$shown
new_display joiner
J=$shown
start Hosty "$H"
start Joiner "$J"
hw=$(window_of "$H")
jw=$(window_of "$J")
BUTTON="55,55,85"  # every menu button's fill: the title's Play button is up
wait_pixel "$H" "$hw" 310 220 "$BUTTON" "the host's title never showed"
wait_pixel "$J" "$jw" 310 220 "$BUTTON" "the joiner's title never showed"

click "$H" "$hw" 400 303   # Multiplayer
click "$H" "$hw" 610 190   # Host a Lobby
code=$("$ZELKTOOL" invite encode 127.0.0.1 0 0)

click "$J" "$jw" 400 303   # Multiplayer
click "$J" "$jw" 150 306   # the code field
DISPLAY=$J timeout 3 xdotool windowfocus --sync "$jw" 2>/dev/null || DISPLAY=$J xdotool windowfocus "$jw"
DISPLAY=$J xdotool type --delay 60 "$code"
DISPLAY=$J xdotool key Return
logged Hosty "Multiplayer: Joiner joined the lobby!"
logged Joiner "Multiplayer: Joiner joined the lobby!"
sleep 0.5
SL="120,255,120"  # the second row's character icon: Sl's green
wait_pixel "$H" "$hw" 58 286 "$SL" "the host's Lobby page has no second player"
wait_pixel "$J" "$jw" 58 286 "$SL" "the joiner's Lobby page has no second player"

click "$H" "$hw" 680 555   # Start!
GEM="90,230,255"           # the gem counter of the play screen
wait_pixel "$H" "$hw" 22 22 "$GEM" "the host is not playing"
wait_pixel "$J" "$jw" 22 22 "$GEM" "the joiner is not playing"

DISPLAY=$J timeout 3 xdotool windowfocus --sync "$jw" 2>/dev/null || DISPLAY=$J xdotool windowfocus "$jw"
DISPLAY=$J xdotool keydown d; sleep 0.5; DISPLAY=$J xdotool keyup d
green=0
for _ in $(seq 1 15); do
    green=$(ghost_pixels)
    [ "$green" -gt 200 ] && break
    sleep 0.2
done
[ "$green" -gt 200 ] || fail "no ghost on the host's screen ($green green pixels)"

DISPLAY=$J xdotool key F9
DISPLAY=$J xdotool keydown d; sleep 1.5; DISPLAY=$J xdotool keyup d
logged Hosty "Multiplayer: Joiner finished 1st!"
logged Joiner "Multiplayer: Joiner finished 1st!"
exit 0
