#!/usr/bin/env bash
# The stored files when things go wrong outside the game, played through the headless
# driver of the real program:
#  - under a file-size limit (ulimit -f) a save that cannot be made is reported and the
#    game goes on answering, with no temporary file left beside the settings;
#  - games killed (kill -9) in the middle of their saves leave a whole settings file
#    every time, and the temporaries they leave are removed when the next game starts;
#  - a game that starts while others save removes none of their temporaries;
#  - two games open at once on one settings folder, each playing its games in turn with
#    the other's, keep every game either played to its end in the records.
#
# Usage: tests/e2e/stored_files_test.sh [path/to/mathquiz] [kills] [games of each side]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bin="$(realpath "${1:-$here/../../build/default/src/frontend/mathquiz}")"
kills="${2:-50}"
games="${3:-20}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "stored files test: $*" >&2
    exit 1
}
# The temporaries a save makes beside the settings file.
temporaries() {
    find "$1" -maxdepth 1 -name '.settings.json.*' | wc -l
}

# A value that makes the file some 20 KiB: more than the limit below, less than the
# 64 KiB the settings file holds.
big="$(head -c 20000 /dev/zero | tr '\0' 'x')"

# ---- a file-size limit --------------------------------------------------------------
mkdir "$work/limited"
answers="$(
    ulimit -f 8
    printf '%s\n' '{"cmd":"set","key":"language","string":"English"}' \
        "{\"cmd\":\"set\",\"key\":\"note\",\"string\":\"$big\"}" \
        '{"cmd":"get","key":"language"}' '{"cmd":"quit"}' |
        "$bin" --headless --settings "$work/limited/settings.json" 2>"$work/limited.err"
)" || fail "the game ended with status $? under a file-size limit: $(cat "$work/limited.err")"
[[ "$(wc -l <<<"$answers")" == 4 ]] || fail "not every command was answered: $answers"
grep -q '"value":"English"' <<<"$answers" || fail "the game lost its settings: $answers"
grep -q 'cannot save the settings' "$work/limited.err" ||
    fail "the failed save was not reported: $(cat "$work/limited.err")"
[[ "$(temporaries "$work/limited")" == 0 ]] || fail "the failed save left a temporary file"

# ---- kill -9 during saves -----------------------------------------------------------
# Each game saves as fast as it can, each save of some 20 KiB flushed to disc, until it
# is killed a moment after its start; the next game must find a whole file, and says
# so on stderr when it does not.
folder="$work/killed"
mkdir "$folder"
settings="$folder/settings.json"
saves() {
    while :; do
        printf '{"cmd":"set","key":"note","string":"a%s"}\n{"cmd":"set","key":"note","string":"b%s"}\n' \
            "$big" "$big" || return 0
    done
}
left=0
for ((i = 0; i < kills; ++i)); do
    saves | "$bin" --headless --settings "$settings" >/dev/null 2>"$work/killed.err" &
    game=$!
    sleep "0.$((RANDOM % 3 + 1))"
    {
        kill -9 "$game"
        wait
    } 2>/dev/null || true
    if grep -q 'damaged\|cannot' "$work/killed.err"; then
        fail "after $i kills: $(cat "$work/killed.err")"
    fi
    left=$((left + $(temporaries "$folder")))
done
echo '{"cmd":"quit"}' | "$bin" --headless --settings "$settings" >/dev/null 2>"$work/last.err"
[[ ! -s "$work/last.err" ]] || fail "the file was not whole after the kills: $(cat "$work/last.err")"
[[ "$(temporaries "$folder")" == 0 ]] ||
    fail "$(temporaries "$folder") temporaries were left after the next start"

# ---- starts beside games that save --------------------------------------------------
# A start removes the leftovers only, never the temporary of a save under way in another
# game: that game's save would fail.
folder="$work/shared"
mkdir "$folder"
settings="$folder/settings.json"
savers=()
for side in 1 2; do
    saves | "$bin" --headless --settings "$settings" >/dev/null 2>"$work/saver$side.err" &
    savers+=($!)
done
for ((i = 0; i < 20; ++i)); do
    echo '{"cmd":"quit"}' | "$bin" --headless --settings "$settings" >/dev/null 2>>"$work/starts.err"
done
{
    kill -9 "${savers[@]}"
    wait
} 2>/dev/null || true
if grep -q . "$work/saver1.err" "$work/saver2.err" "$work/starts.err"; then
    fail "a start got in the way of a save: $(cat "$work"/saver*.err "$work/starts.err")"
fi

# ---- two games open at once --------------------------------------------------------
# Both are open before either plays; each plays a duel to its end (seventy seconds of game
# time) every few hundredths of a second, so their saves come between each other's.
folder="$work/two"
mkdir "$folder"
duels() {
    sleep 0.2
    for ((g = 0; g < games; ++g)); do
        printf '{"cmd":"load","scene":"EasyMathDuel"}\n{"cmd":"advance","seconds":70}\n'
        sleep "0.0$((RANDOM % 5 + 1))"
    done
    echo '{"cmd":"quit"}'
}
players=()
for side in 1 2; do
    duels | "$bin" --headless --settings "$folder/settings.json" >/dev/null 2>"$work/two$side.err" &
    players+=($!)
done
wait "${players[@]}" || fail "a game of the two ended with a failure: $(cat "$work"/two*.err)"
! grep -q . "$work/two1.err" "$work/two2.err" || fail "$(cat "$work"/two*.err)"
kept="$(python3 -c 'import json, sys
records = json.load(open(sys.argv[1]))
print(records["scenes"]["EasyMathDuel"]["played"], len(records["history"]))' "$folder/records.json")"
[[ "$kept" == "$((2 * games)) $((2 * games))" ]] ||
    fail "of $((2 * games)) games played, the records kept (played, history): $kept"

echo "stored files test: $kills kills, $left temporaries left by them, all removed; $((2 * games)) games of two at once kept"
