#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: the programs, the sound module, their data, the
# manual pages, the menu entry, icons, metainfo and pack file type land where the desktop
# looks, the validators accept them, and the installed game and tool find
# the wing pictures and the modding guide in the installed data folder.
source "$(dirname "$0")/lib/common.bash"
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is not installed (setup.sh installs it)"
command -v appstreamcli >/dev/null || fail "appstreamcli is not installed (setup.sh installs it)"

BUILD=$(dirname "$ZELKLAND")
PREFIX=$WORK/prefix
cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 || fail "cmake --install failed: $(cat "$WORK/install.log")"

for f in bin/zelkland bin/zelktool; do
    [ -x "$PREFIX/$f" ] || fail "$f is not installed"
done
[ -s "$PREFIX/lib/zelkland/zelkland-sound.so" ] || fail "the sound module is not installed in lib/zelkland"
[ -x "$PREFIX/lib/zelkland/zelkland-unpack" ] || fail "the unpacking worker is not installed in lib/zelkland"
for f in share/zelkland/mods.html share/zelkland/wings/wing_frame1_down.png share/zelkland/wings/wing_frame4_up.png \
         share/applications/zelkland.desktop share/metainfo/io.github.zelkland.Zelkland.metainfo.xml \
         share/mime/packages/zelkland.xml share/icons/hicolor/scalable/apps/zelkland.svg \
         share/man/man6/zelkland.6.gz share/man/man6/zelktool.6.gz; do
    [ -s "$PREFIX/$f" ] || fail "$f is not installed"
done
for size in 48 128 256; do
    png=$PREFIX/share/icons/hicolor/${size}x${size}/apps/zelkland.png
    [ -s "$png" ] || fail "no ${size} px icon"
    [ "$(identify -format '%w %h' "$png")" = "$size $size" ] || fail "the ${size} px icon is $(identify -format '%w x %h' "$png")"
done
# The icon is the window icon's design: transparent corners, an opaque middle.
corner=$(convert "$PREFIX/share/icons/hicolor/256x256/apps/zelkland.png" -format '%[fx:p{0,0}.a]' info:)
middle=$(convert "$PREFIX/share/icons/hicolor/256x256/apps/zelkland.png" -format '%[fx:p{128,128}.a]' info:)
[ "$corner" = "0" ] && [ "$middle" = "1" ] || fail "the icon is not the rounded square (corner $corner, middle $middle)"
# The SVG is the tool's drawing of the same design, kept in step with it.
"$ZELKTOOL" icon --svg "$WORK/icon.svg" || fail "zelktool icon --svg failed"
cmp -s "$WORK/icon.svg" "$PREFIX/share/icons/hicolor/scalable/apps/zelkland.svg" ||
    fail "desktop/zelkland.svg differs from 'zelktool icon --svg' (write it again with the tool)"

desktop-file-validate "$PREFIX/share/applications/zelkland.desktop" || fail "desktop-file-validate refused the entry"
appstreamcli validate --no-net "$PREFIX/share/metainfo/io.github.zelkland.Zelkland.metainfo.xml" >"$WORK/as.log" 2>&1 ||
    fail "appstreamcli refused the metainfo: $(cat "$WORK/as.log")"
grep -q '^Exec=zelkland %F$' "$PREFIX/share/applications/zelkland.desktop" || fail "Exec is not 'zelkland %F'"
grep -q 'application/x-zelkland-mod' "$PREFIX/share/applications/zelkland.desktop" || fail "the entry does not open packs"
grep -q '<glob pattern="\*.zelkmod"/>' "$PREFIX/share/mime/packages/zelkland.xml" || fail "no *.zelkmod glob"

# The installed tool, started from elsewhere, finds the shipped files in the data folder.
(cd "$WORK" && "$PREFIX/bin/zelktool" shipped) >"$WORK/shipped.txt" || fail "the installed tool misses files: $(cat "$WORK/shipped.txt")"
grep -q "^wings/wing_frame1_down.png: $PREFIX/share/zelkland/wings/wing_frame1_down.png$" "$WORK/shipped.txt" ||
    fail "the wings are not found in the data folder: $(cat "$WORK/shipped.txt")"
grep -q "^docs/mods.html: $PREFIX/share/zelkland/mods.html$" "$WORK/shipped.txt" ||
    fail "the guide is not found in the data folder: $(cat "$WORK/shipped.txt")"

# The installed tool unpacks packs with the worker in lib/zelkland, as the game does.
mkdir -p "$WORK/Packed"
printf 'name: Packed\n' >"$WORK/Packed/mod.txt"
"$PREFIX/bin/zelktool" mod pack "$WORK/Packed" "$WORK/Packed.zelkmod" >/dev/null || fail "the installed tool cannot pack"
(cd "$WORK" && "$PREFIX/bin/zelktool" mod lint "$WORK/Packed.zelkmod") >"$WORK/lint.txt" 2>&1 ||
    fail "the installed tool cannot unpack a pack: $(cat "$WORK/lint.txt")"
grep -qx "name Packed" "$WORK/lint.txt" || fail "the installed tool read the pack as: $(cat "$WORK/lint.txt")"

# The installed game loads its wings from there (it says so when it cannot),
# and its sound module from lib/zelkland (without it: "No audio device").
ZELKLAND=$PREFIX/bin/zelkland
start_game
wait_window >/dev/null
sleep 1
stop_game
! grep -q "Could not load" "$WORK/game.err" || fail "the installed game misses its wings: $(cat "$WORK/game.err")"
! grep -q "No audio device\|sound module" "$WORK/game.err" || fail "the installed game has no sound: $(cat "$WORK/game.err")"
echo ok
