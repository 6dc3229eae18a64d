#!/usr/bin/env bash
# Sets up, builds and starts ノルヴァ.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
dir="$root/build/start"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORVA_TESTS=OFF >/dev/null
cmake --build "$dir" --target norva
exec "$dir/norva" "$@"
