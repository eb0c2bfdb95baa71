#!/usr/bin/env bash
# The Debian package (./setup.sh test-package builds it and runs this):
# lintian finds nothing to warn about, the package carries the programs'
# version, its dependencies name the libraries the sound module and the
# pack worker load, it needs no maintainer scripts, and the game unpacked
# from it into a folder of its own finds its data, its sound module and its
# pack worker there and shows the title.
#   tests/package/deb_package.sh zelkland_VERSION-REVISION_amd64.deb
DEB=$(realpath "$1")
source "$(dirname "$0")/../e2e/lib/common.bash" "" ""
[ -s "$DEB" ] || fail "no package at $DEB"

# lintian: no error and no warning (the few overrides ship in the package,
# each with its reason).
lintian --fail-on error,warning --color never "$DEB" >"$WORK/lintian.txt" 2>&1 ||
    fail "lintian: $(cat "$WORK/lintian.txt")"

field() { dpkg-deb -f "$DEB" "$1"; }
[ "$(field Package)" = zelkland ] || fail "the package is called $(field Package)"
[ "$(field Section)" = games ] || fail "the section is $(field Section)"
for library in libsfml-audio2.5 libarchive13 libsfml-graphics2.5 libx11-6 fonts-liberation; do
    field Depends | tr ',' '\n' | grep -q "^ *$library\b" || fail "no $library in Depends: $(field Depends)"
done
dpkg-deb -e "$DEB" "$WORK/control"
scripts=$(cd "$WORK/control" && ls | grep -vx 'control\|md5sums' || true)
[ -z "$scripts" ] || fail "the package has maintainer scripts: $scripts"

ROOT=$WORK/root
dpkg-deb -x "$DEB" "$ROOT"
ZELKLAND=$ROOT/usr/games/zelkland
ZELKTOOL=$ROOT/usr/games/zelktool
for f in usr/lib/games/zelkland/zelkland-sound.so usr/lib/games/zelkland/zelkland-unpack \
         usr/share/games/zelkland/mods.html usr/share/games/zelkland/wings/wing_frame1_down.png \
         usr/share/applications/zelkland.desktop usr/share/metainfo/io.github.zelkland.Zelkland.metainfo.xml \
         usr/share/mime/packages/zelkland.xml usr/share/icons/hicolor/256x256/apps/zelkland.png \
         usr/share/doc/zelkland/copyright usr/share/doc/zelkland/changelog.Debian.gz \
         usr/share/man/man6/zelkland.6.gz usr/share/man/man6/zelktool.6.gz; do
    [ -s "$ROOT/$f" ] || fail "the package has no /$f"
done

# One version everywhere: the programs', the package's (before its Debian
# revision), the changelog's, the metainfo's newest release and the manual
# pages'.
game=$(env -u DISPLAY "$ZELKLAND" --version) || fail "zelkland --version failed"
tool=$("$ZELKTOOL" --version) || fail "zelktool --version failed"
version=${game#zelkland }
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "zelkland --version printed '$game'"
[ "$tool" = "zelktool $version" ] || fail "zelktool --version printed '$tool', the game '$game'"
[[ $(field Version) =~ ^$version-[0-9]+$ ]] ||
    fail "the package is $(field Version), the programs $version"
[[ $DEB == */zelkland_$(field Version)_amd64.deb ]] || fail "the package file is $(basename "$DEB")"
zcat "$ROOT/usr/share/doc/zelkland/changelog.Debian.gz" | head -1 | grep -qF "zelkland ($(field Version)) " ||
    fail "the changelog starts: $(zcat "$ROOT/usr/share/doc/zelkland/changelog.Debian.gz" | head -1)"
grep -q "<release version=\"$version\" " "$ROOT/usr/share/metainfo/io.github.zelkland.Zelkland.metainfo.xml" ||
    fail "the metainfo's release is not $version"
for page in zelkland zelktool; do
    zcat "$ROOT/usr/share/man/man6/$page.6.gz" | head -1 | grep -qF "\"Zelkland $version\"" ||
        fail "the $page page's header: $(zcat "$ROOT/usr/share/man/man6/$page.6.gz" | head -1)"
done

# The unpacked tool finds the shipped files and the pack worker beside the
# unpacked programs, not in a system install.
(cd "$WORK" && "$ZELKTOOL" shipped) >"$WORK/shipped.txt" || fail "the tool misses files: $(cat "$WORK/shipped.txt")"
grep -qx "wings/wing_frame1_down.png: $ROOT/usr/share/games/zelkland/wings/wing_frame1_down.png" "$WORK/shipped.txt" ||
    fail "the wings are not found in the package's data folder: $(cat "$WORK/shipped.txt")"
mkdir -p "$WORK/Packed"
printf 'name: Packed\n' >"$WORK/Packed/mod.txt"
"$ZELKTOOL" mod pack "$WORK/Packed" "$WORK/Packed.zelkmod" >/dev/null || fail "the tool cannot pack"

# The unpacked game, given the pack, unpacks it with its worker; its sound
# module opens the (null) device after the first frame, before it plays
# every song once; the wing pictures load then too; and the title shows.
export ZELKLAND_STATUS_LOG=$WORK/status.log ZELKLAND_PLAY_EVERY_SONG=$WORK/songs
start_game "$WORK/Packed.zelkmod"
win=$(wait_window)
wait_status "Mod installed and turned on!" 20
wait_file "$WORK/songs" 30 "the game did not play its songs"
[ -n "$(find "$APPDATA/Zelkland/mods/Packed" -name mod.txt 2>/dev/null)" ] ||
    fail "the pack was not installed: $(ls -R "$APPDATA")"
import -window "$win" "$WORK/title.png"
play_button=$(convert "$WORK/title.png" -crop 1x1+310+220 -depth 8 txt:- | grep -o '([0-9]*,[0-9]*,[0-9]*' | head -1)
[ "$play_button" = "(55,55,85" ] || fail "no title: the Play button's place is $play_button"
stop_game
! grep -q "No audio device\|sound module" "$WORK/game.err" || fail "the game has no sound: $(cat "$WORK/game.err")"
! grep -q "Could not load" "$WORK/game.err" || fail "the game misses its wings: $(cat "$WORK/game.err")"
echo ok
