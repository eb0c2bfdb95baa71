#!/usr/bin/env bash
# Zelkland set-up for Debian 12.
#   ./setup.sh play   install what is missing, build (Release) and start the game
#   ./setup.sh test   install what is missing, build and run every test
#   ./setup.sh sanitize   the unit tests again, built with AddressSanitizer and
#                         UndefinedBehaviorSanitizer (CI runs it after test)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ pkg-config libsfml-dev libx11-dev libarchive-dev fonts-liberation
          libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth x11-utils imagemagick
          xdotool iproute2 chromium desktop-file-utils appstream)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {  # build DIR [cmake options...]
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

case "${1:-}" in
    play)
        install_missing
        build build/release -DZELK_TESTS=OFF -DZELK_BENCH=OFF
        exec ./build/release/zelkland "${@:2}"
        ;;
    test)
        install_missing
        build build/test
        export ALSOFT_DRIVERS=null
        # The end-to-end tests open real windows: give them a virtual display.
        xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
            ctest --test-dir build/test --output-on-failure -j "$(nproc)"
        ;;
    sanitize)
        install_missing
        cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELK_SANITIZE=ON \
              -DZELK_BENCH=OFF >/dev/null
        cmake --build build/sanitize -j "$(nproc)" --target zelk_tests zelk_core_tests zelk_net_tests
        export ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
               LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
        xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
            ctest --test-dir build/sanitize --output-on-failure -j "$(nproc)" -E '^(e2e|layers)\.'
        ;;
    *)
        echo "usage: $0 play|test|sanitize" >&2
        exit 2
        ;;
esac
