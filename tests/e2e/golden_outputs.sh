#!/usr/bin/env bash
# The game's own outputs stay byte-identical: headless rounds with scripted
# keys, every boss fight played by the autoplayer, all 30 courses, pictures
# of play, and the checksums of every song and sound effect.
# To re-record after a change meant to alter them:
#   tests/golden/run_cases.sh build/test/zelktool > tests/golden/expected.txt
set -euo pipefail
tool=$(realpath "$2")
here=$(cd "$(dirname "$0")/../golden" && pwd)
diff -u "$here/expected.txt" <("$here/run_cases.sh" "$tool")
