#!/bin/bash
# SPDX-License-Identifier: MIT
# The update reminder: quiet while the stored date is 14 days old, asking at 15.
source "$(dirname "$0")/lib.sh"

store_date -14
start
wait_window "$title" > /dev/null
check "a date 14 days old stays quiet" test "$(window_count "$app_title")" -eq 0
check "and stays stored" test "$(stored_days)" = -14
stop "${pids[-1]}"

store_date -15
start
check "a date 15 days old brings the question" shows_window "$app_title"
question=$(wait_window "$app_title")
check "a date 15 days old brings the question before the main window" \
    test "$(window_count "$title")" -eq 0
keys_to "$question" Escape
check "the main window follows the answer" shows_window "$title"
check "the answer stores today's date" test "$(stored_days)" = 0
check "no address is opened by a No" test ! -s "$opened"
stop "${pids[-1]}"

store_date -30
start
check "a date 30 days old brings the question" shows_window "$app_title"
keys_to "$(wait_window "$app_title")" Return
check "a Yes opens the download page" wait_opened 1
check "and stores today's date" test "$(stored_days)" = 0
check "that page is the download page" opened_page download-web-page
finish
