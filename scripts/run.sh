#!/usr/bin/env bash
# Sets up what is missing, builds Tonvista and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Tonvista is built (build/bin/tonvista), but no display is available to show its window." >&2
  echo "Run it from a desktop session, or over ssh -X." >&2
  exit 1
fi
exec build/bin/tonvista
