#!/usr/bin/env bash
# The layers of the source tree, read from the include lines:
#  - the engine (src/platform/) includes only its own headers and the standard library's
#    (and the JSON library): no SDL, no browser, no game, no front end;
#  - the game (quiz, access, progress, practice, generation, answering, menus, scenes)
#    includes no front end, no SDL and no browser header;
#  - the front ends' shared part and the headless driver include no SDL and no browser
#    header.
#
# Usage: tests/layers_test.sh [path/to/src]
set -euo pipefail
src="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../src" && pwd)}"
cd "$src"
status=0

# Prints the include lines of the given folders that match the pattern.
includes() {
    local pattern="$1"
    shift
    grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" "$@" || true
}
refuse() {
    local what="$1" found="$2"
    if [[ -n "$found" ]]; then
        echo "layers test: $what:" >&2
        echo "$found" >&2
        status=1
    fi
}

refuse "the engine includes SDL or the browser's headers" "$(includes 'SDL|emscripten' platform)"
refuse "the engine includes a header of ours from outside src/platform/" \
    "$(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' platform |
        grep -vE '#[[:space:]]*include[[:space:]]*"platform/' || true)"
refuse "the game includes a front end's header, SDL or the browser's" \
    "$(includes 'frontend/|SDL|emscripten' quiz access progress practice generation answering menus scenes)"
refuse "the front ends' shared part or the headless driver includes SDL or the browser's" \
    "$(includes 'SDL|emscripten|frontend/(sdl|web|audio)/' frontend/common frontend/headless)"

exit "$status"
