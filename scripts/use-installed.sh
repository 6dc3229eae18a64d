#!/usr/bin/env bash
# Uses the installed program as a user would, on a real X display (Xvfb) driven with xdotool: opens
# an MP3 file and then a list file from the command line, saves the list each time through the
# program's own save dialog, and quits through the menu. Runs the program as an ordinary user
# started in a folder it cannot write to. Called by check-package.sh with a scratch folder.
set -euo pipefail
work="$1"
user=65534
fail() { echo "use of the installed program FAILED: $*" >&2; exit 1; }
# Waits up to 20 s for a condition, checking it ten times a second.
wait_for() {
  local what="$1"; shift
  for _ in $(seq 200); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  fail "waited in vain for $what"
}

home="$work/home"
music="$work/music"
locked="$work/locked"
mkdir -p "$home" "$music" "$locked"
chmod 755 "$work"
# Three small MP3 files, each with an ID3v1 tag.
for name in a b c; do
  { head -c 4096 /dev/zero; printf 'TAG%-30s%-30s%-30s2026%-28s\000\001\014' "Song $name" "Singer" "Album" ""; } \
    >"$music/$name.mp3"
done
printf '%s\r\n' "$music/b.mp3" "$music/c.mp3" >"$music/songs.mpl"
# What the program hands to the desktop is recorded, not opened.
mkdir -p "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod 755 "$work/bin" "$work/bin/xdg-open"
chown -R "$user" "$home"
chmod 755 "$music"
chmod 555 "$locked"
chmod 777 "$work"

# A display of its own: Xvfb picks a free number and writes it to the file.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ac 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
wait_for "the X display" test -s "$work/display"
display=":$(head -1 "$work/display")"
export DISPLAY="$display"
wait_for "the X display" xdotool getdisplaygeometry

# Starts the installed program as the user, in the locked folder, with the given arguments.
start() {
  (cd "$locked" && exec setpriv --reuid="$user" --regid="$user" --clear-groups \
    env -i HOME="$home" DISPLAY="$display" PATH="$work/bin:/usr/bin:/bin" LANG=C.UTF-8 norva "$@" \
    >"$work/norva.log" 2>&1) &
  program=$!
}
# Saves the list through ファイル操作 → リストに名前をつけて保存する into the given file.
save_list_as() {
  local window="$1" file="$2"
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers alt+f
  xdotool key s
  local dialog
  dialog="$(xdotool search --sync --onlyvisible --name 'リストに名前をつけて保存する' | head -1)"
  xdotool windowfocus --sync "$dialog"
  xdotool key ctrl+a
  xdotool type --delay 20 "$file"
  xdotool key Return
  wait_for "$file" test -s "$file"
}
# Quits through ファイル操作 → 終了する, so that the settings are written.
quit() {
  local window="$1"
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers alt+f
  xdotool key x
  wait "$program" || fail "the program ended with an error: $(cat "$work/norva.log")"
}

# An MP3 file: added to the list as a drop adds it.
start "$music/a.mp3"
window="$(xdotool search --sync --onlyvisible --name '^ノルヴァ - 新規$' | head -1)"
save_list_as "$window" "$work/saved-a.mpl"
quit "$window"
[ "$(cat "$work/saved-a.mpl")" = "$music/a.mp3"$'\r' ] || fail "the list held: $(cat -A "$work/saved-a.mpl")"

# A list file: read as 読み込み reads it; its name becomes the list's name and the title.
start "$music/songs.mpl"
window="$(xdotool search --sync --onlyvisible --name '^ノルヴァ - songs$' | head -1)"
save_list_as "$window" "$work/saved-songs.mpl"
quit "$window"
cmp "$music/songs.mpl" "$work/saved-songs.mpl" || fail "the list read held: $(cat -A "$work/saved-songs.mpl")"

# The settings went to the user's configuration folder; nothing beside the program or in the
# folder it was started from.
[ -s "$home/.config/norva/norva.ini" ] || fail "no settings in ~/.config/norva/"

# The session ending (SIGTERM) closes it as the close box does: settings written, exit code 0.
rm "$home/.config/norva/norva.ini"
start
xdotool search --sync --onlyvisible --name '^ノルヴァ - 新規$' >/dev/null
kill -TERM "$program"
wait "$program" || fail "SIGTERM ended the program with an error: $(cat "$work/norva.log")"
[ -s "$home/.config/norva/norva.ini" ] || fail "SIGTERM ended the program without its settings written"
[ ! -e /usr/bin/norva.ini ] || fail "settings were written beside the installed program"
[ -z "$(ls -A "$locked")" ] || fail "something was written in the folder the program started from"
# ヘルプ → 取扱説明書を開く hands the installed manual to the desktop.
start
window="$(xdotool search --sync --onlyvisible --name '^ノルヴァ - 新規$' | head -1)"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+h
xdotool key c
wait_for "the manual to be opened" test -s "$work/opened"
manual="$(head -1 "$work/opened")"
manual="${manual#file://}"
[ "$manual" = /usr/share/norva/norva.html ] || fail "the manual opened was '$(cat "$work/opened")'"
[ -s "$manual" ] || fail "the manual $manual is not there"
quit "$window"
echo "installed program: command-line files, settings folder, SIGTERM and the manual checked"
