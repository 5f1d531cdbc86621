#!/bin/bash
# SPDX-License-Identifier: MIT
# Installs the game with its Windows installer as a player would, silently, into a fresh Wine
# prefix under an X server of its own, and checks what the player gets: the program folder with
# every library and plugin the game needs, the Start-menu entry, the entry in the list of
# installed programs; then starts the game from where the Start-menu entry points, with nothing
# but what was installed to find its libraries in, until its main window shows; then uninstalls
# it silently and checks that nothing of the game is left but the player's record and settings.
# Usage: check-installer.sh INSTALLER VERSION PICTURES-FOLDER CATALOGUES-FOLDER
set -uo pipefail
installer=$(realpath "$1")
version=$2
pictures=$3
catalogues=$4
here=$(realpath "$(dirname "$0")")

export WINEDEBUG=-all
# No Mono or Gecko (Wine would offer to download them); no menu entries of the desktop's own
# made from the Start menu's.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Only what the installer put in the program folder may count: no search path for DLLs, no Qt
# folders of this machine.
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH QT_QPA_PLATFORM
work=$(mktemp -d)
# Wine links the prefix's Desktop, Documents and the like into the home folder.
export HOME=$work/home WINEPREFIX=$work/prefix
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_RUNTIME_DIR
mkdir -p "$HOME"
display_server=
end() {
    [ -d "$WINEPREFIX" ] && wineserver -k 2> /dev/null
    if [ -n "$display_server" ]; then
        kill "$display_server" 2> /dev/null
        wait "$display_server" 2> /dev/null
    fi
    rm -rf "$work"
}
trap end EXIT

failures=0
pass() { echo "PASS: $1"; }
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }
check() { # description, command...
    local description=$1
    shift
    if "$@"; then pass "$description"; else fail "$description"; fi
}
give_up() { echo "FAIL: $1"; exit 1; }

exec 3< <(exec Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp -noreset 4>&1 \
    2> "$work/display-server.log")
display_server=$!
read -r -t 60 display <&3 || give_up "Xvfb named no display: $(cat "$work/display-server.log")"
export DISPLAY=:$display

# Runs a Windows program to its end, with all it started: an NSIS uninstaller hands its work to
# a copy of itself and returns at once.
run_to_end() { # program argument...
    timeout 300 wine "$@" > "$work/console.txt" 2>&1
    local code=$?
    timeout 300 wineserver --wait
    return "$code"
}
registry_value() { # key name
    wine reg query "$1" /v "$2" 2> /dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
unix_path() { winepath -u "$1" 2> /dev/null; }

{ timeout 300 wineboot --init > /dev/null 2>&1 && timeout 300 wineserver --wait; } ||
    give_up "Wine made no prefix"
run_to_end "$installer" /S || give_up "the silent install ended with $?: $(cat "$work/console.txt")"

shell_folders='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders'
local_data=$(registry_value "$shell_folders" 'Local AppData')
start_menu=$(registry_value "$shell_folders" Programs)
{ [ -n "$local_data" ] && [ -n "$start_menu" ]; } || give_up "Wine names no per-user folders"
program_folder="$local_data\\Programs\\Quorvex"
folder=$(unix_path "$program_folder")
shortcut=$(unix_path "$start_menu\\Quorvex.lnk")
record_folder=$(unix_path "$local_data\\Quorvex")
[ -f "$folder/quorvex.exe" ] || give_up "no quorvex.exe in $program_folder"
pass "installed for the player alone in $program_folder"

# What the game loads at run time, which no import names: the platform plugin, the record's
# database driver, a decoder for each kind of picture the game shows that Qt does not read by
# itself, Qt's own words in each of the game's languages, and the faces its windows are laid
# out in.
needed="plugins/platforms/qwindows.dll plugins/sqldrivers/qsqlite.dll"
for kind in $(find "$pictures" -type f -name '*.*' | sed 's/.*\.//' | sort -u); do
    case $kind in
    jpg | jpeg) needed="$needed plugins/imageformats/qjpeg.dll" ;;
    gif) needed="$needed plugins/imageformats/qgif.dll" ;;
    png) ;;
    *) fail "no decoder known for the game's .$kind pictures" ;;
    esac
done
for catalogue in "$catalogues"/quorvex_*.ts; do
    language=${catalogue##*/quorvex_}
    needed="$needed translations/qtbase_${language%.ts}.qm"
done
needed="$needed fonts/DejaVuSans.ttf fonts/DejaVuSans-Bold.ttf fonts/DejaVuSansCondensed.ttf
fonts/DejaVuSansCondensed-Bold.ttf qt.conf Uninstall.exe"
for file in $needed; do
    check "installed: $file" test -s "$folder/$file"
done

# Every library that every program and library installed imports: beside the program, where
# Windows looks first, or Windows' own (an API set of Windows' is no file).
system=$WINEPREFIX/drive_c/windows/system32
while read -r binary; do
    for library in $(x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p'); do
        case ${library,,} in api-ms-win-* | ext-ms-win-*) continue ;; esac
        if [ -z "$(find "$folder" "$system" -maxdepth 1 -iname "$library" -print -quit)" ]; then
            fail "${binary#"$folder"/} needs $library, which is neither installed beside \
quorvex.exe nor part of Windows"
        fi
    done
done < <(find "$folder" -type f \( -iname '*.dll' -o -iname '*.exe' \))

# The Start-menu entry starts the game and shows its icon, which the program carries.
if [ -f "$shortcut" ]; then
    pass "Start-menu entry $start_menu\\Quorvex.lnk"
    link=$("$here/read-shortcut.py" "$shortcut")
    check "the Start-menu entry starts $program_folder\\quorvex.exe" \
        grep -qixF "target=$program_folder\\quorvex.exe" <<< "$link"
    check "the Start-menu entry shows quorvex.exe's icon" \
        grep -qixF "icon=$program_folder\\quorvex.exe,0" <<< "$link"
else
    fail "no Start-menu entry $start_menu\\Quorvex.lnk"
fi
# An icon group (resource type 14) among the program's resources.
check "quorvex.exe carries an icon" grep -qE '^[0-9a-f]+ {3}Entry: ID: 0x00000e,' \
    <(x86_64-w64-mingw32-objdump -p "$folder/quorvex.exe")

# The entry in the list of installed programs (Settings' Apps, Control Panel's Programs).
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvex'
expect_value() { # name value
    local found
    found=$(registry_value "$uninstall_key" "$1")
    if [ "$found" = "$2" ]; then pass "$1 is $2"; else fail "$1 is '$found', not '$2'"; fi
}
expect_value DisplayName Quorvex
expect_value DisplayVersion "$version"
expect_value Publisher Vaticor
expect_value DisplayIcon "$program_folder\\quorvex.exe,0"
expect_value InstallLocation "$program_folder"
expect_value UninstallString "\"$program_folder\\Uninstall.exe\""
expect_value QuietUninstallString "\"$program_folder\\Uninstall.exe\" /S"
expect_value NoModify 0x1
expect_value NoRepair 0x1
# In KiB, rounded down, of every file in the folder.
bytes=0
while read -r size; do
    bytes=$((bytes + size))
done < <(find "$folder" -type f -printf '%s\n')
expect_value EstimatedSize "$(printf '0x%x' $((bytes / 1024)))"

# Uninstalled silently, as the list of installed programs does.
quiet=$(registry_value "$uninstall_key" QuietUninstallString)
uninstaller=$(unix_path "$(sed -n 's/^"\(.*\)" \/S$/\1/p' <<< "$quiet")")
[ -f "$uninstaller" ] || give_up "no uninstaller where QuietUninstallString points: $quiet"

# The game as the Start menu starts it, until its main window shows.
title="Quorvex v$version"
timeout 60 wine start /unix "$shortcut" > "$work/start.txt" 2>&1 ||
    fail "wine start of the Start-menu entry: $(cat "$work/start.txt")"
window=
for _ in $(seq 600); do
    window=$(xdotool search --name "^${title//./\\.}\$" 2> /dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
done
listing() { (cd "$folder" && find . | sort); }
if [ -n "$window" ]; then
    pass "the installed game shows its window \"$title\""
    # Windows deletes no program or library in use: uninstalling now would leave half the game.
    # The uninstaller runs where it is (NSIS's _?=), not from a copy, so that its end is this
    # command's.
    before=$(listing)
    timeout 120 wine "$uninstaller" /S "_?=$program_folder" > /dev/null 2>&1
    code=$?
    check "uninstalling while the game runs stops (exit code $code)" test "$code" -ne 0
    check "uninstalling while the game runs removes nothing" test "$(listing)" = "$before"
    check "uninstalling while the game runs keeps its entry" \
        test "$(registry_value "$uninstall_key" DisplayName)" = Quorvex
else
    shown=$(xdotool search --name . getwindowname %@ 2> /dev/null | sort -u | tr '\n' '|')
    fail "the installed game showed no window \"$title\" in 60 s; windows shown: $shown"
fi
timeout 60 wine taskkill /f /im quorvex.exe > /dev/null 2>&1
timeout 300 wineserver --wait

# The player's record and settings, which uninstalling leaves.
mkdir -p "$record_folder"
echo planted > "$record_folder/record.sqlite"
settings_key='HKCU\Software\Quorvex\quorvex\Settings'
wine reg add "$settings_key" /v planted /d kept /f > /dev/null 2>&1

run_to_end "$uninstaller" /S || fail "the silent uninstall ended with $?"
if [ -e "$folder" ]; then
    fail "left in $program_folder: $(listing | tr '\n' ' ')"
else
    pass "nothing left of $program_folder"
fi
check "no Start-menu entry left" test ! -e "$shortcut"
no_key() { ! wine reg query "$1" > /dev/null 2>&1; }
check "no entry left in the list of installed programs" no_key "$uninstall_key"
check "the player's record stays" grep -qx planted "$record_folder/record.sqlite"
check "the player's settings stay" test "$(registry_value "$settings_key" planted)" = kept

echo "$failures failed"
test "$failures" -eq 0
