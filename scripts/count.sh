#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Lexitally and counts the given files and folders
# (the sample documents when none are given).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup-debian.sh"
build=${LEXITALLY_BUILD_DIR:-$here/build}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target lexitally
if (($# == 0)); then set -- "$here/tests/fixtures/samples/real"; fi
exec "$build/lexitally" count "$@"
