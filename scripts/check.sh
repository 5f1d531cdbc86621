#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs what is needed, then builds and runs every test twice: in the normal build, and in
# a checking build (Clang, AddressSanitizer and UndefinedBehaviorSanitizer) that also runs the
# fuzz targets. Ends with the checking build's CTest summary. Tests run side by side, two a
# core: each real-window scenario has a display server of its own, and spends most of its time
# waiting on the program and that server (measured: under half of two cores busy, one a core).
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh --tests
jobs=$((2 * $(nproc)))
cmake -S . -B build -G Ninja
cmake --build build
ctest --test-dir build --output-on-failure -j "$jobs"
CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DQUORVEX_SANITIZE=ON
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
