#!/usr/bin/env bash
# zelktool course prints the built course and refuses bad arguments.
source "$(dirname "$0")/lib/common.bash"

out=$("$ZELKTOOL" course 0 0 1)
grep -qx "portal 1545 42 1545 55" <<<"$out" || fail "portal line missing"
grep -qx "ground 0 520" <<<"$out" || fail "first ground point missing"
[ "$(echo "$out" | head -1 | cut -d' ' -f1)" = "length" ] || fail "length is not first"
last=$(echo "$out" | grep '^ground' | tail -1)
[ "${last##* }" = "520" ] || fail "course does not end at 520: $last"

for bad in "0 0" "2 0 1" "0 5 1" "0 0 4" "x 0 1" "0 0 1 extra"; do
    rc=0
    "$ZELKTOOL" course $bad >/dev/null 2>&1 || rc=$?
    [ "$rc" -eq 2 ] || fail "'course $bad' exited $rc, not 2"
done
echo ok
