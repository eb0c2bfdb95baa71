#!/bin/bash
# How fast the game shows its first frame and how much memory it holds,
# side by side with the floor: a bare window of ours that draws one text
# (zelk_bare_window). Starts its own Xvfb, runs the floor and the game in
# turn RUNS times, each with a fresh APPDATA, and prints the medians:
#   - time from the process's start to the first displayed frame
#     (ZELKLAND_FIRST_FRAME_LOG), and the game's start-up step by step;
#   - resident memory (VmRSS) and CPU time per second once the title has
#     been on screen for SETTLE seconds;
#   - the game's resident memory after every song has played once
#     (ZELKLAND_PLAY_EVERY_SONG).
# Goals: first frame within 1.25 x the floor, and the game's memory above
# the floor's under 30 MB, also after every song.
#
# usage: bench/startup.sh [BUILD_DIR] [RUNS]     (default build/test, 15 runs)
# Single starts of either program spread over 20-40 ms on a 2-core machine
# with a software GL, and the ratio of the medians still moves by about
# 0.05 between runs of 15 starts; fewer starts leave it less certain.
# It is a benchmark: it is not part of the test command.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build/test}
runs=${2:-15}
settle=${SETTLE:-1.5}
build=$(cd "$build" && pwd)
floor=$build/bench/zelk_bare_window
game=$build/zelkland
for program in "$floor" "$game"; do
    [[ -x $program ]] || { echo "missing $program (build with the benchmarks)" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is needed" >&2; exit 1; }

export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}  # the game plays into nothing
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Our own X server; it writes its display number once it accepts clients.
# -noreset: it must not reset (and refuse clients for a moment) each time
# the last program closes.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
if command -v xwininfo >/dev/null; then  # a loaded machine may announce it before it answers
    for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done
fi

# Waits up to 30 s for a file to appear.
wait_for() {
    local file=$1 pid=$2
    for _ in $(seq 300); do
        [[ -e $file ]] && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

calc() { awk "BEGIN {print $1}"; }
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
anon_kb() { awk '/^RssAnon:/ {print $2}' "/proc/$1/status"; }  # private: heap, stacks, mixing buffers
cpu_ticks() { awk '{sub(/.*\) /, ""); print $12 + $13}' "/proc/$1/stat"; }  # utime + stime

# run NAME PROGRAM [ENV...]: one start with a fresh APPDATA; appends
# "first-frame-ms rss-kb cpu-per-second anonymous-kb" to $work/NAME, and the
# game's start-up steps to $work/NAME.steps.
run() {
    local name=$1 program=$2
    shift 2
    local appdata log done_file pid
    appdata=$(mktemp -d "$work/appdata.XXXXXX")
    log=$work/$name.first-frame
    done_file=$work/$name.songs
    rm -f "$log" "$done_file"
    # The launch moment to the microsecond: the process's own start time
    # comes in 10 ms ticks, too coarse for a ratio of two short times.
    env APPDATA="$appdata" ZELKLAND_FIRST_FRAME_LOG="$log" ZELKLAND_LAUNCHED_AT="$EPOCHREALTIME" "$@" \
        "$program" >"$work/$name.out" 2>&1 &
    pid=$!
    if ! wait_for "$log" "$pid"; then
        echo "$name showed no frame; its output:" >&2
        cat "$work/$name.out" >&2
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        return 1
    fi
    if [[ $name == songs ]]; then
        wait_for "$done_file" "$pid" || { echo "the song tour did not finish" >&2; return 1; }
    fi
    sleep "$settle"
    local t0 c0 t1 c1
    t0=$(date +%s.%N)
    c0=$(cpu_ticks "$pid")
    sleep 1
    t1=$(date +%s.%N)
    c1=$(cpu_ticks "$pid")
    local rss anon
    rss=$(rss_kb "$pid")
    anon=$(anon_kb "$pid")
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    local tick
    tick=$(getconf CLK_TCK)
    echo "$(head -n1 "$log") $rss $(calc "($c1 - $c0) / $tick / ($t1 - $t0)") $anon" >>"$work/$name"
    tail -n +2 "$log" >>"$work/$name.steps"
    rm -rf "$appdata"
}

median() { sort -g | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
column_median() { awk -v c="$2" '{print $c}' "$work/$1" | median; }

echo "floor: $floor"
echo "game:  $game"
echo "display $DISPLAY, $runs runs each, title settled for ${settle}s"
for i in $(seq "$runs"); do
    run floor "$floor"
    run game "$game"
    run songs "$game" ZELKLAND_PLAY_EVERY_SONG="$work/songs.songs"
    printf '.'
done
echo

floor_ms=$(column_median floor 1)
game_ms=$(column_median game 1)
floor_rss=$(column_median floor 2)
game_rss=$(column_median game 2)
songs_rss=$(column_median songs 2)
floor_cpu=$(column_median floor 3)
game_cpu=$(column_median game 3)
floor_anon=$(column_median floor 4)
game_anon=$(column_median game 4)
songs_anon=$(column_median songs 4)

echo
echo "Start-up step by step (median ms; the floor has fewer steps):"
step_medians() {
    awk '{ms = $NF; $NF = ""; sub(/ $/, ""); if (!($0 in seen)) {seen[$0] = 1; order[++n] = $0} v[$0] = v[$0] " " ms}
         END {for (i = 1; i <= n; ++i) print order[i] "\t" v[order[i]]}' "$work/$1.steps" |
        while IFS=$'\t' read -r step values; do
            printf '%s\t%.1f\n' "$step" "$(tr ' ' '\n' <<<"$values" | grep . | median)"
        done
}
step_medians floor >"$work/floor.medians"
printf '  %-24s %8s %8s\n' "" floor game
step_medians game | while IFS=$'\t' read -r step ms; do
    floor_step=$(awk -F'\t' -v s="$step" '$1 == s {print $2}' "$work/floor.medians")
    printf '  %-24s %8s %8.1f\n' "$step" "${floor_step:--}" "$ms"
done

echo
echo "First frames of each run (ms), to judge the noise:"
echo "  floor: $(awk '{printf "%s ", $1}' "$work/floor")"
echo "  game:  $(awk '{printf "%s ", $1}' "$work/game")"

echo
printf '%-44s %10s %10s %8s\n' "" floor game ratio
printf '%-44s %10.1f %10.1f %8.2f\n' "first frame (ms from process start)" "$floor_ms" "$game_ms" \
    "$(calc "$game_ms / $floor_ms")"
printf '%-44s %10.1f %10.1f %8.2f\n' "resident memory on the title (MB)" "$(calc "$floor_rss / 1024")" \
    "$(calc "$game_rss / 1024")" "$(calc "$game_rss / $floor_rss")"
printf '%-44s %10.3f %10.3f\n' "CPU seconds per second on the title" "$floor_cpu" "$game_cpu"
printf '%-44s %10s %10.1f\n' "resident memory after every song (MB)" "" "$(calc "$songs_rss / 1024")"
printf '%-44s %10.1f %10.1f\n' "  of it anonymous, on the title (MB)" "$(calc "$floor_anon / 1024")" "$(calc "$game_anon / 1024")"
printf '%-44s %10s %10.1f\n' "  of it anonymous, after every song (MB)" "" "$(calc "$songs_anon / 1024")"
echo
printf 'game memory above the floor: %.1f MB on the title, %.1f MB after every song (goal: under 30)\n' \
    "$(calc "($game_rss - $floor_rss) / 1024")" "$(calc "($songs_rss - $floor_rss) / 1024")"
printf '  anonymous (private) memory alone: %.1f MB on the title, %.1f MB after every song\n' \
    "$(calc "($game_anon - $floor_anon) / 1024")" "$(calc "($songs_anon - $floor_anon) / 1024")"
printf 'first frame: %.2f x the floor (goal: at most 1.25)\n' "$(calc "$game_ms / $floor_ms")"
