#!/usr/bin/env bash
# zelktool objects draws a round with its objects: placed stones and
# badniks show in their colours, a hazard's beam only while it erupts, the
# debug placing screen adds its text, and bad arguments exit with 2.
source "$(dirname "$0")/lib/common.bash"
ensure_display

render() {  # render OUT ARGS...
    local out=$1; shift
    "$ZELKTOOL" objects "$@" --png "$WORK/$out" 2>"$WORK/objects.err" || fail "objects $* failed: $(cat "$WORK/objects.err")"
    [ "$(identify -format %wx%h "$WORK/$out")" = "800x600" ] || fail "$out is not 800x600"
}

has_colour() {  # has_colour FILE W H X Y R,G,B
    convert "$WORK/$1" -crop "$2x$3+$4+$5" -format %c histogram:info: | grep -q "($6"
}

bright() {  # bright FILE X Y: every channel above 200
    local p
    p=$(convert "$WORK/$1" -format '%[fx:int(255*min(min(p{'"$2,$3"'}.r,p{'"$2,$3"'}.g),p{'"$2,$3"'}.b))]' info:)
    [ "$p" -gt 200 ]
}

# The showcase sits round the player at x 500 of the first round: the Red
# Secret Stone 58 px left of it, 230 px above, the Crawler 150 px right.
render plain.png 0 0 1 --x 500
render showcase.png 0 0 1 --x 500 --showcase
render debug.png 0 0 1 --x 500 --showcase --debug 4
has_colour showcase.png 30 30 327 248 "255,60,60" || fail "no Red Secret Stone"
has_colour showcase.png 60 40 520 460 "222,44,56" || fail "no Crawler"
has_colour plain.png 30 30 327 248 "255,60,60" && fail "a stone without the showcase"
[ "$(md5sum < "$WORK/showcase.png")" != "$(md5sum < "$WORK/debug.png")" ] || fail "no debug placing text"

# A machine hazard at x 600 (250 on screen) erupts for the first 1.5 s of
# its 3 s cycle.
render on.png 0 1 1 --x 750 --time 0.5
render off.png 0 1 1 --x 750 --time 1.8
bright on.png 250 400 || fail "no beam while erupting"
bright off.png 250 400 && fail "a beam while quiet"

for bad in "0 0 1" "2 0 1 --png x.png" "0 0 1 --png x.png --debug 20" "0 0 1 --png x.png --time -1" \
           "0 0 1 --png x.png --stones 128" "0 0 1 --png x.png --bogus" "0 0 1 --png x.png --x"; do
    rc=0
    # shellcheck disable=SC2086
    "$ZELKTOOL" objects $bad 2>/dev/null || rc=$?
    [ "$rc" -eq 2 ] || fail "objects $bad exited $rc, not 2"
done
echo "ok"
