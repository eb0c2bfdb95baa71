#!/usr/bin/env bash
# The modding guide that "Get Mods" opens (docs/mods.html): one page with
# nothing fetched from anywhere, naming every mod key and event, whose script
# examples all pass "zelktool script", and that a browser draws as a real
# page. Chromium runs headless, offline, in a namespace with only the
# loopback when one can be made.
source "$(dirname "$0")/lib/common.bash"

HERE=$(cd "$(dirname "$0")" && pwd)
PAGE=$HERE/../../docs/mods.html
[ -f "$PAGE" ] || fail "no modding guide at $PAGE"
PAGE=$(realpath "$PAGE")

# --- The text: self-contained, small, and complete. ---
size=$(stat -c %s "$PAGE")
[ "$size" -lt 61440 ] || fail "the guide is $size bytes, over 60 KiB"
for pattern in 'https\?://' '<link' '<script' '<img' '<iframe' 'src=' '@import' 'url('; do
    ! grep -qi -- "$pattern" "$PAGE" || fail "the guide refers to something outside itself: $(grep -i -m1 -- "$pattern" "$PAGE")"
done
for key in name description gravity speed jump size color rainbow onehit infiniteair nobadniks doublegems; do
    grep -q "<code>$key</code>" "$PAGE" || fail "the key $key is not in the guide"
done
for text in 'on start:' 'on jump:' 'on gem:' 'on hurt:' 'on stomp:' 'on bosshit:' 'on finish:' 'every 2:' \
            'mods_enabled.txt' 'player.png' 'music.ogg' 'course.txt' 'script.zelk' 'Code problem, line' \
            'Mod installed and turned on!' "That isn't a mod file" 'zelktool mod lint' \
            'zelktool mod pack' 'zelktool mod install'; do
    grep -qF -- "$text" "$PAGE" || fail "the guide does not mention: $text"
done

# --- Every script example (a <pre> without a class) is a script the game takes. ---
mkdir -p "$WORK/examples"
OUT=$WORK/examples perl -0777 -ne '
    my $n = 0;
    while (/<pre><code>(.*?)<\/code><\/pre>/sg) {
        my $t = $1;
        $t =~ s/<[^>]*>//g;
        $t =~ s/&lt;/</g; $t =~ s/&gt;/>/g; $t =~ s/&quot;/"/g; $t =~ s/&amp;/&/g;
        $n++;
        open(my $f, ">", "$ENV{OUT}/example$n.zelk") or die "cannot write: $!";
        print $f "$t\n";
        close $f;
    }' "$PAGE"
count=$(find "$WORK/examples" -name '*.zelk' | wc -l)
[ "$count" -ge 5 ] || fail "only $count script examples found in the guide"
for example in "$WORK"/examples/*.zelk; do
    out=$("$ZELKTOOL" script "$example") || fail "example $(basename "$example") is refused: $out
$(cat "$example")"
    [ "$(head -1 <<<"$out")" = ok ] || fail "example $(basename "$example"): $out"
done

# --- The picture: chromium draws the top of the page. ---
CHROMIUM=$(command -v chromium || command -v chromium-browser || true)
[ -n "$CHROMIUM" ] || fail "chromium is not installed, so the modding guide cannot be rendered (apt-get install chromium)"

# Offline: a namespace with only the loopback (root, or user namespaces);
# the flags below keep the browser from phoning home in any case.
offline() {
    if [ "$(id -u)" -eq 0 ] || unshare -rn true 2>/dev/null; then
        "$HERE/../isolated_network.sh" "$@"
    else
        "$@"
    fi
}

SHOT=$WORK/guide.png
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config XDG_CACHE_HOME=$WORK/home/.cache
mkdir -p "$HOME"
rc=0
offline timeout -k 5 60 "$CHROMIUM" --headless --no-sandbox --disable-gpu --hide-scrollbars \
    --no-first-run --no-default-browser-check --disable-background-networking \
    --disable-component-update --disable-sync --disable-default-apps --disable-extensions \
    --disable-breakpad --disable-domain-reliability --metrics-recording-only \
    --user-data-dir="$WORK/profile" --window-size=1000,1400 --screenshot="$SHOT" \
    "file://$PAGE" >"$WORK/chromium.log" 2>&1 || rc=$?
[ "$rc" -eq 0 ] && [ -s "$SHOT" ] || fail "chromium exited $rc without a picture: $(tail -5 "$WORK/chromium.log")"

[ "$(identify -format '%w %h' "$SHOT")" = "1000 1400" ] || fail "the picture is $(identify -format '%wx%h' "$SHOT")"
colours=$(identify -format '%k' "$SHOT")
[ "$colours" -gt 200 ] || fail "the picture has only $colours colours: blank?"
# The night-sky header is dark, the page under it light.
bright() { convert "$SHOT" -crop "$1" +repage -colorspace Gray -format '%[fx:mean]' info:; }
sky=$(bright 1000x120+0+0)
page=$(bright 1000x300+0+1100)
awk -v s="$sky" -v p="$page" 'BEGIN { exit !(s < 0.25 && p > 0.6) }' ||
    fail "the page does not look styled (header brightness $sky, body $page)"
echo "ok"
