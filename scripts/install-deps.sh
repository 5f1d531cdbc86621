#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs from Debian's archive what building and playing need; with --tests, also what the
# tests need; with --windows, what the Windows build and its installer need. Does nothing when
# all is there.
# Usage: install-deps.sh [--tests] [--windows]
set -eu

# The compiler, CMake, Ninja, Qt with its SQLite driver, the tools that compile its catalogues
# and its own translations, the X11 headers the window placement uses, and the fonts the
# windows are laid out in.
PACKAGES="cmake ninja-build g++ qt6-base-dev libqt6sql6-sqlite qt6-l10n-tools
qt6-translations-l10n libxkbcommon-dev libxcb1-dev fonts-dejavu-core fonts-dejavu-extra"

# The checking build (Clang and its sanitizer runtime), valgrind for the benchmarks, the
# display servers, window managers and X11 tools of the real-window scenarios with pytest,
# python-xlib and Pillow that run them, the accessibility stack and Orca, the package's tools,
# and the clang-format that holds the code's layout.
TEST_PACKAGES="clang libclang-rt-14-dev valgrind xvfb xauth xdotool x11-utils x11-xserver-utils
desktop-file-utils appstream imagemagick openbox xfwm4 mutter faketime at-spi2-core
python3-pil python3-pyatspi python3-pytest python3-xlib dbus-daemon orca speech-dispatcher
speech-dispatcher-espeak-ng espeak-ng dpkg-dev lintian devscripts sqlite3 weston xwayland
qt6-wayland clang-format-14"

# MinGW-w64; what building Qt and SQLite for Windows from Debian's sources takes (dpkg-source,
# SQLite's own build with Tcl, the fonts and Qt's catalogues the game ships), NSIS for the
# installer, and Wine, with the faces it gives Windows' own (the menus' Tahoma), to run it all
# under a display server.
WINDOWS_PACKAGES="g++-mingw-w64-x86-64-posix mingw-w64-tools dpkg-dev xz-utils make tcl
imagemagick nsis wine wine64 fonts-wine xvfb xauth xdotool x11-utils"

for option in "$@"; do
    case "$option" in
    --tests) PACKAGES="$PACKAGES $TEST_PACKAGES" ;;
    --windows) PACKAGES="$PACKAGES $WINDOWS_PACKAGES" ;;
    *) echo "usage: $0 [--tests] [--windows]" >&2; exit 2 ;;
    esac
done

missing=""
for package in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
