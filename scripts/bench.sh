#!/bin/bash
# SPDX-License-Identifier: MIT
# Builds the benchmark harness in Release mode and prints a table of medians, measured under
# a private Xvfb against a bare Qt Widgets program built the same way that shows the main
# window's texts in plain labels and buttons.
# Usage: scripts/bench.sh [--smoke]   (--smoke: one short run of each, to see that it works)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=15 openings=15 guesses=10 idle_seconds=10 ticks=100 record_openings=15 record_writes=200
csv_saves=5
if [ "${1:-}" = --smoke ]; then
    runs=1 openings=1 guesses=1 idle_seconds=1 ticks=0 record_openings=1 record_writes=1
    csv_saves=0 # a record of a million guesses takes minutes to fill in a checking build
fi
build=${BENCH_BUILD_DIR:-build-bench}
if [ -z "${BENCH_BUILD_DIR:-}" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF > /dev/null
    cmake --build "$build" --target quorvex_bench bare_window > /dev/null
fi
bench=$build/bench/quorvex_bench
bare=$build/bench/bare_window

work=$(mktemp -d)
# The runtime folder in memory, as desktops keep it (/run/user/UID): the run lock written there
# is synced, which on a disk costs milliseconds that no desktop spends.
runtime=$(mktemp -d -p /dev/shm 2> /dev/null) || runtime=$(mktemp -d -p "$work")
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
    XDG_RUNTIME_DIR=$runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
unset QT_QPA_PLATFORM
export DBUS_SESSION_BUS_ADDRESS=disabled: # no bus, as in the real-window tests
exec 3< <(Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp -noreset 4>&1 2>/dev/null)
xvfb_pid=$!
read -r -t 10 display <&3
export DISPLAY=:$display
trap 'kill $xvfb_pid 2>/dev/null; wait $xvfb_pid 2>/dev/null; rm -rf "$work" "$runtime"' EXIT

median() { tr ' ' '\n' | grep . | sort -g | awk '{v[NR]=$1} END{print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }
field() { sed -n "s/.*$1=\\([^ ]*\\).*/\\1/p"; } # name -> value from a name=value line
list() { sed -n "s/^$1=//p"; }                   # name -> the values of a list line
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{printf "%.2f", a / b}'; }

# Start to first paint, and peak memory then; the two programs take turns.
"$bench" startup > /dev/null # the first run ever stores the reminder date
texts=$work/texts
"$bench" texts > "$texts"
startup_ms=() bare_ms=() startup_kb=() bare_kb=()
for _ in $(seq "$runs"); do
    for program in bare main; do
        # A measuring run ends at once and leaves its run lock, which a normal end removes.
        rm -f "$XDG_RUNTIME_DIR/quorvex.lock"
        started=$(date +%s%N)
        if [ "$program" = bare ]; then line=$("$bare" "$texts"); else line=$("$bench" startup); fi
        ms=$(awk -v a="$(field painted_ns <<< "$line")" -v b="$started" 'BEGIN{printf "%.2f", (a - b) / 1e6}')
        kb=$(field peak_rss_kb <<< "$line")
        if [ "$program" = bare ]; then bare_ms+=("$ms") bare_kb+=("$kb"); else startup_ms+=("$ms") startup_kb+=("$kb"); fi
    done
done
main_start=$(echo "${startup_ms[@]}" | median)
bare_start=$(echo "${bare_ms[@]}" | median)
main_rss=$(echo "${startup_kb[@]}" | median)
bare_rss=$(echo "${bare_kb[@]}" | median)

openings_output=$("$bench" test-start "$openings")
guesses_output=$("$bench" guess "$guesses")
idle_output=$("$bench" idle "$idle_seconds")
record_open_output=$("$bench" record-open "$record_openings")
rm -rf "$XDG_DATA_HOME/Quorvex"
record_write_output=$("$bench" record-write "$record_writes")
rm -rf "$XDG_DATA_HOME/Quorvex"
csv_output=
[ "$csv_saves" -eq 0 ] || csv_output=$("$bench" record-csv "$csv_saves")

printf '%-58s %12s %12s %8s\n' "Measure (median)" "Quorvex" "bare window" "ratio"
printf '%-58s %12s %12s %8s\n' "start to first paint of the main window, ms ($runs runs)" \
    "$main_start" "$bare_start" "$(ratio "$main_start" "$bare_start")"
printf '%-58s %12s %12s %8s\n' "peak resident memory then, kB" "$main_rss" "$bare_rss" \
    "$(ratio "$main_rss" "$bare_rss")"
printf '%-58s %12s\n' "test start, colour test: click to painted, ms ($openings)" \
    "$(list test_start_colour_ms <<< "$openings_output" | median)"
printf '%-58s %12s\n' "test start, eight-card test: click to painted, ms ($openings)" \
    "$(list test_start_cards_ms <<< "$openings_output" | median)"
printf '%-58s %12s\n' "guess: click to result painted, minus 1500 ms ($guesses)" \
    "$(list guess_overhead_ms <<< "$guesses_output" | median)"
printf '%-58s %12s\n' "record window: asked to painted, 100,000 guesses, ms ($record_openings)" \
    "$(list record_open_ms <<< "$record_open_output" | median)"
printf '%-58s %12s\n' "record: one guess kept, 100,000 stored, ms ($record_writes)" \
    "$(list record_write_ms <<< "$record_write_output" | median)"
printf '%-58s %12s\n' "record: Save As CSV, 1,040,000 guesses, ms ($csv_saves)" \
    "$(list record_csv_ms <<< "$csv_output" | median)"
printf '%-58s %12s\n' "idle main window: CPU, % of one core (${idle_seconds} s)" \
    "$(field idle_cpu_percent <<< "$idle_output")"
printf '%-58s %12s\n' "idle main window: px repainted per tick" \
    "$(list repainted_px_per_tick <<< "$idle_output" | median)"
printf '%-58s %12s\n' "idle main window: bounds of all repaints (strip 593x45+8+83)" \
    "$(field repainted_bounds <<< "$idle_output")"
if [ "$ticks" -gt 0 ] && command -v valgrind > /dev/null; then
    callgrind_out=$work/callgrind.out
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$callgrind_out" \
        "$bench" ticks "$ticks" > /dev/null 2>&1
    instructions=$(callgrind_annotate "$callgrind_out" 2>/dev/null | awk '/PROGRAM TOTALS/{gsub(",", "", $1); print $1}')
    printf '%-58s %12s\n' "instructions per welcome-line tick (callgrind, $ticks)" \
        "$((instructions / ticks))"
fi
