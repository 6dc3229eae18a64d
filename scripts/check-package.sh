#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh made: its files, its desktop and AppStream
# data, lintian; then, as root, installs it with apt, uses the installed program through a real X
# display (files opened from the command line, settings kept in ~/.config/norva/), and removes it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deb="$(ls "$root"/build/package/norva_*.deb)"
version="$(dpkg-deb -f "$deb" Version)"
version="${version%-*}"
work="$(mktemp -d)"
installed=0
cleanup() {
  [ "$installed" -eq 1 ] && DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq norva >/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "package check FAILED: $*" >&2; exit 1; }

echo "-- contents"
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
for file in /usr/bin/norva /usr/share/applications/norva.desktop \
  /usr/share/metainfo/io.github.norva.norva.metainfo.xml /usr/share/mime/packages/norva.xml \
  /usr/share/icons/hicolor/scalable/apps/norva.svg /usr/share/icons/hicolor/16x16/apps/norva.png \
  /usr/share/icons/hicolor/48x48/apps/norva.png /usr/share/icons/hicolor/256x256/apps/norva.png \
  /usr/share/doc/norva/norva.html /usr/share/doc/norva/norva-main.png /usr/share/doc/norva/copyright \
  /usr/share/doc/norva/changelog.Debian.gz /usr/share/man/man1/norva.1.gz; do
  grep -qx "$file" "$work/contents" || fail "$file is not in the package"
done
for dependency in libqt6svg6 qt6-translations-l10n fonts-ipafont-gothic fonts-ipafont-mincho libqt6widgets6 libqt6printsupport6; do
  dpkg-deb -f "$deb" Depends | grep -q "$dependency" || fail "the package does not depend on $dependency"
done

echo "-- desktop file, AppStream data, MIME type"
dpkg-deb -x "$deb" "$work/tree"
desktop-file-validate "$work/tree/usr/share/applications/norva.desktop"
grep -qx 'Exec=norva %F' "$work/tree/usr/share/applications/norva.desktop" || fail "Exec is not 'norva %F'"
grep -qx 'MimeType=application/x-norva-list;audio/mpeg;' "$work/tree/usr/share/applications/norva.desktop" \
  || fail "MimeType does not name the list files and MP3 files"
appstreamcli validate --no-net "$work/tree/usr/share/metainfo/io.github.norva.norva.metainfo.xml"
grep -q 'pattern="\*.mpl"' "$work/tree/usr/share/mime/packages/norva.xml" || fail "no *.mpl glob"

echo "-- lintian"
lintian --fail-on error "$deb"

if [ "$(id -u)" -ne 0 ]; then
  if [ -n "${CI:-}" ]; then
    fail "installing the package needs root"
  fi
  echo "SKIPPED: installing the package needs root (CI runs it)"
  exit 0
fi

echo "-- install"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
installed=1
grep -qx '60:application/x-norva-list:\*.mpl' /usr/share/mime/globs2 || fail "the MIME database does not know *.mpl"
grep -q '^application/x-norva-list=.*norva.desktop' /usr/share/applications/mimeinfo.cache \
  || fail "the desktop database does not open list files with norva"
[ "$(norva --version)" = "ノルヴァ $version" ] || fail "norva --version says '$(norva --version)'"
norva --help | grep -q -- '--version' || fail "norva --help does not list --version"
if norva --no-such-option 2>"$work/error"; then
  fail "an unknown option did not fail"
fi
grep -q 'no-such-option' "$work/error" || fail "an unknown option got no error: $(cat "$work/error")"

echo "-- the installed program, files opened from the command line"
"$root/scripts/use-installed.sh" "$work"
echo "package check passed: $(basename "$deb")"
