#!/usr/bin/env bash
# A Global host without a window, against fake home routers on the loopback.
# A router that maps the port and agrees with the public address gives a
# Global code and "Your router opened port ..."; a public-address service
# that sends a body without end, or never answers, gives a Local code and
# says why; a host given too little time says it stopped asking. Each run
# ends by the deadlines of its steps, and a port the router opened is
# closed again before the tool ends. (ctest runs this in a network namespace
# with only the loopback; the endpoints keep every packet on 127.0.0.1.)
source "$(dirname "$0")/lib/common.bash"
[ -n "${ZELK_FAKE_ROUTER:-}" ] || fail "ZELK_FAKE_ROUTER names no fake router program"

ROUTER_PID=""
stop_router() { [ -n "$ROUTER_PID" ] && kill "$ROUTER_PID" 2>/dev/null; wait "$ROUTER_PID" 2>/dev/null || true; ROUTER_PID=""; }
trap 'stop_router; cleanup' EXIT

# start_router [fake router options...]: a router of its own for one run;
# it stops by itself a minute later if it is not stopped before.
start_router() {
    stop_router
    "$ZELK_FAKE_ROUTER" --external 203.0.113.9 --seconds 60 "$@" >"$WORK/router.out" 2>&1 &
    ROUTER_PID=$!
    for _ in $(seq 1 200); do
        grep -q '^endpoints ' "$WORK/router.out" && return 0
        sleep 0.05
    done
    fail "the fake router did not start: $(cat "$WORK/router.out")"
}

# host_global [--seconds S]: the Global host against the running router;
# its output in $WORK/host.out, its run time in seconds in $took.
host_global() {
    local base=$((20000 + RANDOM % 30000))
    local router_endpoints
    router_endpoints=$(sed -n 's/^endpoints //p' "$WORK/router.out")
    PORT=$base
    local start=$(date +%s%N)
    ZELKLAND_ENDPOINTS="lobby=$base,discovery=$((base - 1)),beacon=127.0.0.1,listen=127.0.0.1,$router_endpoints" \
        "$ZELKTOOL" lobby host --global "$@" >"$WORK/host.out" 2>&1 || fail "the host failed: $(cat "$WORK/host.out")"
    took=$((($(date +%s%N) - start) / 1000000000))
}

printed() { grep -qxF "$1" "$WORK/host.out" || fail "the host did not print '$1': $(cat "$WORK/host.out")"; }
within() { [ "$took" -le "$1" ] || fail "the host took $took s, more than $1 s: $(cat "$WORK/host.out")"; }
code_reads() {  # code_reads PATTERN: what the printed code decodes to ("ADDRESS PORT GLOBAL")
    local code
    code=$(sed -n 's/^code //p' "$WORK/host.out")
    "$ZELKTOOL" invite decode "$code" | grep -qx "$1" || fail "code '$code' does not read as '$1'"
}
router_got() {  # waits for the router's line about a request
    for _ in $(seq 1 100); do
        grep -qxF "$1" "$WORK/router.out" && return 0
        sleep 0.05
    done
    fail "the router did not get '$1': $(cat "$WORK/router.out")"
}

# A router that opens the port.
start_router
host_global
printed "hosting on port $PORT (Global)"
printed "Your router opened port $PORT for the game - friends anywhere can join! (To test it yourself, join from a different internet connection, like a phone on mobile data.)"
code_reads "203\.0\.113\.9 47777 1"
within 10
router_got "POST /ctl/IPConn AddPortMapping"
router_got "POST /ctl/IPConn DeletePortMapping"

# The public-address service sends a body without end: refused at once.
local_text="Couldn't reach the internet, so this is a Local code (same Wi-Fi only)."
start_router --answer endless --for /ip
host_global
printed "$local_text"
code_reads ".* 47777 0"
within 10

# It never answers: the host waits its 6 s for it, and no longer.
start_router --answer silent --for /ip
host_global
printed "$local_text"
[ "$took" -ge 5 ] || fail "the host gave up on the address page after $took s"
within 13

# Too little time: the host stops asking and says so.
host_global --seconds 1
printed "no code: stopped asking the internet and the router after 1 s"
within 4
stop_router
