#!/usr/bin/env bash
# zelktool script checks a mod script as the mods screen would (handlers
# and exit 0, or the first error line and exit 1), runs an event's handlers
# in a headless round, and refuses bad arguments with exit code 2.
source "$(dirname "$0")/lib/common.bash"

cat > "$WORK/good.zelk" <<'ZELK'
# a modder's script
on start:
  say "Gems: {gems}"
  add gems 5
  set speed 10
every 0.05:
  stop
on Jump:
  boost 300 (-200)
ZELK
out=$("$ZELKTOOL" script "$WORK/good.zelk") || fail "good script exited $?"
[ "$out" = "$(printf 'ok\nstart 0\nevery 0.1\njump 0')" ] || fail "listing was: $out"

printf 'on start:\n  say "hi"\n\n  if x < y < z:\n    stop\n' > "$WORK/bad.zelk"
rc=0; out=$("$ZELKTOOL" script "$WORK/bad.zelk") || rc=$?
[ "$rc" -eq 1 ] || fail "bad script exited $rc"
[ "$out" = "line 4: there's something extra at the end of this line" ] || fail "error was: $out"

# 100,000 opening brackets: an error, not a crash.
{ printf 'on start:\n  set x '; head -c 100000 /dev/zero | tr '\0' '('; } > "$WORK/deep.zelk"
rc=0; out=$("$ZELKTOOL" script "$WORK/deep.zelk") || rc=$?
[ "$rc" -eq 1 ] && [ "$out" = "line 2: this line is nested too deeply" ] || fail "deep: $rc $out"

out=$("$ZELKTOOL" script "$WORK/good.zelk" --run start --times 2) || fail "run exited $?"
grep -qx "say: Gems: 0" <<<"$out" || fail "first say missing: $out"
grep -qx "say: Gems: 5" <<<"$out" || fail "second say missing: $out"
grep -qx "gems 10" <<<"$out" || fail "gems wrong: $out"
grep -qx "speed 4" <<<"$out" || fail "speed not clamped: $out"
grep -qx "hearts 3" <<<"$out" || fail "hearts wrong: $out"

out=$("$ZELKTOOL" script "$WORK/good.zelk" --run JUMP) || fail "jump run exited $?"
grep -qx "vx 300" <<<"$out" && grep -qx "vy -200" <<<"$out" || fail "boost: $out"

for bad in "" "--run start" "$WORK/good.zelk --run dance" "$WORK/good.zelk --times x" \
           "$WORK/good.zelk --bogus" "$WORK/good.zelk $WORK/bad.zelk"; do
    rc=0
    # shellcheck disable=SC2086
    "$ZELKTOOL" script $bad >/dev/null 2>&1 || rc=$?
    [ "$rc" -eq 2 ] || fail "script $bad exited $rc, not 2"
done
rc=0; "$ZELKTOOL" script "$WORK/missing.zelk" >/dev/null 2>&1 || rc=$?
[ "$rc" -eq 1 ] || fail "missing file exited $rc"
echo "ok"
