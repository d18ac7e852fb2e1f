#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz/*.cpp) with clang and runs each one over a copy of its
# committed seed corpus; exits non-zero when a target finds a crash or a failed check.
#   scripts/fuzz.sh short   about 20 s in all (make test)
#   scripts/fuzz.sh long    10 minutes per target (make fuzz)
# Findings land in build/fuzz/artifacts/; the committed corpus is never written to.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-short}
build=$root/build/fuzz

cmake -S "$root" -B "$build" -DTARNWELL_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

targets=()
for src in "$root"/tests/fuzz/*.cpp; do
  [ -e "$src" ] && targets+=("$(basename "$src" .cpp)")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no targets"
  exit 0
fi

case $mode in
  short) seconds=$(( 20 / ${#targets[@]} )); [ "$seconds" -ge 5 ] || seconds=5 ;;
  long) seconds=600 ;;
  *) echo "usage: $0 short|long" >&2; exit 2 ;;
esac

mkdir -p "$build/artifacts"
status=0
for name in "${targets[@]}"; do
  # A short run starts from the seeds alone, in a folder of its own, so make test behaves the same
  # every time, also while a long run is going; a long run keeps what earlier long runs found.
  work=$build/corpus/$name
  if [ "$mode" = short ]; then
    work=$build/short-corpus/$name
    rm -rf "$work"
  fi
  mkdir -p "$work"
  if [ -d "$root/tests/fuzz/corpus/$name" ]; then
    cp -n "$root/tests/fuzz/corpus/$name"/* "$work"/ 2>/dev/null || true
  fi
  echo "fuzz: $name for ${seconds}s"
  log=$build/$name-$mode.log
  if ! "$build/$name" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2560 \
       -artifact_prefix="$build/artifacts/$name-" -print_final_stats=1 "$work" >"$log" 2>&1; then
    echo "fuzz: $name FAILED (log: $log)" >&2
    tail -n 40 "$log" >&2
    status=1
  else
    grep -E '^stat::number_of_executed_units|^Done' "$log" | sed "s/^/fuzz: $name: /" || true
  fi
done
exit $status
