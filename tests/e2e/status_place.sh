#!/usr/bin/env bash
# A status message never covers a button: on the mods screen (a row of
# buttons along the bottom) and in the course maker (buttons along the
# bottom, the piece bar at the top), a message handed in while the screen is
# shown stands where the screen had no button a moment before.
source "$(dirname "$0")/lib/common.bash"
command -v xdotool >/dev/null || fail "xdotool is not installed (setup.sh installs it)"
export ZELKLAND_STATUS_LOG=$WORK/status.log
mkdir -p "$APPDATA/Zelkland"
printf 'not a mod' >"$WORK/picture.png"
PANEL_EDGE="rgb(255,220,90)"  # the status panel's outline

start_game
win=$(wait_window)
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.4; }
shot() { import -window "$win" "$WORK/$1.png"; }
# The panel's box as W H X Y, from its outline's pixels ("" while none shows).
panel_box() {
    convert "$WORK/$1.png" -fill black +opaque "$PANEL_EDGE" -fill white -opaque "$PANEL_EDGE" -trim \
        -format '%w %h %X %Y' info: 2>/dev/null | tr -d '+' | awk '$1 > 100 {print}'
}
# Pixels of a colour inside a box of a picture.
count_in() {  # count_in PICTURE "W H X Y" COLOUR
    read -r w h x y <<<"$2"
    convert "$WORK/$1.png" -crop "${w}x${h}+${x}+${y}" -depth 8 txt:- | grep -c "$3" || true
}
# Hands the game a file that is no mod; its status message says so.
message_over() {  # message_over NAME
    shot "$1.before"
    printf '%s\n' "$WORK/picture.png" >>"$APPDATA/Zelkland/mods_installed.txt"
    local box=""
    for _ in $(seq 1 40); do
        shot "$1.after"
        box=$(panel_box "$1.after")
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || fail "no status message on the $1 screen"
    for colour in "(55,55,85)" "(140,140,200)"; do  # a button's fill and outline
        n=$(count_in "$1.before" "$box" "$colour")
        [ "$n" -lt 20 ] || fail "the status message on the $1 screen ($box) covers a button ($n pixels of $colour)"
    done
    for _ in $(seq 1 60); do  # gone again before the next one
        shot "$1.after"
        [ -z "$(panel_box "$1.after")" ] && return 0
        sleep 0.1
    done
    fail "the status message on the $1 screen never went"
}

sleep 1
click 400 495   # Mods
message_over mods
xdotool key --window "$win" Escape
sleep 0.4
click 400 431   # Extras
click 400 330   # Zelk Maker
message_over maker
stop_game
echo ok
