#!/usr/bin/env bash
# Runs every command of cases.txt with the given zelktool and prints one
# block per command: the command, what it printed, its exit code, and the
# checksum of the file it wrote where the command names OUT.
set -uo pipefail
tool=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$here"
while IFS= read -r line; do
    case "$line" in ''|'#'*) continue ;; esac
    read -r -a args <<<"${line//OUT/$work/out.png}"
    echo "== $line"
    rm -f "$work/out.png"
    "$tool" "${args[@]}" 2>&1
    echo "exit $?"
    [ -f "$work/out.png" ] && echo "png $(sha256sum <"$work/out.png" | cut -c1-16)"
done < cases.txt
for kind in song sfx; do
    for name in $("$tool" "$kind" --list); do
        "$tool" "$kind" "$name" "$work/out.wav" >/dev/null 2>&1
        echo "$kind $name $(sha256sum <"$work/out.wav" | cut -c1-16)"
    done
done
