#!/usr/bin/env bash
# Zelkland set-up for Debian 12.
#   ./setup.sh play   install what is missing, build (Release) and start the game
#   ./setup.sh test   install what is missing, build and run every test
#   ./setup.sh sanitize   the unit tests again, built with AddressSanitizer and
#                         UndefinedBehaviorSanitizer (CI runs it after test)
#   ./setup.sh package    build the Debian package, build/package/zelkland_VERSION-REVISION_amd64.deb
#   ./setup.sh test-package   build the package, check it with lintian, unpack it
#                         and start the game from there (CI runs it too)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ pkg-config libsfml-dev libx11-dev libarchive-dev fonts-liberation
          libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth x11-utils imagemagick
          xdotool iproute2 chromium desktop-file-utils appstream man-db)
# Building and checking the package: cpack computes its dependencies with
# dpkg-shlibdeps (dpkg-dev), which finds the binaries with file.
PACKAGING=(dpkg-dev file lintian)

install_missing() {  # install_missing [PACKAGE...]: the list above, and these
    local missing=()
    for p in "${PACKAGES[@]}" "$@"; do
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

# The package is built as Debian builds its own: Debian's hardening flags
# (the preprocessor's with the compiler's: CMake reads no CPPFLAGS), the
# programs in /usr/games, then cpack. Debug tables are left out, as the
# package strips them anyway.
build_package() {
    local cxxflags ldflags
    cxxflags="$(DEB_CXXFLAGS_MAINT_STRIP=-g dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
    ldflags=$(dpkg-buildflags --get LDFLAGS)
    rm -f build/package/zelkland_*.deb
    build build/package -DZELK_DEB_PACKAGE=ON -DCMAKE_INSTALL_PREFIX=/usr -DZELK_TESTS=OFF -DZELK_BENCH=OFF \
          -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
          -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags"
    (cd build/package && cpack >cpack.log) || { cat build/package/cpack.log >&2; return 1; }
    echo "Built $(ls build/package/zelkland_*_amd64.deb)"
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
    package)
        install_missing "${PACKAGING[@]}"
        build_package
        ;;
    test-package)
        install_missing "${PACKAGING[@]}"
        build_package
        bash tests/package/deb_package.sh build/package/zelkland_*_amd64.deb
        ;;
    *)
        echo "usage: $0 play|test|sanitize|package|test-package" >&2
        exit 2
        ;;
esac
