#!/usr/bin/env bash
# Play -> slot 1 -> Start with real clicks: the slot file is written when the
# slot is picked, the round starts, walking moves the player, SIGTERM saves
# the position, and the next start continues the slot straight into play.
source "$(dirname "$0")/lib/common.bash"
command -v xdotool >/dev/null || fail "xdotool is not installed (setup.sh installs it)"

# The display of its own that every test gets keeps clicks and keyboard
# focus away from the windows of tests running beside this one.
ensure_display

SLOT=$APPDATA/Zelkland/save1.txt
BUTTON="55,55,85"  # fill of every menu button

click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.5; }
open_game() {
    start_game
    win=$(wait_window)
    sleep 1.5
    timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
}

open_game
[ "$(pixel 310 220)" = "$BUTTON" ] || fail "no Play button on the title"
click 400 239                      # Play
[ "$(pixel 466 186)" = "$BUTTON" ] || fail "no slot buttons after Play"
[ ! -e "$SLOT" ] || fail "a slot file exists before any slot was picked"
click 360 215                      # Slot 1 (empty)
[ -e "$SLOT" ] || fail "picking the empty slot did not write save1.txt"
[ "$(pixel 310 450)" = "$BUTTON" ] || fail "no Start button on the new-game screen"
click 520 320                      # next character
click 400 470                      # Start
sleep 0.5
[ "$(pixel 310 450)" != "$BUTTON" ] || fail "still on the new-game screen after Start"
[ "$(pixel 310 220)" != "$BUTTON" ] || fail "the title is shown instead of a round"
[ "$(cut -d' ' -f4 "$SLOT")" = "1" ] || fail "Start did not save the chosen character: $(cat "$SLOT")"

xdotool keydown d; sleep 1.2; xdotool keyup d
stop_game
read -r x y world character round _ < "$SLOT" || true  # no line end after the last value
awk -v x="$x" 'BEGIN { exit !(x > 150) }' || fail "SIGTERM did not save the walked position: $(cat "$SLOT")"
[ "$character" = "1" ] && [ "$round" = "1" ] || fail "slot after SIGTERM: $(cat "$SLOT")"
saved=$(cat "$SLOT")

open_game
click 400 239                      # Play
click 360 215                      # Slot 1, now "Continue"
[ "$(pixel 310 450)" != "$BUTTON" ] || fail "a saved slot opened the new-game screen"
[ "$(pixel 466 186)" != "$BUTTON" ] || fail "still on the slot screen after continuing"
stop_game
read -r x2 _ < "$SLOT" || true
awk -v a="$x" -v b="$x2" 'BEGIN { exit !(b > a - 30 && b < a + 30) }' ||
    fail "continuing did not resume at the saved place: $saved then $(cat "$SLOT")"
echo "ok"
