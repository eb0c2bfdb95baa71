#!/usr/bin/env bash
# The game opens its window with a living title picture, and SIGTERM saves
# the settings and exits with code 0.
source "$(dirname "$0")/lib/common.bash"

start_game
win=$(wait_window)
sleep 1.5
import -window "$win" "$WORK/shot.png"
colours=$(convert "$WORK/shot.png" -format %k info:)
[ "$colours" -gt 50 ] || fail "the first frame has only $colours colours"
size=$(identify -format %wx%h "$WORK/shot.png")
[ "$size" = "800x600" ] || fail "window is $size, not 800x600"
stop_game

[ "$(cat "$APPDATA/Zelkland/settings.txt")" = "0 0 0 70 70" ] || fail "settings.txt: $(cat "$APPDATA/Zelkland/settings.txt")"
# Nothing but the display library's own notes may reach the console.
unexpected=$(grep -v "vertical sync" "$WORK/game.err" || true)
[ -z "$unexpected" ] || fail "unexpected messages: $unexpected"
echo "ok"
