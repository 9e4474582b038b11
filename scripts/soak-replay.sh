#!/usr/bin/env bash
# Replays every seed that ever made the monkey find a fault, each up to the
# action it broke at (tests/soak/fault-seeds.txt): a fault mended stays
# mended. SOAK_JOBS replays run side by side (default: the processors, at
# most 4). Needs the sanitizer build's quorvane_soak, as `make soak-replay`
# builds it, and the environment the Makefile sets.
set -euo pipefail
cd "$(dirname "$0")/.."

soak=${1:-build-asan/quorvane_soak}
list=tests/soak/fault-seeds.txt
jobs=${SOAK_JOBS:-$(nproc)}
[ "$jobs" -gt 4 ] && jobs=4
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# "seed actions" of each line that is not a comment.
runs=$(sed -e 's/#.*//' "$list" | awk 'NF >= 2 { print $1, $2 }')
count=$(printf '%s\n' "$runs" | grep -c .)
echo "soak-replay: $count fault seeds, $jobs at a time"
start=$SECONDS
export soak logs
printf '%s\n' "$runs" | xargs -P "$jobs" -L 1 sh -c '
  "$soak" --seed "$0" --actions "$1" >"$logs/$0.log" 2>&1 || { echo "$0" >>"$logs/failed"; }
  tail -n 1 "$logs/$0.log"'
echo "soak-replay: $((SECONDS - start)) s"
if [ -f "$logs/failed" ]; then
  for seed in $(cat "$logs/failed"); do
    echo "== seed $seed"
    grep -v "propagateSizeHints" "$logs/$seed.log"
  done
  exit 1
fi
