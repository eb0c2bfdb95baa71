#!/usr/bin/env bash
# zelktool view renders a round to a PNG: the zone's sky, ground and player
# show (many colours, the window's size), zones look different, and bad
# arguments are refused with exit code 2.
source "$(dirname "$0")/lib/common.bash"
ensure_display

render() {  # render OUT world zone round x [character]
    local out=$1; shift
    "$ZELKTOOL" view "$1" "$2" "$3" --x "$4" --character "${5:-0}" --png "$WORK/$out" 2>"$WORK/view.err" \
        || fail "view $* failed: $(cat "$WORK/view.err")"
    [ "$(identify -format %wx%h "$WORK/$out")" = "800x600" ] || fail "$out is not 800x600"
    local colours
    colours=$(convert "$WORK/$out" -format %k info:)
    [ "$colours" -gt 40 ] || fail "$out has only $colours colours"
}

render valley.png 0 0 1 1600 2
render citadel.png 1 4 1 900
render summit.png 0 3 2 1200 4
[ "$(md5sum < "$WORK/valley.png")" != "$(md5sum < "$WORK/citadel.png")" ] || fail "two zones look the same"

# The moon of the citadel sits at (620, 110) in its colour (255, 70, 70).
moon=$(convert "$WORK/citadel.png" -format '%[pixel:p{620,110}]' info:)
case "$moon" in
    "srgb(255,70,70)"|"srgba(255,70,70,1)"|"rgb(255,70,70)") ;;
    *) fail "moon pixel is $moon" ;;
esac

for bad in "2 0 1" "0 5 1" "0 0 4" "0 0" "0 0 1 --x" "0 0 1 --x abc" "0 0 1 --bogus 3" "1 0 1 --character 4"; do
    rc=0
    # shellcheck disable=SC2086
    "$ZELKTOOL" view $bad --png "$WORK/bad.png" 2>/dev/null || rc=$?
    [ "$rc" -eq 2 ] || fail "view $bad exited $rc, not 2"
done
echo "ok"
