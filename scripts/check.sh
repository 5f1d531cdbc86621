#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs what is needed, then builds and runs every suite: the normal build's; the Debian
# package's; a checking build's (Clang, AddressSanitizer and UndefinedBehaviorSanitizer, with the
# fuzz targets); and the Windows build's under Wine. Every suite runs, whichever failed before
# it; each one's log is shown, a build's only where it failed, and the command ends with each
# suite's summary and one overall line, "N passed, N failed", exiting non-zero if anything
# failed.
#
# The time goes like this: the checking and the Windows builds compile at the lowest priority
# while the normal build is made and tested, on the processors it leaves idle, and the Debian
# package's test runs beside them from a tree of its own; the checking and the Windows suites
# run once the normal one has ended. Tests run side by side, three a core: each real-window
# scenario has a display server of its own and mostly waits on it and on the program. On two
# cores with another build compiling beside the suite, three a core was the fastest and every
# test passed (the normal suite 183 s, against 215 s two a core and 334 s one).
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh --tests --windows
jobs=$((3 * $(nproc)))
results=$(mktemp -d)
background=""
trap 'for group in $background; do kill -- "-$group" 2> /dev/null || true; done; rm -rf "$results"' EXIT

# build NAME COMMAND...: a build in a session of its own at the lowest priority, its log kept.
build() {
    name=$1
    shift
    setsid nice -n 19 sh -c '"$@"' sh "$@" > "$results/$name.build" 2>&1 &
    background="$background $!"
    eval "${name}_build=$!"
}
# built NAME: waits for NAME's build; its log is shown only where it failed.
built() {
    if wait "$(eval echo "\$${1}_build")"; then
        return 0
    fi
    cat "$results/$1.build"
    echo "$1: the build failed" | tee "$results/$1.summary"
    echo 0 1 > "$results/$1.counts"
    return 1
}
# suite NAME CTEST-ARGUMENT...: runs a CTest suite to the end, its log shown, its summary kept.
suite() {
    name=$1
    shift
    ctest "$@" > "$results/$name.log" 2>&1 || true
    cat "$results/$name.log"
    tally "$name"
}
# tally NAME: "N% tests passed, F tests failed out of T" of NAME's log as "PASSED FAILED".
tally() {
    line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$results/$1.log" |
        tail -n 1)
    if [ -z "$line" ]; then
        echo "$1: no summary (the suite did not run to its end)" > "$results/$1.summary"
        echo 0 1 > "$results/$1.counts"
        return
    fi
    echo "$1: $line" > "$results/$1.summary"
    failed=$(echo "$line" | sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/')
    total=$(echo "$line" | sed -E 's/.* out of ([0-9]+).*/\1/')
    echo $((total - failed)) "$failed" > "$results/$1.counts"
}

mkdir -p build-sanitize build-package
build checking sh -c 'CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DQUORVEX_SANITIZE=ON &&
    cmake --build build-sanitize'
build windows sh scripts/build-windows.sh --tests
# The Debian package's test, the longest, builds from the sources alone and not from the normal
# build: it runs beside it, from a tree of its own so that the two CTest runs keep their logs
# apart.
cmake -S . -B build-package -G Ninja > /dev/null
setsid ctest --test-dir build-package -R '^debian_package$' --output-on-failure \
    > "$results/package.log" 2>&1 &
package_test=$!
background="$background $package_test"

if cmake -S . -B build -G Ninja > "$results/normal.build" 2>&1 &&
    cmake --build build >> "$results/normal.build" 2>&1; then
    suite normal --test-dir build --output-on-failure -j "$jobs" -E '^debian_package$'
else
    cat "$results/normal.build"
    echo "normal: the build failed" > "$results/normal.summary"
    echo 0 1 > "$results/normal.counts"
fi
wait "$package_test" || true
cat "$results/package.log"
tally package
if built checking; then
    suite checking --test-dir build-sanitize --output-on-failure -j "$jobs"
fi
if built windows; then
    suite windows --test-dir build-windows --output-on-failure -j "$jobs"
fi

echo
passed=0
failed=0
for name in normal package checking windows; do
    cat "$results/$name.summary"
    read -r suite_passed suite_failed < "$results/$name.counts"
    passed=$((passed + suite_passed))
    failed=$((failed + suite_failed))
done
echo "$passed passed, $failed failed"
test "$failed" -eq 0
