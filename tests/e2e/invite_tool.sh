#!/usr/bin/env bash
# zelktool invite makes codes, reads them back from any text, and refuses
# bad arguments.
source "$(dirname "$0")/lib/common.bash"

# Every port and flag comes back through a code.
for address in 203.0.113.5 0.0.0.0 255.255.255.255 10.0.0.7; do
    for index in 0 1 2 3; do
        for global in 0 1; do
            code=$("$ZELKTOOL" invite encode "$address" "$index" "$global")
            [[ "$code" =~ ^ZELK-[A-HJ-NP-Z2-9]{3}-[A-HJ-NP-Z2-9]{4}$ ]] || fail "bad code '$code'"
            out=$("$ZELKTOOL" invite decode "$code")
            [ "$out" = "$address $((47777 + index)) $global" ] ||
                fail "$address $index $global came back as '$out'"
        done
    done
done

code=$("$ZELKTOOL" invite encode 203.0.113.5 0 1)
[ "$code" = "ZELK-Z2W-9FSQ" ] || fail "worked example encodes to '$code'"

# The whole shared message, split into words, and a lower-case code.
out=$("$ZELKTOOL" invite decode Join my Zelkland lobby! Open Multiplayer, press Join and type the code: "$code")
grep -qx "203.0.113.5 47777 1" <<<"$out" || fail "copy text decoded as '$out'"
out=$("$ZELKTOOL" invite decode "zelk-z2w-9fsq")
grep -qx "203.0.113.5 47777 1" <<<"$out" || fail "lower case decoded as '$out'"

for bad in "ZELK-Z2W-9FS" "ZELK-Z2W-0FSQ" "hello" ""; do
    rc=0
    out=$("$ZELKTOOL" invite decode "$bad") || rc=$?
    [ "$rc" -eq 1 ] || fail "decode '$bad' exited $rc, not 1"
    grep -qx "invalid" <<<"$out" || fail "decode '$bad' printed '$out'"
done

for bad in "1.2.3.4 0" "1.2.3 0 0" "1.2.3.4.5 0 0" "256.0.0.1 0 0" "1.2.3.-4 0 0" "1..3.4 0 0" \
           "a.b.c.d 0 0" "localhost 0 0" "1.2.3.4 4 0" "1.2.3.4 -1 0" "1.2.3.4 0 2" \
           "1.2.3.4 0 yes" "1.2.3.4 0 1 extra"; do
    rc=0
    # shellcheck disable=SC2086  # the words are the arguments
    "$ZELKTOOL" invite encode $bad >/dev/null 2>"$WORK/err" || rc=$?
    [ "$rc" -eq 2 ] || fail "'invite encode $bad' exited $rc, not 2"
    grep -q "usage" "$WORK/err" || fail "'invite encode $bad' gave no usage"
done
for bad in "" "decode" "nonsense x"; do
    rc=0
    # shellcheck disable=SC2086
    "$ZELKTOOL" invite $bad >/dev/null 2>&1 || rc=$?
    [ "$rc" -eq 2 ] || fail "'invite $bad' exited $rc, not 2"
done
echo ok
