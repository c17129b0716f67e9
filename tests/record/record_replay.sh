#!/usr/bin/env bash
# A recorded game replays to the same save: plays a short game in a window with --record
# (record_play pushes synthetic SDL events), then runs the recording as a headless script and
# checks that it ends with the recorded digest (the recording's own last line) and that the save
# each run leaves behind is the same.
#
#   record_replay.sh SCOPEFORGE RECORD_PLAY WORK_DIR merge|mission
set -u
binary=$1
player=$2
work=$3
game=$4
rm -rf "$work" && mkdir -p "$work"
fail() { echo "record_replay: $*" >&2; exit 1; }

# A player some way into the game: tutorial done, coins to spend, weapons on the board, the
# first mission up next (at the quality the game picks, so the mission renders below the
# screen's size).
cat > "$work/setup.sfs" <<'SETUP'
store set StageLevel int 5
store set CurrentStageLevel int 1
store set MergeTutorComplete string True
store set Coin string 500000
store set CurrentMaxItemLevel int 6
store set GridItem0 int 3
store set GridItem1 int 3
store set GridItem2 int 6
wait 1.5
SETUP
"$binary" --headless --script "$work/setup.sfs" --data-dir "$work/played" --seed 3 >/dev/null 2>&1 ||
  fail "setting up the save failed"
before=$("$binary" --export-save "$work/before.json" --data-dir "$work/played" | sed -n 's/^digest = //p')

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy DISPLAY= WAYLAND_DISPLAY=
"$player" "$game" "$work/played" "$work/game.sfs" 2>"$work/play.err" || { cat "$work/play.err" >&2; fail "the recorded game failed"; }
unset SDL_VIDEODRIVER

recording="$work/game.sfs"
expected=('^seed [0-9]' '^clock [0-9]' '^screen 540x960$' '^save$' '^save Coin string ' '^ad player yes$'
          '^pointer down ' '^pointer up ' '^expect digest = ')
if [ "$game" = merge ]; then
  expected+=('^pointer cancel$' '^ad end full$' '^clock +')
fi
for line in "${expected[@]}"; do
  grep -q "$line" "$recording" || fail "the recording has no line matching '$line'"
done
durations=$(sed -n 's/^frame \([^ ]*\).*/\1/p' "$recording" | sort -u | wc -l)
[ "$durations" -ge 2 ] || fail "every frame of the recording lasted the same ($durations duration)"

# The replay checks the digest itself (its last line); a fresh folder of its own, then a named one.
"$binary" --headless --script "$recording" >"$work/replay.out" 2>"$work/replay.err" ||
  { grep -v '^warning' "$work/replay.err" >&2; fail "the replay did not end with the recorded digest"; }
"$binary" --headless --script "$recording" --data-dir "$work/replayed" >/dev/null 2>&1 ||
  fail "the replay into a named folder failed"
played=$("$binary" --export-save "$work/played.json" --data-dir "$work/played" | sed -n 's/^digest = //p')
replayed=$("$binary" --export-save "$work/replayed.json" --data-dir "$work/replayed" | sed -n 's/^digest = //p')
[ -n "$played" ] && [ "$played" = "$replayed" ] || fail "saves differ after the game: played $played, replayed $replayed"
[ "$played" != "$before" ] || fail "the recorded game changed nothing in the save"
echo "record_replay: $(grep -c '^frame' "$recording") frame lines, digest $played"
