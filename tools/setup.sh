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
  xvfb xauth cups cups-bsd cups-ipp-utils printer-driver-cups-pdf poppler-utils libcups2-dev
  python3 python3-fonttools python3-brotli espeak-ng sox fonts-ecolier-court
  fontconfig fonts-dejavu-core appstream desktop-file-utils
  libxcb-xkb-dev libfontconfig-dev qt6-translations-l10n xdotool btrfs-progs
  clang libclang-rt-14-dev ccache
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

# npm fetches the school cursive the font is made from. Machines whose Node.js
# brings its own npm have it already; elsewhere Debian's package is tried, and
# without it the build falls back to Debian's fonts-ecolier-court.
install_npm() {
  command -v npm >/dev/null 2>&1 && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends npm ||
    echo "npm is not available: the font is made from fonts-ecolier-court" >&2
}

build() {
  cmake -S "$VELMORANDI_ROOT" -B "$VELMORANDI_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$VELMORANDI_BUILD" --parallel "$(nproc)"
}

install_packages
install_npm
build
