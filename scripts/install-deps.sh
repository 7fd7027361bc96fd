#!/usr/bin/env bash
# Installs the Debian packages listed in packages.txt (and any extra lists given
# as arguments) that are not installed yet. Uses apt-get directly as root, sudo otherwise.
# A line "NAME command=PROGRAM" is also satisfied by PROGRAM on PATH (npm, for one,
# comes with some builds of node instead of from its own package).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lists=("$here/packages.txt" "$@")

wanted=()
for list in "${lists[@]}"; do
    while read -r pkg rest; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        if [[ "$rest" == command=* ]] && command -v "${rest#command=}" >/dev/null; then
            continue
        fi
        wanted+=("$pkg")
    done < "$list"
done

missing=()
for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}" >&2
if [[ $(id -u) -eq 0 ]]; then
    sudo=()
else
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
