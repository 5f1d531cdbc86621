#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs what is needed, then builds and runs every test twice: in the normal build, and in
# a checking build (Clang, AddressSanitizer and UndefinedBehaviorSanitizer) that also runs the
# fuzz targets. Ends with the checking build's CTest summary. Tests run side by side, three a
# core: each real-window scenario has a display server of its own and mostly waits on it and
# on the program. On two cores with another build compiling beside the suite, three a core was
# the fastest and every test passed (the normal suite 183 s, against 215 s two a core and 334 s
# one).
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh --tests
jobs=$((3 * $(nproc)))
cmake -S . -B build -G Ninja
cmake --build build
ctest --test-dir build --output-on-failure -j "$jobs"
CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DQUORVEX_SANITIZE=ON
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
