#!/usr/bin/env bash
# Runs a windowed scenario script through SDL's offscreen video driver (no X server; Mesa's
# software renderer), in a fresh folder, then checks its screenshots.
#   run_screenshots.sh BINARY CHECKER SCRIPT WORKDIR CHECK-MODE W H SHOT... [-- GAME FLAGS...]
set -u
binary=$1 checker=$2 script=$3 work=$4 mode=$5 w=$6 h=$7
shift 7
shots=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do shots+=("$1"); shift; done
[ $# -gt 0 ] && shift
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy DISPLAY= WAYLAND_DISPLAY= \
  "$binary" --script "$script" --data-dir "$work/save" --seed 1 "$@"
status=$?
if [ $status -ne 0 ]; then
  echo "$(basename "$script"): the game ended with status $status" >&2
  exit $status
fi
exec "$checker" "$mode" "$w" "$h" "${shots[@]}"
