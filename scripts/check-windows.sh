#!/usr/bin/env bash
# Compiles every source file of the program as Windows would, syntax only:
# the mingw-w64 cross compiler with Debian's Qt headers, so the code under
# Q_OS_WIN (clipboard, application identity, code page, line ends) is parsed
# and type-checked against the real Windows API headers. There are no Windows
# Qt libraries here, so nothing is linked or run; Qt's configuration header is
# the Linux build's.
set -euo pipefail
cd "$(dirname "$0")/.."

cxx=x86_64-w64-mingw32-g++-posix
if ! command -v "$cxx" >/dev/null 2>&1; then
  echo "$cxx is missing: run QUORVANE_WITH_WINDOWS_CHECK=1 scripts/install-deps.sh" >&2
  exit 1
fi
qt="$(pkg-config --variable=includedir Qt5Core)"
flags=(-std=c++17 -fsyntax-only -Wall -Wextra -Werror
  # As Qt's own build configures a Windows program.
  -DUNICODE -D_UNICODE -DWIN32 -DQT_NO_KEYWORDS -DQT_DISABLE_DEPRECATED_BEFORE=0x050F00
  -Isrc -isystem "$qt")
for module in QtCore QtGui QtWidgets QtSvg; do flags+=(-isystem "$qt/$module"); done
# zlib's two headers read the same on every platform and the cross compiler
# has none: the build machine's stand in, alone in a folder of their own so
# that no other Linux header is found.
zlib_headers=$(mktemp -d)
trap 'rm -rf "$zlib_headers"' EXIT
ln -s /usr/include/zlib.h /usr/include/zconf.h "$zlib_headers"/
flags+=(-isystem "$zlib_headers")

# Sources that include their own moc output need a build; none of them has
# platform code, and the check says which it left out.
mapfile -t sources < <(find src -name '*.cpp' | sort)
checked=()
for f in "${sources[@]}"; do
  if grep -q '^#include ".*\.moc"' "$f"; then echo "left out (includes moc output): $f"; else checked+=("$f"); fi
done
windows_files=$(grep -l 'Q_OS_WIN' "${checked[@]}" | tr '\n' ' ')
# The platform code must be among what is checked, or the check proves nothing.
[ -n "$windows_files" ] || { echo "no file with Q_OS_WIN code found" >&2; exit 1; }

if ! printf '%s\n' "${checked[@]}" | xargs -P 2 -n 1 "$cxx" "${flags[@]}"; then
  echo "Windows syntax check failed: see the compiler's messages above" >&2
  exit 1
fi
echo "Windows syntax check: ${#checked[@]} files compiled with $cxx, among them the Windows code of: $windows_files"
