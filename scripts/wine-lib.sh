# Shared shell functions for running Tarnwell and its tests under Wine inside Xvfb. Sourced.
tarnwell_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
wine_template=${TARNWELL_WINE_TEMPLATE:-$tarnwell_root/build/wine/template}
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko: their install prompts would block an unattended boot.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# start_xvfb WxH: starts a virtual display of its own; sets DISPLAY and xvfb_pid.
start_xvfb() {
  local size=$1 fifo
  fifo=$(mktemp -u /tmp/tarnwell-xvfb.XXXXXX)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  local number
  read -r number <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$number"
}

stop_xvfb() {
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=
}

# boot_prefix DIR: creates and boots a Wine prefix. Must run with a display: a prefix booted
# without one makes every later window creation fail.
boot_prefix() {
  local dir=$1
  mkdir -p "$(dirname "$dir")"
  WINEPREFIX=$dir wineboot -i >/dev/null 2>&1
  WINEPREFIX=$dir wineserver -w
}

# ensure_template: the booted prefix that every test copies; built once per build tree.
ensure_template() {
  [ -f "$wine_template/.ready" ] && return 0
  mkdir -p "$(dirname "$wine_template")"
  (
    flock 9
    if [ ! -f "$wine_template/.ready" ]; then
      echo "wine: booting the template prefix (once)"
      rm -rf "$wine_template"
      local had_display=${DISPLAY:-}
      [ -n "$had_display" ] || start_xvfb 1366x768
      boot_prefix "$wine_template"
      [ -n "$had_display" ] || stop_xvfb
      touch "$wine_template/.ready"
    fi
  ) 9>"$(dirname "$wine_template")/.template.lock"
}

# to_windows_path PATH: the Z: drive path Wine gives a Linux file.
to_windows_path() {
  printf 'Z:%s' "$(readlink -f "$1" | tr / '\\')"
}
