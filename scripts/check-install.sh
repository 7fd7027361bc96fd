#!/usr/bin/env bash
# Installs a build into a scratch prefix and validates what a desktop picks up: the
# program, the menu entry, the icon and the AppStream metainfo (offline).
#
# Usage: scripts/check-install.sh [build directory]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build="${1:-build/default}"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.mathquiz.MathQuiz
for file in bin/mathquiz "share/applications/$id.desktop" \
    "share/icons/hicolor/scalable/apps/$id.svg" "share/metainfo/$id.metainfo.xml"; do
    [[ -s "$prefix/$file" ]] || { echo "check-install: $file was not installed" >&2; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
echo "check-install: binary, desktop entry, icon and metainfo installed and valid"
