#!/usr/bin/env bash
# Installs the system packages Quorvane needs to build, test and run.
# Idempotent: does nothing when everything is already there.
set -euo pipefail

packages=(
  cmake g++ make ninja-build pkg-config
  qtbase5-dev qtbase5-dev-tools
  # The window's translations: lupdate and lrelease, their CMake module, and
  # Qt's own translations of its standard buttons.
  qttools5-dev-tools qttools5-dev qttranslations5-l10n
  # SVG export, and reading it back in the tests.
  libqt5svg5-dev
  # PNG export streams its rows through zlib.
  zlib1g-dev
  # pdftotext and pdffonts: the tests read the exported PDF as a reader does.
  poppler-utils
  # "Times New Roman" resolves to Liberation Serif, which has the same metrics.
  fonts-liberation
  # Covers the Arabic script of the right-to-left example language.
  fonts-hosny-amiri
  # Letters beyond U+FFFF (mathematical bold) and a font with an fi ligature:
  # the PDF tests read such labels back as text.
  fonts-dejavu-core fonts-dejavu-extra
  fontconfig
  # make install and make package, and the tests that check what they write:
  # the validators of the menu entry and the metainfo, dpkg-shlibdeps for the
  # package's dependencies, file for CPack's look at the binary.
  desktop-file-utils appstream dpkg-dev file
)
if [ "${QUORVANE_WITH_BENCH:-0}" = 1 ]; then packages+=(libbenchmark-dev); fi
if [ "${QUORVANE_WITH_FUZZ:-0}" = 1 ]; then packages+=(clang libclang-rt-14-dev); fi
# The kill test: a virtual screen and a typist.
if [ "${QUORVANE_WITH_SOAK:-0}" = 1 ]; then packages+=(xvfb xdotool); fi
if [ "${QUORVANE_WITH_LINTIAN:-0}" = 1 ]; then packages+=(lintian); fi
if [ "${QUORVANE_WITH_FORMAT:-0}" = 1 ]; then packages+=(clang-format); fi
# A clean Debian root for make check-fresh.
if [ "${QUORVANE_WITH_FRESH_ROOT:-0}" = 1 ]; then packages+=(mmdebstrap); fi
# make windows: the whole cross build, with zlib for Windows for PNG export
# (windres comes with the compiler);
# icotool (icoutils) makes the .exe's icon; wine runs the .exe here, on an X
# server of its own (Xvfb) for the tests on the windows platform; make
# package-windows writes the installer with makensis (nsis) and the portable
# zip, and its check reads the installed program's PDF with pdffonts.
if [ "${QUORVANE_WITH_WINDOWS:-0}" = 1 ]; then
  packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools libz-mingw-w64-dev icoutils wine64 wine xz-utils xvfb
             nsis zip poppler-utils)
fi

# --list prints the packages instead (the tests read their fonts from it).
if [ "${1:-}" = --list ]; then printf '%s\n' "${packages[@]}"; exit 0; fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "Quorvane needs these packages, and this system has no apt-get to install them:" >&2
  echo "  ${missing[*]}" >&2
  echo "Install their equivalents with your package manager, then run make again." >&2
  exit 1
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
    echo "Installing ${missing[*]} needs root; run as root or install sudo." >&2; exit 1
  fi
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
