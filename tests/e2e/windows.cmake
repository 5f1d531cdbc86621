# SPDX-License-Identifier: MIT
# The Windows program's scenarios, played under Wine in Xvfb, each in a Wine prefix of its own
# (tests/e2e/wine.py), without a window manager and under openbox. They play the game as
# `cmake --install` lays its folder out for the installer (packaging/windows), with its libraries,
# plugins and fonts beside it; the tools are this build's Windows programs, finding Qt's and
# MinGW-w64's libraries in that folder. The scenarios run on this machine's Python.

# What Windows itself holds of a window: its frame, its monitor's work area, its topmost style.
add_executable(window_probe window_probe.cpp)
set(quorvex_e2e_tools QUORVEX_SETTINGS_TOOL=$<TARGET_FILE:settings_tool>
    QUORVEX_WINDOW_PROBE=$<TARGET_FILE:window_probe>)

# The window tables, written by the Windows build's own tool under Wine.
add_test(NAME e2e_windows_tables COMMAND ${CMAKE_COMMAND} -E env WINEPATH=${quorvex_wine_path}
    ${quorvex_wine_runner} ${quorvex_wine_template} --tool $<TARGET_FILE:window_tables>
    Z:${QUORVEX_WINDOW_TABLES})
set_tests_properties(e2e_windows_tables PROPERTIES FIXTURES_SETUP e2e_windows_tables
    FIXTURES_REQUIRED wine_prefix)

set(installed ${CMAKE_CURRENT_BINARY_DIR}/installed)
add_test(NAME e2e_windows_install
    COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${installed})
set_tests_properties(e2e_windows_install PROPERTIES FIXTURES_SETUP e2e_windows_installed)
add_test(NAME e2e_windows_remove_installed COMMAND ${CMAKE_COMMAND} -E rm -rf ${installed})
set_tests_properties(e2e_windows_remove_installed PROPERTIES
    FIXTURES_CLEANUP e2e_windows_installed)

# quorvex_windows_scenario(scenario TIMEOUT seconds)
# e2e_windows_<scenario> and e2e_windows_<scenario>_openbox, on the installed game.
function(quorvex_windows_scenario scenario)
    quorvex_e2e_module(windows_${scenario} ${ARGN} WINDOW_MANAGERS openbox
        PROGRAM ${installed}/quorvex.exe OPTIONS --wine-path=${installed})
    set_tests_properties(${quorvex_e2e_module_tests} PROPERTIES
        FIXTURES_REQUIRED "e2e_windows_installed;e2e_windows_tables")
endfunction()

# Each time-out is at least three times the slowest run of its scenario measured under load
# (docs/testing.md).
quorvex_windows_scenario(start TIMEOUT 120)
quorvex_windows_scenario(games TIMEOUT 180)
quorvex_windows_scenario(exit_window TIMEOUT 120)

# The start, with its registry entry and the update question, also on the reminder's fixed days
# (tests/e2e/CMakeLists.txt), each process's clock starting at noon.
foreach(day 2026-12-14 2027-01-04 2027-04-24 2028-02-29)
    quorvex_e2e_pytest(NAME e2e_windows_start_on_${day} MODULE windows_start TIMEOUT 120
        PROGRAM ${installed}/quorvex.exe PREFIX faketime "${day} 12:00:00"
        OPTIONS --window-manager=none --wine-path=${installed})
    set_tests_properties(e2e_windows_start_on_${day} PROPERTIES
        FIXTURES_REQUIRED "e2e_windows_installed;e2e_windows_tables")
endforeach()
