#!/usr/bin/env bash
# Renders the program's windows offscreen to PNG files in screenshots/ (or the folder given).
# With --manual, the manual's picture of the main window is refreshed from them as well.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
manual=0
if [ "${1:-}" = "--manual" ]; then
  manual=1
  shift
fi
out="${1:-$root/screenshots}"
"$root/scripts/setup.sh"
dir="$root/build/render"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORVA_TESTS=OFF -DNORVA_RENDER=ON >/dev/null
cmake --build "$dir" --target norva_render
"$dir/norva_render" "$out"
if [ "$manual" -eq 1 ]; then
  # The manual shows the main window with a few rows.
  cp "$out/main-rows.png" "$root/resources/manual/norva-main.png"
  echo "Manual picture refreshed"
fi
echo "Pictures in $out"
