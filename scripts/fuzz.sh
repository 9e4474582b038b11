#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each for a
# bounded time: FUZZ_SECONDS per target (default 60), all targets or those
# named as arguments. New inputs go to build-fuzz/corpus/<target>/; the
# checked-in seeds in fuzz/corpus/<target>/ are read, never written.
# A crash leaves its input in build-fuzz/artifacts/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

QUORVANE_WITH_FUZZ=1 scripts/install-deps.sh

build=${FUZZ_BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_clausenotation fuzz_parser fuzz_treebuilder fuzz_options fuzz_rulefiles
           fuzz_clauses fuzz_rtf fuzz_latex fuzz_svg fuzz_commandline fuzz_expected fuzz_marks
           fuzz_glosses fuzz_treetext fuzz_forest)
fi

if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORVANE_FUZZ=ON
fi
cmake --build "$build" --target "${targets[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}

status=0
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/artifacts" "fuzz/corpus/$t"
  echo "== $t: ${seconds}s"
  # The processor time as well as the wall time: on a busy machine the two
  # part, and a target's run is judged by the first.
  TIMEFORMAT="   cpu %U s user, %S s system, %R s wall"
  if ! time "$build/$t" "$build/corpus/$t" "fuzz/corpus/$t" -max_total_time="$seconds" \
      -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$t-" >"$build/$t.log" 2>&1; then
    echo "!! $t failed; the last lines of $build/$t.log:"
    tail -n 60 "$build/$t.log"
    status=1
  fi
  grep -E '^stat::(number_of_executed_units|peak_rss_mb|new_units_added)' "$build/$t.log" \
    | sed 's/^/   /' || true
done
exit $status
