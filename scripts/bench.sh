#!/usr/bin/env bash
# Runs the benchmarks: the portable core optimised on the host (Google Benchmark), then the
# Windows-built benchmarks under Wine: whole-frame repaints at 96 and 144 DPI, capture against a
# minimal listener, and the memory held per text clip (in one process with the history, and by the
# running program seen from outside). Each figure is printed next to its floor, measured in the same
# run, and their ratio; nothing here passes or fails on speed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build/bench" -DTARNWELL_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/bench" -j "${JOBS:-$(nproc)}"
for bench in "$root"/build/bench/*_bench; do
  echo "== $(basename "$bench")"
  "$bench"
done
# The toolchain file only on the first configure: CMake warns that it goes unused on every later one.
toolchain=()
[ -f "$root/build/mingw/CMakeCache.txt" ] || toolchain=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-toolchain.cmake")
cmake -S "$root" -B "$root/build/mingw" "${toolchain[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/mingw" -j "${JOBS:-$(nproc)}"
source "$root/scripts/wine-lib.sh"
ensure_template
for bench in "$root"/build/mingw/*_bench.exe; do
  name=$(basename "$bench")
  if [ "$name" = frame_paint_bench.exe ]; then
    # Two windows of 1470 x 921 side by side need a wide screen; 144 DPI needs a prefix of its own.
    for dpi in 96 144; do
      echo "== $name at $dpi DPI (under Wine)"
      TARNWELL_DPI=$dpi TARNWELL_SCREEN=3000x1000 "$root/scripts/wine-run.sh" "$bench"
    done
  elif [ "$name" = running_memory_bench.exe ]; then
    echo "== $name (under Wine, the real program in a process of its own)"
    TARNWELL_EXE="$root/build/mingw/Tarnwell.exe" TARNWELL_DRIVER="$root/build/mingw/tarnwell_driver.exe" \
      "$root/scripts/wine-run.sh" "$bench"
  else
    echo "== $name (under Wine)"
    "$root/scripts/wine-run.sh" "$bench"
  fi
done
