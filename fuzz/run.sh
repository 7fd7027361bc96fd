#!/usr/bin/env bash
# Runs each libFuzzer harness of the fuzz preset for a fixed time, starting from the
# committed seed corpus (which is left as it is: new inputs go to a scratch folder).
# Usage: fuzz/run.sh [SECONDS per harness, default 60] [build folder, default build/fuzz]
# A failing input is written to the build folder's fuzz-artifacts/ and the script fails.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds="${1:-60}"
build="${2:-build/fuzz}"
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
for harness in settings records driver practice; do
    scratch="$(mktemp -d)"
    echo "== $harness: ${seconds} s from fuzz/corpus/$harness"
    status=0
    "$build/fuzz/mathquiz_${harness}_fuzzer" -max_total_time="$seconds" -timeout=30 \
        -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$artifacts/$harness-" \
        "$scratch" "fuzz/corpus/$harness" || status=$?
    rm -rf "$scratch"
    if [ "$status" -ne 0 ]; then
        echo "fuzz/run.sh: the $harness harness failed; the input is in $artifacts" >&2
        exit "$status"
    fi
done
