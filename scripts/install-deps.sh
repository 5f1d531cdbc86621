#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs what the build and the tests need from Debian's archive; does nothing when all is there.
set -eu

PACKAGES="cmake ninja-build g++ clang libclang-rt-14-dev qt6-base-dev libqt6sql6-sqlite libxkbcommon-dev libxcb1-dev
valgrind xvfb xauth xdotool x11-utils x11-xserver-utils desktop-file-utils appstream imagemagick fonts-dejavu-core fonts-dejavu-extra openbox xfwm4 mutter faketime
at-spi2-core python3-pyatspi dbus-daemon orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng dpkg-dev lintian devscripts sqlite3 weston xwayland qt6-wayland"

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
