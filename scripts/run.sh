#!/usr/bin/env bash
# Starts Tarnwell.exe under Wine in a prefix of its own under the user's data folder. Without a
# display it starts a virtual one and saves a screenshot of the window. Runs until the program ends
# or Ctrl + C, then stops Wine and the virtual display quietly and exits with status 0.
set -uo pipefail
source "$(dirname "$0")/wine-lib.sh"
exe=$tarnwell_root/build/mingw/Tarnwell.exe
export WINEPREFIX=${TARNWELL_PREFIX:-${XDG_DATA_HOME:-$HOME/.local/share}/tarnwell/wine}
shot=${TARNWELL_RUN_SCREENSHOT:-$tarnwell_root/build/run-screenshot.png}

stop() {
  trap '' INT TERM
  # Wine goes first: an X client whose display goes away under it reports a broken connection.
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
  stop_xvfb
}
trap stop EXIT
trap 'echo; echo "run: stopping"; exit 0' INT TERM

# The virtual display and Wine run as jobs in process groups of their own (set -m): a Ctrl + C
# meant for this script or make must not reach them before they are stopped in order.
if [ -z "${DISPLAY:-}" ]; then
  set -m
  start_xvfb 1366x768
  set +m
  echo "run: no display; started a virtual one at $DISPLAY"
fi
if [ ! -f "$WINEPREFIX/.ready" ]; then
  echo "run: creating the Wine prefix $WINEPREFIX (once)"
  boot_prefix "$WINEPREFIX" && touch "$WINEPREFIX/.ready"
fi

set -m
wine "$exe" </dev/null &
wine_pid=$!
set +m
if [ -n "${xvfb_pid:-}" ]; then
  if xid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tarnwell$' 2>/dev/null | head -n 1) && [ -n "$xid" ]; then
    sleep 1  # let the first frames settle
    if import -window "$xid" "$shot" 2>/dev/null; then
      echo "run: Tarnwell is running on the virtual display; screenshot saved to ${shot#"$tarnwell_root"/}"
    fi
  else
    echo "run: the Tarnwell window did not appear"
  fi
fi
ready="run: press Ctrl + C to stop"
if [ -t 2 ]; then
  # On a terminal, Ctrl + C signals the terminal's foreground process group, which holds make too:
  # make would then die of the signal however quietly this script ends. With job control the wait
  # below is a foreground job of its own that takes the terminal, so Ctrl + C reaches it alone
  # (and bash then leaves this block at once). It says so only once it holds the terminal.
  set -m
  bash -c 'echo "$1"; exec tail --pid="$0" -f /dev/null' "$wine_pid" "$ready"
else
  echo "$ready"
  wait "$wine_pid"
fi
set +m
kill -0 "$wine_pid" 2>/dev/null && { echo; echo "run: stopping"; }
exit 0
