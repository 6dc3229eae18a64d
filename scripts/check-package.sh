#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh made: its files, its desktop and AppStream
# data, its manual page, lintian, that it builds the same twice; then, as root, installs it with apt,
# checks how the desktop types and opens files with it, uses the installed program through a real X
# display (files opened from the command line, settings kept in ~/.config/norva/, the manual), and
# purges it with everything its installation brought in.
set -euo pipefail
# Its fixtures must be readable by the unprivileged user it runs the program as, whatever the umask.
umask 022
root="$(cd "$(dirname "$0")/.." && pwd)"
deb="$(ls "$root"/build/package/norva_*.deb)"
version="$(dpkg-deb -f "$deb" Version)"
version="${version%-*}"
work="$(mktemp -d)"
installed=0
# What the installation brings in (the package and what it pulls in) goes again, and nothing else.
purge_installed() {
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq norva >/dev/null || true
  dpkg-query -W -f '${Package}\n' | sort >"$work/after"
  local brought
  brought="$(comm -13 "$work/before" "$work/after" | tr '\n' ' ')"
  if [ -n "${brought// }" ]; then
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq $brought >/dev/null || true
  fi
  rm -f /usr/share/applications/norva-check-player.desktop
  update-desktop-database -q /usr/share/applications 2>/dev/null || true
}
cleanup() {
  [ "$installed" -eq 1 ] && purge_installed
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "package check FAILED: $*" >&2; exit 1; }
# The dates package.sh gave the package, for the second build and the release date.
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct)}"

echo "-- contents"
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
for file in /usr/bin/norva /usr/share/applications/norva.desktop \
  /usr/share/metainfo/io.github.norva.norva.metainfo.xml /usr/share/mime/packages/norva.xml \
  /usr/share/icons/hicolor/scalable/apps/norva.svg /usr/share/icons/hicolor/16x16/apps/norva.png \
  /usr/share/icons/hicolor/48x48/apps/norva.png /usr/share/icons/hicolor/256x256/apps/norva.png \
  /usr/share/norva/norva.html /usr/share/norva/norva-main.png \
  /usr/share/doc/norva/norva.html /usr/share/doc/norva/norva-main.png /usr/share/doc/norva/copyright \
  /usr/share/doc/norva/changelog.Debian.gz /usr/share/man/man1/norva.1.gz /usr/share/man/ja/man1/norva.1.gz \
  /usr/share/doc-base/norva /usr/share/lintian/overrides/norva; do
  grep -qx "$file" "$work/contents" || fail "$file is not in the package"
done
# Whatever the umask of whoever built it: folders 0755, files 0644, the program 0755.
dpkg-deb -c "$deb" | awk '{print $1, $6}' | while read -r mode path; do
  case "$mode:$path" in
    d*) [ "$mode" = drwxr-xr-x ] ;;
    l*) true ;;
    *:./usr/bin/norva) [ "$mode" = -rwxr-xr-x ] ;;
    *) [ "$mode" = -rw-r--r-- ] ;;
  esac || { echo "$mode $path"; exit 1; }
done >"$work/modes" || fail "a file of another mode: $(cat "$work/modes")"
for dependency in libqt6svg6 qt6-translations-l10n fonts-ipafont-gothic fonts-ipafont-mincho libqt6widgets6 libqt6printsupport6; do
  dpkg-deb -f "$deb" Depends | grep -q "$dependency" || fail "the package does not depend on $dependency"
done

echo "-- desktop file, AppStream data, MIME type"
dpkg-deb -x "$deb" "$work/tree"
desktop-file-validate "$work/tree/usr/share/applications/norva.desktop"
grep -qx 'Exec=norva %F' "$work/tree/usr/share/applications/norva.desktop" || fail "Exec is not 'norva %F'"
# List files only: claiming MP3 files would make ノルヴァ the default player where none is chosen.
grep -qx 'MimeType=application/x-norva-list;' "$work/tree/usr/share/applications/norva.desktop" \
  || fail "MimeType is not the list files alone"
grep -qx 'Name=Norva' "$work/tree/usr/share/applications/norva.desktop" || fail "no English name"
grep -qx 'Name\[ja\]=ノルヴァ' "$work/tree/usr/share/applications/norva.desktop" || fail "no Japanese name"
metainfo="$work/tree/usr/share/metainfo/io.github.norva.norva.metainfo.xml"
appstreamcli validate --no-net "$metainfo"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "no licence in the metainfo"
grep -q "date=\"$(date -u -d "@$SOURCE_DATE_EPOCH" +%Y-%m-%d)\"" "$metainfo" \
  || fail "the release date is not the build's"
grep -q 'pattern="\*.mpl" weight="60"' "$work/tree/usr/share/mime/packages/norva.xml" || fail "no *.mpl glob"

echo "-- manual pages"
# The English page in man1, the Japanese one in man/ja/man1: no warning from man at 60 or at 80
# columns, in the locales each is read in, and no line past the width.
man_check() { # page locale width
  local warnings
  warnings="$(LANG="$2" LC_ALL="$2" MANWIDTH="$3" man --warnings -l "$1" 2>&1 >"$work/man.txt")"
  [ -z "$warnings" ] || fail "man prints warnings for $1 under $2 at $3 columns: $warnings"
  python3 - "$work/man.txt" "$3" <<'PY' || fail "$1 runs past $3 columns under $2"
import sys, unicodedata
for line in open(sys.argv[1], encoding="utf-8", errors="replace"):
    width = sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line.rstrip("\n"))
    if width > int(sys.argv[2]):
        sys.exit(1)
PY
}
japanese_locales="C.UTF-8"
if locale -a 2>/dev/null | grep -qix 'ja_JP.utf-\?8'; then japanese_locales="C.UTF-8 ja_JP.UTF-8"; fi
for width in 60 80; do
  for locale in C C.UTF-8; do man_check "$work/tree/usr/share/man/man1/norva.1.gz" "$locale" "$width"; done
  for locale in $japanese_locales; do man_check "$work/tree/usr/share/man/ja/man1/norva.1.gz" "$locale" "$width"; done
done
zcat "$work/tree/usr/share/man/man1/norva.1.gz" | grep -q 'copy MP3 files' || fail "the page in man1 is not the English one"

echo "-- --help fits 80 columns"
"$work/tree/usr/bin/norva" --help >"$work/help.txt" 2>/dev/null || true
python3 - "$work/help.txt" <<'PY' || fail "norva --help runs past 80 columns: $(cat "$work/help.txt")"
import sys, unicodedata
text = open(sys.argv[1], encoding="utf-8").read()
if "--version" not in text:
    sys.exit(1)
for line in text.splitlines():
    if sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line) > 80:
        sys.exit(1)
PY

echo "-- the same package twice"
(cd "$root/build/package" && umask 022 && cpack -G DEB -B "$work/cpack" -D CPACK_OUTPUT_FILE_PREFIX="$work/again" >/dev/null)
dpkg-deb -c "$deb" >"$work/first.list"
dpkg-deb -c "$work/again"/norva_*.deb >"$work/second.list"
cmp -s "$work/first.list" "$work/second.list" || fail "a second build lists other files or dates: $(diff "$work/first.list" "$work/second.list" | head -5)"

echo "-- lintian"
# Every tag, to the pedantic ones and the informational ones, is either mended or overridden with
# its reason (packaging/norva.lintian-overrides).
lintian --pedantic -I "$deb" 2>&1 | grep -v 'running with root privileges' >"$work/lintian" || true
if grep -q '^[EWIPX]: ' "$work/lintian"; then
  fail "lintian tags without an override: $(cat "$work/lintian")"
fi

# A ノルヴァ the user installed is theirs: nothing is installed over it, and nothing is removed.
if dpkg-query -W -f '${Status}' norva 2>/dev/null | grep -q 'ok installed'; then
  echo "norva $(dpkg-query -W -f '${Version}' norva) is installed: the package was checked without installing it; the installed one stays as it is"
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  if [ -n "${CI:-}" ]; then
    fail "installing the package needs root"
  fi
  echo "SKIPPED: installing the package needs root (CI runs it)"
  exit 0
fi

echo "-- install"
dpkg-query -W -f '${Package}\n' | sort >"$work/before"
installed=1
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
grep -qx '60:application/x-norva-list:\*.mpl' /usr/share/mime/globs2 || fail "the MIME database does not know *.mpl"

echo "-- how the desktop types and opens files"
printf '/music/a.mp3\r\n' >"$work/songs.mpl"
printf 'MPLS0100\000\000\000\000' >"$work/00000.MPL"
printf 'MPLS0100\000\000\000\000' >"$work/00001.mpl"
# Every reader of the shared MIME database must say the same: gio (GNOME), Qt (KDE and Qt
# programs) and File::MimeInfo's mimetype (what xdg-mime and xdg-open use elsewhere).
g++ -std=c++17 -fPIC "$root/tools/MimeTypeOf.cpp" -o "$work/qt-type-of" $(pkg-config --cflags --libs Qt6Core)
type_of() {
  local gio_type qt_type perl_type
  gio_type="$(gio info -a standard::content-type "$1" | sed -n 's/.*standard::content-type: //p')"
  qt_type="$("$work/qt-type-of" "$1")"
  perl_type="$(mimetype -b "$1")"
  if [ "$gio_type" != "$qt_type" ] || [ "$gio_type" != "$perl_type" ]; then
    echo "readers differ on $(basename "$1"): gio $gio_type, Qt $qt_type, mimetype $perl_type"
    return
  fi
  echo "$gio_type"
}
[ "$(type_of "$work/songs.mpl")" = application/x-norva-list ] || fail "songs.mpl is $(type_of "$work/songs.mpl")"
for playlist in 00000.MPL 00001.mpl; do
  [ "$(type_of "$work/$playlist")" = application/x-avchd-playlist ] \
    || fail "a camcorder's $playlist is $(type_of "$work/$playlist")"
done
# A Blu-ray playlist begins like a camcorder's, but its name is its own.
printf 'MPLS0200\000\000\000\000' >"$work/00000.mpls"
case "$(type_of "$work/00000.mpls")" in
  application/x-norva-list | application/x-avchd-playlist | readers*) fail "a Blu-ray 00000.mpls is $(type_of "$work/00000.mpls")" ;;
esac
[ "$(xdg-mime query default audio/mpeg)" != norva.desktop ] || fail "ノルヴァ is the default MP3 player"
# Play-all hands its playlist to the desktop's player: were ノルヴァ the handler of playlists, it
# would start itself again.
for type in audio/x-mpegurl application/vnd.apple.mpegurl audio/x-scpls application/xspf+xml; do
  [ "$(xdg-mime query default "$type")" != norva.desktop ] || fail "ノルヴァ is the default handler of $type"
  ! grep -q "^$type=.*norva.desktop" /usr/share/applications/mimeinfo.cache 2>/dev/null \
    || fail "the desktop database offers ノルヴァ for $type"
done
printf '[Desktop Entry]\nType=Application\nName=Player\nExec=true %%U\nMimeType=audio/mpeg;\n' \
  >/usr/share/applications/norva-check-player.desktop
update-desktop-database -q /usr/share/applications
[ "$(xdg-mime query default audio/mpeg)" = norva-check-player.desktop ] \
  || fail "with a player installed, MP3 files open with '$(xdg-mime query default audio/mpeg)'"
[ "$(xdg-mime query default application/x-norva-list)" = norva.desktop ] || fail "list files do not open with ノルヴァ"
[ -e /usr/share/doc-base/norva ] && grep -q '^Index: /usr/share/doc/norva/norva.html' /usr/share/doc-base/norva \
  || fail "the manual is not registered with doc-base"
grep -q '^application/x-norva-list=.*norva.desktop' /usr/share/applications/mimeinfo.cache \
  || fail "the desktop database does not open list files with norva"
[ "$(norva --version)" = "ノルヴァ $version" ] || fail "norva --version says '$(norva --version)'"
norva --help | grep -q -- '--version' || fail "norva --help does not list --version"
if norva --no-such-option 2>"$work/error"; then
  fail "an unknown option did not fail"
fi
grep -q 'no-such-option' "$work/error" || fail "an unknown option got no error: $(cat "$work/error")"

echo "-- a check run while ノルヴァ is installed leaves it installed"
dpkg -L norva | sort >"$work/files-before"
"$0" >"$work/nested.log" 2>&1 || fail "the check with ノルヴァ installed failed: $(tail -5 "$work/nested.log")"
grep -q 'is installed: the package was checked without installing it' "$work/nested.log" \
  || fail "the check with ノルヴァ installed did not say so: $(tail -3 "$work/nested.log")"
dpkg-query -W -f '${Status} ${Version}' norva | grep -q "ok installed $version-" || fail "the installed ノルヴァ was removed"
dpkg -L norva | sort | cmp -s - "$work/files-before" || fail "the installed ノルヴァ lost files"
[ -x /usr/bin/norva ] || fail "the installed program is gone"

echo "-- the installed program, files opened from the command line"
"$root/scripts/use-installed.sh" "$work"

echo "-- purge"
purge_installed
installed=0
[ ! -e /usr/bin/norva ] && [ ! -e /usr/share/norva ] && [ ! -e /usr/share/doc/norva ] || fail "the purge left files"
dpkg-query -W -f '${Package}\n' | sort >"$work/after"
cmp -s "$work/before" "$work/after" || fail "packages left behind: $(comm -13 "$work/before" "$work/after" | tr '\n' ' ')"
echo "package check passed: $(basename "$deb")"
