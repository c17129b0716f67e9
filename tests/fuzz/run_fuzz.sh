#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz build for a fixed number of inputs each (`make fuzz`).
#
#   tests/fuzz/run_fuzz.sh BUILD_DIR RUNS [JOBS] [TARGET...]
#
# RUNS inputs per target in all, split over JOBS fuzzing processes (default 7). Seeds come from
# the repository's own files: the scenario scripts, the templates, scenes and catalogues of
# assets/, the saves (files and their JSON export) the game keeps after a few scenarios, and the
# kept reproducers. They are
# copied into BUILD_DIR/fuzz-work/<target>/seeds; what the fuzzer adds goes to .../corpus (made
# afresh by each run, so that a short run does not first replay a long run's corpus), faults to
# .../artifacts, logs to .../logs. With FUZZ_RESUME=1 in the environment the corpus of the last
# run is kept and fuzzed on (a long run spread over several sittings of the same tree); each
# process first runs every input of that corpus again, which libFuzzer counts among its inputs.
# Nothing is written into the source tree. Exit status 0 when no target found a fault; 1 otherwise (the faulty inputs are listed:
# copy one into tests/fuzz/regressions/<target>/ once its cause is fixed).
set -uo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
runs=$2
jobs=${3:-7}
shift 3 2>/dev/null || shift $#
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(script scene catalogue store savefile)
fi
work=$build/fuzz-work
mkdir -p "$work"
# Each input starts a fresh save: a memory-backed folder spares the disk its syncs.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  scratch=$(mktemp -d /dev/shm/scopeforge-fuzz-XXXXXX)
else
  scratch=$(mktemp -d "$work/scratch-XXXXXX")
fi
trap 'rm -rf "$scratch"' EXIT
export SCOPEFORGE_FUZZ_SCRATCH=$scratch

# Copies files into a seed folder under names that keep their origin (a/b/c.json -> a_b_c.json).
seed_files() {
  local dest=$1 base=$2
  shift 2
  local f
  for f in "$@"; do
    [ -f "$f" ] && cp "$f" "$dest/$(echo "${f#"$base"/}" | tr '/' '_')"
  done
}

# Saves as a player has them, made once per run: a few scenarios played by the game, each save
# file then kept (save.db) and exported (JSON).
saves=$scratch/saves
make_saves() {
  [ -d "$saves" ] && return
  mkdir -p "$saves"
  local name data
  for name in achieve_claim shop_buy_coins merge_offline story_win_next_story stage1_head_shot; do
    data=$scratch/play-$name
    (
      ASAN_OPTIONS=detect_leaks=0 bash "$src/tests/run_scenario.sh" "$build/scopeforge" \
        "$src/tests/scenarios/$name.sfs" "$data" >/dev/null 2>&1
      ASAN_OPTIONS=detect_leaks=0 "$build/scopeforge" --data-dir "$data/save" \
        --export-save "$saves/$name.json" >/dev/null 2>&1
      cp "$data/save/save.db" "$saves/$name.db" 2>/dev/null
    ) &
  done
  wait
}

fill_seeds() {
  local target=$1 dest=$2
  rm -rf "$dest"
  mkdir -p "$dest"
  case $target in
    script)
      seed_files "$dest" "$src/tests/scenarios" "$src"/tests/scenarios/*.sfs ;;
    scene)
      seed_files "$dest" "$src/assets" $(find "$src/assets/UI" "$src/assets/World" "$src/assets/StageConfig" \
        "$src/assets/Scenes" "$src/assets/Effects" -name '*.json' | sort) ;;
    catalogue)
      seed_files "$dest" "$src/assets" $(find "$src/assets/Config" "$src/assets/Animation" \
        "$src/assets/Materials" -name '*.json' | sort) ;;
    store)
      make_saves
      cp "$saves"/*.json "$dest"/ ;;
    savefile)
      make_saves
      cp "$saves"/*.db "$dest"/ ;;
  esac
  seed_files "$dest" "$src/tests/fuzz/regressions" "$src"/tests/fuzz/regressions/"$target"/*
}

# The largest input a target is given: a script of some hundred lines, a large stage file.
max_len() {
  case $1 in
    script) echo 4096 ;;
    scene) echo 131072 ;;
    savefile) echo 262144 ;;
    *) echo 65536 ;;
  esac
}

failed=0
per_job=$(( (runs + jobs - 1) / jobs ))
for target in "${targets[@]}"; do
  binary=$build/fuzz/fuzz_$target
  if [ ! -x "$binary" ]; then
    echo "fuzz: no $binary (build the target 'fuzzers' first)" >&2
    exit 2
  fi
  dir=$work/$target
  # This run's faults only; the last run's stay beside them.
  rm -rf "$dir/artifacts.previous"
  [ -d "$dir/artifacts" ] && mv "$dir/artifacts" "$dir/artifacts.previous"
  if [ "${FUZZ_RESUME:-}" != 1 ]; then
    rm -rf "$dir/corpus"
  fi
  mkdir -p "$dir/corpus" "$dir/artifacts" "$dir/logs"
  fill_seeds "$target" "$dir/seeds"
  rm -f "$dir"/logs/fuzz-*.log
  start=$(date +%s)
  # Leaks are found when each process exits (LeakSanitizer's check at exit); checking after
  # every input as well would cost most of the run, since the game's caches outlive an input.
  (cd "$dir/logs" && "$binary" -runs="$per_job" -jobs="$jobs" -workers="$jobs" \
      -dict="$src/tests/fuzz/dict/$target.dict" -max_len="$(max_len "$target")" -timeout=60 \
      -rss_limit_mb=4096 -detect_leaks=0 -print_final_stats=1 \
      -artifact_prefix="$dir/artifacts/" "$dir/corpus" "$dir/seeds" >/dev/null 2>&1)
  seconds=$(( $(date +%s) - start ))
  executed=$(grep -h '^stat::number_of_executed_units' "$dir"/logs/fuzz-*.log 2>/dev/null | awk '{s += $2} END {print s + 0}')
  echo "fuzz $target: $executed inputs over $jobs processes in ${seconds}s" \
       "($(( executed / (seconds > 0 ? seconds : 1) )) inputs/s)"
  faults=$(grep -l -E 'ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|libFuzzer)|fuzz fault:|runtime error:' \
    "$dir"/logs/fuzz-*.log 2>/dev/null)
  if [ -n "$faults" ] || [ -n "$(ls -A "$dir/artifacts")" ]; then
    failed=1
    echo "fuzz $target: FAULTS FOUND" >&2
    for log in $faults; do
      grep -h -m 3 -E 'ERROR:|fuzz fault:|runtime error:|SUMMARY' "$log" >&2
    done
    ls -1 "$dir/artifacts" | sed "s|^|  $dir/artifacts/|" >&2
  fi
done
exit $failed
