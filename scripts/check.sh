#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs what is needed, then builds and runs every test twice: in the normal build, and in
# a checking build (Clang, AddressSanitizer and UndefinedBehaviorSanitizer) that also runs the
# fuzz targets. Ends with the checking build's CTest summary. The checking build compiles at
# the lowest priority while the normal build is made and tested, on the processors they leave
# idle, and the Debian package's test runs beside them; their output is shown once the normal
# suite has ended. Tests run side by side, three a
# core: each real-window scenario has a display server of its own and mostly waits on it and
# on the program. On two cores with another build compiling beside the suite, three a core was
# the fastest and every test passed (the normal suite 183 s, against 215 s two a core and 334 s
# one).
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh --tests
jobs=$((3 * $(nproc)))
mkdir -p build-sanitize
# In a session of its own, so that it ends with this script whichever way the script ends.
CXX=clang++ setsid nice -n 19 sh -c 'cmake -S . -B build-sanitize -G Ninja -DQUORVEX_SANITIZE=ON &&
    cmake --build build-sanitize' > build-sanitize/build.log 2>&1 &
checking_build=$!
trap 'kill -- "-$checking_build" 2> /dev/null || true' EXIT
cmake -S . -B build -G Ninja
# The Debian package's test, the longest, builds from the sources alone and not from this build:
# it runs beside the build and the suite, from a tree of its own so that the two CTest runs
# keep their logs apart.
cmake -S . -B build-package -G Ninja > /dev/null
setsid ctest --test-dir build-package -R '^debian_package$' --output-on-failure \
    > build-package/test.log 2>&1 &
package_test=$!
trap 'kill -- "-$checking_build" "-$package_test" 2> /dev/null || true' EXIT
cmake --build build
ctest --test-dir build --output-on-failure -j "$jobs" -E '^debian_package$'
package_passed=0
wait "$package_test" || package_passed=$?
cat build-package/test.log
test "$package_passed" -eq 0
checking_built=0
wait "$checking_build" || checking_built=$?
trap - EXIT
cat build-sanitize/build.log
test "$checking_built" -eq 0
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
