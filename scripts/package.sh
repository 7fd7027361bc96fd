#!/usr/bin/env bash
# Makes the release in build/package/: the Debian package mathquiz_<version>_<arch>.deb
# (checked with lintian, which must report no error and no warning) and, once the
# browser build exists, mathquiz-web-<version>.tar.gz of its served folder. Installs
# what is missing first. The package is built in a copy of the tree in a scratch
# folder, so the checkout stays as it was.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
here="$(pwd)"
web=false
grep -q '"name": *"wasm"' CMakePresets.json && web=true
lists=(packages-package.txt)
$web && lists+=(packages-web.txt)
./scripts/install-deps.sh "${lists[@]}"

version="$(sed -n 's/^project(mathquiz VERSION \([^ )]*\).*/\1/p' CMakeLists.txt)"
out="$here/build/package"
rm -rf "$out"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The tree as it stands (committed or not), without build output or ignored files.
src="$work/mathquiz-$version"
mkdir -p "$src"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [[ -e "$file" ]] && printf '%s\0' "$file"; done |
        tar --null --files-from=- -cf - | tar -xf - -C "$src"
else
    tar --exclude=./build --exclude=./.cache -cf - . | tar -xf - -C "$src"
fi

# The build dependencies that debian/control names and this machine lacks.
if ! (cd "$src" && dpkg-checkbuilddeps >/dev/null 2>&1); then
    sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get build-dep -y -qq "$src"
fi

(cd "$src" && dpkg-buildpackage -us -uc -b)
cp "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo "$out"/

# Errors and warnings fail the release; informational tags are shown.
lintian --fail-on error,warning --display-info "$out"/*.changes
echo "package: made $(cd "$out" && echo ./*.deb) in build/package"

# The browser build, a folder ready for any static host, as one archive. Built afresh
# in the copy, so that nothing left in an older build of the checkout gets in.
if $web; then
    (cd "$src" && cmake --preset wasm && cmake --build --preset wasm)
    find "$src/build/wasm/web" -type f -exec chmod 0644 {} +  # no executable bits on a web host
    epoch="$(dpkg-parsechangelog -S Timestamp)"
    tar --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$epoch" \
        --transform="s|^web|mathquiz-web-$version|" -C "$src/build/wasm" -cf - web |
        gzip -n > "$out/mathquiz-web-$version.tar.gz"
    echo "package: made mathquiz-web-$version.tar.gz in build/package"
fi
