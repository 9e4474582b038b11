#!/usr/bin/env bash
# make package-windows: builds quorvane.exe for 64-bit Windows
# (scripts/build-windows.sh), lays out what is installed with the build's own
# install rules (quorvane.exe, examples\, translations\ in one folder), and
# writes into build-windows/package/
#   quorvane-<version>-win64-setup.exe  the installer (packaging/windows/quorvane.nsi)
#   quorvane-<version>-win64.zip        the same folder, to unpack and run anywhere
# The version is the build's (QUORVANE_VERSION in CMakeLists.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${WINDOWS_BUILD_DIR:-build-windows}
command -v makensis >/dev/null || { echo "makensis is missing: run QUORVANE_WITH_WINDOWS=1 scripts/install-deps.sh" >&2; exit 1; }
command -v zip >/dev/null || { echo "zip is missing: run QUORVANE_WITH_WINDOWS=1 scripts/install-deps.sh" >&2; exit 1; }

WINDOWS_BUILD_DIR=$build scripts/build-windows.sh

env_file=$build/windows/package.env
[ -f "$env_file" ] || { echo "$env_file is missing: the Windows build did not write its version" >&2; exit 1; }
# shellcheck source=/dev/null
. "$env_file"
# Windows' four numbers: a release of 2021-03-09 is 2021.3.9.0.
IFS=- read -r year month day <<<"$QUORVANE_RELEASE_DATE"
vi_version=$((10#$year)).$((10#$month)).$((10#$day)).0

package=$root/$build/package
stage=$package/stage/Quorvane
rm -rf "$package"
mkdir -p "$stage" "$package/nsis"
cmake --install "$build" --prefix "$stage" >/dev/null
[ -f "$stage/quorvane.exe" ] || { echo "the install rules put no quorvane.exe in $stage" >&2; exit 1; }

# The installer's file lists, from the staged tree: what it installs is what
# its uninstaller removes, and nothing else. A name is written quoted, "$" as
# "$$" where NSIS reads it at install time; a quote in a name is refused.
if bad=$(cd "$stage" && find . -name '*"*' -o -name '*`*' | head -1) && [ -n "$bad" ]; then
  echo "$bad: a name with a quote cannot go into the installer" >&2; exit 1
fi
in_instdir() { local p=${1#.}; p=${p//\//\\}; printf '"$INSTDIR%s"' "${p//\$/\$\$}"; }
{
  while IFS= read -r dir; do
    echo "SetOutPath $(in_instdir "$dir")"
    while IFS= read -r file; do
      echo "File \"$stage/${file#./}\""
    done < <(cd "$stage" && find "$dir" -mindepth 1 -maxdepth 1 -type f | LC_ALL=C sort)
  done < <(cd "$stage" && find . -type d | LC_ALL=C sort)
} >"$package/nsis/install.nsh"
{
  while IFS= read -r file; do
    echo "Delete $(in_instdir "$file")"
  done < <(cd "$stage" && find . -type f | LC_ALL=C sort)
  # The deepest folders first, each only if it is empty.
  while IFS= read -r dir; do
    echo "RMDir $(in_instdir "$dir")"
  done < <(cd "$stage" && find . -mindepth 1 -type d | LC_ALL=C sort -r)
} >"$package/nsis/uninstall.nsh"

setup=$package/quorvane-$QUORVANE_VERSION-win64-setup.exe
zip_file=$package/quorvane-$QUORVANE_VERSION-win64.zip
icon=()
[ -f "$build/windows/quorvane.ico" ] && icon=(-DICON="$root/$build/windows/quorvane.ico")
makensis -V2 -WX \
  -DVERSION="$QUORVANE_VERSION" -DRELEASE_DATE="$QUORVANE_RELEASE_DATE" -DVI_VERSION="$vi_version" \
  -DOUTFILE="$setup" -DFILES="$package/nsis" -DINSTALLED_KB="$(du -sk "$stage" | cut -f1)" \
  "${icon[@]}" packaging/windows/quorvane.nsi
(cd "$package/stage" && zip -qrX "$zip_file" Quorvane)

ls -l "$setup" "$zip_file"
