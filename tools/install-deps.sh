#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run, test and package. The one list of
# dependencies lives here; `make play`, `make test` and `make package` call this script first.
#
#   tools/install-deps.sh           the native build, its tests and the .deb
#   tools/install-deps.sh --arm64   also the arm64 cross build and its emulator
#
# Exit status: 0 everything is installed; non-zero an install failed (no network, a package
# unavailable). Nothing is installed that is already there, so a second run is quick.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libgles-dev libegl-dev libgl1-mesa-dri libstb-dev
  libsqlite3-dev nlohmann-json3-dev libglm-dev libtweeny-dev libbullet-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth
  # The .deb: dpkg-shlibdeps (dpkg-dev) and `file` work out its library dependencies, the man
  # page is generated from --help, the desktop entry is checked.
  dpkg-dev file help2man desktop-file-utils
  # `make fuzz`: clang, and the compiler runtime that holds libFuzzer and the sanitizers
  # (libclang-rt-dev brings libclang-rt-14-dev with libclang_rt.fuzzer on bookworm).
  clang libclang-rt-dev
)

# The phones' CPU: a cross compiler, the user-mode emulator that runs the arm64 tests, and the
# arm64 builds of every library the game links (Debian multiarch; the header-only libraries
# above serve both). SDL2_mixer's arm64 -dev package needs libjack-dev:arm64 named explicitly.
ARM64_PACKAGES=(
  g++-aarch64-linux-gnu qemu-user-static
  libsdl2-dev:arm64 libsdl2-ttf-dev:arm64 libsdl2-mixer-dev:arm64 libjack-dev:arm64
  libgles-dev:arm64 libegl-dev:arm64 libstb-dev:arm64
  libsqlite3-dev:arm64 libbullet-dev:arm64
  libgtest-dev:arm64 libgmock-dev:arm64
)

arm64=0
for arg in "$@"; do
  case "$arg" in
    --arm64) arm64=1 ;;
    *) echo "usage: $0 [--arm64]" >&2; exit 2 ;;
  esac
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive

wanted=("${PACKAGES[@]}")
if [ $arm64 -eq 1 ]; then
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    echo "Adding the arm64 architecture to dpkg"
    $SUDO dpkg --add-architecture arm64
    # The package lists must be read again to know the arm64 packages.
    $SUDO apt-get update -q
  fi
  wanted+=("${ARM64_PACKAGES[@]}")
fi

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
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
