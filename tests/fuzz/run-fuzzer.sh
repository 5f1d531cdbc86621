#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a fuzz target over its committed seeds and a bounded number of generated inputs, with a
# fixed seed so that every run tries the same inputs. New finds go to a temporary folder, never
# into the committed corpus.
# Usage: run-fuzzer.sh FUZZER SEED-FOLDER RUNS
set -eu
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
"$1" -seed=1 -runs="$3" -max_len=1024 -print_final_stats=1 "$found" "$2"
