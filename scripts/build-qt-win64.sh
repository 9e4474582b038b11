#!/usr/bin/env bash
# Rebuilds the Qt that make windows links against, for anyone without the
# shared/windows/ folder beside the checkout: a static Qt 5.15.8 (qtbase and
# qtsvg) for 64-bit Windows, cross-compiled here with mingw-w64 (posix
# threads) from Debian's own source packages, and packed as the archive
# scripts/build-windows.sh unpacks.
#
#   scripts/build-qt-win64.sh SRC_DIR WORK_DIR PREFIX [JOBS]
#
# SRC_DIR holds Debian's two original tarballs, as
#   apt-get source --download-only qtbase-opensource-src qtsvg-opensource-src
# leaves them (that needs a deb-src line for the archive apt already uses):
#   qtbase-opensource-src_5.15.8+dfsg.orig.tar.xz, qtsvg-opensource-src_5.15.8.orig.tar.xz
# Needs: QUORVANE_WITH_WINDOWS=1 scripts/install-deps.sh, then g++ make perl python3.
# About 11 minutes with 8 jobs, 40 to 60 with 2. Then either
#   QUORVANE_WIN_QT=PREFIX make windows
# or pack it, as shared/windows/ holds it:
#   tar -C "$(dirname PREFIX)" -cJf qt5.15.8-win64-static.tar.xz "$(basename PREFIX)"
# Debian's patches are for Linux and are not applied.
set -euo pipefail
if [ $# -lt 3 ]; then
  sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
  exit 2
fi
src=$(realpath "$1")
work=$(realpath -m "$2")
prefix=$(realpath -m "$3")
jobs=${4:-8}

# Qt's configure calls the compilers by their plain names, with the prefix
# given below: they must be the posix ones (the win32 thread model has no
# std::thread, which the program uses).
for tool in gcc g++; do
  if update-alternatives --list x86_64-w64-mingw32-$tool >/dev/null 2>&1; then
    update-alternatives --set x86_64-w64-mingw32-$tool /usr/bin/x86_64-w64-mingw32-$tool-posix
  fi
done
if ! x86_64-w64-mingw32-g++ -v 2>&1 | grep -q 'Thread model: posix'; then
  echo "x86_64-w64-mingw32-g++ is not the posix one: see update-alternatives" >&2
  exit 1
fi

mkdir -p "$work"
cd "$work"
rm -rf qtbase-everywhere-src-5.15.8 qtsvg-everywhere-src-5.15.8 build-qtbase build-qtsvg
tar xf "$src"/qtbase-opensource-src_5.15.8+dfsg.orig.tar.xz
tar xf "$src"/qtsvg-opensource-src_5.15.8.orig.tar.xz

# Debian's +dfsg tarball has neither src/3rdparty/wintab (the tablet's
# wintab.h), hence -no-feature-tabletevent, nor src/3rdparty/sqlite, hence
# -no-sql-sqlite. The program needs neither OpenGL, D-Bus, ICU nor OpenSSL;
# the image and font libraries are Qt's own copies, built in.
export MAKEFLAGS=-j"$jobs"
mkdir build-qtbase
(
  cd build-qtbase
  ../qtbase-everywhere-src-5.15.8/configure \
    -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32- \
    -prefix "$prefix" -release -opensource -confirm-license -static -static-runtime \
    -nomake examples -nomake tests -no-opengl \
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre \
    -no-dbus -no-icu -no-openssl -no-sql-sqlite -no-sql-odbc -no-feature-tabletevent
  make -j"$jobs"
  make install
)

mkdir build-qtsvg
(
  cd build-qtsvg
  "$prefix"/bin/qmake ../qtsvg-everywhere-src-5.15.8/qtsvg.pro
  make -j"$jobs"
  make install
)
echo "Qt for Windows installed in $prefix: QUORVANE_WIN_QT=$prefix make windows"
