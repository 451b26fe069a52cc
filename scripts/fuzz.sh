#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time from its seed corpus.
#   scripts/fuzz.sh [seconds per target, default 60]
# Targets run side by side, each with a fixed seed so a failure can be replayed. A crash fails
# the run and its input is printed in hex (and kept in build-fuzz/findings/).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=$(nproc)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKARVELON_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$jobs"

findings=build-fuzz/findings
rm -rf "$findings" build-fuzz/work
mkdir -p "$findings"
pids=()
names=()
for target in build-fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus=fuzz/corpus/${name#fuzz_}
  work=build-fuzz/work/$name
  mkdir -p "$work"
  # New inputs go to the scratch directory; the committed corpus is only read.
  "$target" -max_total_time="$seconds" -seed=1 -rss_limit_mb=2048 -malloc_limit_mb=512 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$findings/$name-" "$work" "$corpus" \
    >"build-fuzz/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    echo "$name: $(grep -E '^stat::number_of_executed_units' "build-fuzz/$name.log" | awk '{print $2}') inputs," \
         "$(grep -oE 'cov: [0-9]+' "build-fuzz/$name.log" | tail -1), no finding"
  else
    failed=1
    echo "$name: FINDING"
    tail -n 60 "build-fuzz/$name.log"
  fi
done
for input in "$findings"/*; do
  [ -e "$input" ] || continue
  echo "input $input:"
  od -A d -t x1 -v "$input" | head -n 200
done
exit "$failed"
