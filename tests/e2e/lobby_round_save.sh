#!/usr/bin/env bash
# A lobby round never writes the player's save: the game continues slot 1 in
# Mystic Ruins' mini boss round, goes back to the menu (which saves), is
# invited to a lobby through the hand-over file, plays the host's round in
# another zone, and is closed by SIGTERM in the middle of it. The slot is
# byte for byte what the menu saved. (ctest runs this in a network namespace
# with only the loopback; the endpoints keep every packet on 127.0.0.1.)
source "$(dirname "$0")/lib/common.bash"
command -v xdotool >/dev/null || fail "xdotool is not installed (setup.sh installs it)"

base=$((20000 + RANDOM % 30000))
export ZELKLAND_ENDPOINTS="lobby=$base,discovery=$((base - 1)),beacon=127.0.0.1,listen=127.0.0.1"
export ZELKLAND_STATUS_LOG=$WORK/status.log
SLOT=$APPDATA/Zelkland/save1.txt
mkdir -p "$APPDATA/Zelkland"
printf '%s' "3000 400 0 0 2 1 1 2 0 0 6" >"$SLOT"  # zone 2, round 2, one stone, highest act 6
printf '%s' "Joiner" >"$APPDATA/Zelkland/player_name.txt"
BUTTON="55,55,85"  # every menu button's fill
GEM="90,230,255"   # the play screen's gem counter

click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.3; }

start_game
win=$(wait_window)
wait_pixel 310 220 "$BUTTON" "the title never showed"
click 400 239                      # Play
wait_pixel 466 186 "$BUTTON" "no slot buttons after Play"
click 360 215                      # Slot 1: Continue
wait_pixel 22 22 "$GEM" "continuing slot 1 did not start its round"
timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
xdotool key Escape
wait_pixel 310 480 "$BUTTON" "no pause menu"
click 400 496                      # Quit to Menu (saves the slot)
wait_pixel 310 220 "$BUTTON" "Quit to Menu did not reach the title"
saved=$(cat "$SLOT")
read -r _ _ _ _ round _ _ zone _ <<<"$saved"
[ "$zone $round" = "2 2" ] || fail "the menu saved another round: $saved"

# The host starts a race in Paradise Valley (zone 0) once the joiner is in.
"$ZELKTOOL" lobby host --mode race --start-with 2 --seconds 30 >"$WORK/host.out" 2>&1 &
host=$!
for _ in $(seq 1 50); do grep -q '^hosting on port' "$WORK/host.out" 2>/dev/null && break; sleep 0.1; done
"$ZELKTOOL" invite encode 127.0.0.1 0 0 >"$APPDATA/Zelkland/invite.txt"
for _ in $(seq 1 100); do grep -q "Joiner joined the lobby!" "$WORK/host.out" && break; sleep 0.1; done
grep -q "Joiner joined the lobby!" "$WORK/host.out" || fail "the game never joined: $(cat "$WORK/host.out")"
wait_pixel 22 22 "$GEM" "the lobby's round never started"
xdotool keydown d; sleep 0.5; xdotool keyup d
stop_game
kill "$host" 2>/dev/null || true
wait "$host" 2>/dev/null || true
[ "$(cat "$SLOT")" = "$saved" ] || fail "the lobby round changed the slot: $saved became $(cat "$SLOT")"
echo "ok"
