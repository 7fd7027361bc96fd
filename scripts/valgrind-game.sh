#!/usr/bin/env bash
# Plays whole headless games (a plain quiz to its game over and again, a ten-second
# game to its time-out, a duel to its result, the menus) under valgrind and fails on
# any memory error or definite leak. Usage: scripts/valgrind-game.sh [path/to/mathquiz]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
binary="${1:-build/default/src/frontend/mathquiz}"
workdir="$(mktemp -d)"
trap 'rm -rf "$workdir"' EXIT

{
    echo '{"cmd":"load","index":0}'
    echo '{"cmd":"set","key":"isSoundOn","int":1}'
    echo '{"cmd":"advance","seconds":1.5}'
    echo '{"cmd":"load","scene":"EasyAddition"}'
    echo '{"cmd":"advance","seconds":1.1}'
    for _ in 1 2 3 4 5 6; do
        echo '{"cmd":"press","object":"Guess 1"}'
        echo '{"cmd":"advance","seconds":1.1}'
        echo '{"cmd":"press","object":"Guess 2"}'
        echo '{"cmd":"advance","seconds":1.1}'
    done
    echo '{"cmd":"press","object":"Pass Button"}'
    echo '{"cmd":"state"}'
    echo '{"cmd":"press","object":"Play Again Button"}'
    echo '{"cmd":"advance","seconds":0.5}'
    echo '{"cmd":"load","scene":"HardDivision"}'
    echo '{"cmd":"advance","seconds":1.1}'
    echo '{"cmd":"press","object":"Guess 3"}'
    echo '{"cmd":"advance","seconds":1.1}'
    echo '{"cmd":"load","scene":"Medium10Seconds"}'
    echo '{"cmd":"advance","seconds":12}'
    echo '{"cmd":"state"}'
    echo '{"cmd":"load","scene":"HardMathDuel"}'
    echo '{"cmd":"advance","seconds":5}'
    echo '{"cmd":"press","object":"Guess 1-1"}'
    echo '{"cmd":"press","object":"Guess 2-2"}'
    echo '{"cmd":"press","object":"Pause Button"}'
    echo '{"cmd":"advance","seconds":1}'
    echo '{"cmd":"press","object":"Resume Button"}'
    echo '{"cmd":"advance","seconds":65}'
    echo '{"cmd":"state"}'
    echo '{"cmd":"press","object":"Duel Play Again Button"}'
    echo '{"cmd":"advance","seconds":5}'
    echo '{"cmd":"press","object":"Pause Button"}'
    echo '{"cmd":"press","object":"Pause Menu Button"}'
    echo '{"cmd":"advance","seconds":2}'
    echo '{"cmd":"press","object":"Settings Button"}'
    echo '{"cmd":"advance","seconds":1}'
    echo '{"cmd":"press","object":"Music Off Button"}'
    echo '{"cmd":"advance","seconds":1}'
    echo '{"cmd":"state"}'
    echo '{"cmd":"quit"}'
} > "$workdir/commands.jsonl"

valgrind --quiet --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
    "$binary" --headless --seed 7 --settings "$workdir/settings.json" \
    < "$workdir/commands.jsonl" > "$workdir/answers.jsonl"

answers=$(wc -l < "$workdir/answers.jsonl")
commands=$(wc -l < "$workdir/commands.jsonl")
if [[ "$answers" -ne "$commands" ]]; then
    echo "valgrind game: $commands commands but $answers answers" >&2
    exit 1
fi
echo "valgrind game: $commands commands answered, no memory errors"
