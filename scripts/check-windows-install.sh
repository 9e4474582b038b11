#!/usr/bin/env bash
# The Windows installer as a user meets it, under wine in a prefix made for the
# run (build-windows/install-check/prefix): it installs silently (/S) for the
# user without asking for administrator rights; the files, the Start-menu
# entry and the uninstall entry are where they belong; the Start-menu entry
# starts the window in the user's folder, seeded from the installed examples;
# the installed program answers --version and exports the English example to
# a PDF whose every font is embedded; the uninstaller removes the program's
# files and leaves the user's folder, and anything the user put beside the
# program. Prints the sizes of the installer and the zip. Any step failing
# stops the run with a line saying which.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${WINDOWS_BUILD_DIR:-build-windows}
fail() { echo "check-windows-install: FAIL: $*" >&2; exit 1; }
step() { echo "check-windows-install: $*"; }
[ -x /usr/lib/wine/wine64 ] || fail "/usr/lib/wine/wine64 is missing: run QUORVANE_WITH_WINDOWS=1 scripts/install-deps.sh"
command -v pdffonts >/dev/null || fail "pdffonts is missing: run QUORVANE_WITH_WINDOWS=1 scripts/install-deps.sh"

packaging_log=$root/$build/package-windows.log
WINDOWS_BUILD_DIR=$build scripts/package-windows.sh >"$packaging_log" 2>&1 \
  || { tail -30 "$packaging_log" >&2; fail "scripts/package-windows.sh failed (its output: $packaging_log)"; }
# shellcheck source=/dev/null
. "$build/windows/package.env"
package=$root/$build/package
setup=$package/quorvane-$QUORVANE_VERSION-win64-setup.exe
zip_file=$package/quorvane-$QUORVANE_VERSION-win64.zip
stage=$package/stage/Quorvane
[ -f "$setup" ] || fail "no installer at $setup"
[ -f "$zip_file" ] || fail "no zip at $zip_file"
diff <(cd "$stage/.." && find Quorvane -type f | LC_ALL=C sort) \
     <(zip -sf "$zip_file" | sed -n 's/^  //p' | grep -v '/$' | LC_ALL=C sort) \
  || fail "the zip holds other files than the installer (< installer, > zip)"

# Nothing from an earlier run or a developer's own wine: a prefix of our own.
check=$root/$build/install-check
rm -rf "$check"
mkdir -p "$check"
. scripts/wine-prefix.sh
# The window started from the Start menu draws nowhere: no display needed.
# The fonts are the system's, as a user has them, not the tests' folder.
export WINEQT_QPA_PLATFORM=offscreen
unset WINEQT_QPA_FONTDIR QT_QPA_FONTDIR
make_wine_prefix "$check" || fail "no wine prefix could be made in $check"
# Ends what is left running in this prefix (the window), and only there.
trap '"$wineserver" -k 2>/dev/null || true' EXIT

# A Windows folder of the prefix's user, and where it lies here.
windows_folder() { "$wine" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
unix_path() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
profile_win=$(windows_folder USERPROFILE)
instdir_win=$(windows_folder LOCALAPPDATA)\\Programs\\Quorvane
startmenu_win=$(windows_folder APPDATA)'\Microsoft\Windows\Start Menu\Programs'
instdir=$(unix_path "$instdir_win")
startmenu=$(unix_path "$startmenu_win")
userfolder_win=$(windows_folder USERPROFILE)\\Documents\\Quorvane
userfolder=$(unix_path "$userfolder_win")
[ -n "$instdir" ] && [ -n "$startmenu" ] && [ -n "$userfolder" ] \
  || fail "cannot tell the prefix's folders (USERPROFILE is \"$profile_win\")"
lnk=$startmenu/Quorvane.lnk
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvane'

# Installing for oneself must not ask for an administrator, which wine would
# not show: the manifest says so.
grep -qaF 'level="asInvoker"' "$setup" || fail "the installer asks for more than the user's rights (its manifest)"

step "installing $(basename "$setup") with /S"
"$wine" "$setup" /S || fail "the installer exited with status $?"
"$wineserver" -w
[ -d "$instdir" ] || fail "nothing installed in $instdir_win"
diff <( (cd "$stage" && find . -type f && echo ./uninstall.exe) | LC_ALL=C sort) \
     <(cd "$instdir" && find . -type f | LC_ALL=C sort) \
  || fail "the files in $instdir_win differ from the package's (< expected, > installed)"
while IFS= read -r f; do
  cmp -s "$stage/$f" "$instdir/$f" || fail "$f was installed altered"
done < <(cd "$stage" && find . -type f)
[ -f "$lnk" ] || fail "no Start-menu entry at $startmenu_win\\Quorvane.lnk"
# Started from the home folder the window would find the user's folder by
# itself; started in any other the entry's argument is what takes it there.
strings -el "$lnk" | grep -qx -- --user-folder || fail "the Start-menu entry does not pass --user-folder"
"$wine" reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 \
  || fail "no uninstall entry under $uninstall_key"

exe_win=$instdir_win\\quorvane.exe
version=$("$wine" "$exe_win" --version 2>/dev/null | tr -d '\r') || fail "quorvane.exe --version exited with status $?"
[ "$version" = "Quorvane $QUORVANE_RELEASE_DATE" ] \
  || fail "the installed quorvane.exe --version says \"$version\", not \"Quorvane $QUORVANE_RELEASE_DATE\""
step "installed program: $version"

# The Start-menu entry as Explorer starts it: the window works in the user's
# folder, which it seeds from the installed examples, and locks it as the
# window that may write there.
step "starting the Start-menu entry"
"$wine" start "$startmenu_win\\Quorvane.lnk" >/dev/null 2>&1 || fail "the Start-menu entry does not start"
lock=$userfolder/Quorvane.lock
for _ in $(seq 120); do grep -qs quorvane "$lock" && break; sleep 0.5; done
grep -qs quorvane "$lock" \
  || fail "the Start-menu entry did not start the window in $userfolder_win (no lock of the window's there)"
while IFS= read -r f; do
  [ -f "$userfolder/$f" ] || fail "the user's folder was not seeded with $f from the installed examples"
done < <(cd "$stage/examples" && find . -type f)
log=$userfolder/Quorvane.stdout.log.txt
for _ in $(seq 60); do grep -qs "Finished Parse" "$log" && break; sleep 0.5; done
if [ -f "$log" ]; then
  grep -q "Reading PSRs" "$log" && grep -q "NP" "$log" \
    || fail "the window did not read the seeded English rules: $(head -c 600 "$log")"
else
  # Not the installer's: the window's own trace, which it opens on its
  # standard output; started with no console, that reopening fails here.
  step "NOTE: the window started from the Start menu wrote no Quorvane.stdout.log.txt"
fi
"$wineserver" -k
"$wineserver" -w

# The English example exported by the installed program: a PDF with its
# fonts embedded, so that it prints the same anywhere.
pdf=$check/english.pdf
pdf_win=$("$wine" winepath -w "$pdf" 2>/dev/null | tr -d '\r')
"$wine" "$exe_win" export --dir "$userfolder_win" --language English --clause 1 -o "$pdf_win" \
  >"$check/export.txt" 2>&1 || fail "the export of the English example failed: $(tr -d '\r' <"$check/export.txt")"
[ "$(head -c 5 "$pdf" 2>/dev/null)" = "%PDF-" ] || fail "the export wrote no PDF at $pdf"
pdffonts "$pdf" >"$check/pdffonts.txt" 2>&1 || fail "pdffonts cannot read $pdf: $(cat "$check/pdffonts.txt")"
# The columns after the name and type: encoding emb sub uni object ID.
fonts=$(tail -n +3 "$check/pdffonts.txt")
[ -n "$fonts" ] || fail "the exported PDF holds no font: its text was not drawn ($pdf)"
not_embedded=$(awk '$(NF-4) != "yes"' <<<"$fonts")
[ -z "$not_embedded" ] || fail "fonts not embedded in the exported PDF: $not_embedded"
step "exported PDF: $(wc -l <<<"$fonts") font(s), all embedded: $(awk '{print $1}' <<<"$fonts" | tr '\n' ' ')"

# Something of the user's beside the program stays, as the user's folder does.
echo "my notes" >"$instdir/notes.txt"
step "uninstalling with /S"
# The uninstaller runs a copy of itself from TEMP and returns at once.
"$wine" "$instdir_win\\uninstall.exe" /S || fail "the uninstaller exited with status $?"
"$wineserver" -w
left=$( (cd "$instdir" && find . -type f ! -name notes.txt) 2>/dev/null || true)
[ -z "$left" ] || fail "the uninstaller left program files: $left"
[ -f "$instdir/notes.txt" ] || fail "the uninstaller removed a file it had not installed"
[ ! -e "$lnk" ] || fail "the uninstaller left the Start-menu entry"
if "$wine" reg query "$uninstall_key" >/dev/null 2>&1; then fail "the uninstaller left $uninstall_key"; fi
[ -f "$userfolder/Quorvane.opt" ] && [ -f "$userfolder/EnglishPSRs.txt" ] \
  || fail "the uninstaller touched the user's folder $userfolder_win"

size() { stat -c %s "$1" | awk '{printf "%.1f MB (%d bytes)", $1 / 1048576, $1}'; }
echo "Installer: $(basename "$setup") $(size "$setup"); zip: $(basename "$zip_file") $(size "$zip_file")"
echo "Windows install checked: installed, started, exported, uninstalled"
