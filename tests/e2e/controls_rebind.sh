#!/usr/bin/env bash
# Rebinding with real clicks and key presses, in a window stretched wider
# than the picture: Options -> Controls, the Jump row waits for a key, K is
# pressed and bound (controls.txt says so), a round starts and holding K
# jumps (the slot saved by SIGTERM mid-jump is above the ground). The next
# start reads controls.txt: W no longer jumps. The "Window" button resizes
# the window and window.txt remembers it for the start after.
source "$(dirname "$0")/lib/common.bash"
command -v xdotool >/dev/null || fail "xdotool is not installed (setup.sh installs it)"
ensure_display
# The game starts three times on this display; a client that stays connected
# keeps the X server from resetting (and refusing the next start) each time
# the last window goes away.
xev -root >/dev/null 2>&1 &
HOLDER_PID=$!
trap 'kill "$HOLDER_PID" 2>/dev/null || true; cleanup' EXIT

FILES=$APPDATA/Zelkland
SLOT=$FILES/save1.txt
BUTTON="55,55,85"   # fill of every menu button
WAITING="110,90,30" # a Controls row waiting for its key
GROUND_Y=495        # where the player stands at the start of the first round

# The picture is 800 x 600 inside the window, scaled by SCALE and moved by
# (LEFT, TOP); every click and pixel below is given in picture coordinates.
SCALE=1 LEFT=0 TOP=0
at() { awk -v x="$1" -v y="$2" -v s="$SCALE" -v l="$LEFT" -v t="$TOP" 'BEGIN { printf "%d %d", l + x * s, t + y * s }'; }
pixel() {
    import -window "$win" "$WORK/shot.png"
    read -r px py <<<"$(at "$1" "$2")"
    convert "$WORK/shot.png" -crop "1x1+$px+$py" -depth 8 txt:- | sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p' | head -1
}
click() {
    read -r px py <<<"$(at "$1" "$2")"
    xdotool mousemove --window "$win" "$px" "$py" click 1
    sleep 0.5
}
open_game() {
    start_game
    win=$(wait_window)
    sleep 1.5
    timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
}
# Into the first round through slot 1 (new game or continue).
play_slot_one() {
    click 400 239                      # Play
    click 360 215                      # Slot 1
    if [ "$(pixel 310 450)" = "$BUTTON" ]; then click 400 470; fi  # Start on a new slot
    sleep 0.5
    [ "$(pixel 310 220)" != "$BUTTON" ] || fail "no round after picking slot 1"
}
# Holds a key for a moment and stops the game while it is held: the slot
# keeps where the player was, and y is that height.
stop_while_holding() {
    xdotool keydown "$1"
    sleep 0.4
    stop_game
    xdotool keyup "$1"
    read -r _ y _ <"$SLOT" || true  # no line end after the last value
}

open_game
# 1000 x 600: the picture keeps its shape, 100 pixels in from the left.
xdotool windowsize "$win" 1000 600
sleep 0.8
LEFT=100
[ "$(pixel 310 367)" = "$BUTTON" ] || fail "the title's buttons are not where the letterbox puts them"
click 400 367                          # Options
[ "$(pixel 580 210)" = "$BUTTON" ] || fail "no Controls button on Options"
click 670 217                          # Controls
[ "$(pixel 70 218)" = "$BUTTON" ] || fail "the Controls page shows no Jump row"
click 400 218                          # the Jump row
[ "$(pixel 70 218)" = "$WAITING" ] || fail "the Jump row does not wait for a key: $(pixel 70 218)"
xdotool key k
sleep 0.5
[ "$(pixel 70 218)" = "$BUTTON" ] || fail "the Jump row still waits after K"
grep -qx "jump key K pad 0" "$FILES/controls.txt" || fail "controls.txt: $(cat "$FILES/controls.txt")"
xdotool key Escape                     # back to Options
sleep 0.3
xdotool key Escape                     # and to the title
sleep 0.5
play_slot_one
sleep 1
stop_while_holding k
awk -v y="$y" -v g="$GROUND_Y" 'BEGIN { exit !(y < g - 15) }' || fail "holding K did not jump: y $y"

# A new start reads the controls: W, a jump key no more, leaves the player standing.
SCALE=1 LEFT=0 TOP=0
open_game
play_slot_one
sleep 2                                # down from the saved jump
stop_while_holding w
awk -v y="$y" -v g="$GROUND_Y" 'BEGIN { exit !(y > g - 1) }' || fail "W still jumps after binding K: y $y"

# The window's size: 1.5x, remembered for the next start.
open_game
click 400 367                          # Options
click 670 162                          # Window: 1x -> 1.5x
sleep 0.5
[ "$(cat "$FILES/window.txt")" = "1.5" ] || fail "window.txt: $(cat "$FILES/window.txt")"
stop_game
open_game
size=$(xwininfo -id "$win" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
[ "$size" = "1200x900" ] || fail "the window opened at $size, not 1.5x"
SCALE=1.5
[ "$(pixel 310 367)" = "$BUTTON" ] || fail "no title buttons in the 1.5x window"
click 400 367                          # Options, clicked in the bigger window
[ "$(pixel 580 210)" = "$BUTTON" ] || fail "a click in the 1.5x window missed Options"
stop_game
echo "ok"
