#!/usr/bin/env bash
# Installs what building, running and testing ノルヴァ needs, from Debian's packages. Installs only
# what is missing, so running it again is quick and changes nothing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang-format clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-translations-l10n qt6-svg-dev libqt6svg6
  libgtest-dev libgmock-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  libblkid-dev
  dosfstools mtools fusefat fuse exfat-fuse exfatprogs
  poppler-utils icoutils procps
  dpkg-dev file lintian appstream desktop-file-utils xvfb xauth xdotool x11-utils
  man-db libglib2.0-bin shared-mime-info libfile-mimeinfo-perl
  python3-mutagen
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
