#!/usr/bin/env bash
# Extras -> Zelk Maker with real clicks: ground painted, a spring placed on
# the ground, ground painted across columns by a drag with the left button
# held and erased by one with the right, and Save writes maker1.txt with all
# of it. Play tests the course; its pause menu offers no Act Select (a maker
# test has no acts to pick) and its last button goes back to the editor.
source "$(dirname "$0")/lib/common.bash"
command -v xdotool >/dev/null || fail "xdotool is not installed (setup.sh installs it)"
ensure_display

click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.4; }
# drag BUTTON Y X...: pressed at the first X, moved through the others, let go.
drag() {
    local button=$1 y=$2
    shift 2
    xdotool mousemove --window "$win" "$1" "$y" mousedown "$button"
    sleep 0.2
    for x in "$@"; do xdotool mousemove --window "$win" "$x" "$y"; sleep 0.1; done
    xdotool mouseup "$button"
    sleep 0.3
}
start_game
win=$(wait_window)
sleep 1.5
click 400 431   # Extras
click 400 330   # Zelk Maker
click 30 30     # Ground
click 300 300   # column 7, row 7: height 8
click 213 30    # Spring
click 420 500   # column 10, on the ground
click 30 30     # Ground again
drag 1 300 460 480 500 520 540 560 580   # columns 11 to 14 painted 8 high
drag 3 300 500 520 540                   # columns 12 and 13 erased
click 386 570   # Save
FILE=$APPDATA/Zelkland/maker1.txt
for _ in $(seq 1 20); do [ -s "$FILE" ] && break; sleep 0.1; done
[ -s "$FILE" ] || fail "maker1.txt was not written"
heights=$(sed -n 2p "$FILE")
[ "$(echo "$heights" | awk '{print $8}')" = 8 ] || fail "column 7 is not 8 high: $heights"
[ "$(echo "$heights" | awk '{print $12, $15}')" = "8 8" ] || fail "the drag did not paint columns 11 and 14: $heights"
[ "$(echo "$heights" | awk '{print ($13 < 8 && $14 < 8)}')" = 1 ] || fail "the right drag did not erase columns 12 and 13: $heights"
[ "$(sed -n 3p "$FILE")" = 2 ] || fail "not two items: $(cat "$FILE")"
grep -qx "3 10 12" "$FILE" || fail "no spring at column 10: $(cat "$FILE")"

BUTTON="55,55,85"  # every menu button's fill
click 649 570   # Play
xdotool key --window "$win" Escape
for _ in $(seq 1 30); do [ "$(pixel 305 195)" = "$BUTTON" ] && break; sleep 0.1; done
[ "$(pixel 305 195)" = "$BUTTON" ] || fail "no pause menu over the maker test"
[ "$(pixel 305 420)" != "$BUTTON" ] || fail "the maker test's pause menu shows Act Select"
click 400 438   # where Act Select would be: nothing happens
[ "$(pixel 305 195)" = "$BUTTON" ] || fail "a click where Act Select would be left the pause menu"
click 400 496   # Back to Editor
for _ in $(seq 1 30); do [ "$(pixel 30 30)" != "$BUTTON" ] && [ "$(pixel 305 195)" != "$BUTTON" ] && break; sleep 0.1; done
[ "$(pixel 305 195)" != "$BUTTON" ] || fail "Back to Editor did not leave the pause menu"
stop_game
echo ok
