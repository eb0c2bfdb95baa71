#!/usr/bin/env bash
# The hooks bench/startup.sh measures with: once the first frame is shown the
# game writes how long start-up took, step by step; asked to, it plays every
# song once through the sound device (which opens right after that frame),
# one a frame, says so, and goes on.
source "$(dirname "$0")/lib/common.bash"

export ZELKLAND_FIRST_FRAME_LOG=$WORK/first-frame
export ZELKLAND_PLAY_EVERY_SONG=$WORK/songs
start_game
wait_window >/dev/null
wait_file "$WORK/songs" 30 "every song did not play"
[ "$(cat "$WORK/songs")" = "songs 18" ] || fail "song tour: $(cat "$WORK/songs")"

log=$WORK/first-frame
[ -s "$log" ] || fail "no first-frame log"
awk 'NR == 1 && !($1 > 0) {exit 1}' "$log" || fail "first line is no time: $(head -1 "$log")"
for step in "program start" "window and GL context" "font" "menus" "zones and courses" "first update" \
            "achievements" "first drawing" "first display"; do
    grep -q "^$step [0-9.]*$" "$log" || fail "no step '$step' in: $(cat "$log")"
done
# The steps add up to the whole.
awk 'NR == 1 {total = $1; next} {sum += $NF} END {d = sum - total; if (d < -2 || d > 2) exit 1}' "$log" ||
    fail "the steps do not add up: $(cat "$log")"
sleep 0.5  # the title's music again, after the tour
stop_game
unexpected=$(grep -v "vertical sync" "$WORK/game.err" || true)
[ -z "$unexpected" ] || fail "unexpected messages: $unexpected"
echo "ok"
