#!/usr/bin/env bash
# Runs one Windows program under Wine in a throwaway copy of the template prefix, inside a virtual
# display of its own (TARNWELL_SCREEN, default 1366x768). CTest uses it as the cross-compiling
# emulator, so test programs can run in parallel without sharing a registry, clipboard or screen.
set -uo pipefail
source "$(dirname "$0")/wine-lib.sh"
ensure_template
work=$(mktemp -d /tmp/tarnwell-wine.XXXXXX)
cp -a "$wine_template" "$work/prefix"
export WINEPREFIX=$work/prefix
# TARNWELL_DPI: the system DPI of this prefix, read by Wine when its server starts.
if [ -n "${TARNWELL_DPI:-}" ] && [ "$TARNWELL_DPI" != 96 ]; then
  sed -i "/^\[Control Panel\\\\\\\\Desktop\]/a \"LogPixels\"=dword:$(printf %08x "$TARNWELL_DPI")" "$WINEPREFIX/user.reg"
fi
start_xvfb "${TARNWELL_SCREEN:-1366x768}"
cleanup() {
  WINEPREFIX=$work/prefix wineserver -k 2>/dev/null
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
# Test programs read these to find the product and the driver.
for var in TARNWELL_EXE TARNWELL_DRIVER; do
  if [ -n "${!var:-}" ]; then export "${var}_WIN=$(to_windows_path "${!var}")"; fi
done
export WINEPATH=
wine "$@"
status=$?
exit $status
