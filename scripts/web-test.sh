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
node --test --test-concurrency=1 ./*.test.mjs
