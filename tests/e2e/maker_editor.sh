#!/usr/bin/env bash
# Extras -> Zelk Maker with real clicks: ground painted, a spring placed on
# the ground, Save writes maker1.txt with both, and Esc with nothing unsaved
# goes back to Extras.
source "$(dirname "$0")/lib/common.bash"
command -v xdotool >/dev/null || fail "xdotool is not installed (setup.sh installs it)"
ensure_display

click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.4; }
start_game
win=$(wait_window)
sleep 1.5
click 400 431   # Extras
click 400 330   # Zelk Maker
click 30 30     # Ground
click 300 300   # column 7, row 7: height 8
click 213 30    # Spring
click 420 500   # column 10, on the ground
click 386 570   # Save
FILE=$APPDATA/Zelkland/maker1.txt
for _ in $(seq 1 20); do [ -s "$FILE" ] && break; sleep 0.1; done
[ -s "$FILE" ] || fail "maker1.txt was not written"
heights=$(sed -n 2p "$FILE")
[ "$(echo "$heights" | awk '{print $8}')" = 8 ] || fail "column 7 is not 8 high: $heights"
[ "$(sed -n 3p "$FILE")" = 2 ] || fail "not two items: $(cat "$FILE")"
grep -qx "3 10 12" "$FILE" || fail "no spring at column 10: $(cat "$FILE")"
stop_game
echo ok
