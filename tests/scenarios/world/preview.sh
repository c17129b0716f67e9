#!/usr/bin/env bash
# Renders the demonstration street from the first stage's camera, by day and by night, into
# OUTDIR/day.png and OUTDIR/night.png (SDL's offscreen driver: no X server needed).
#   preview.sh BINARY OUTDIR [WxH] [TEMPLATE]
# The game runs on a throw-away assets folder: the authored assets linked in, with these
# preview scenes as the only scenes; for the night the materials listed in
# World/NightGlow.json get their "_EMISSION" keyword, as the mission scene's night switch does.
# TEMPLATE (default StageConfig/Objects/DemoStreet) previews another stage template. To look
# closer, PREVIEW_CAMERA="X Y Z PITCH YAW FOV" moves the camera (default "0 12 -40 9 0 55", the
# first stage's).
set -eu
read -r cx cy cz pitch yaw fov <<< "${PREVIEW_CAMERA:-0 12 -40 9 0 55}"
binary=$(realpath "$1")
out=$(realpath -m "$2")
size=${3:-540x960}
template=${4:-StageConfig/Objects/DemoStreet}
here=$(cd "$(dirname "$0")" && pwd)
assets=$(cd "$here/../../../assets" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# One assets folder per light: every authored folder linked, the scenes replaced.
make_assets() {  # $1 folder, $2 scene file
    mkdir -p "$1/Scenes"
    for entry in "$assets"/*; do
        name=$(basename "$entry")
        [ "$name" = Scenes ] || ln -s "$entry" "$1/$name"
    done
    echo '{ "scenes": ["Preview"] }' > "$1/Scenes/BuildSettings.json"
    sed -e "s|StageConfig/Objects/DemoStreet|$template|" \
        -e "s|\"position\": \[0, 12, -40\], \"rotation\": \[9, 0, 0\]|\"position\": [$cx, $cy, $cz], \"rotation\": [$pitch, $yaw, 0]|" \
        -e "s|\"fieldOfView\": 55|\"fieldOfView\": $fov|" "$2" > "$1/Scenes/Preview.json"
}

make_assets "$work/day" "$here/Day.json"
make_assets "$work/night" "$here/Night.json"
# Night: the glowing materials are copies with the keyword switched on.
rm "$work/night/Materials"
mkdir -p "$work/night/Materials"
for entry in "$assets"/Materials/*; do
    ln -s "$entry" "$work/night/Materials/$(basename "$entry")"
done
rm "$work/night/Materials/World"
cp -r "$assets/Materials/World" "$work/night/Materials/World"
python3 - "$assets/World/NightGlow.json" "$work/night" <<'PY'
import json, sys
glow = json.load(open(sys.argv[1]))["materials"]
for path in glow:
    file = f"{sys.argv[2]}/{path}.json"
    m = json.load(open(file))
    m["keywords"] = sorted(set(m.get("keywords", [])) | {"_EMISSION"})
    json.dump(m, open(file, "w"))
PY

for light in day night; do
    printf 'frames 3\nscreenshot %s/%s.png\n' "$out" "$light" > "$work/$light.sfs"
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy DISPLAY= WAYLAND_DISPLAY= \
        "$binary" --script "$work/$light.sfs" --assets "$work/$light" --data-dir "$work/save-$light" \
        --screen "$size" --seed 1
done
echo "preview: $out/day.png $out/night.png"
