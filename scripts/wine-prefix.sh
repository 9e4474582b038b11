# Sourced by the scripts that run quorvane.exe under wine (check-windows.sh,
# check-windows-install.sh): make_wine_prefix DIR makes a wine prefix of the
# run's own in DIR/prefix and exports what every wine call then needs.
#
# Its user's home is DIR/home: wine links Documents, Desktop and the like to
# the home folder, and the program's user folder is Documents\Quorvane, which
# must not be this machine's ~/Quorvane.
#
# A Windows machine has Times New Roman, Arial, Courier New, Tahoma (what Qt
# asks for as "MS Shell Dlg 2", the window's font) and Segoe UI; this one has
# none of them, and wine's fallback for a missing face is the first family
# in the alphabet (Amiri, whose line height is four times its size). They are
# replaced by the faces installed here that stand for them: the Liberation
# fonts, metric twins of the first three, and DejaVu Sans, the sans-serif
# face here that also has Arabic letters, for the two interface faces.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

make_wine_prefix() {
  local dir=$1
  mkdir -p "$dir/home" "$dir/temp"
  export HOME=$dir/home WINEPREFIX=$dir/prefix WINEARCH=win64 WINEDEBUG=-all
  # No wine window (the mono and gecko installers' questions) may wait for an answer.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  "$wine" wineboot --init >/dev/null 2>&1 || { echo "wineboot --init failed in $WINEPREFIX" >&2; return 1; }
  # The tests build paths from TEMP and compare them with Unix ones: TEMP on
  # drive Z:, which is /.
  local temp_windows="Z:${dir//\//\\}\\temp"
  "$wine" reg add 'HKCU\Environment' /v TEMP /d "$temp_windows" /f >/dev/null 2>&1
  "$wine" reg add 'HKCU\Environment' /v TMP /d "$temp_windows" /f >/dev/null 2>&1
  local face
  for face in "Times New Roman=Liberation Serif" "Arial=Liberation Sans" "Courier New=Liberation Mono" \
              "Tahoma=DejaVu Sans" "Segoe UI=DejaVu Sans"; do
    "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${face%%=*}" /d "${face#*=}" /f >/dev/null 2>&1
  done
  "$wineserver" -w
}
