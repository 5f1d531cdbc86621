#!/bin/bash
# SPDX-License-Identifier: MIT
# A broken settings file, a missing or unwritable runtime folder, no browser or a failing one:
# the program starts, plays both tests and ends normally each time, showing no message.
# Run by root, the program runs as nobody, so that file permissions hold for it.
source "$(dirname "$0")/lib.sh"
# The exit status is checked here, and in a sanitized build the leak check at exit has once
# crashed its own tracer (a LeakSanitizer fault, not the program's). Leaks are checked by the
# other scenarios; this one checks faults.
export ASAN_OPTIONS=detect_leaks=0

if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$work"
    chown -R nobody "$work"
    run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
config=$(dirname "$settings")
fresh_state() {
    rm -rf "$config" "$XDG_RUNTIME_DIR"
    mkdir -p "$config" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    [ -z "${run_as[*]}" ] || chown -R nobody "$config" "$XDG_RUNTIME_DIR"
}
install_browser() { # script body, or nothing for no browser at all
    rm -f "$work/bin/xdg-open"
    [ -z "$1" ] || { printf '#!/bin/sh\n%s\n' "$1" > "$work/bin/xdg-open" && chmod 755 "$work/bin/xdg-open"; }
}

# Plays the program through and checks it ended by itself.
play_through() { # fault
    start
    local run=${pids[-1]}
    if ! shows_window "$title"; then
        check "$1: the main window shows" false
        return
    fi
    await_main
    check "$1: no message beyond the program's own" test "$(window_count "$app_title")" -eq 0
    click_in "$main" $(centre_of main.lblGoToHome) # the banner link
    start_test "${colour_test_button[@]}"
    check "$1: the colour test plays" guess_and_close "${black_card[@]}"
    go_back
    start_test "${card_test_button[@]}"
    check "$1: the eight-card test plays" guess_and_close "${first_card[@]}"
    keys_to "$test_window" Escape
    keys_to "$(other_window "$title" "$test_window")" Return
    check "$1: the program ends" wait_exit "$run"
    local status=0
    wait "$run" || status=$?
    check "$1: and ends normally" test "$status" -eq 0
}

fresh_state
head -c 4096 /dev/urandom > "$settings"
play_through "garbage bytes in the settings file"

fresh_state
{ printf '[Settings]\n'; head -c 10485760 /dev/zero | tr '\0' 'x'; } > "$settings"
play_through "a 10 MB settings file"

fresh_state
mkdir "$settings"
play_through "a folder where the settings file belongs"

fresh_state
store_date -30 # a date that would bring the question, if it could be read
chmod 000 "$settings"
play_through "an unreadable settings file"

fresh_state
chmod 555 "$config"
play_through "a read-only settings folder"
check "which stays empty" test -z "$(ls -A "$config")"

fresh_state
rm -rf "$XDG_RUNTIME_DIR"
play_through "no runtime folder"

fresh_state
chmod 500 "$XDG_RUNTIME_DIR"
play_through "an unwritable runtime folder"

fresh_state
install_browser ""
player_path=$work/bin play_through "no browser at all"

fresh_state
install_browser "exit 1"
play_through "a browser that fails"

finish
