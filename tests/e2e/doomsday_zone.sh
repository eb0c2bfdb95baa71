#!/usr/bin/env bash
# The Doomsday Zone: the rival fight is winnable with ordinary keys (the
# headless fight player), the player and the rival look apart in the fight,
# the headless ending picture is the ending card; and the real game opens
# the zone from act select for a save that has earned it, flies it, pauses
# it, and (the fight handed to its autoplayer by the F9 test hook) shows the
# very same ending card, which Enter leaves for the title.
source "$(dirname "$0")/lib/common.bash"
command -v xdotool >/dev/null || fail "xdotool is not installed (setup.sh installs it)"

# wait_for SECONDS WHAT COMMAND...: polls COMMAND until it succeeds.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    local until=$((SECONDS + seconds))
    while ! "$@"; do
        [ "$SECONDS" -lt "$until" ] || fail "no $what after ${seconds}s"
        kill -0 "$GAME_PID" 2>/dev/null || [ -z "$GAME_PID" ] || fail "the game exited: $(cat "$WORK/game.err")"
        sleep 0.2
    done
}
# The pixels of a PNG's area WxH+X+Y whose colour passes an awk test on r, g, b.
count_pixels() {  # count_pixels PNG GEOMETRY TEST
    convert "$1" -crop "$2" -depth 8 txt:- |
        awk -F'[(),]' 'NR > 1 { r = $3; g = $4; b = $5; if ('"$3"') n++ } END { print n + 0 }'
}

ensure_display
out=$("$ZELKTOOL" doomsday --from-fight --autoplay --png "$WORK/ending.png")
case "$out" in
    "phase 7 "*"rivalhits 8") ;;
    *) fail "the scripted fight was not won: $out" ;;
esac
# The ending card: its dark blue all round and white lines across the middle
# (the special stage's purple board is what it drew before).
[ "$(count_pixels "$WORK/ending.png" 800x120+0+0 'r == 16 && g == 16 && b == 34')" -eq 96000 ] ||
    fail "the ending picture is not the ending card"
n=$(count_pixels "$WORK/ending.png" 500x240+150+180 'r > 200 && g > 200 && b > 200')
[ "$n" -gt 1500 ] || fail "no lines of text on the ending card ($n white pixels)"

# The fight's first frame: the player at (200, 300), the rival at (600, 260).
# The player wears a cool light round his golden form, the rival an orange
# fire: each one's colour cast counted round him.
"$ZELKTOOL" doomsday --from-fight --frames 1 --png "$WORK/fight.png" >/dev/null
cool='b > 200 && b > r + 30'
fire='r > 200 && r > b + 120 && g < 200'
around_player=130x130+135+235 around_rival=130x130+535+195
p_cool=$(count_pixels "$WORK/fight.png" $around_player "$cool")
r_cool=$(count_pixels "$WORK/fight.png" $around_rival "$cool")
p_fire=$(count_pixels "$WORK/fight.png" $around_player "$fire")
r_fire=$(count_pixels "$WORK/fight.png" $around_rival "$fire")
[ "$p_cool" -gt 500 ] && [ "$r_cool" -lt 100 ] && [ "$r_fire" -gt 1500 ] && [ "$p_fire" -lt 200 ] ||
    fail "the player and the rival look alike: cool $p_cool / $r_cool, fire $p_fire / $r_fire"

# Slot 1: zone 5 round 3 cleared before, all stones, the Divine condition.
mkdir -p "$APPDATA/Zelkland"
printf '100 500 0 1 3 7 127 4 1 127 14' >"$APPDATA/Zelkland/save1.txt"
export ZELKLAND_TEST_HOOKS=1
start_game
win=$(wait_window)
sleep 1.5
timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.5; }
shot() { import -window "$win" "$WORK/shot.png"; }
# The mean brightness (0-255) of a band across the middle of the window.
space_shown() {
    shot
    [ "$(convert "$WORK/shot.png" -crop 800x200+0+200 -colorspace Gray -format '%[fx:int(255*mean)]' info:)" -lt 70 ]
}
pause_menu_shown() {
    shot
    [ "$(count_pixels "$WORK/shot.png" 200x48+300+190 'r == 55 && g == 55 && b == 85')" -gt 1000 ]
}
fight_shown() {  # the five fight hearts at the top left
    shot
    [ "$(count_pixels "$WORK/shot.png" 150x30+15+13 'r == 240 && g == 50 && b == 70')" -gt 800 ]
}
# Pixels of the window that differ from the headless ending picture.
ending_difference() {
    shot
    compare -metric AE "$WORK/shot.png" "$WORK/ending.png" null: 2>&1 || true
}
ending_shown() { [ "$(ending_difference)" -lt 50 ]; }
ending_gone() { [ "$(ending_difference)" -gt 5000 ]; }

click 400 239   # Play
click 360 215   # Slot 1: continue
xdotool key --window "$win" Escape
sleep 0.4
click 400 438   # Act Select
click 570 478   # DOOMSDAY ZONE
wait_for 10 "dark space on screen after DOOMSDAY ZONE" space_shown
xdotool keydown --window "$win" w; sleep 0.5; xdotool keyup --window "$win" w
xdotool key --window "$win" Escape   # pause
wait_for 10 "pause menu over the zone" pause_menu_shown
xdotool key --window "$win" Escape   # on again
xdotool key --window "$win" F9       # the fight, played by the autoplayer
wait_for 10 "rival fight after F9" fight_shown
wait_for 100 "ending card on screen like the headless one" ending_shown
xdotool key --window "$win" Return
wait_for 10 "way back from the ending card" ending_gone
stop_game
echo ok
