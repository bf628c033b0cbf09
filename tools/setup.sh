#!/usr/bin/env bash
# Installs what Velmorandi needs to build and test on Debian/Ubuntu, then builds it.
# Sourced by run.sh and test.sh.
set -euo pipefail

VELMORANDI_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VELMORANDI_BUILD=${VELMORANDI_BUILD:-$VELMORANDI_ROOT/build}

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-tools-dev libgl-dev
  libqt6svg6
  xvfb xauth cups cups-bsd printer-driver-cups-pdf poppler-utils libcups2-dev
  python3 python3-fonttools python3-brotli espeak-ng sox fonts-ecolier-court
  npm fontconfig fonts-dejavu-core appstream desktop-file-utils
)

install_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  cmake -S "$VELMORANDI_ROOT" -B "$VELMORANDI_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$VELMORANDI_BUILD" --parallel "$(nproc)"
}

install_packages
build
