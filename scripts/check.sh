#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs what is needed, then builds and runs every test twice: in the normal build, and in
# a checking build (Clang, AddressSanitizer and UndefinedBehaviorSanitizer) that also runs the
# fuzz targets. Ends with the checking build's CTest summary. Tests run side by side, one a
# core: each real-window scenario has a display server of its own.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh --tests
cmake -S . -B build -G Ninja
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DQUORVEX_SANITIZE=ON
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
