#!/usr/bin/env bash
# Checks C++ files against .clang-format without changing them; any file
# clang-format would change fails the run, and each one is named.
#
#   scripts/check-format.sh                  the files the branch changed since it left main
#   scripts/check-format.sh RANGE            the files a commit range changed (HEAD~3..HEAD)
#   scripts/check-format.sh --files F...     the files named
#   scripts/check-format.sh --all            every C++ file of src tests bench fuzz packaging
#
# With --lines (before any of these but --files and --all), only the lines the
# range changed are held to the style, so that a mend in a file not yet
# formatted as a whole is not asked to reformat it. CLANG_FORMAT names the
# program (default clang-format); its major version is printed, as another
# version may break lines differently.
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=${CLANG_FORMAT:-clang-format}
command -v "$clang_format" >/dev/null || { echo "$clang_format is not installed" >&2; exit 2; }
echo "$("$clang_format" --version)"

is_cxx() { [[ $1 =~ \.(cpp|h|hpp|cc|cxx)$ ]]; }

lines=0
if [ "${1-}" = --lines ]; then
  lines=1
  shift
fi

files=()
case "${1-}" in
  --files)
    shift
    [ "$lines" = 0 ] || { echo "--lines needs a commit range, not --files" >&2; exit 2; }
    for f in "$@"; do
      if is_cxx "$f"; then files+=("$f"); fi
    done
    ;;
  --all)
    [ "$lines" = 0 ] || { echo "--lines needs a commit range, not --all" >&2; exit 2; }
    mapfile -t files < <(git ls-files -- src tests bench fuzz packaging \
      | grep -E '\.(cpp|h|hpp|cc|cxx)$')
    ;;
  -*)
    echo "unknown option $1; see the top of $0" >&2
    exit 2
    ;;
  *)
    range=${1:-main...HEAD}
    if [ "$lines" = 1 ]; then
      # git clang-format compares the second commit with the first; a
      # three-dot range starts at the merge base.
      if [[ $range == *...* ]]; then
        from=$(git merge-base "${range%%...*}" "${range##*...}")
        to=${range##*...}
      elif [[ $range == *..* ]]; then
        from=${range%%..*}
        to=${range##*..}
      else
        from=$range
        to=HEAD
      fi
      out=$(git clang-format --binary "$clang_format" --diff --extensions cpp,h,hpp,cc,cxx \
        "$from" "${to:-HEAD}" 2>&1) || true
      if [ -z "$out" ] || grep -qE '^(no modified files to format|clang-format did not modify any files)$' <<<"$out"; then
        echo "check-format: the lines $range changed follow .clang-format"
        exit 0
      fi
      printf '%s\n' "$out"
      echo "check-format: the lines above of $range differ from .clang-format" >&2
      exit 1
    fi
    mapfile -t changed < <(git diff --name-only --diff-filter=d "$range" --)
    for f in "${changed[@]}"; do
      if is_cxx "$f"; then files+=("$f"); fi
    done
    ;;
esac

if [ "${#files[@]}" = 0 ]; then
  echo "check-format: no C++ file to check"
  exit 0
fi

bad=()
for f in "${files[@]}"; do
  if ! "$clang_format" --dry-run --Werror "$f" 2>/dev/null; then
    bad+=("$f")
  fi
done
if [ "${#bad[@]}" = 0 ]; then
  echo "check-format: ${#files[@]} files follow .clang-format"
  exit 0
fi
printf '  %s\n' "${bad[@]}" >&2
echo "check-format: ${#bad[@]} of ${#files[@]} files differ from .clang-format" \
  "(clang-format -i FILE mends one; --lines checks only the changed lines)" >&2
exit 1
