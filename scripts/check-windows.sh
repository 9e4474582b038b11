#!/usr/bin/env bash
# make check-windows: builds quorvane.exe and every test program for 64-bit
# Windows (scripts/build-windows.sh) and runs the whole suite under wine, in a
# wine prefix made for the run. Prints each test program's result, then one
# closing line "N passed, N failed" (programs, then cases), then checks the
# installer (scripts/check-windows-install.sh). Fails when anything fails.
#
# Usage: scripts/check-windows.sh [TEST...]   (ctest's names; all by default)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${WINDOWS_BUILD_DIR:-build-windows}
[ -x /usr/lib/wine/wine64 ] || { echo "/usr/lib/wine/wine64 is missing: run QUORVANE_WITH_WINDOWS=1 scripts/install-deps.sh" >&2; exit 1; }

WINDOWS_BUILD_DIR=$build scripts/build-windows.sh

# A prefix of the run's own: nothing a developer's wine holds (fonts,
# settings, files left by an earlier run) can change a result.
check=$root/$build/check
rm -rf "$check"
mkdir -p "$check"
. scripts/wine-prefix.sh
started=$(date +%s)
# Tests on the windows platform (the clipboard, the real fonts) need wine's
# X driver, and so a display: an X server of the run's own.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$check/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s "$check/display" ] && break; sleep 0.1; done
[ -s "$check/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$check/display")
make_wine_prefix "$check"
echo "Wine prefix for the run: $WINEPREFIX ($(($(date +%s) - started)) s)"

logs=$root/$build/test-logs
rm -rf "$logs"; mkdir -p "$logs"
filter=()
if [ $# -gt 0 ]; then
  filter=(-R "^($(IFS='|'; echo "$*"))\$")
fi
jobs=${CHECK_WINDOWS_JOBS:-$(( $(nproc) > 12 ? 12 : $(nproc) ))}
set +e
(cd "$build" && ctest -j "$jobs" --timeout 300 --output-on-failure "${filter[@]}" >"$logs/ctest.txt" 2>&1)
ctest_status=$?
set -e

# A program that ended without its totals line died under wine before it
# finished (wine's own start-up has been seen to fail that way, once in
# thousands of runs, on a program that touches nothing of the system). It
# runs three times more, alone, and passes only if all three do: a fault of
# the program's own that kills it half the time still fails.
rerun_note=()
if [ "$ctest_status" != 0 ]; then
  mapfile -t listed < <(cd "$build" && ctest -N "${filter[@]}" | sed -n 's/^ *Test *#[0-9]*: //p')
  for t in "${listed[@]}"; do
    [ "$t" = pinned_fonts ] && continue
    grep -q '^Totals:' "$logs/$t.txt" 2>/dev/null && continue
    first=$(grep -E "Test +#[0-9]+: $t " "$logs/ctest.txt" | head -1 | sed 's/^ *//')
    mv -f "$logs/$t.txt" "$logs/$t.first-run.txt" 2>/dev/null || true
    for _ in 1 2 3; do
      (cd "$build" && ctest --timeout 300 --output-on-failure -R "^$t\$" >"$logs/$t.rerun-ctest.txt" 2>&1) || break
      grep -q '^Totals: [0-9]* passed, 0 failed' "$logs/$t.txt" 2>/dev/null || break
    done
    rerun_note+=("$t: the first run ended without a result ($first); run again alone, three times")
  done
fi

# Each program's totals from its own log; one without a totals line died.
programs_passed=0 programs_failed=0 cases_passed=0 cases_failed=0 cases_skipped=0
mapfile -t tests < <(cd "$build" && ctest -N "${filter[@]}" | sed -n 's/^ *Test *#[0-9]*: //p')
for t in "${tests[@]}"; do
  log=$logs/$t.txt
  if [ "$t" = pinned_fonts ]; then continue; fi
  totals=$(grep -m1 '^Totals:' "$log" 2>/dev/null || true)
  ctest_log=$logs/ctest.txt
  [ -f "$logs/$t.rerun-ctest.txt" ] && ctest_log=$logs/$t.rerun-ctest.txt
  failed_line=$(grep -E "^ *[0-9]+/[0-9]+ Test +#[0-9]+: $t .*(Failed|Timeout|Exception|Not Run)" "$ctest_log" || true)
  if [[ $totals =~ ([0-9]+)\ passed,\ ([0-9]+)\ failed,\ ([0-9]+)\ skipped ]]; then
    p=${BASH_REMATCH[1]} f=${BASH_REMATCH[2]} s=${BASH_REMATCH[3]}
    cases_passed=$((cases_passed + p)); cases_failed=$((cases_failed + f)); cases_skipped=$((cases_skipped + s))
  else
    p=0 f=1 s=0
    cases_failed=$((cases_failed + 1))
    totals="no result: the program died or timed out"
  fi
  if [ "$f" = 0 ] && [ -z "$failed_line" ]; then
    programs_passed=$((programs_passed + 1))
    printf 'PASS  %-28s %s\n' "$t" "${totals#Totals: }"
  else
    programs_failed=$((programs_failed + 1))
    printf 'FAIL  %-28s %s\n' "$t" "${totals#Totals: }"
    grep -A3 '^FAIL!' "$log" 2>/dev/null | sed 's/^/      /' | head -40 || true
  fi
  # Skips say why: kept in the output, so that none goes unread.
  grep '^SKIP ' "$log" 2>/dev/null | sed 's/^/      /' || true
done
echo "Test programs: $programs_passed passed, $programs_failed failed." \
     "Cases: $cases_passed passed, $cases_failed failed, $cases_skipped skipped." \
     "($(($(date +%s) - started)) s under wine; ctest's log: $logs/ctest.txt)"
for note in "${rerun_note[@]}"; do echo "NOTE: $note"; done
echo "$programs_passed passed, $programs_failed failed"
kill $xvfb 2>/dev/null || true

# The installer as a user meets it: installed silently into a prefix of its
# own, started, used and uninstalled. Left out when only some tests were asked for.
install_failed=0
if [ $# -eq 0 ]; then
  WINDOWS_BUILD_DIR=$build scripts/check-windows-install.sh || install_failed=1
fi
# ctest's own status counts the first runs; with every program accounted
# for above, a failure it saw that no program shows is one of ctest's own.
if [ "$ctest_status" != 0 ] && [ "$programs_failed" = 0 ] && [ ${#rerun_note[@]} -gt 0 ]; then
  other=$(grep -E "^ *[0-9]+/[0-9]+ Test +#[0-9]+: " "$logs/ctest.txt" | grep -E "Failed|Timeout|Exception|Not Run" \
          | grep -v -F -f <(printf '%s\n' "${rerun_note[@]%%:*}" | sed 's/.*/: & /') || true)
  [ -z "$other" ] && ctest_status=0
fi
if [ "$programs_failed" != 0 ] || [ "$ctest_status" != 0 ] || [ "$install_failed" != 0 ]; then
  if [ "$programs_failed" = 0 ] && [ "$ctest_status" != 0 ]; then
    echo "ctest failed where no program did:" >&2; tail -20 "$logs/ctest.txt" >&2
  fi
  [ "$install_failed" = 0 ] || echo "The installer's check failed (above)." >&2
  exit 1
fi
