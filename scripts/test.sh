#!/usr/bin/env bash
# Sets up, builds and runs every test, in the two configurations that matter: what the start
# command ships (RelWithDebInfo, warnings as errors), and a Debug build with AddressSanitizer,
# UndefinedBehaviorSanitizer and leak checks. First of all, the style check; then the Debian
# package; last, a short fuzz run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
# The kernel's own vfat in a small virtual machine, for the tests that need the kernel's way of
# placing directory entries (shared/kfat, beside the checkout; it needs root).
kfat="$root/../shared/kfat/setup.sh"
if [ -x "$kfat" ] && [ "$(id -u)" -eq 0 ]; then
  echo "== kernel vfat =="
  "$kfat" >/dev/null
fi
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

echo "== format =="
cd "$root"
if git rev-parse --git-dir >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
else
  find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run -Werror
fi

run_config() {
  local name="$1"; shift
  local dir="$root/build/test-$name"
  echo "== $name =="
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_config release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORVA_WERROR=ON
run_config sanitize -DCMAKE_BUILD_TYPE=Debug -DNORVA_WERROR=ON -DNORVA_SANITIZE=ON

# The Debian package: built, checked, and (as root) installed, used and removed again.
echo "== package =="
# Built under the strictest umask: the package's modes must not depend on it.
(umask 077 && "$root/scripts/package.sh")
"$root/scripts/check-package.sh"

# Every reader of outside input, fuzzed briefly: its seeds, then a few seconds of new inputs.
echo "== fuzz =="
"$root/scripts/fuzz.sh" 3
