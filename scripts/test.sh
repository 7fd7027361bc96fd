#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the desktop game's and then the
# browser build's, played in Debian's headless Chromium.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
./scripts/install-deps.sh packages-web.txt
cmake --preset default
cmake --build --preset default
ctest --preset default "$@"
./scripts/web-test.sh
