#!/usr/bin/env bash
# zelktool song / sfx write the game's own music and effects as 16-bit mono
# 44100 Hz WAV files of exactly one loop, list the names, and refuse unknown
# names and bad arguments with exit code 2.
source "$(dirname "$0")/lib/common.bash"

songs=$("$ZELKTOOL" song --list)
[ "$(echo "$songs" | wc -l)" -eq 18 ] || fail "song --list: $songs"
[ "$(echo "$songs" | head -n 1)" = "paradise_valley" ] || fail "first song: $(echo "$songs" | head -n 1)"
effects=$("$ZELKTOOL" sfx --list)
[ "$(echo "$effects" | wc -l)" -eq 15 ] || fail "sfx --list: $effects"

expect_size() {  # expect_size FILE BYTES
    local got
    got=$(stat -c %s "$1")
    [ "$got" -eq "$2" ] || fail "$1 is $got bytes, not $2"
    [ "$(head -c 4 "$1")" = "RIFF" ] || fail "$1 is not a RIFF file"
    [ "$(dd if="$1" bs=1 skip=8 count=8 2>/dev/null)" = "WAVEfmt " ] || fail "$1 is not a WAVE file"
}

# 44 header bytes and two bytes per sample of one loop.
"$ZELKTOOL" song paradise_valley "$WORK/pv.wav" || fail "song paradise_valley failed"
expect_size "$WORK/pv.wav" $((44 + 2 * 604800))
"$ZELKTOOL" song drowning "$WORK/drowning.wav" || fail "song drowning failed"
expect_size "$WORK/drowning.wav" $((44 + 2 * 423360))
"$ZELKTOOL" sfx jump "$WORK/jump.wav" || fail "sfx jump failed"
expect_size "$WORK/jump.wav" $((44 + 2 * 5293))
"$ZELKTOOL" sfx clear "$WORK/clear.wav" || fail "sfx clear failed"
expect_size "$WORK/clear.wav" $((44 + 2 * 33517))

# Every name renders, and the same name renders the same bytes; music files
# next to the program are not looked at.
mkdir -p "$WORK/music"
echo "not music" > "$WORK/music/paradise_valley.ogg"
(cd "$WORK" && "$ZELKTOOL" song paradise_valley again.wav) || fail "second render failed"
cmp -s "$WORK/pv.wav" "$WORK/again.wav" || fail "two renders of paradise_valley differ"
for s in $songs; do "$ZELKTOOL" song "$s" "$WORK/s.wav" || fail "song $s failed"; done
for e in $effects; do "$ZELKTOOL" sfx "$e" "$WORK/e.wav" || fail "sfx $e failed"; done

refused() {  # refused CODE ARGS...: the command fails with CODE and says why
    local code=$1; shift
    local rc=0
    "$ZELKTOOL" "$@" >"$WORK/out" 2>"$WORK/err" || rc=$?
    [ "$rc" -eq "$code" ] || fail "zelktool $* exited $rc, not $code"
    [ -s "$WORK/err" ] || fail "zelktool $* said nothing on stderr"
}
refused 2 song no_such_song "$WORK/x.wav"
grep -q "no_such_song" "$WORK/err" || fail "the message does not name the song: $(cat "$WORK/err")"
[ ! -e "$WORK/x.wav" ] || fail "a file was written for an unknown song"
refused 2 sfx Jump "$WORK/x.wav"
refused 2 song
refused 2 sfx jump
refused 2 song paradise_valley a.wav extra
refused 2 song --bogus "$WORK/x.wav"
refused 1 sfx jump "$WORK/no/such/folder/x.wav"
echo "ok"
