#!/bin/bash
# SPDX-License-Identifier: MIT
# Every link of every window reaches the browser with its own page, once.
source "$(dirname "$0")/lib.sh"

expect_page() { # description page action...
    local description=$1 page=$2 before
    shift 2
    before=$(wc -l < "$opened")
    "$@"
    check "$description opens $page" wait_opened $((before + 1))
    check "$description opens nothing else" test "$(wc -l < "$opened")" -eq $((before + 1))
    check "$description opens exactly $page" test "$(last_opened)" = "$site$page"
}
# The branding label shows one of two offers; each has its own page.
expect_branding_page() { # description action...
    local description=$1 before
    shift
    before=$(wc -l < "$opened")
    "$@"
    check "$description opens a branding page" wait_opened $((before + 1))
    check "$description opens one of the two offers" \
        grep -qxE "${site//\?/\\?}(fully-branded|co-brand)" <(last_opened)
}
# The menus every classic window carries.
menu_links() { # window-id window-name access-key-of-the-update-entry
    expect_page "$2 Help > Online Help" help-web-page menu_pick "$1" h o
    expect_page "$2 Help > Visit Us Online" home-page menu_pick "$1" h v
    expect_page "$2 Help > Check for Software Update" download-web-page menu_pick "$1" h "$3"
    expect_page "$2 Donate" donate keys_to "$1" alt+d
}

start
await_main
# Banner label61 in Frame2, branding labels in Frame5.
expect_page "main window banner" home-page click_in "$main" $(centre_of main.lblGoToHome)
expect_branding_page "main window offer" click_in "$main" $(centre_of main.lblFullBrand)
menu_links "$main" "main window" u

# About, from the main window's Help menu.
menu_pick "$main" h a
about=$(other_window "$title" "$main")
read -r _ _ aw ah < <(geometry "$about")
check "About is 404 x 268" test "$aw" -eq 404 -a "$ah" -eq 268
expect_page "About home link" home-page click_at "$about" $(near_corner 1320 2203)
expect_page "About offer" fully-branded click_at "$about" $(near_corner 3240 3180)
keys_to "$about" Escape
check "Esc closes About" wait_count "$title" 1
menu_pick "$main" h a
about=$(other_window "$title" "$main")
keys_to "$about" Return
check "Enter closes About" wait_count "$title" 1

# The test window.
start_test "${colour_test_button[@]}"
expect_page "test window banner" home-page click_in "$test_window" $(centre_of test.lblGoToHome)
expect_branding_page "test window offer" click_in "$test_window" $(centre_of test.lblFullBrand)
menu_links "$test_window" "test window" c

# The exit window, after the test window's Exit.
keys_to "$test_window" Escape
exit_window=$(other_window "$title" "$test_window")
wait_count "$title" 1
expect_page "exit window tick box" home-page click_at "$exit_window" $(centre_of Check1)
expect_page "exit window family link" sibylware click_at "$exit_window" $(near_corner "7320 + 75" "120 + 4250")
check "the program keeps running" kill -0 "${pids[-1]}"

finish
