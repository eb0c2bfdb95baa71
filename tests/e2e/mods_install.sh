#!/usr/bin/env bash
# A pack given on the command line is installed and switched on: zelktool
# packs a folder, the game starts with the pack, says so, writes the enabled
# list, and its mods screen shows the mod switched ON.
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
echo ok
