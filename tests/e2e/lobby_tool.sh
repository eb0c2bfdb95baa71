#!/usr/bin/env bash
# Three real processes on the loopback: a host that starts a race after two
# seconds, and two players who join it and finish one and two seconds into
# the round; a fourth process browses for the host's beacons. Places, joins
# and the round start come out of the processes as lines, and every process
# ends by itself. (ctest runs this in a network namespace with only the
# loopback; the endpoints keep every packet on 127.0.0.1 as well.)
source "$(dirname "$0")/lib/common.bash"

base=$((20000 + RANDOM % 30000))
export ZELKLAND_ENDPOINTS="lobby=$base,discovery=$((base - 1)),beacon=127.0.0.1,listen=127.0.0.1"

"$ZELKTOOL" lobby host --mode race --start-after 2 --seconds 6 >"$WORK/host.out" 2>&1 &
host=$!
sleep 0.5
"$ZELKTOOL" lobby browse --seconds 2.5 >"$WORK/browse.out" 2>&1 &
browse=$!
"$ZELKTOOL" lobby join 127.0.0.1 "$base" Alpha --finish-after 1 --seconds 5 >"$WORK/alpha.out" 2>&1 &
alpha=$!
sleep 0.3
"$ZELKTOOL" lobby join 127.0.0.1 "$base" Beta --finish-after 2 --seconds 5 >"$WORK/beta.out" 2>&1 &
beta=$!
for p in $host $browse $alpha $beta; do wait "$p" || fail "a lobby process failed: $(cat "$WORK"/*.out)"; done

has() { grep -qxF "$2" "$WORK/$1.out" || fail "$1 did not print '$2': $(cat "$WORK/$1.out")"; }
grep -q "^hosting on port $base code ZELK-...-....\$" "$WORK/host.out" || fail "host line: $(cat "$WORK/host.out")"
has host "Alpha joined the lobby!"
has host "Beta joined the lobby!"
has host "Alpha finished 1st!"
has host "Beta finished 2nd!"
has host "players: Host Alpha (1st) Beta (2nd)"
for who in alpha beta; do
    has "$who" "joined"
    has "$who" "round start world 0 zone 0 act 1 race"
    has "$who" "Beta finished 2nd!"
done
grep -q "^Host's lobby ([1-3]/6) at 127.0.0.1:$base\$" "$WORK/browse.out" || fail "browse: $(cat "$WORK/browse.out")"

for bad in "join 127.0.0.1" "join 127.0.0.1 99999 X" "fly" "host --mode sideways"; do
    set +e
    "$ZELKTOOL" lobby $bad >/dev/null 2>&1
    code=$?
    set -e
    [ $code -eq 2 ] || fail "'lobby $bad' exited $code, not 2"
done
