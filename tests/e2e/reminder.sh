#!/bin/bash
# SPDX-License-Identifier: MIT
# The update reminder: quiet while the stored date is 14 days old, asking at 15.
source "$(dirname "$0")/lib.sh"

stored_date() { # days from today -> the scrambled date in en_US's form
    perl -e '
        my @t = localtime(time + 86400 * $ARGV[0]);
        my $date = sprintf("%d/%d/%d", $t[4] + 1, $t[3], $t[5] + 1900);
        print join("", map { chr(ord($_) + 7) } split(//, $date));' -- "$1"
}
store_date() { mkdir -p "$(dirname "$settings")" && printf '[Settings]\nK%%7Cyh%%7Bpvu=%s\n' "$(stored_date "$1")" > "$settings"; }

store_date -14
start
wait_window "$title" > /dev/null
check "a date 14 days old stays quiet" test "$(window_count "Quorvex")" -eq 0
check "and stays stored" grep -qF "=$(stored_date -14)" "$settings"
stop "${pids[-1]}"

store_date -15
start
question=$(wait_window "Quorvex")
check "a date 15 days old brings the question before the main window" \
    test "$(window_count "$title")" -eq 0
keys_to "$question" Escape
check "the main window follows the answer" shows_window "$title"
check "the answer stores today's date" grep -qF "=\"$(stored_date 0)\"" "$settings"
check "no address is opened by a No" test ! -s "$opened"
stop "${pids[-1]}"

store_date -30
start
question=$(wait_window "Quorvex")
keys_to "$question" Return
check "a Yes opens the download page" wait_opened 1
check "that page is the download page" opened_page download-web-page
finish
