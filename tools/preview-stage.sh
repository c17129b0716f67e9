#!/usr/bin/env bash
# Renders one mission's stage to PNG pictures, with no display needed (SDL's offscreen driver
# and Mesa's software renderer): the view from the mission camera as the player sees it when
# the mission starts, HUD included, and views of the stage alone from a free camera circling
# its centre (0° from the sniper's side, 90° from the right, and so on).
#
#   tools/preview-stage.sh N OUT_DIR [BINARY]
#
# Writes OUT_DIR/stageN-mission.png and OUT_DIR/stageN-orbitA.png for each angle A. The runs use
# a fresh temporary save (the player's own is never touched).
# Environment: PREVIEW_ASSETS  a folder of authored data to use instead of the binary's own
#              PREVIEW_SIZE    the screen size, default 1080x1920
#              PREVIEW_ANGLES  the orbit angles in degrees, default "0 90 180 270"
set -eu
if [ $# -lt 2 ]; then
  echo "usage: $0 N OUT_DIR [BINARY]" >&2
  exit 2
fi
stage=$1
mkdir -p "$2"
out=$(cd "$2" && pwd)
binary=${3:-build/scopeforge}
size=${PREVIEW_SIZE:-1080x1920}
angles=${PREVIEW_ANGLES:-0 90 180 270}
flags=(--stage "$stage" --screen "$size" --seed 1)
if [ -n "${PREVIEW_ASSETS:-}" ]; then
  flags+=(--assets "$PREVIEW_ASSETS")
fi
script=$(mktemp)
trap 'rm -f "$script"' EXIT

# shot FILE [FLAGS...]: the stage 0.6 s after its mission started (the splash hands over at 1 s).
shot() {
  local file=$1
  shift
  printf 'store set QuilityLevel string Best\nwait 1.6\nscreenshot %s\n' "$file" > "$script"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy DISPLAY= WAYLAND_DISPLAY= \
    "$binary" --script "$script" "${flags[@]}" "$@" > /dev/null
  echo "$file"
}

shot "$out/stage$stage-mission.png"
for angle in $angles; do
  shot "$out/stage$stage-orbit$angle.png" --orbit "$angle"
done
