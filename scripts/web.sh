#!/usr/bin/env bash
# Installs what is missing, builds the browser build and serves it, compressed, on
# http://localhost:8000 (or the port given) until Ctrl-C. Open that address in a
# browser; on a phone in the same network, use this machine's address instead.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
port="${1:-8000}"
./scripts/install-deps.sh packages-web.txt
cmake --preset wasm
cmake --build --preset wasm
# Compressed: each file's brotli or gzip copy, made by the build, to a browser that takes it.
exec /usr/bin/python3 scripts/serve-site.py build/wasm/web "$port"
