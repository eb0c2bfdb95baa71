#!/usr/bin/env bash
# Odd things in place of the player's files never hang the game: with a
# FIFO, a socket, a link to /dev/zero or a folder standing in for every
# player file, the game starts, shows the title and stops on SIGTERM at
# once. Without a display it says so and exits 1.
source "$(dirname "$0")/lib/common.bash"

out=$(DISPLAY=:987 "$ZELKLAND" 2>&1) && fail "started without a display"
case "$out" in
    "Zelkland needs a display: could not open the X display :987") ;;
    *) fail "unexpected message without a display: $out" ;;
esac

FILES="settings.txt player_name.txt save1.txt save2.txt save3.txt achievements.txt invite.txt
       mods_installed.txt mods_enabled.txt maker1.txt"
ensure_display
for kind in fifo socket device folder; do
    dir=$APPDATA/Zelkland
    rm -rf "$dir"
    mkdir -p "$dir"
    for f in $FILES; do
        case $kind in
            fifo) mkfifo "$dir/$f" ;;
            socket) perl -MIO::Socket::UNIX -e 'IO::Socket::UNIX->new(Local => $ARGV[0], Listen => 1) or die' "$dir/$f" ;;
            device) ln -s /dev/zero "$dir/$f" ;;
            folder) mkdir "$dir/$f" ;;
        esac
    done
    start_game
    win=$(wait_window)
    seen=""
    for _ in $(seq 1 50); do  # the title's Play button
        import -window "$win" -crop 1x1+310+220 "$WORK/px.png" 2>/dev/null || true
        seen=$(convert "$WORK/px.png" -depth 8 txt:- 2>/dev/null | sed -n 's/.*(\([0-9]*,[0-9]*,[0-9]*\).*/\1/p' | head -1)
        [ "$seen" = "55,55,85" ] && break
        sleep 0.1
    done
    [ "$seen" = "55,55,85" ] || fail "$kind: no title buttons ($seen)"
    start=$(date +%s%N)
    stop_game
    ms=$(( ($(date +%s%N) - start) / 1000000 ))
    [ "$ms" -lt 2000 ] || fail "$kind: SIGTERM took ${ms} ms"
done
echo ok
