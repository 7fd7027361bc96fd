#!/usr/bin/env bash
# The soak: 10 million questions played to their answer across the 21 play scenes in
# one process, then 10,000 screen changes through the headless driver, printing the
# questions per second and the resident memory at start and end.
# Usage: bench/soak.sh [QUESTIONS] [SCREEN CHANGES]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
cmake --preset default >/dev/null
cmake --build --preset default --target mathquiz_soak >/dev/null
build/default/bench/mathquiz_soak "${1:-10000000}" "${2:-10000}"
