#!/usr/bin/env bash
# The fonts every test draws with: the font packages scripts/install-deps.sh
# installs, and no other font of this machine. Writes OUT/fonts.conf, which
# every test's FONTCONFIG_FILE names, beside a folder of links to those
# packages' font files and fontconfig's cache of them. A font more or less on
# a developer's machine then changes no measurement and no pixel.
# Usage: pin-fonts.sh SOURCE_DIR OUT
set -euo pipefail
source_dir=$1
out=$2
fail() { echo "pinned fonts: $*" >&2; exit 1; }

mapfile -t packages < <("$source_dir/scripts/install-deps.sh" --list | grep '^fonts-')
[ ${#packages[@]} -gt 0 ] || fail "scripts/install-deps.sh --list names no font package"

rm -rf "$out"
mkdir -p "$out/fonts" "$out/cache"
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' \
    || fail "the tests draw with the fonts of $p, which is not installed: run scripts/install-deps.sh"
  found=0
  while IFS= read -r file; do
    ln -sf "$file" "$out/fonts/"
    found=1
  done < <(dpkg -L "$p" | grep -E '^/usr/share/fonts/.*\.(ttf|otf|ttc)$')
  [ "$found" = 1 ] || fail "$p holds no font file"
done

# fontconfig's own rules as Debian enables them (hinting, antialiasing, the
# metric aliases that make "Times New Roman" Liberation Serif, the generic
# families), and those the font packages bring. Not the user's or the
# administrator's own configuration (50-user, 51-local), nor another
# package's.
rules=(10-hinting-slight 10-scale-bitmap-fonts 10-yes-antialias 11-lcdfilter-default
       20-unhint-small-vera 30-metric-aliases 40-nonlatin 45-generic 45-latin 48-spacing
       49-sansserif 60-generic 60-latin 65-fonts-persian 65-nonlatin 69-unifont
       70-no-bitmaps 80-delicious 90-synthetic)
includes=()
for rule in "${rules[@]}"; do
  [ -f "/usr/share/fontconfig/conf.avail/$rule.conf" ] \
    && includes+=("/usr/share/fontconfig/conf.avail/$rule.conf")
done
while IFS= read -r file; do includes+=("$file"); done \
  < <(dpkg -L "${packages[@]}" | grep -E '^/etc/fonts/conf\.d/.*\.conf$')

{
  echo '<?xml version="1.0"?>'
  echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
  echo '<fontconfig>'
  echo "  <dir>$out/fonts</dir>"
  echo "  <cachedir>$out/cache</cachedir>"
  # In the order of their numbers, as fontconfig reads its conf.d.
  for file in "${includes[@]}"; do echo "$(basename "$file") $file"; done | sort | while read -r _ file; do
    echo "  <include ignore_missing=\"no\">$file</include>"
  done
  echo '</fontconfig>'
} >"$out/fonts.conf"

export FONTCONFIG_FILE="$out/fonts.conf"
fc-cache -f >/dev/null
# Every font fontconfig now offers is one of the links, and the family the
# tests ask for by name resolves as the program's users see it.
stray=$(fc-list --format '%{file}\n' | grep -v "^$out/fonts/" || true)
[ -z "$stray" ] || fail "fonts from outside the pinned set: $stray"
serif=$(fc-match --format '%{family[0]}' 'Times New Roman')
[ "$serif" = "Liberation Serif" ] || fail "\"Times New Roman\" is $serif, not Liberation Serif"
echo "pinned fonts: $(fc-list | wc -l) faces of ${packages[*]}"
