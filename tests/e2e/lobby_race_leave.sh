#!/usr/bin/env bash
# A racer who goes back to the lobby page mid-race is not waited for: the
# game joins a race (a headless host that finishes three seconds in), leaves
# it through the pause menu's "Back to Lobby", and once the host has
# finished its Lobby page says the race is over ("Waiting for the host to
# start...", one line) rather than that a race is on (two lines).
# (ctest runs this in a network namespace with only the loopback.)
source "$(dirname "$0")/lib/common.bash"
command -v xdotool >/dev/null || fail "xdotool is not installed (setup.sh installs it)"

base=$((20000 + RANDOM % 30000))
export ZELKLAND_ENDPOINTS="lobby=$base,discovery=$((base - 1)),beacon=127.0.0.1,listen=127.0.0.1"
mkdir -p "$APPDATA/Zelkland"
printf '%s' "Joiner" >"$APPDATA/Zelkland/player_name.txt"
BUTTON="55,55,85"
GEM="90,230,255"
ACCENT="(255,230,140)"  # the lobby page's waiting line

# Accent pixels on the waiting line's second line.
second_line() {
    import -window "$win" -crop 310x24+470+414 "$WORK/line.png"
    convert "$WORK/line.png" -depth 8 txt:- | grep -c "$ACCENT" || true
}

start_game
win=$(wait_window)
wait_pixel 310 220 "$BUTTON" "the title never showed"
"$ZELKTOOL" lobby host --mode race --start-with 2 --finish-after 3 --seconds 30 >"$WORK/host.out" 2>&1 &
host=$!
trap 'kill "$host" 2>/dev/null || true; cleanup' EXIT
for _ in $(seq 1 50); do grep -q '^hosting on port' "$WORK/host.out" 2>/dev/null && break; sleep 0.1; done
"$ZELKTOOL" invite encode 127.0.0.1 0 0 >"$APPDATA/Zelkland/invite.txt"
wait_pixel 22 22 "$GEM" "the race never started for the game"
timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
xdotool key Escape
wait_pixel 305 195 "$BUTTON" "no pause menu in the race"
xdotool mousemove --window "$win" 400 496 click 1   # Back to Lobby
for _ in $(seq 1 100); do grep -q "Host finished 1st!" "$WORK/host.out" && break; sleep 0.1; done
grep -q "Host finished 1st!" "$WORK/host.out" || fail "the host never finished: $(cat "$WORK/host.out")"
n=1
for _ in $(seq 1 30); do n=$(second_line); [ "$n" -eq 0 ] && break; sleep 0.2; done
[ "$n" -eq 0 ] || fail "the Lobby page still says a race is on after it ended ($n pixels on a second line)"
stop_game
echo ok
