#!/usr/bin/env bash
# Starts Tarnwell.exe under Wine in a prefix of its own under the user's data folder. Without a
# display it starts a virtual one, saves a screenshot of the window and keeps running until Ctrl + C.
set -uo pipefail
source "$(dirname "$0")/wine-lib.sh"
exe=$tarnwell_root/build/mingw/Tarnwell.exe
export WINEPREFIX=${TARNWELL_PREFIX:-${XDG_DATA_HOME:-$HOME/.local/share}/tarnwell/wine}

headless=0
if [ -z "${DISPLAY:-}" ]; then
  headless=1
  start_xvfb 1366x768
  echo "run: no display; started a virtual one at $DISPLAY"
fi
if [ ! -f "$WINEPREFIX/.ready" ]; then
  echo "run: creating the Wine prefix $WINEPREFIX (once)"
  boot_prefix "$WINEPREFIX" && touch "$WINEPREFIX/.ready"
fi

if [ $headless -eq 0 ]; then
  exec wine "$exe"
fi

cleanup() {
  wineserver -k 2>/dev/null
  stop_xvfb
}
trap cleanup EXIT
trap 'echo; echo "run: stopping"; exit 0' INT TERM
wine "$exe" &
wine_pid=$!
shot=$tarnwell_root/build/run-screenshot.png
if xid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tarnwell$' 2>/dev/null | head -n 1) && [ -n "$xid" ]; then
  sleep 1  # let the first frames settle
  if import -window "$xid" "$shot" 2>/dev/null; then
    echo "run: Tarnwell is running on the virtual display; screenshot saved to build/run-screenshot.png"
  fi
else
  echo "run: the Tarnwell window did not appear"
fi
echo "run: press Ctrl + C to stop"
wait $wine_pid
