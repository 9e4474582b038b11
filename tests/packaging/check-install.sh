#!/usr/bin/env bash
# make install into a temporary DESTDIR: exactly the expected files, the menu
# entry and the metainfo accepted by Debian's validators and agreeing with the
# program's identity, the icons at their sizes, the examples as shipped, the
# installed program answering without a display, and PREFIX honoured.
# Usage: check-install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
id=vhmo.quorvane.1

DESTDIR="$work/dest" cmake --install "$build" --prefix /usr >/dev/null
root="$work/dest/usr"

expected=(
  bin/quorvane
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/man/man1/quorvane.1.gz
  share/doc/quorvane/copyright
  share/doc/quorvane/changelog.gz
  share/doc/quorvane/README.md
)
sizes=(16 22 24 32 48 64 128 256 512)
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
while IFS= read -r f; do expected+=("share/quorvane/examples/$f"); done \
  < <(cd "$src/examples" && find . -type f | sed 's|^\./||')
for ts in "$src"/translations/quorvane_*.ts; do
  qm=$(basename "$ts" .ts).qm
  expected+=("share/quorvane/translations/$qm")
done
diff <(printf '%s\n' "${expected[@]}" | sort) \
     <(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort) \
  || fail "installed files differ from the expected ones (< expected, > installed)"
[ "$(find "$work/dest" -mindepth 1 -maxdepth 1)" = "$work/dest/usr" ] || fail "something installed outside the prefix"

[ -x "$root/bin/quorvane" ] || fail "the program is not executable"
diff -r "$src/examples" "$root/share/quorvane/examples" || fail "the installed examples differ from examples/"
for size in "${sizes[@]}"; do
  png="$root/share/icons/hicolor/${size}x${size}/apps/$id.png"
  file -b "$png" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" \
    || fail "$png is not a ${size}x${size} PNG with alpha: $(file -b "$png")"
done
# Nothing installed points back into the build or the source tree (the
# binary's debug information may).
if grep -rIl -e "$build" -e "$src" "$root"; then fail "installed files name the build or source tree"; fi

# Debian's validators: no error, no warning.
desktop="$root/share/applications/$id.desktop"
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
metainfo="$root/share/metainfo/$id.metainfo.xml"
out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli: $out"
if grep -E '^[EW]:' <<<"$out"; then fail "appstreamcli: $out"; fi
if grep -q '@' "$metainfo"; then fail "the metainfo has an unreplaced placeholder"; fi

# One identity across the running window, the menu entry, its icon and the
# metainfo, so the desktop matches the window to its entry.
grep -q "setApplicationIdentity(\"$id\")" "$src/src/app/main.cpp" \
  || fail "main.cpp no longer sets the identity $id"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry's icon is not $id"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
  || fail "the metainfo does not launch $id.desktop"
grep -q '<screenshot type="default">' "$metainfo" || fail "the metainfo has no screenshot"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec_line" = "quorvane --user-folder" ] || fail "the menu entry runs \"$exec_line\""
[ -x "$root/bin/${exec_line%% *}" ] || fail "the menu entry's command is not installed in bin/"

# The installed program, with no display: --version agrees with the release
# named in the metainfo; --help names the subcommand and the folder option.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/bin/quorvane" "$@"; }
version=$(run --version) || fail "--version failed"
date=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\2/p' "$metainfo")
dotted=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1/p' "$metainfo")
[ -n "$date" ] || fail "the metainfo names no release"
[ "$version" = "Quorvane $date" ] || fail "--version says \"$version\", the metainfo's release is $date"
[ "$dotted" = "${date//-/.}" ] || fail "release $dotted is not the date $date"
help=$(run --help) || fail "--help failed"
for word in export --user-folder QUORVANE_HOME --version; do
  grep -q -e "$word" <<<"$help" || fail "--help does not mention $word"
done
manual=$(zcat "$root/share/man/man1/quorvane.1.gz")
grep -qF 'user\-folder' <<<"$manual" || fail "the manual page lacks --user-folder"
grep -qxF ".TH QUORVANE 1 \"$date\" \"Quorvane $date\" \"User Commands\"" <<<"$manual" \
  || fail "the manual page's title line does not name the release $date: $(head -1 <<<"$manual")"

# PREFIX: another prefix puts everything under it.
DESTDIR="$work/opt" cmake --install "$build" --prefix /opt/quorvane >/dev/null
for f in bin/quorvane "share/applications/$id.desktop" share/quorvane/examples/Quorvane.opt; do
  [ -e "$work/opt/opt/quorvane/$f" ] || fail "--prefix /opt/quorvane did not install $f"
done
echo "install tree: ${#expected[@]} files as expected, validators clean"
