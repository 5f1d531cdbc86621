#!/bin/bash
# SPDX-License-Identifier: MIT
# A record the player may read but not write: the file read-only, its folder read-only, a
# read-only index left beside it. Each time the record is read as it is, nothing is put aside,
# nothing is added, the player is told once what is wrong and where; once the cause is gone,
# the record goes on. Run by root, the writer runs as nobody, so that permissions hold for it.
# Usage: check-locked-record.sh RECORD-WRITER
set -uo pipefail
writer=$1
folder=$(mktemp -d)
trap 'chmod -R u+w "$folder"; rm -rf "$folder"' EXIT
chmod 755 "$folder"
as_player=()
if [ "$(id -u)" -eq 0 ]; then
    as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
record=$folder/record.sqlite
# A record of 30 guesses, written as the game writes it, by the player.
[ -z "${as_player[*]}" ] || chown nobody "$folder"
look() { "${as_player[@]}" env QT_QPA_PLATFORM=offscreen "$writer" "$folder" --look 2> "$folder.told"; }
for _ in $(seq 29); do look > /dev/null; done
tallies() { # -> "colour-guesses card-guesses", read as SQLite reads it, write-ahead log and all
    local count="SELECT COUNT(*) FROM guesses WHERE test ="
    echo "$(sqlite3 -readonly "$record" "$count 'color'") $(sqlite3 -readonly "$record" "$count 'card'")"
}
stored=$(tallies)

failures=0
check() { # description, command...
    if "${@:2}"; then echo "PASS: $1"; else echo "FAIL: $1"; failures=$((failures + 1)); fi
}
locked() { # description, reason the player is told
    local seen
    seen=$(look)
    check "$1: the record is read as it is" test "$seen" = "$stored not kept"
    check "$1: the player is told once, in plain words, what and where" \
        test "$(cat "$folder.told")" = "Your record of guesses, $record, cannot be written: $2. It is shown as it is, but the guesses of this run are not added to it. Once it can be written again, the record goes on at the next start."
    check "$1: nothing is put aside" test -z "$(ls "$folder" | grep unreadable)"
}

chmod 444 "$record"
locked "a read-only file" "the file is read-only"
chmod 644 "$record"
rm -f "$record"-*

chmod 555 "$folder"
locked "a read-only folder" "its folder takes no new files"
chmod 755 "$folder"

# The index SQLite keeps beside the file, left behind read-only (by a copy ended by force).
"${as_player[@]}" env QT_QPA_PLATFORM=offscreen "$writer" "$folder" > /dev/null 2>&1 &
keeper=$!
until [ -e "$record-shm" ]; do sleep 0.05; done
kill -9 "$keeper"
wait "$keeper" 2> /dev/null
stored=$(tallies)
chmod 444 "$record-shm"
locked "a read-only index beside it" "$record-shm beside it is read-only"

chmod 644 "$record-shm"
read -r colour card <<< "$stored"
check "once the cause is gone, the record goes on" test "$(look)" = "$((colour + 1)) $card kept"
[ "$failures" -eq 0 ]
