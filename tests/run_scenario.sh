#!/usr/bin/env bash
# Runs one scenario script on the game binary, headless, in a fresh data folder.
# - Lines "#! --flag value" add flags to the run (all runs of the script).
# - A line "#---- restart" ends one run of the game and starts the next with the same data
#   folder, so a script can check what survives a restart.
set -u
binary=$1
script=$2
data=$3
rm -rf "$data"
mkdir -p "$data"
flags=$(sed -n 's/^#! //p' "$script")
parts="$data/parts"
mkdir -p "$parts"
awk -v dir="$parts" 'BEGIN { n = 1; f = dir "/part1.sfs" }
     /^#---- restart[[:space:]]*$/ { n++; f = dir "/part" n ".sfs"; next }
     { print > f }' "$script"
for part in $(ls "$parts" | sort -V); do
  # shellcheck disable=SC2086
  "$binary" --headless --script "$parts/$part" --data-dir "$data/save" $flags
  status=$?
  if [ $status -ne 0 ]; then
    echo "scenario $(basename "$script"): $part ended with status $status" >&2
    exit $status
  fi
done
exit 0
