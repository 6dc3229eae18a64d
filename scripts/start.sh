#!/usr/bin/env bash
# Sets up, builds and starts ノルヴァ.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORVA_TESTS=OFF >/dev/null
cmake --build "$root/build/release" --target norva
exec "$root/build/release/norva" "$@"
