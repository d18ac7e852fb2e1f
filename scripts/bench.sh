#!/usr/bin/env bash
# Runs the benchmarks: the portable core optimised on the host (Google Benchmark), then the
# Windows-built paint benchmarks under Wine. They print timings; nothing here passes or fails on speed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build/bench" -DTARNWELL_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/bench" -j "$(nproc)"
for bench in "$root"/build/bench/*_bench; do
  echo "== $(basename "$bench")"
  "$bench"
done
cmake -S "$root" -B "$root/build/mingw" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-toolchain.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/mingw" -j "$(nproc)"
for bench in "$root"/build/mingw/*_bench.exe; do
  echo "== $(basename "$bench") (under Wine)"
  "$root/scripts/wine-run.sh" "$bench"
done
