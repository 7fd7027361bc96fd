#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
./scripts/install-deps.sh
# Configure, build and run the tests: the default workflow of CMakePresets.json
# (CTEST_PARALLEL_LEVEL=N runs N tests at a time).
cmake --workflow --preset default
