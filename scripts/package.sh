#!/usr/bin/env bash
# Sets up, builds the release configuration and makes the Debian package:
# build/package/norva_<version>-1_<arch>.deb. Install it with: sudo apt install ./build/package/norva_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
dir="$root/build/package"
# The package's modes are set where it is assembled; a umask of 077 must not make folders only
# root can enter.
umask 022
# Debian's hardening flags, as a package built by Debian's own tools gets them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# The same sources give the same package: its dates are the last commit's unless told otherwise.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH="$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)"
fi
export SOURCE_DATE_EPOCH
# Installed under /usr, so the paths the program has built in are where the package puts things.
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNORVA_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$dir"
rm -f "$dir"/norva_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/norva_*.deb
