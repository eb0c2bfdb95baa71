#!/usr/bin/env bash
# The course check of zelktool and of the game on course files of every
# kind, among them 1999 moving clouds: zelktool answers yes, no or
# "couldn't tell", and the game plays such a course from the maker at once
# and still closes at once on SIGTERM while the check goes on.
source "$(dirname "$0")/lib/common.bash"
command -v xdotool >/dev/null || fail "xdotool is not installed (setup.sh installs it)"

# course FILE PIT_FROM PIT_TO ITEM...: flat ground 2 high with a pit, then the items.
course() {
    local file=$1 from=$2 to=$3
    shift 3
    {
        echo 0
        for c in $(seq 0 149); do
            if [ "$c" -ge "$from" ] && [ "$c" -le "$to" ]; then printf '0 '; else printf '2 '; fi
        done
        echo
        echo $#
        printf '%s\n' "$@"
    } >"$file"
}
clouds=()
for c in $(seq 4 120); do for r in $(seq 0 14); do clouds+=("2 $c $r"); done; done
for r in $(seq 1 244); do clouds+=("2 10 $((r % 15))"); done   # 1999 in all
course "$WORK/open.txt" 200 200 "10 144 -7"
course "$WORK/pit.txt" 20 39 "10 144 0"
course "$WORK/clouds.txt" 121 143 "${clouds[@]}" "10 144 0"

check() {  # check FILE EXPECTED_LINE EXPECTED_EXIT...
    local file=$1 line=$2 out rc=0
    shift 2
    out=$("$ZELKTOOL" maker check "$file") || rc=$?
    grep -qx "$line" <<<"$out" || fail "$(basename "$file"): no '$line' in: $out"
    for want in "$@"; do [ "$rc" -eq "$want" ] && return 0; done
    fail "$(basename "$file"): exit $rc"
}
check "$WORK/open.txt" "reachable yes" 0
check "$WORK/pit.txt" "reachable no" 1
check "$WORK/clouds.txt" "Moving Cloud 1999" 1 3   # out of reach, or out of time on a slow machine

click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.4; }
cp "$WORK/clouds.txt" "$APPDATA/maker1.txt.tmp"
mkdir -p "$APPDATA/Zelkland"
mv "$APPDATA/maker1.txt.tmp" "$APPDATA/Zelkland/maker1.txt"
start_game
win=$(wait_window)
sleep 1.5
click 400 431   # Extras
click 400 330   # Zelk Maker
click 472 571   # Load (slot 1)
click 649 571   # Play
stop_game
echo ok
