#!/usr/bin/env bash
# Builds the browser build (cmake --preset wasm) and plays it in headless Chromium with
# the tests under tests/web (node --test, playwright-core from npm at the locked version).
# The picture tests compare with the desktop build's screenshots (build/default).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
./scripts/install-deps.sh packages-web.txt
cmake --preset wasm
cmake --build --preset wasm
cd tests/web
if [[ ! -d node_modules/playwright-core ]] || [[ package-lock.json -nt node_modules/.package-lock.json ]]; then
    npm ci --no-audit --no-fund
fi
# One file at a time (each starts its own browsers), where node can be told so.
one=()
node --help | grep -q -- --test-concurrency && one=(--test-concurrency=1)
node --test "${one[@]}" ./*.test.mjs
