#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and
# runs each over its committed seeds, then on new inputs for SECONDS (default 60). New inputs that
# the fuzzer finds go to build/fuzz/corpus/, never into the seeds; a crash stops with its input.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
"$root/scripts/setup.sh"
dir="$root/build/fuzz"
CXX=clang++ CC=clang cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORVA_FUZZ=ON \
  -DNORVA_TESTS=OFF >/dev/null
rm -f "$dir"/crash-* "$dir"/leak-* "$dir"/timeout-* "$dir"/oom-*
targets=(tag_reader ini_file codec paths list_file playlist id3v2)
cmake --build "$dir" --target "${targets[@]/#/fuzz_}"
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1
passed=0
for target in "${targets[@]}"; do
  corpus="$dir/corpus/$target"
  mkdir -p "$corpus"
  echo "== fuzz_$target ($seconds s) =="
  "$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$dir/" "$corpus" "$root/fuzz/corpus/$target" 2>&1 \
    | grep -E "^(stat::number_of_executed_units|stat::new_units_added|==[0-9]+==ERROR|SUMMARY|artifact)|Done" || true
  for found in "$dir"/crash-* "$dir"/leak-* "$dir"/timeout-* "$dir"/oom-*; do
    if [ -e "$found" ]; then
      echo "fuzz_$target found a failing input: $found"
      echo "fuzz: $passed passed, 1 failed"
      exit 1
    fi
  done
  passed=$((passed + 1))
done
echo "fuzz: $passed passed, 0 failed"
