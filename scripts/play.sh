#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Arguments go to the game.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
./scripts/install-deps.sh
cmake --preset default
cmake --build --preset default --target mathquiz
exec ./build/default/src/frontend/mathquiz "$@"
