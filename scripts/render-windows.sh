#!/usr/bin/env bash
# Renders the program's windows offscreen to PNG files in screenshots/ (or the folder given).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/screenshots}"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORVA_TESTS=OFF -DNORVA_RENDER=ON >/dev/null
cmake --build "$root/build/release" --target norva_render
"$root/build/release/norva_render" "$out"
# The manual shows the main window with a few rows.
cp "$out/main-rows.png" "$root/resources/manual/norva-main.png"
echo "Pictures in $out"
