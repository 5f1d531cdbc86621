# SPDX-License-Identifier: MIT
# Sourced by lib.sh for scenarios that set screen_reader=orca: starts speech-dispatcher and Orca
# with settings of their own in the scenario's folder, and reads what Orca says from its debug
# output. The speech is really synthesized: espeak-ng's sound goes to a file through ALSA's null
# device, which needs no sound card and no sound server.

# Orca refuses to start beside another Orca of the same user, and ending that one is not ours
# to do.
if pgrep -u "$(id -u)" -x orca > /dev/null; then
    echo "SKIP: another Orca runs for this user" >&2
    exit 77
fi
orca_log=$work/orca.log
speech_sound=$work/speech.raw
mkdir -p "$work/orca" "$work/speechd" "$XDG_RUNTIME_DIR/speech-dispatcher"
cp -r /etc/speech-dispatcher/. "$work/speechd/"
printf 'AudioOutputMethod "alsa"\nAudioALSADevice "quorvex_speech"\n' >> "$work/speechd/speechd.conf"
printf 'pcm.quorvex_speech { type file; slave.pcm null; file "%s"; format raw }\n' \
    "$speech_sound" > "$HOME/.asoundrc"
speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
    --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" \
    --config-dir "$work/speechd" --log-dir "$work" 2> /dev/null &
helper_pids+=($!)
# Orca's debug output as it comes, a line at a time: its own debug file is written in blocks.
cat > "$work/orca/orca-customizations.py" << EOF
import orca.debug
orca.debug.debugLevel = orca.debug.LEVEL_INFO
orca.debug.debugFile = open("$orca_log", "w", buffering=1)
EOF
# Orca would start a speech-dispatcher of its own, which nobody would end, if ours were late.
SPEECHD_CMD=/bin/false orca --user-prefs "$work/orca" > /dev/null 2>&1 &
# Asked to end, Orca says goodbye through a speech server that may be going at the same time,
# and can wait for its answer for ever.
unyielding_pids+=($!)

# Orca's utterances in order, one a line: a text of several lines is joined by spaces.
# With -t, each line starts with the second of the day it was said at and a "|".
speech_lines() {
    awk -v timed="${1:-}" '
        /SPEECH OUTPUT: \047/ {
            text = $0; sub(/^.*SPEECH OUTPUT: \047/, "", text); open = 1
            split($1, clock, ":"); at = clock[1] * 3600 + clock[2] * 60 + clock[3]
        }
        open && !/SPEECH OUTPUT: \047/ { text = text " " $0 }
        open && text ~ /\047 ?\{.*\}$/ {
            sub(/\047 ?\{.*\}$/, "", text)
            print (timed == "-t" ? at "|" : "") text
            open = 0
        }
    ' "$orca_log" 2> /dev/null
}
spoken_since() { speech_lines "${2:-}" | tail -n +$(($1 + 1)); } # count [-t]
eventually grep -q "SPEECH OUTPUT: 'Screen reader on" "$orca_log" ||
    { echo "FAIL: Orca did not start speaking" >&2; exit 1; }

# What has been heard so far: the number of utterances the checks have gone through.
heard=0
# Presses keys, then waits until Orca says a line matching the pattern (an extended regular
# expression), among what it said since the last line heard; $said then
# holds what it said up to that line, which is now heard.
hear_after() { # pattern key...
    local pattern=$1 line
    shift
    [ $# -eq 0 ] || xdotool key --delay 100 "$@"
    eventually heard_now "$pattern" && return 0
    echo "  heard instead: $(tr '\n' '/' <<< "$said")" >&2
    return 1
}
heard_now() { # pattern
    local line
    said=$(spoken_since "$heard")
    line=$(grep -nE -- "$1" <<< "$said" | head -1 | cut -d: -f1)
    [ -n "$line" ] || return 1
    said=$(head -n "$line" <<< "$said")
    heard=$((heard + line))
}
# Whether $said holds lines matching these patterns, in this order.
heard_in_order() { # pattern...
    local rest=$said line
    for pattern in "$@"; do
        line=$(grep -nE -- "$pattern" <<< "$rest" | head -1 | cut -d: -f1)
        [ -n "$line" ] || return 1
        rest=$(tail -n +$((line + 1)) <<< "$rest")
    done
}
