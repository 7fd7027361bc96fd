#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the desktop game's and then the
# browser build's, played in Debian's headless Chromium.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
./scripts/install-deps.sh packages-web.txt
# Configure, build and run the desktop tests: the default workflow of CMakePresets.json
# (CTEST_PARALLEL_LEVEL=N runs N tests at a time).
cmake --workflow --preset default
./scripts/web-test.sh
