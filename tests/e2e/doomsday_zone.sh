#!/usr/bin/env bash
# The Doomsday Zone: the rival fight is winnable with ordinary keys (the
# headless fight player), and the real game opens the zone from act select
# for a save that has earned it, flies it and pauses it.
source "$(dirname "$0")/lib/common.bash"
command -v xdotool >/dev/null || fail "xdotool is not installed (setup.sh installs it)"

out=$("$ZELKTOOL" doomsday --from-fight --autoplay)
case "$out" in
    "phase 7 "*"rivalhits 8") ;;
    *) fail "the scripted fight was not won: $out" ;;
esac

# Slot 1: zone 5 round 3 cleared before, all stones, the Divine condition.
mkdir -p "$APPDATA/Zelkland"
printf '100 500 0 1 3 7 127 4 1 127 14' >"$APPDATA/Zelkland/save1.txt"
ensure_display
start_game
win=$(wait_window)
sleep 1.5
timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.5; }
# The mean brightness (0-255) of a band across the middle of the window.
brightness() {
    import -window "$win" -crop 800x200+0+200 "$WORK/shot.png"
    convert "$WORK/shot.png" -colorspace Gray -format '%[fx:int(255*mean)]' info:
}
click 400 239   # Play
click 360 215   # Slot 1: continue
xdotool key --window "$win" Escape
sleep 0.4
click 400 438   # Act Select
click 570 478   # DOOMSDAY ZONE
sleep 1
b=$(brightness)
[ "$b" -lt 70 ] || fail "no dark space on screen after DOOMSDAY ZONE (brightness $b)"
xdotool keydown --window "$win" w; sleep 0.5; xdotool keyup --window "$win" w
xdotool key --window "$win" Escape   # pause
sleep 0.4
import -window "$win" -crop 200x48+300+190 "$WORK/resume.png"
n=$(convert "$WORK/resume.png" -depth 8 txt:- | grep -c '(55,55,85)' || true)
[ "$n" -gt 1000 ] || fail "no pause menu over the zone ($n button pixels)"
stop_game
echo ok
