#!/usr/bin/env bash
# Installs what is missing, builds the browser build and serves it on
# http://localhost:8000 (or the port given) until Ctrl-C. Open that address in a
# browser; on a phone in the same network, use this machine's address instead.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
port="${1:-8000}"
./scripts/install-deps.sh packages-web.txt
cmake --preset wasm
cmake --build --preset wasm
echo "mathquiz: serving build/wasm/web on http://localhost:$port/ (Ctrl-C stops)"
exec /usr/bin/python3 -m http.server "$port" --directory build/wasm/web
