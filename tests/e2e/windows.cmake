# SPDX-License-Identifier: MIT
# The Windows program's scenarios, played under Wine in Xvfb, each in a Wine prefix of its own
# (tests/e2e/wine.py): without a window manager and under openbox. The program and the tools are
# this build's Windows programs; the scenarios run on this machine's Python. Wine finds the DLLs
# in the folders tests/CMakeLists.txt names in quorvex_wine_path.

# What Windows itself holds of a window: its frame, its monitor's work area, its topmost style.
add_executable(window_probe window_probe.cpp)
set(quorvex_e2e_tools QUORVEX_SETTINGS_TOOL=$<TARGET_FILE:settings_tool>
    QUORVEX_WINDOW_PROBE=$<TARGET_FILE:window_probe>)
set(wine OPTIONS --wine-path=${quorvex_wine_path})

# Each time-out is at least three times the slowest run of its scenario measured under load
# (docs/testing.md).
quorvex_e2e_module(windows_start TIMEOUT 300 WINDOW_MANAGERS openbox ${wine})
quorvex_e2e_module(windows_games TIMEOUT 300 WINDOW_MANAGERS openbox ${wine})
quorvex_e2e_module(windows_exit_window TIMEOUT 300 WINDOW_MANAGERS openbox ${wine})
