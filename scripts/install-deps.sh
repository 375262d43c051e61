#!/usr/bin/env bash
# Installs the Debian packages Tonvista needs to build, run and test, only those missing.
set -euo pipefail

packages=(
  build-essential cmake
  qt6-base-dev fonts-dejavu-core # Qt Widgets, PrintSupport and Test; fonts so text renders
  timidity fluid-soundfont-gm                 # the MIDI player and instruments for it
  libpng-dev                                  # the picture generator (target pictures) writes PNGs
)
if [ "${1:-}" = "--test" ]; then
  packages+=(poppler-utils)                   # read printed pages back
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}; run this as root or install them with apt-get." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
