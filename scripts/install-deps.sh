#!/usr/bin/env bash
# Installs the Debian packages of one or more lists (default: dev):
#
#   install-deps.sh host   what building DrawGridSE and a host program
#                          against it needs, and what they need to run
#   install-deps.sh dev    host, and what the project's own tests,
#                          benchmarks and demo checks need
#   install-deps.sh docs   what the API reference needs (make docs)
#
# Does nothing when everything is already there; uses sudo when not root.
set -euo pipefail

HOST_PACKAGES=(
  build-essential cmake pkg-config make
  libcairo2-dev libfreetype-dev libfontconfig-dev libharfbuzz-dev libicu-dev
  fonts-dejavu-core fonts-wqy-microhei fonts-noto-color-emoji
  libsdl2-dev libx11-dev libasound2-dev libstb-dev
)

DEV_PACKAGES=(
  clang libclang-rt-14-dev clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-apps imagemagick
)

DOCS_PACKAGES=(
  doxygen
)

wanted=()
for list in "${@:-dev}"; do
  case "$list" in
    host) wanted+=("${HOST_PACKAGES[@]}") ;;
    dev) wanted+=("${HOST_PACKAGES[@]}" "${DEV_PACKAGES[@]}") ;;
    docs) wanted+=("${DOCS_PACKAGES[@]}") ;;
    *)
      echo "install-deps.sh: unknown list '$list' (host, dev or docs)" >&2
      exit 2
      ;;
  esac
done

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
