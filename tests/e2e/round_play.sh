#!/usr/bin/env bash
# zelktool play runs a round headless from a key script: standing still
# changes nothing, running and jumping through the first round of Paradise
# Valley reaches its goal with gems on the way, standing under water runs
# the air down and drowning costs a heart, the play display shows the gem
# counter and the hearts, and bad arguments are refused with exit code 2.
source "$(dirname "$0")/lib/common.bash"

play() { "$ZELKTOOL" play "$@" 2>"$WORK/play.err" || fail "play $* failed: $(cat "$WORK/play.err")"; }
field() { awk -v k="$1" '{for (i = 1; i < NF; i += 2) if ($i == k) print $(i + 1)}'; }

out=$(play 0 0 1 --frames 120)
[ "$out" = "x 100 y 495 vy 0 hearts 3 gems 0 air 30 dead 0 goal 0" ] || fail "standing still: $out"

printf '# hold right and jump all the way\n4000 D W\n' >"$WORK/run.keys"
out=$(play 0 0 1 --frames 4000 --keys "$WORK/run.keys")
[ "$(field goal <<<"$out")" = 1 ] || fail "the goal was not reached: $out"
x=$(field x <<<"$out")
awk -v x="$x" 'BEGIN { exit !(x > 8600) }' || fail "the goal was reached at x $x"
[ "$(field gems <<<"$out")" -ge 20 ] || fail "too few gems on the way: $out"

# Round 1 of Ocean's Grace starts under water: 10 s leave 20 s of air, and
# 31 s cost a heart and refill the air.
out=$(play 0 2 1 --frames 600)
awk -v a="$(field air <<<"$out")" 'BEGIN { exit !(a > 19.9 && a < 20.1) }' || fail "air after 10 s: $out"
out=$(play 0 2 1 --frames 1900)
[ "$(field hearts <<<"$out")" = 2 ] || fail "drowning: $out"
awk -v a="$(field air <<<"$out")" 'BEGIN { exit !(a > 28) }' || fail "air after drowning: $out"

# Only the first line of keys is held; then the player stops.
printf '30 D\n30\n' >"$WORK/stop.keys"
a=$(play 0 0 1 --frames 60 --keys "$WORK/stop.keys" | field x)
b=$(play 0 0 1 --frames 90 --keys "$WORK/stop.keys" | field x)
[ "$a" = "$b" ] || fail "the player kept moving after the keys ended: $a then $b"

ensure_display
play 1 0 2 --frames 60 --png "$WORK/round2.png" >/dev/null
pixel() { convert "$WORK/round2.png" -format "%[pixel:p{$1}]" info: | sed 's/srgba\?(\([0-9]*,[0-9]*,[0-9]*\).*/\1/'; }
[ "$(pixel 22,22)" = "90,230,255" ] || fail "gem counter pixel is $(pixel 22,22)"
for x in 770 742 714; do
    [ "$(pixel $x,25)" = "240,50,70" ] || fail "heart at $x is $(pixel $x,25)"
done

printf '10 D Q9\n' >"$WORK/bad.keys"
for bad in "0 0 1" "2 0 1 --frames 5" "0 0 4 --frames 5" "0 0 1 --frames -1" "0 0 1 --frames 5 --bogus 1" \
           "0 0 1 --frames" "0 0 1 --frames 5 --keys $WORK/bad.keys" "1 0 1 --frames 5 --character 4"; do
    rc=0
    # shellcheck disable=SC2086
    "$ZELKTOOL" play $bad >/dev/null 2>&1 || rc=$?
    [ "$rc" -eq 2 ] || fail "play $bad exited $rc, not 2"
done
echo "ok"
