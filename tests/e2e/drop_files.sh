#!/usr/bin/env bash
# Files dragged from a file manager onto the game's window: one pack, then
# two files at once (names with a space, UTF-8 and a percent sign) onto the
# fullscreen window; plain text and an overlong list are turned down; a file manager vanishing
# mid-drop does no harm; a file that is no mod is
# taken and answered with the error; the window manager's close button
# ends the game with the settings saved. The file manager and window
# manager are our own small X11 program (tests/x11_peer).
source "$(dirname "$0")/lib/common.bash"
PEER=${ZELK_X11_PEER:?the test needs ZELK_X11_PEER}
export ZELKLAND_STATUS_LOG=$WORK/status.log
ENABLED=$APPDATA/Zelkland/mods_enabled.txt

make_pack() {  # make_pack NAME OUT
    rm -rf "$WORK/src" && mkdir -p "$WORK/src/inner"
    printf 'name: %s\ngravity: 0.5\n' "$1" >"$WORK/src/inner/mod.txt"
    "$ZELKTOOL" mod pack "$WORK/src" "$2" >/dev/null || fail "zelktool mod pack failed"
}

make_pack "Moon Jump" "$WORK/Moon Jump.zelkmod"
make_pack "Sun Run" "$WORK/sun run ü.zelkmod"
printf 'name: Feather\ngravity: 0.8\n' >"$WORK/feather 100%.txt"
printf 'not a mod\n' >"$WORK/notes.md"

# One pack onto the window.
start_game
win=$(wait_window)
"$PEER" drop "$win" "$WORK/Moon Jump.zelkmod" || fail "the drop of one pack was not taken (exit $?)"
wait_status "Mod installed and turned on!: Moon Jump"
[ "$(cat "$ENABLED")" = "Moon Jump" ] || fail "enabled list: $(cat "$ENABLED")"
[ -f "$APPDATA/Zelkland/mods/Moon Jump/inner/mod.txt" ] || fail "the pack was not unpacked"

# Text that is not a file list is turned down and installs nothing.
rc=0
"$PEER" drop "$win" --only-text "$WORK/feather 100%.txt" || rc=$?
[ "$rc" -eq 1 ] || fail "a text drag was not turned down (exit $rc)"

# A list longer than the game reads is refused whole.
rc=0
"$PEER" drop "$win" --huge "$WORK/feather 100%.txt" || rc=$?
[ "$rc" -eq 1 ] || fail "a 2 MiB list was not refused (exit $rc)"
sleep 0.3
[ "$(cat "$ENABLED")" = "Moon Jump" ] || fail "a file of the refused list was installed: $(cat "$ENABLED")"

# A file manager that vanishes mid-drop leaves the game running and taking drops.
"$PEER" drop "$win" --vanish "$WORK/Moon Jump.zelkmod" || fail "the vanishing drop failed to start"
sleep 0.3
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended after a vanished drag: $(cat "$WORK/game.err")"

# A file that is no mod is taken, and the player hears why nothing happened.
"$PEER" drop "$win" "$WORK/notes.md" || fail "the drop of a non-mod was not taken"
wait_status "That isn't a mod file"

# The close button: the game ends by itself and keeps its settings.
"$PEER" close "$win"
rc=0
for _ in $(seq 1 50); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
wait "$GAME_PID" || rc=$?
GAME_PID=""
[ "$rc" -eq 0 ] || fail "the close button ended the game with $rc"
[ -s "$APPDATA/Zelkland/settings.txt" ] || fail "no settings saved on close"
! grep -q "X Error" "$WORK/game.err" || fail "X errors were reported: $(cat "$WORK/game.err")"

# Two files at once onto the fullscreen window.
rest=$(cut -d' ' -f2- "$APPDATA/Zelkland/settings.txt")
echo "1 $rest" >"$APPDATA/Zelkland/settings.txt"
: >"$WORK/status.log"
start_game
wait_window >/dev/null
# The game opens its window, then re-opens it fullscreen once the settings are in.
win=""
for _ in $(seq 1 50); do
    win=$(xwininfo -root -tree | awk '/"Zelkland"/ && / 1280x1024\+0\+0 / {print $1; exit}')
    [ -n "$win" ] && break
    sleep 0.1
done
[ -n "$win" ] || fail "no fullscreen window: $(xwininfo -root -tree | grep Zelkland)"
"$PEER" drop "$win" "$WORK/sun run ü.zelkmod" "$WORK/feather 100%.txt" || fail "the drop of two files was not taken"
wait_status "Mod installed and turned on!: Feather, Sun Run"
sort "$ENABLED" | tr '\n' ' ' | grep -qx "Feather Moon Jump Sun Run " || fail "enabled list: $(cat "$ENABLED")"
stop_game
echo ok
