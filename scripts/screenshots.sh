#!/usr/bin/env bash
# Makes the README's screenshots in docs/screenshots/: the main menu, a question, the
# same question answered with its mark, that game's end, the records screen, a duel and
# the settings screen. Plays the game
# through the headless driver with a fixed seed, so the pictures come out the same on
# every run. Builds the game first unless MATHQUIZ_BIN names a binary.
#
# With --check TOLERANCE [BASE_BINARY] the pictures go to a scratch folder instead and
# each is compared with the one in docs/screenshots, or with the one BASE_BINARY makes in
# the same run (the records screen shows the clock's minute): every channel of every
# pixel may differ by at most TOLERANCE levels; fails when one differs more.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

bin="${MATHQUIZ_BIN:-}"
if [[ -z "$bin" ]]; then
    cmake --preset default >/dev/null
    cmake --build --preset default --target mathquiz >/dev/null
    bin=./build/default/src/frontend/mathquiz
fi
out=docs/screenshots
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
check=""
base="docs/screenshots"
if [[ "${1:-}" == --check ]]; then
    check="${2:-0}"
    out="$work/pictures"
fi

# Plays the game in `$1` through the scenes and writes the pictures into `$2`.
make_pictures() {
local bin="$1" out="$2"
mkdir -p "$out"
local state
state="$(mktemp -d -p "$work")"  # a first start: no settings, no records
coproc GAME { "$bin" --headless --seed 7 --settings "$state/settings.json"; }

# Sends one command and keeps its answer in $reply; stops on an error.
send() {
    printf '%s\n' "$1" >&"${GAME[1]}"
    IFS= read -r reply <&"${GAME[0]}"
    if [[ "$reply" != '{"ok":true'* ]]; then
        echo "screenshots: $1 answered $reply" >&2
        exit 1
    fi
}
shot() {
    send "{\"cmd\":\"screenshot\",\"path\":\"$out/$1.png\"}"
    echo "$out/$1.png"
}

send '{"cmd":"set","key":"language","string":"English"}'
send '{"cmd":"load","index":0}'
send '{"cmd":"advance","seconds":3}'
shot main-menu

send '{"cmd":"load","scene":"EasyAddition"}'
send '{"cmd":"advance","seconds":2}'
shot question

# The answer button whose label reads the result (right) or another one (wrong).
choice() {
    send '{"cmd":"state"}'
    local result guesses slot="" i
    result="$(sed -n 's/.*"result":\(-\{0,1\}[0-9]*\).*/\1/p' <<<"$reply")"
    guesses="$(sed -n 's/.*"Guesses":\[\([^]]*\)\].*/\1/p' <<<"$reply" | tr -d '"')"
    IFS=, read -r -a choices <<<"$guesses"
    for i in "${!choices[@]}"; do
        if [[ "$1" == right && "${choices[$i]}" == "$result" ]] ||
            [[ "$1" == wrong && "${choices[$i]}" != "$result" ]]; then
            slot=$((i + 1))
        fi
    done
    if [[ -z "$slot" ]]; then
        echo "screenshots: no $1 choice for the result $result (${guesses})" >&2
        exit 1
    fi
    answer="Guess $slot"
}
choice right
send "{\"cmd\":\"press\",\"object\":\"$answer\"}"
send '{"cmd":"advance","seconds":0.3}'
shot answered

# The game to its end: three wrong answers, then its panel with the best and the review.
send '{"cmd":"advance","seconds":0.8}'
for _ in 1 2 3; do
    choice wrong
    send "{\"cmd\":\"press\",\"object\":\"$answer\"}"
    send '{"cmd":"advance","seconds":1.05}'
done
send '{"cmd":"advance","seconds":2.5}'
shot game-over

send '{"cmd":"load","scene":"Records"}'
send '{"cmd":"advance","seconds":1}'
shot records

send '{"cmd":"load","scene":"EasyMathDuel"}'
send '{"cmd":"advance","seconds":6}'
shot duel

send '{"cmd":"load","scene":"Settings"}'
send '{"cmd":"advance","seconds":3}'
shot settings

send '{"cmd":"quit"}'
wait "$GAME_PID" 2>/dev/null || true
}

if [[ -n "$check" && -n "${3:-}" ]]; then
    base="$work/base"
    make_pictures "$3" "$base" >/dev/null
fi
make_pictures "$bin" "$out"
if [[ -n "$check" ]]; then
    python3 scripts/compare-pictures.py "$check" "$base" "$out"
fi
