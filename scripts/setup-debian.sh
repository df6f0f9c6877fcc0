#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Lexitally needs.
set -euo pipefail
packages=(
  antiword
  bc
  catdoc
  cmake
  g++
  googletest
  libgl-dev
  libgtest-dev
  libqt6svg6
  ninja-build
  poppler-utils
  python3
  qt6-base-dev
  qt6-base-dev-tools
  qt6-qpa-plugins
  time
  unzip
  xauth
  xvfb
  zlib1g-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
