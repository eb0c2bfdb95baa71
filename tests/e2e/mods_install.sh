#!/usr/bin/env bash
# A pack given on the command line is installed and switched on: zelktool
# packs a folder, the game starts with the pack, says so, writes the enabled
# list, and its mods screen shows the mod switched ON. Then a pack whose
# unpacking takes its time: the game keeps drawing frames and says it is
# installing, and closing the game meanwhile kills the unpacking worker and
# leaves nothing of it behind.
source "$(dirname "$0")/lib/common.bash"
command -v xdotool >/dev/null || fail "xdotool is not installed (setup.sh installs it)"
ensure_display

mkdir -p "$WORK/Moon/inner"
printf 'name: Moon Jump\ndescription: Low gravity\ngravity: 0.5\n' >"$WORK/Moon/inner/mod.txt"
"$ZELKTOOL" mod pack "$WORK/Moon" "$WORK/Moon Jump (2).zelkmod" >/dev/null || fail "zelktool mod pack failed"

export ZELKLAND_STATUS_LOG=$WORK/status.log
start_game "$WORK/Moon Jump (2).zelkmod"
win=$(wait_window)
ENABLED=$APPDATA/Zelkland/mods_enabled.txt
for _ in $(seq 1 30); do [ -s "$ENABLED" ] && break; sleep 0.1; done
[ "$(cat "$ENABLED" 2>/dev/null)" = "Moon Jump" ] || fail "the enabled list is not 'Moon Jump': $(cat "$ENABLED" 2>&1)"
[ -f "$APPDATA/Zelkland/mods/Moon Jump/inner/mod.txt" ] || fail "the pack was not unpacked into 'Moon Jump'"
wait_status "Mod installed and turned on!: Moon Jump"  # shown a moment after the list is saved

pixel() {
    import -window "$win" "$WORK/shot.png"
    convert "$WORK/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p' | head -1
}
sleep 1
xdotool mousemove --window "$win" 400 495 click 1   # Mods
sleep 0.6
[ "$(pixel 50 100)" = "40,120,70" ] || fail "the first mod's toggle is not ON: $(pixel 50 100)"
stop_game

# A copy of the game whose unpacking worker waits for a go-ahead file
# before it unpacks (the game takes the worker beside itself first).
SLOW=$WORK/slow
mkdir -p "$SLOW"
cp "$ZELKLAND" "$SLOW/zelkland"
cat >"$SLOW/zelkland-unpack" <<WORKER
#!/bin/sh
echo \$\$ >"$WORK/worker.pid"
while [ ! -e "$WORK/go" ]; do sleep 0.05; done
exec "$(dirname "$ZELKLAND")/zelkland-unpack" "\$@"
WORKER
chmod +x "$SLOW/zelkland-unpack"
for name in "Slow Poke" "Never Mind"; do
    mkdir -p "$WORK/$name"
    printf 'name: %s\n' "$name" >"$WORK/$name/mod.txt"
    "$ZELKTOOL" mod pack "$WORK/$name" "$WORK/$name.zelkmod" >/dev/null || fail "zelktool mod pack failed"
done
worker_started() {
    for _ in $(seq 1 100); do [ -s "$WORK/worker.pid" ] && return 0; sleep 0.1; done
    fail "the unpacking worker did not start"
}

: >"$ZELKLAND_STATUS_LOG"
ZELKLAND=$SLOW/zelkland
start_game "$WORK/Slow Poke.zelkmod"
win=$(wait_window)
wait_status "Installing Slow Poke..." 10
worker_started
# While the worker waits, the game answers F12, which it reads in a frame.
timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
xdotool key --window "$win" F12
wait_status "Screenshot saved" 10
! grep -q "Mod installed" "$ZELKLAND_STATUS_LOG" || fail "installed before the worker was let go"
touch "$WORK/go"
wait_status "Mod installed and turned on!: Slow Poke" 10

# Closing the game while a pack installs (this one announced through the
# hand-over list): the worker is killed and its unpacking folder removed.
rm -f "$WORK/go" "$WORK/worker.pid"
echo "$WORK/Never Mind.zelkmod" >"$APPDATA/Zelkland/mods_installed.txt"
worker_started
pid=$(cat "$WORK/worker.pid")
ls -d "$APPDATA"/Zelkland/mods/.unpacking-* >/dev/null 2>&1 || fail "no unpacking folder while the worker runs"
stop_game
! kill -0 "$pid" 2>/dev/null || fail "the unpacking worker outlived the game"
! ls -d "$APPDATA"/Zelkland/mods/.unpacking-* 2>/dev/null || fail "the unpacking folder was left behind"
[ ! -e "$APPDATA/Zelkland/mods/Never Mind" ] || fail "the stopped pack was installed"
grep -qx "Slow Poke" "$APPDATA/Zelkland/mods_enabled.txt" || fail "enabled list: $(cat "$APPDATA/Zelkland/mods_enabled.txt")"
echo ok
