#!/usr/bin/env bash
# Builds quorvane.exe for 64-bit Windows into build-windows/ (make windows),
# cross-compiled with mingw-w64 against a static Qt, so that it needs no DLL.
#
# The Qt is, first found first:
#   - QUORVANE_WIN_QT: an unpacked Qt for Windows (the folder with
#     lib/cmake/Qt5), or a folder holding qt5.15.8-win64-static.tar.xz;
#   - shared/windows/ beside the checkout (../shared/windows from its root,
#     from the main checkout's root for a git worktree).
# An archive is unpacked into build-windows/qt/ once. scripts/build-qt-win64.sh
# makes the archive from Debian's source packages for anyone without one.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${WINDOWS_BUILD_DIR:-build-windows}
host_build=${BUILD_DIR:-build}
archive_name=qt5.15.8-win64-static.tar.xz

candidates=()
[ -n "${QUORVANE_WIN_QT:-}" ] && candidates+=("$QUORVANE_WIN_QT")
if top=$(git rev-parse --show-toplevel 2>/dev/null); then
  candidates+=("$top/../shared/windows")
  common=$(git rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)
  [ -n "$common" ] && candidates+=("$(dirname "$common")/../shared/windows")
fi
candidates+=("$root/../shared/windows")

qt=""
for c in "${candidates[@]}"; do
  if [ -f "$c/lib/cmake/Qt5/Qt5Config.cmake" ]; then qt=$(realpath "$c"); break; fi
  if [ -f "$c/$archive_name" ]; then
    unpacked=$build/qt
    stamp=$unpacked/.unpacked-from
    # The .sha256 beside it holds the bare sum (or sha256sum's line).
    sum=$(sha256sum "$c/$archive_name" | cut -d' ' -f1)
    if [ -f "$c/$archive_name.sha256" ] && [ "$(cut -d' ' -f1 "$c/$archive_name.sha256")" != "$sum" ]; then
      echo "$c/$archive_name does not match its sha256" >&2; exit 1
    fi
    if [ "$(cat "$stamp" 2>/dev/null)" != "$sum" ]; then
      echo "Unpacking $c/$archive_name into $unpacked"
      rm -rf "$unpacked"; mkdir -p "$unpacked"
      tar -C "$unpacked" -xJf "$c/$archive_name"
      echo "$sum" >"$stamp"
    fi
    qt=$(realpath "$(dirname "$(find "$unpacked" -path '*/lib/cmake/Qt5/Qt5Config.cmake' | head -1)")/../../..")
    break
  fi
done
if [ -z "$qt" ]; then
  echo "No Qt for Windows found. Looked in: ${candidates[*]}" >&2
  echo "Name one with QUORVANE_WIN_QT=<folder>, or build it: scripts/build-qt-win64.sh" >&2
  exit 1
fi
echo "Qt for Windows: $qt"

# The .exe's icon is drawn from the SVG by packaging/'s tool, built for this
# machine in the Linux build folder.
cmake --build "$host_build" --target quorvane_render_icon
renderer=$root/$host_build/packaging/quorvane_render_icon

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DQUORVANE_WIN_QT="$qt" -DQUORVANE_ICON_RENDERER="$renderer"
cmake --build "$build"
ls -l "$build/quorvane.exe"
# The .exe is to run alone: any DLL it wants that Windows has not is a
# library linked the shared way by mistake.
foreign=$(x86_64-w64-mingw32-objdump -p "$build/quorvane.exe" | sed -n 's/^\s*DLL Name: //p' |
  grep -iE '^(qt5|libstdc|libgcc|libwinpthread|zlib|libz)' || true)
if [ -n "$foreign" ]; then
  echo "quorvane.exe needs DLLs that Windows does not have: $foreign" >&2
  exit 1
fi
