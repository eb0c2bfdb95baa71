#!/usr/bin/env bash
# The special stage from a new save with no stones: the game opens it (the
# F10 test hook stands in for a portal), shows the purple board, Esc goes
# back to the round; a scripted run of the same stage wins the first Secret
# Stone; a save made on Paradise Valley's portal (where a stage leaves the
# player) continues into the round, not into the stage again; and with Left
# bound to Q the intro card's help line names Q instead of A.
source "$(dirname "$0")/lib/common.bash"
command -v xdotool >/dev/null || fail "xdotool is not installed (setup.sh installs it)"
DATA=$(dirname "$0")/../data

out=$("$ZELKTOOL" special 0 --keys "$DATA/special_level0_win.keys")
[ "$out" = "phase 2 blue 0 stones 1 divine 0 time 19.216545" ] || fail "the scripted run did not win: $out"

ensure_display
export ZELKLAND_TEST_HOOKS=1
start_game
win=$(wait_window)
sleep 1.5
timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.5; }
# The intro card's white letters, as masks: "Collect all the blue spheres!"
# and the help line with the keys.
intro_lines() {  # intro_lines NAME
    import -window "$win" "$WORK/intro.png"
    convert "$WORK/intro.png" -crop 600x34+100+266 -fill black +opaque white "$WORK/$1.collect.png"
    convert "$WORK/intro.png" -crop 600x40+100+360 -fill black +opaque white "$WORK/$1.help.png"
}
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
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
intro_lines default
n=$(board_pixels)
[ "$n" -gt 5000 ] || fail "no special stage board on screen ($n board pixels)"
xdotool key --window "$win" Escape
sleep 0.6
[ "$(board_pixels)" -lt 500 ] || fail "Esc did not leave the stage"
stop_game

printf '1545 55 0 0 1 0 0 0 0 0 0' >"$APPDATA/Zelkland/save1.txt"  # on the portal, no stones yet
start_game
win=$(wait_window)
sleep 1.5
click 400 239   # Play
click 360 215   # Slot 1: continue, on the portal
GEM="90,230,255"  # the round's gem counter
for _ in $(seq 1 20); do
    import -window "$win" "$WORK/round.png"
    [ "$(convert "$WORK/round.png" -format '%[pixel:p{22,22}]' info: | sed 's/srgba\?(\([0-9]*,[0-9]*,[0-9]*\).*/\1/')" = "$GEM" ] && break
    sleep 0.2
done
sleep 1  # a portal that fired would have opened the stage by now
n=$(board_pixels)
[ "$n" -lt 500 ] || fail "continuing on the portal opened the special stage again ($n board pixels)"
stop_game

printf 'left key Q pad none\n' >"$APPDATA/Zelkland/controls.txt"
start_game
win=$(wait_window)
sleep 1.5
click 400 239   # Play
click 360 215   # Slot 1: continue
xdotool key --window "$win" F10
sleep 0.6
intro_lines rebound
stop_game
[ "$(differing "$WORK/default.collect.png" "$WORK/rebound.collect.png")" = 0 ] ||
    fail "the two intro cards were not caught alike"
[ "$(differing "$WORK/default.help.png" "$WORK/rebound.help.png")" -gt 30 ] ||
    fail "the intro card's help line did not change after binding Left to Q"
echo ok
