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
  libcurl4-openssl-dev
  libdeflate-dev
  robin-map-dev
  libgtest-dev
  libpugixml-dev
  libqt6svg6
  libzip-dev
  ninja-build
  pkg-config
  poppler-utils
  python3
  python3-pyftpdlib
  qt6-base-dev
  qt6-base-dev-tools
  qt6-l10n-tools
  qt6-qpa-plugins
  qt6-translations-l10n
  time
  unzip
  xauth
  xvfb
  zlib1g-dev
)
source "$(dirname "$0")/install-packages.sh"
install_packages "${packages[@]}"
