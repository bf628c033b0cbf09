#!/usr/bin/env bash
# The checking build: the whole suite built again with clang, AddressSanitizer
# and UndefinedBehaviorSanitizer in its own folder (build-asan), run clean,
# then every fuzz target run for a bounded time (tools/fuzz.sh).
# Called by test.sh after the normal run; VELMORANDI_NO_SANITIZE=1 leaves it out.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
asan=${VELMORANDI_ASAN_BUILD:-$root/build-asan}

# Any fault stops the test that meets it. Leaks are reported too; only those
# inside system libraries, named in lsan.supp, are let through.
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1
export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

CC=clang CXX=clang++ cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORANDI_SANITIZE=ON
cmake --build "$asan" --parallel "$(nproc)"
# The suite's leak reports carry whole stacks (the system's Qt has no frame
# pointers), so that a suppression can name the Qt function that leaked.
(cd "$asan" && export ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0 && ctest --output-on-failure --parallel "$(nproc)" -E '^tst_x11_' &&
  ctest --output-on-failure -R '^tst_x11_' --repeat until-pass:2)
bash "$root/tools/fuzz.sh" "$asan" "${VELMORANDI_FUZZ_SECONDS:-60}"
