#!/usr/bin/env bash
# zelktool mod lint prints a mod as the game reads it, its numbers in the
# shortest form that reads back the same (1.3, not 1.29999995).
source "$(dirname "$0")/lib/common.bash"

printf 'name: Moon Jump\ndescription: Low gravity, big jumps\ngravity: 0.4\njump: 1.3\nspeed: 2.25\ncolor: 120 200 255\n' \
    >"$WORK/moon.txt"
out=$("$ZELKTOOL" mod lint "$WORK/moon.txt") || fail "lint failed: $out"
expected=$(printf 'name Moon Jump\ndescription Low gravity, big jumps\ngravity 0.4\nspeed 2.25\njump 1.3\nsize 1\nflags none\ncolor 120 200 255\nscript none')
[ "$out" = "$expected" ] || fail "lint printed:
$out"
echo ok
