#!/usr/bin/env bash
# Boss rounds from the command line: zelktool play reaches the arena of a
# boss round and the boss arrives; zelktool boss runs a fight to the goal
# with the simple fight player; its picture shows the title's hit-point
# pips, full and lost; bad arguments are refused with exit code 2.
source "$(dirname "$0")/lib/common.bash"

run() { "$ZELKTOOL" "$@" 2>"$WORK/err" || fail "$* failed: $(cat "$WORK/err")"; }
field() { awk -v k="$1" '{for (i = 1; i < NF; i += 2) if ($i == k) print $(i + 1)}'; }

# Walking in from just outside the arena of Paradise Valley's mini boss
# round (the arena starts at 8000) locks it and brings the boss.
printf '60 D\n' >"$WORK/walk.keys"
out=$(run play 0 0 2 --frames 60 --x 7900 --keys "$WORK/walk.keys")
[ "$(field boss <<<"$out")" = Arriving ] || fail "the boss did not arrive: $out"
awk -v x="$(field x <<<"$out")" 'BEGIN { exit !(x > 8100) }' || fail "the player did not walk in: $out"
out=$(run play 0 0 2 --frames 30)
[ "$(field boss <<<"$out")" = None ] || fail "a boss before the arena: $out"

# The fight player beats the Flame Spinner of Toxic Mire and reaches the goal.
out=$(run boss 1 3 2 --autoplay --frames 7200 --seed 1)
[ "$(field beaten <<<"$out")" = 1 ] || fail "the Flame Spinner was not beaten: $out"
[ "$(field goal <<<"$out")" = 1 ] || fail "the goal was not reached: $out"
[ "$(field deaths <<<"$out")" = 0 ] || fail "the fight player died: $out"

ensure_display
out=$(run boss 0 0 2 --autoplay --safe --frames 560 --seed 1 --png "$WORK/boss.png")
[ "$(field hp <<<"$out")" = 5/6 ] || fail "expected one hit by now: $out"
pixel() { convert "$WORK/boss.png" -format "%[pixel:p{$1}]" info: | sed 's/srgba\?(\([0-9]*,[0-9]*,[0-9]*\).*/\1/'; }
# Pips 22 x 10 from x = 400 - 6 * 14 + 28 i at y 40: five left, the sixth lost.
[ "$(pixel 327,45)" = "255,170,0" ] || fail "first pip is $(pixel 327,45)"
[ "$(pixel 467,45)" = "70,70,80" ] || fail "lost pip is $(pixel 467,45)"

for bad in "0 0 1" "0 0 2 --frames -1" "0 0 2 --bogus" "0 0 2 --frames" "2 0 2" "1 0 2 --character 4"; do
    rc=0
    # shellcheck disable=SC2086
    "$ZELKTOOL" boss $bad >/dev/null 2>&1 || rc=$?
    [ "$rc" -eq 2 ] || fail "boss $bad exited $rc, not 2"
done
echo "ok"
