#!/usr/bin/env bash
# `make test-arm64`: builds the game, its unit tests and its scenario scripts for the phones'
# CPU (arm64) with Debian's cross compiler and runs them under the user-mode emulator.
# Where this machine cannot (the packages cannot be installed, no emulator), it prints why and
# skips with status 0; a build or test failure fails.
#   ARM64_BUILD_DIR (default build-arm64), JOBS, CMAKE_FLAGS (as for the native build)
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
build=${ARM64_BUILD_DIR:-build-arm64}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
flags=${CMAKE_FLAGS:--DCMAKE_BUILD_TYPE=RelWithDebInfo}

skip() {
  echo "arm64 suite SKIPPED: $*"
  exit 0
}

if [ "$(uname -m)" != "x86_64" ]; then
  skip "the cross build runs on x86-64 machines, this one is $(uname -m)"
fi
if ! bash tools/install-deps.sh --arm64; then
  skip "the arm64 packages could not be installed (no network for apt, or a package is unavailable; see above)"
fi
for tool in aarch64-linux-gnu-g++ qemu-aarch64-static; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
mkdir -p "$build"
probe=$build/emulator-probe
# A program that starts a thread: the first thing to hang when the emulator's loader and libc
# do not belong together.
probe_source='#include <pthread.h>
static void* run(void* arg) { return arg; }
int main(void) { pthread_t t; return pthread_create(&t, 0, run, 0) || pthread_join(t, 0); }'
if ! aarch64-linux-gnu-gcc -x c - -o "$probe" -pthread <<<"$probe_source" 2>"$probe.log"; then
  cat "$probe.log"
  skip "the cross compiler cannot build a program"
fi
if ! timeout 60 qemu-aarch64-static -L / "$probe"; then
  skip "qemu-aarch64-static cannot run an arm64 program on this machine"
fi

set -e
# Ninja where it is installed (as the native build), unless CMAKE_GENERATOR names another.
if [ -z "${CMAKE_GENERATOR:-}" ] && command -v ninja >/dev/null; then
  export CMAKE_GENERATOR=Ninja
fi
# shellcheck disable=SC2086
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64.cmake -DSCOPEFORGE_BENCH=OFF $flags
cmake --build "$build" -j "$jobs"
cd "$build"
ctest --output-on-failure -j "$jobs"
