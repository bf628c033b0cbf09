#!/usr/bin/env bash
# Runs each fuzz target of a checking build for a bounded time, all at once,
# from seeds made by the program's own writers and taken from its own data.
# Usage: fuzz.sh <checking build folder> [seconds per target]
# The corpus each run grows is kept in <build>/fuzz-corpus for the next run;
# a failing input is saved in <build>/fuzz-artifacts and the script fails.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "$1" && pwd)
seconds=${2:-60}
bin=$build/bin
seeds=$build/fuzz-seeds
corpus=$build/fuzz-corpus
artifacts=$build/fuzz-artifacts
data=$build/share/velmorandi

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tools/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

"$bin/fuzz_semi" "$seeds"
mkdir -p "$artifacts"

declare -A seed_dirs=(
  [fuzz_impostazioni]="$seeds/impostazioni"
  [fuzz_registro]="$seeds/registro"
  [fuzz_lingua]="$data/lngLodrine"
  [fuzz_filmato]="$data/swf $data/animazioni"
)

pids=()
names=()
for target in fuzz_impostazioni fuzz_lingua fuzz_registro fuzz_filmato; do
  mkdir -p "$corpus/$target"
  # shellcheck disable=SC2086 # the seed folders are separate words
  "$bin/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 \
    -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
    "$corpus/$target" ${seed_dirs[$target]} >"$build/$target.log" 2>&1 &
  pids+=($!)
  names+=("$target")
done

failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/${names[$i]}.log" | grep -o '[0-9]*$' || true)
    echo "fuzz: ${names[$i]}: ${runs:-?} inputs, no fault"
  else
    echo "fuzz: ${names[$i]} FAILED; its log follows" >&2
    tail -n 60 "$build/${names[$i]}.log" >&2
    failed=1
  fi
done
exit "$failed"
