#!/usr/bin/env bash
# The special stage from a new save with no stones: the game opens it (the
# F10 test hook stands in for a portal), shows the purple board, Esc goes
# back to the round; and a scripted run of the same stage wins the first
# Secret Stone.
source "$(dirname "$0")/lib/common.bash"
command -v xdotool >/dev/null || fail "xdotool is not installed (setup.sh installs it)"
DATA=$(dirname "$0")/../data

out=$("$ZELKTOOL" special 0 --keys "$DATA/special_level0_win.keys")
[ "$out" = "phase 2 blue 0 stones 1 divine 0 time 19.2165451" ] || fail "the scripted run did not win: $out"

ensure_display
export ZELKLAND_TEST_HOOKS=1
start_game
win=$(wait_window)
sleep 1.5
timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.5; }
# Counts the pixels of the board's two purples in a corner of the window
# (160 x 120: 19,200 pixels).
board_pixels() {
    import -window "$win" -crop 160x120+20+460 "$WORK/shot.png"
    convert "$WORK/shot.png" -depth 8 txt:- | grep -c -E '\((70,35,140|110,60,190)' || true
}
click 400 239   # Play
click 360 215   # Slot 1, a new game
click 400 470   # Start
sleep 0.5
[ "$(board_pixels)" -lt 500 ] || fail "the board shows before the stage"
xdotool key --window "$win" F10
sleep 0.6
n=$(board_pixels)
[ "$n" -gt 5000 ] || fail "no special stage board on screen ($n board pixels)"
xdotool key --window "$win" Escape
sleep 0.6
[ "$(board_pixels)" -lt 500 ] || fail "Esc did not leave the stage"
stop_game
echo ok
