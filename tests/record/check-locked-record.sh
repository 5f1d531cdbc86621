#!/bin/bash
# SPDX-License-Identifier: MIT
# A record the player may read but not write. Whatever is in the way, the record is read as it
# is, nothing is put aside, added or made beside it, and the player is told at once of all that
# is in the way; after the player's one fix, the very next start keeps the record. What the game
# made beside the record and left in the way, it mends without a word. Run by root, the game
# runs as nobody, so that permissions hold for it, and root can leave files of its own beside.
# Usage: check-locked-record.sh RECORD-WRITER
set -uo pipefail
writer=$1
folder=$(mktemp -d)
copy=$(mktemp -d)
tools=$(mktemp -d)
trap 'chmod -R u+w "$folder"; rm -rf "$folder" "$folder.told" "$copy" "$tools"' EXIT
chmod 755 "$folder"
as_player=()
if [ "$(id -u)" -eq 0 ]; then
    as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chown nobody "$folder"
    # nobody may not enter the build's folders (a checkout in root's home is closed to others):
    # the writer runs from a copy where anyone may.
    chmod 755 "$tools"
    cp "$writer" "$tools/"
    writer=$tools/${writer##*/}
    if ! "${as_player[@]}" test -x "$writer"; then
        echo "FAIL: nobody cannot run $writer: the temporary folder $tools is closed to others"
        exit 1
    fi
fi
player=$("${as_player[@]}" id -un)
record=$folder/record.sqlite
look() { "${as_player[@]}" env QT_QPA_PLATFORM=offscreen "$writer" "$folder" --look 2> "$folder.told"; }
# A record of 29 guesses, written as the game writes it, by the player.
for _ in $(seq 29); do look > /dev/null; done
tallies() { # -> "colour-guesses card-guesses", log and all, read from a copy: any read of the
    # record itself may make files beside it
    rm -f "$copy"/*
    cat "$record" > "$copy/record.sqlite"
    [ ! -e "$record-wal" ] || cat "$record-wal" > "$copy/record.sqlite-wal"
    local count="SELECT COUNT(*) FROM guesses WHERE test ="
    echo "$(sqlite3 "$copy/record.sqlite" "$count 'color'") $(sqlite3 "$copy/record.sqlite" "$count 'card'")"
}
beside() { ls -A "$folder"; }

# What SQLite leaves when it reads a record that cannot be written, as earlier versions did:
# a log and its index, each with the record's mode and its reader for owner.
read_by_player() { "${as_player[@]}" sqlite3 -readonly "$record" "SELECT 1 FROM guesses" > /dev/null; }
read_by_root() { sqlite3 -readonly "$record" "SELECT 1 FROM guesses" > /dev/null; }
# A copy of the game ended by force while it kept guesses: its log holds guesses the file lacks.
killed_copy() {
    coproc keeper { exec "${as_player[@]}" env QT_QPA_PLATFORM=offscreen "$writer" "$folder" 2> /dev/null; }
    check "a copy of the game keeps a guess" read -r _ <&"${keeper[0]}"
    kill -9 "$keeper_PID" 2> /dev/null
    wait "$keeper_PID" 2> /dev/null
}

failures=0
check() { # description, command...
    if "${@:2}"; then echo "PASS: $1"; else echo "FAIL: $1"; failures=$((failures + 1)); fi
}
goes_on() { # description, "colour card" tallies before the start
    local colour card
    read -r colour card <<< "$2"
    check "$1: the very next start keeps the record" test "$(look)" = "$((colour + 1)) $card kept"
    check "$1: the player is told nothing" test ! -s "$folder.told"
}
locked() { # description, how it is locked, what is then in the way, the player's one fix
    eval "$2"
    local stored before seen
    stored=$(tallies)
    before=$(beside)
    seen=$(look)
    check "$1: the record is read as it is" test "$seen" = "$stored not kept"
    check "$1: the player is told at once of all in the way" \
        test "$(cat "$folder.told")" = "Your record of guesses, $record, cannot be written: $3. It is shown as it is, but the guesses of this run are not added to it. Once it can be written again, the record goes on at the next start."
    check "$1: nothing is put aside or made beside it" test "$(beside)" = "$before"
    eval "$4"
    goes_on "$1" "$stored"
}
mended() { # description, what is left beside the record
    eval "$2"
    goes_on "$1" "$(tallies)"
}

locked "a read-only file" "chmod 444 '$record'" "the file is read-only" "chmod 644 '$record'"
locked "a read-only folder" "chmod 555 '$folder'" "its folder takes no new files" \
    "chmod 755 '$folder'"
locked "an earlier version's read-only log and index beside a read-only file" \
    "chmod 444 '$record'; read_by_player" "the file is read-only" "chmod 644 '$record'"
mended "an earlier version's read-only log and index beside a writable file" \
    "chmod 444 '$record'; read_by_player; chmod 644 '$record'"
if [ -z "${as_player[*]}" ]; then
    echo "SKIP: files of someone else's beside the record: run as root"
else
    mended "someone else's empty log and index" "read_by_root"
    locked "someone else's log holding guesses" "killed_copy; chown root '$record-wal'" \
        "$record-wal beside it is read-only" "chown $player '$record-wal'"
    locked "all that can be in the way" \
        "killed_copy; chown root '$record-wal' '$record-shm'; chmod 444 '$record'; chmod 555 '$folder'" \
        "the file is read-only, $record-wal beside it is read-only, $record-shm beside it is read-only, and its folder takes no new files" \
        "chown -R $player '$folder'; chmod -R u+w '$folder'"
fi
[ "$failures" -eq 0 ]
