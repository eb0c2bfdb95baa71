#!/usr/bin/env bash
# One game per app-data folder: while a game runs, `zelkland PACK` hands the
# pack over and exits 0 at once, and the running game installs it. A game
# killed with kill -9 leaves no lock that stops the next start.
source "$(dirname "$0")/lib/common.bash"
ensure_display

mkdir -p "$WORK/Moon/inner"
printf 'name: Moon Jump\ndescription: Low gravity\ngravity: 0.5\n' >"$WORK/Moon/inner/mod.txt"
"$ZELKTOOL" mod pack "$WORK/Moon" "$WORK/Moon Jump.zelkmod" >/dev/null || fail "zelktool mod pack failed"

export ZELKLAND_STATUS_LOG=$WORK/status.log
start_game
wait_window >/dev/null
ENABLED=$APPDATA/Zelkland/mods_enabled.txt
[ ! -e "$ENABLED" ] || fail "a mod is enabled before the hand-over"

# A relative path, from another folder: the running game gets it absolute.
start=$(date +%s%N)
rc=0
(cd "$WORK" && timeout 10 "$ZELKLAND" "Moon Jump.zelkmod" >"$WORK/second.out" 2>&1) || rc=$?
took=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$rc" -eq 0 ] || fail "the second start exited $rc: $(cat "$WORK/second.out")"
[ "$took" -lt 2000 ] || fail "the second start took ${took} ms"
[ "$(xwininfo -root -tree | grep -c '"Zelkland"')" -eq 1 ] || fail "a second window opened"

for _ in $(seq 1 30); do [ -s "$ENABLED" ] && break; sleep 0.1; done
[ "$(cat "$ENABLED" 2>/dev/null)" = "Moon Jump" ] || fail "the running game did not install the pack: $(cat "$ENABLED" 2>&1)"
wait_status "Mod installed and turned on!"  # shown a moment after the list is saved
[ ! -e "$APPDATA/Zelkland/mods_installed.txt" ] || fail "the hand-over file was not taken"

# kill -9 leaves the lock file but not the lock: the next start is a game.
kill -KILL "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true; GAME_PID=""
[ -e "$APPDATA/Zelkland/zelkland.lock" ] || fail "no lock file"
rm -f "$ENABLED" "$WORK/status.log"
rm -rf "$APPDATA/Zelkland/mods"
start_game "$WORK/Moon Jump.zelkmod"
wait_window >/dev/null
for _ in $(seq 1 30); do [ -s "$ENABLED" ] && break; sleep 0.1; done
[ "$(cat "$ENABLED" 2>/dev/null)" = "Moon Jump" ] || fail "the start after kill -9 did not install the pack itself"
[ ! -e "$APPDATA/Zelkland/mods_installed.txt" ] || fail "the start after kill -9 handed over to nobody"
stop_game
echo ok
