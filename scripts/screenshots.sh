#!/usr/bin/env bash
# Makes the README's screenshots in docs/screenshots/: the main menu, a question, the
# same question answered with its mark, a duel and the settings screen. Plays the game
# through the headless driver with a fixed seed, so the pictures come out the same on
# every run. Builds the game first unless MATHQUIZ_BIN names a binary.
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
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

coproc GAME { "$bin" --headless --seed 7 --settings "$work/settings.json"; }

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

# The right answer: the choice whose label reads the result.
send '{"cmd":"state"}'
result="$(sed -n 's/.*"result":\(-\{0,1\}[0-9]*\).*/\1/p' <<<"$reply")"
guesses="$(sed -n 's/.*"Guesses":\[\([^]]*\)\].*/\1/p' <<<"$reply" | tr -d '"')"
IFS=, read -r -a choices <<<"$guesses"
slot=""
for i in "${!choices[@]}"; do
    [[ "${choices[$i]}" == "$result" ]] && slot=$((i + 1))
done
if [[ -z "$slot" ]]; then
    echo "screenshots: no choice reads the result $result (${guesses})" >&2
    exit 1
fi
send "{\"cmd\":\"press\",\"object\":\"Guess $slot\"}"
send '{"cmd":"advance","seconds":0.3}'
shot answered

send '{"cmd":"load","scene":"EasyMathDuel"}'
send '{"cmd":"advance","seconds":6}'
shot duel

send '{"cmd":"load","scene":"Settings"}'
send '{"cmd":"advance","seconds":3}'
shot settings

send '{"cmd":"quit"}'
wait "$GAME_PID" 2>/dev/null || true
