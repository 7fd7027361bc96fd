#!/usr/bin/env bash
# The game in a real window: starts the binary under Xvfb, clicks with xdotool through
# the main menu, Four Operations, Addition and Easy, answers the first question right,
# and checks from pictures of the window that each screen came and that the answered
# question shows its green check. The right answer is learnt from the headless driver,
# which plays the same seed to the same question.
#
# Usage: tests/e2e/window_test.sh [path/to/mathquiz]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bin="$(realpath "${1:-$here/../../build/default/src/frontend/mathquiz}")"
pixels=("${PYTHON:-python3}" "$here/window_pixels.py")
for tool in Xvfb xdotool xwd; do
    command -v "$tool" >/dev/null || { echo "window test: $tool is missing" >&2; exit 1; }
done

work="$(mktemp -d)"
pids=()
finish() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "window test: $*" >&2
    if [[ -s "$work/window.xwd" ]]; then
        mkdir -p "${E2E_ARTIFACTS:-/tmp}"
        "${pixels[@]}" "$work/window.xwd" png "${E2E_ARTIFACTS:-/tmp}/mathquiz-window-test.png" &&
            echo "window test: the last picture is ${E2E_ARTIFACTS:-/tmp}/mathquiz-window-test.png" >&2
    fi
    exit 1
}

seed=5
echo '{"language":"English"}' >"$work/driver-settings.json"
echo '{"language":"English"}' >"$work/window-settings.json"

# The canvas points of the buttons on the way, checked by the driver's hit testing
# so that a changed layout fails here with a clear message.
four_operations=(540 535)
addition=(540 565)
easy=(540 565)
# The way to the first question in the driver, then the given commands.
drive() {
    printf '%s\n' \
        '{"cmd":"advance","seconds":1.5}' \
        "{\"cmd\":\"tap\",\"x\":${four_operations[0]},\"y\":${four_operations[1]}}" \
        '{"cmd":"advance","seconds":1.5}' \
        "{\"cmd\":\"tap\",\"x\":${addition[0]},\"y\":${addition[1]}}" \
        '{"cmd":"advance","seconds":1.5}' \
        "{\"cmd\":\"tap\",\"x\":${easy[0]},\"y\":${easy[1]}}" \
        '{"cmd":"advance","seconds":2.5}' "$@" '{"cmd":"quit"}' |
        SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" --headless --seed "$seed" \
            --settings "$work/driver-settings.json"
}
driver_answers="$(drive '{"cmd":"state"}')"
for button in "Four Operations Button" "Addition Button" "Easy Button"; do
    grep -q "\"hit\":\"$button\",\"pressed\":true" <<<"$driver_answers" ||
        fail "the tap meant for \"$button\" missed it; update the points in this script"
done
state="$(grep '"objects"' <<<"$driver_answers")"
result="$(sed -n 's/.*"result":\(-\{0,1\}[0-9]*\).*/\1/p' <<<"$state")"
IFS=, read -r -a choices <<<"$(sed -n 's/.*"Guesses":\[\([^]]*\)\].*/\1/p' <<<"$state" | tr -d '"')"
slot=""
for i in "${!choices[@]}"; do
    [[ "${choices[$i]}" == "$result" ]] && slot=$i
done
[[ -n "$slot" ]] || fail "the driver's question has no right choice ($result: ${choices[*]})"
# Guess 1 to 4 in two rows of two.
answer=($((slot % 2 == 0 ? 285 : 795)) $((slot < 2 ? 945 : 1255)))
# (The answers are taken whole first: grep -q stopping early would cut the pipe.)
tapped="$(drive "{\"cmd\":\"tap\",\"x\":${answer[0]},\"y\":${answer[1]}}")"
grep -q "\"hit\":\"Guess $((slot + 1))\",\"pressed\":true" <<<"$tapped" ||
    fail "the tap meant for \"Guess $((slot + 1))\" missed it (answer $result of ${choices[*]}); update the points in this script"

# The display.
Xvfb -displayfd 3 -screen 0 1024x1280x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.05
done
[[ -s "$work/display" ]] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$bin" --seed "$seed" \
    --settings "$work/window-settings.json" >"$work/game.log" 2>&1 &
game=$!
pids+=("$game")
window="$(timeout 10 xdotool search --sync --onlyvisible --pid "$game" --name '^mathquiz$' | head -n1)" ||
    fail "no game window within 10 seconds: $(cat "$work/game.log")"

picture() {
    xwd -id "$window" -silent >"$work/window.xwd"
}
# Waits up to ten seconds for the colour R G B at canvas point X Y.
await() {
    local what="$1"
    shift
    for _ in $(seq 40); do
        kill -0 "$game" 2>/dev/null || fail "the game ended early: $(cat "$work/game.log")"
        picture
        "${pixels[@]}" "$work/window.xwd" near "$@" && return 0
        sleep 0.25
    done
    fail "$what did not appear"
}
# A click at a canvas point, brought into the window as the game maps it.
click() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local x y
    read -r x y < <(awk -v w="$WIDTH" -v h="$HEIGHT" -v cx="$1" -v cy="$2" 'BEGIN {
        s = w / 1080 < h / 1920 ? w / 1080 : h / 1920
        printf "%d %d\n", (w - 1080 * s) / 2 + cx * s, (h - 1920 * s) / 2 + cy * s }')
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

# The colour of the canvas point 200 860 tells the screens apart: the Ten Seconds
# button on the main menu, Subtraction on Four Operations, Medium on the addition menu,
# the first answer button in play.
await "the main menu" 200 860 190 236 205
click "${four_operations[@]}"
await "the four-operation menu" 200 860 255 218 193
click "${addition[@]}"
await "the addition menu" 200 860 255 234 167
click "${easy[@]}"
await "the first question" 200 860 255 215 109

green=(30 150 70)
card=(60 280 960 380)
picture
[[ "$("${pixels[@]}" "$work/window.xwd" count "${card[@]}" "${green[@]}")" -eq 0 ]] ||
    fail "the question shows a green mark before it is answered"
click "${answer[@]}"
for _ in $(seq 20); do
    picture
    marks="$("${pixels[@]}" "$work/window.xwd" count "${card[@]}" "${green[@]}")"
    [[ "$marks" -gt 100 ]] && break
    sleep 0.1
done
[[ "$marks" -gt 100 ]] || fail "answering $result showed no green check"
echo "window test: clicked through to Easy Addition and answered $result right; the check shows"

# Keys from the real keyboard: Escape pauses (the play area dims round the pause card),
# an answer key under the panel does nothing, and Escape again resumes.
xdotool mousemove --window "$window" 5 5
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --window "$window" Escape
await "the pause panel after Escape" 150 1400 55 68 91
xdotool key --window "$window" 1
sleep 0.3
await "the pause panel after the key 1" 150 1400 55 68 91
xdotool key --window "$window" Escape
await "the game again after a second Escape" 150 1400 233 242 250
echo "window test: Escape pauses and resumes, and an answer key under the panel does nothing"

# Exit on the main menu ends the game at once, the click of its press heard first.
exit_button=(540 1722)
grep -q '"hit":"Exit Button","pressed":true' <<<"$(printf '%s\n' '{"cmd":"advance","seconds":1.5}' \
    "{\"cmd\":\"tap\",\"x\":${exit_button[0]},\"y\":${exit_button[1]}}" |
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" --headless)" ||
    fail "the tap meant for \"Exit Button\" missed it; update the point in this script"
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
sleep 0.5  # the old window gone before the next is searched for
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$bin" --settings "$work/window-settings.json" \
    >"$work/game.log" 2>&1 &
game=$!
pids+=("$game")
window="$(timeout 10 xdotool search --sync --onlyvisible --pid "$game" --name '^mathquiz$' | head -n1)" ||
    fail "no game window within 10 seconds: $(cat "$work/game.log")"
await "the main menu" 200 860 190 236 205
# The focus ring: Tab brings it round the first button, Down moves it to the next, and
# a click takes it away.
ring_blue=(0 84 196)
xdotool mousemove --window "$window" 5 5
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --window "$window" Tab
await "the focus ring round Four Operations" 103 510 "${ring_blue[@]}"
xdotool key --window "$window" Down
await "the focus ring round Mixed" 103 674 "${ring_blue[@]}"
picture
"${pixels[@]}" "$work/window.xwd" near 103 510 "${ring_blue[@]}" &&
    fail "the focus ring stayed round Four Operations after Down"
click 540 400
await "the main menu without the ring" 103 674 233 242 250
echo "window test: Tab and Down move the focus ring, a click hides it"
click "${exit_button[@]}"
for _ in $(seq 20); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game" 2>/dev/null && fail "the game did not end within two seconds of Exit"
wait "$game" || fail "the game ended on Exit with status $?: $(cat "$work/game.log")"
echo "window test: Exit ends the game"

# A first start on another screen than the main menu begins as one on the main menu:
# the sound and music switches are stored on.
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$bin" --scene EasyMathDuel \
    --settings "$work/first-start.json" >"$work/game.log" 2>&1 &
game=$!
pids+=("$game")
for _ in $(seq 50); do
    grep -q '"isSoundOn": *1' "$work/first-start.json" 2>/dev/null &&
        grep -q '"isMusicOn": *1' "$work/first-start.json" && break
    sleep 0.1
done
grep -q '"isSoundOn": *1' "$work/first-start.json" 2>/dev/null &&
    grep -q '"isMusicOn": *1' "$work/first-start.json" ||
    fail "a first start with --scene stored no switches: $(cat "$work/first-start.json" 2>&1)"
echo "window test: a first start with --scene stores the switches on"
