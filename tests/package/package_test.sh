#!/usr/bin/env bash
# The Debian package as a player meets it: built with scripts/package.sh, installed with
# apt-get, started, its menu entry and metainfo validated, then purged, after which
# nothing it installed may be left. Installs into the running system, so it runs as root
# (or through sudo) on a machine where mathquiz is not installed yet.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
fail() {
    echo "package test: $*" >&2
    exit 1
}
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
if dpkg-query -W -f='${Status}' mathquiz 2>/dev/null | grep -q "ok installed"; then
    fail "mathquiz is installed already; this test installs and purges its own build"
fi

# debian/control names the same libraries to build against as packages.txt does (less
# those only the tests and benchmarks use, which the package does not build).
devs_in() { tr ',' '\n' | grep -oE '^ *[a-z0-9][a-z0-9.+-]*-dev\b' | tr -d ' ' | sort -u; }
control_devs="$(sed -n '/^Build-Depends:/,/^[A-Z]/{s/^Build-Depends://;p}' debian/control | devs_in)"
listed_devs="$(devs_in <packages.txt | grep -vxE 'libgtest-dev|libgmock-dev|libbenchmark-dev')"
[[ "$control_devs" == "$listed_devs" ]] ||
    fail "debian/control's Build-Depends differ from packages.txt: $(diff <(echo "$control_devs") \
        <(echo "$listed_devs") | grep '^[<>]' | tr '\n' ' ')"

./scripts/package.sh
version="$(sed -n 's/^project(mathquiz VERSION \([^ )]*\).*/\1/p' CMakeLists.txt)"
deb="build/package/mathquiz_${version}_$(dpkg --print-architecture).deb"
[[ -f "$deb" ]] || fail "no $deb"
# The browser build's archive, once that build exists: one folder named after the
# release, with the page a static host serves first.
if grep -q '"name": *"wasm"' CMakePresets.json; then
    web="build/package/mathquiz-web-$version.tar.gz"
    [[ -f "$web" ]] || fail "no $web"
    listing="$(tar -tzf "$web")"
    grep -qx "mathquiz-web-$version/index.html" <<<"$listing" || fail "$web has no index.html"
    ! grep -v "^mathquiz-web-$version/" <<<"$listing" || fail "$web has files outside its folder"
    # Every file the service worker keeps for offline play is in the archive.
    kept="$(tar -xzOf "$web" "mathquiz-web-$version/sw.js" | sed -n 's/^const FILES = \[\(.*\)\];$/\1/p' |
        grep -o '"[^"]*"' | tr -d '"' | grep -vx '\./' || true)"
    [[ -n "$kept" ]] || fail "$web: the service worker lists no files"
    while read -r file; do
        grep -qx "mathquiz-web-$version/$file" <<<"$listing" || fail "$web lacks $file"
    done <<<"$kept"
fi

"${sudo[@]}" apt-get install -y -qq "./$deb"

# Purges the package however the checks below end.
trap '"${sudo[@]}" apt-get remove --purge -y -qq mathquiz >/dev/null 2>&1 || true' EXIT

[[ "$(dpkg-query -W -f='${Version}' mathquiz)" == "$version" ]] || fail "installed version"
mapfile -t files < <(dpkg -L mathquiz)

# Started from where Debian keeps games, and from the menu entry's own command.
[[ "$(/usr/games/mathquiz --version)" == "mathquiz $version" ]] || fail "--version"
id=org.mathquiz.MathQuiz
desktop="/usr/share/applications/$id.desktop"
metainfo="/usr/share/metainfo/$id.metainfo.xml"
exec_line="$(sed -n 's/^Exec=//p' "$desktop")"
[[ "$(env -i PATH=/usr/bin:/bin $exec_line --version)" == "mathquiz $version" ]] ||
    fail "the menu entry's Exec=$exec_line does not start the game"
answer="$(printf '%s\n' '{"cmd":"load","scene":"EasyAddition"}' '{"cmd":"advance","seconds":1.5}' \
    '{"cmd":"quit"}' | SDL_AUDIODRIVER=dummy /usr/games/mathquiz --headless --seed 3)"
[[ "$(sed -n 3p <<<"$answer")" == '{"ok":true}' && "$answer" == *'"index":3}'* ]] ||
    fail "headless run answered: $answer"

# What a desktop and a software centre read; the release and manual page match the build.
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"
# The changelog entry's own calendar day, whatever its time zone.
released="$(date -d "$(dpkg-parsechangelog -S Date | cut -d" " -f2-4)" +%F)"
grep -q "<release version=\"$version\" date=\"$released\"/>" "$metainfo" ||
    fail "metainfo has no release $version of $released"
[[ -e /usr/share/icons/hicolor/scalable/apps/$id.svg ]] || fail "no icon"
manual="$(zcat /usr/share/man/man6/mathquiz.6.gz)"
for option in headless seed settings scene version; do
    grep -q -- "-\\\\-$option" <<<"$manual" || fail "manual page lacks --$option"
done
[[ -f /usr/share/doc/mathquiz/copyright ]] || fail "no copyright file"

"${sudo[@]}" apt-get remove --purge -y -qq mathquiz
trap - EXIT
! dpkg-query -W -f='${Status}' mathquiz 2>/dev/null | grep -q "ok installed" || fail "still installed"
for path in "${files[@]}"; do
    # Shared folders such as /usr/share/applications stay; the package's own files
    # and folders go.
    if [[ -e "$path" && (! -d "$path" || "$path" == *mathquiz*) ]]; then
        fail "$path is left after the purge"
    fi
done
echo "package test: mathquiz $version installed, ran, validated and purged without a trace"
