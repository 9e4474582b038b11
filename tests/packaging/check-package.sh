#!/usr/bin/env bash
# The Debian package: its control fields, its contents (everything under /usr,
# owned by root, plain modes, the program stripped, no test program), and the
# version it declares matching the program's. With --lintian, lintian must
# report no error.
# Usage: check-package.sh PACKAGE.deb [--lintian]
#        check-package.sh --build BUILD_DIR   (makes the package first, in a temporary folder)
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ "$1" = --build ]; then
  cpack --config "$2/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
  deb=$(ls "$work"/out/quorvane_*.deb)
  shift 2
else
  deb=$1
  shift
fi
lintian=0
[ "${1:-}" = --lintian ] && lintian=1
[ -f "$deb" ] || fail "no package at $deb"
id=vhmo.quorvane.1

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorvane ] || fail "Package is $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is $(field Architecture)"
[ "$(field Section)" = education ] || fail "Section is $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority is $(field Priority)"
field Maintainer | grep -Eq '^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$' || fail "Maintainer \"$(field Maintainer)\" is no name and address"
field Homepage | grep -q '^https://' || fail "no Homepage"
[ -n "$(field Installed-Size)" ] || fail "no Installed-Size"
description=$(field Description)
[ "$(head -1 <<<"$description")" = "draws constituent trees from phrase-structure rules" ] \
  || fail "the description's first line is \"$(head -1 <<<"$description")\""
[ "$(wc -l <<<"$description")" -gt 1 ] || fail "the description has no long part"

# The package that holds a shared library on this system, as dpkg-shlibdeps
# finds it: each release names its own (libqt5core5a on Debian 12,
# libqt5core5t64 on Debian 13).
owner_of() {
  local path real
  path=$(ldconfig -p | awk -v lib="$1" '$1 == lib {print $NF; exit}')
  [ -n "$path" ] || fail "no $1 on this system"
  real=$(readlink -f "$path")
  # Merged /usr: the package may list the file under /lib.
  { dpkg -S "$real" 2>/dev/null || dpkg -S "${real#/usr}"; } | head -1 | cut -d: -f1
}

# Depends: the Qt libraries the program links (found by dpkg-shlibdeps, so
# they come with versions) and the fonts the example languages name.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ *(.*//')
needs=(fonts-liberation fonts-hosny-amiri)
for library in libQt5Core.so.5 libQt5Gui.so.5 libQt5Widgets.so.5 libQt5Svg.so.5 libc.so.6 libstdc++.so.6; do
  owner=$(owner_of "$library")
  [ -n "$owner" ] || fail "no package holds $library"
  needs+=("$owner")
done
widgets=${needs[4]}
for need in "${needs[@]}"; do
  grep -qx "$need" <<<"$depends" || fail "Depends lacks $need: $(field Depends)"
done
field Depends | grep -Eq "$widgets \\(>= 5\\.[0-9]" || fail "$widgets has no version: $(field Depends)"

# (Read whole before grep: grep -q leaving early would fail the pipe.)
info=$(dpkg-deb -I "$deb")
grep -Eq ' md5sums( |$)' <<<"$info" || fail "no md5sums"

# Contents: the listing's owner, mode and path.
dpkg-deb -c "$deb" | awk '{print $2, $1, $6}' >"$work/listing"
if grep -v '^root/root ' "$work/listing"; then fail "files not owned by root"; fi
if awk '$3 !~ /^\.\/(usr\/.*)?$/' "$work/listing" | grep .; then fail "files outside /usr"; fi
if awk '$2 ~ /^d/ && $2 != "drwxr-xr-x"' "$work/listing" | grep .; then fail "folders with odd modes"; fi
if awk '$2 ~ /^-/ && $2 != "-rw-r--r--" && $3 != "./usr/bin/quorvane"' "$work/listing" | grep .; then
  fail "files with odd modes"
fi
grep -q '^root/root -rwxr-xr-x ./usr/bin/quorvane$' "$work/listing" || fail "no executable /usr/bin/quorvane"
if grep -E 'tst_|render_icon|bench|fuzz' "$work/listing"; then fail "a tool or test program is in the package"; fi
for path in "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
            "usr/share/icons/hicolor/scalable/apps/$id.svg" "usr/share/icons/hicolor/48x48/apps/$id.png" \
            usr/share/quorvane/examples/Quorvane.opt usr/share/quorvane/examples/EnglishPSRs.txt \
            usr/share/quorvane/examples/ArabicClauses.txt usr/share/quorvane/examples/images/icon.png \
            usr/share/quorvane/translations/quorvane_fr.qm usr/share/quorvane/translations/quorvane_ar.qm \
            usr/share/doc/quorvane/copyright usr/share/doc/quorvane/changelog.gz \
            usr/share/man/man1/quorvane.1.gz; do
  grep -q " \./$path\$" "$work/listing" || fail "the package lacks /$path"
done

dpkg-deb -x "$deb" "$work/root"
file -b "$work/root/usr/bin/quorvane" | grep -q ', stripped' || fail "the program is not stripped"
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$work/root/usr/share/metainfo/$id.metainfo.xml")
[ "$(field Version)" = "$release" ] || fail "Version $(field Version) is not the metainfo's release $release"
changelog=$(zcat "$work/root/usr/share/doc/quorvane/changelog.gz")
[[ "$(head -1 <<<"$changelog")" == "quorvane ($release) "* ]] || fail "the changelog does not start with $release"

if [ "$lintian" = 1 ]; then
  lintian --fail-on error --tag-display-limit 0 "$deb" | tee "$work/lintian" || fail "lintian reports errors"
  echo "lintian: $(grep -c '^E:' "$work/lintian" || true) errors, $(grep -c '^W:' "$work/lintian" || true) warnings"
fi
echo "package $(basename "$deb"): fields and contents as expected"
