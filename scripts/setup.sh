#!/usr/bin/env bash
# Installs what building and testing Tarnwell needs, from Debian packages only. Idempotent and quiet
# when everything is already there. Third-party sources land under build/deps, never in the repository.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deps=$root/build/deps

packages=(
  cmake make g++ clang libclang-rt-14-dev
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
  wine wine64 xvfb xdotool x11-utils imagemagick zbar-tools
  googletest libbenchmark-dev fonts-jetbrains-mono dpkg-dev python3
)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The QR Code generator library's C++ sources, from Debian's source package. A private apt
# configuration with deb-src entries derived from the machine's own Debian sources keeps the
# system's apt state untouched.
qr=$deps/qrcodegen
if [ ! -f "$qr/qrcodegen.cpp" ] || [ ! -f "$qr/qrcodegen.hpp" ]; then
  echo "setup: fetching the qr-code-generator sources"
  apt_dir=$deps/apt
  rm -rf "$apt_dir" && mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/download"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -E 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > "$apt_dir/sources.list.d/debian-src.sources"
  fi
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed -E 's/^deb /deb-src /' > "$apt_dir/sources.list.d/debian-src.list" || true
  fi
  opts=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
        -o "Dir::State::Lists=$apt_dir/lists")
  apt-get "${opts[@]}" update -qq >/dev/null
  (cd "$apt_dir/download" && apt-get "${opts[@]}" source --download-only --tar-only qr-code-generator >/dev/null 2>&1)
  tarball=$(ls "$apt_dir"/download/qr-code-generator_*.orig.tar.* | head -n 1)
  mkdir -p "$qr" "$apt_dir/src"
  tar -xf "$tarball" -C "$apt_dir/src"
  cp "$(find "$apt_dir/src" -path '*/cpp/qrcodegen.cpp' | head -n 1)" "$qr/"
  cp "$(find "$apt_dir/src" -path '*/cpp/qrcodegen.hpp' | head -n 1)" "$qr/"
  find "$apt_dir/src" -iname 'LICENSE*' -exec cp {} "$qr/" \; -quit || true
fi
