#!/usr/bin/env bash
# One version: `zelkland --version` prints it at once, with no display and
# without touching the player's files (nor the lock in them); `zelktool
# --version` prints the same; the metainfo's newest release and the manual
# pages' headers carry it; and man reads the pages without a warning.
source "$(dirname "$0")/lib/common.bash"
BUILD=$(dirname "$ZELKLAND")

rc=0
game=$(env -u DISPLAY timeout 20 "$ZELKLAND" --version 2>"$WORK/version.err") || rc=$?
[ "$rc" -eq 0 ] || fail "zelkland --version exited with $rc: $(cat "$WORK/version.err")"
[[ $game =~ ^zelkland\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "zelkland --version printed '$game'"
version=${game#zelkland }
[ ! -e "$APPDATA/Zelkland" ] || fail "zelkland --version made the app-data folder: $(ls -A "$APPDATA/Zelkland")"
tool=$(env -u DISPLAY "$ZELKTOOL" --version) || fail "zelktool --version failed"
[ "$tool" = "zelktool $version" ] || fail "zelktool --version printed '$tool', the game $version"

grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}\"/>" \
    "$BUILD/desktop/io.github.zelkland.Zelkland.metainfo.xml" || fail "the metainfo's release is not $version"
for page in zelkland zelktool; do
    header=$(zcat "$BUILD/man/$page.6.gz" | head -1)
    [[ $header == ".TH ${page^^} 6 \""*"\" \"Zelkland $version\" \"Games\"" ]] || fail "the $page page's header: $header"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$BUILD/man/$page.6.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about the $page page: $warnings"
done
echo ok
