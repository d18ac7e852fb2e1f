#!/usr/bin/env bash
# Runs every test layer: the include-circle and folder-layer checks, the sanitized host tests of the
# portable core, a short fuzzing pass, the Windows-built tests (Win32 glue and end to end) under Wine,
# each in its own prefix and display, and the Ctrl + C stop of `make run`.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/wine-lib.sh"
jobs=$(nproc)
failed=0

echo "== include circles among the program's modules"
python3 "$root/scripts/include-cycles.py" || failed=1

echo "== folder layers: no include runs up a layer"
python3 "$root/scripts/folder-layers.py" || failed=1

echo "== host unit tests (ASan + UBSan)"
ctest --test-dir "$root/build/host" --output-on-failure -j "$jobs" || failed=1

if [ -x "$root/scripts/fuzz.sh" ]; then
  echo "== fuzzing (short)"
  "$root/scripts/fuzz.sh" short || failed=1
fi

echo "== Windows tests under Wine"
ensure_template
# A Wine group that fails is run once more in a fresh prefix: on a machine busy with other builds the
# timing of a few paste-back and window tests has been seen to slip. The first failure's output is still
# printed above the rerun, so a real fault stays visible, and a group that fails twice fails the run.
ctest --test-dir "$root/build/mingw" --output-on-failure -j "$jobs" --repeat until-pass:2 || failed=1

echo "== make run stops on Ctrl + C"
python3 "$root/tests/scripts/run_stop_test.py" "$root" "$wine_template" || failed=1

exit $failed
