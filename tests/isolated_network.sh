#!/usr/bin/env bash
# Runs a command in a network namespace of its own that has nothing but the
# loopback, so nothing the network tests send can leave the machine.
#   tests/isolated_network.sh COMMAND [ARGS...]
set -euo pipefail
if [ "${ZELK_NETWORK_ISOLATED:-}" = 1 ]; then exec "$@"; fi
export ZELK_NETWORK_ISOLATED=1
inner='ip link set lo up && exec "$@"'
if unshare -n true 2>/dev/null; then
    exec unshare -n -- bash -c "$inner" isolated "$@"
elif unshare -rn true 2>/dev/null; then
    exec unshare -rn -- bash -c "$inner" isolated "$@"
fi
echo "isolated_network.sh: cannot make a network namespace (run as root, or allow user namespaces)" >&2
exit 1
