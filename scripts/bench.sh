#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them. Each reports its figures as ratios against
# a baseline measured in the same run on the same files. Arguments go to the transfer benchmark:
# FOLDER [FILES [MIB]], e.g. a mounted FAT image: scripts/bench.sh /mnt/fat 20 5
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
dir="$root/build/bench"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNORVA_TESTS=OFF -DNORVA_BENCH=ON >/dev/null
cmake --build "$dir"
export QT_QPA_PLATFORM=offscreen
"$dir/bench/bench_add_files"
"$dir/bench/bench_id3v2"
"$dir/bench/bench_list_file"
"$dir/bench/bench_playlist"
"$dir/bench/bench_check_dialog"
"$dir/bench/bench_order_check"
"$dir/bench/bench_sort"
"$dir/bench/bench_transfer" "$@"

# The reorder and the update against bare renames and against deleting and transferring again, on a
# FAT32 image mounted with fusefat (REORDER_FILES=1000 for the full size: over an hour there).
fat="$(mktemp -d)"
trap 'fusermount -u "$fat/mnt" 2>/dev/null || true; rm -rf "$fat"' EXIT
mkfs.vfat -F 32 -C "$fat/medium.img" $((1200 * 1024)) >/dev/null
mkdir "$fat/mnt"
fusefat -o rw+ "$fat/medium.img" "$fat/mnt"
"$dir/bench/bench_reorder" "$fat/mnt" "${REORDER_FILES:-200}" "${REORDER_MIB:-1}"
