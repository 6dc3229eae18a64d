#!/usr/bin/env bash
# Sets up, builds and runs every test: once with warnings as errors, once with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

run_config() {
  local name="$1"; shift
  local dir="$root/build/$name"
  echo "== $name =="
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_config werror -DCMAKE_BUILD_TYPE=Debug -DNORVA_WERROR=ON
run_config sanitize -DCMAKE_BUILD_TYPE=Debug -DNORVA_WERROR=ON -DNORVA_SANITIZE=ON
