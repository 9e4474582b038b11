#!/usr/bin/env bash
# Brings translations/*.ts up to date with the window's texts in src/app:
# new texts come in unfinished, texts no longer in the sources go. No line
# numbers are kept, so that a change elsewhere in a file leaves the .ts alone.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate -silent -no-obsolete -locations none -I src src/app -ts translations/quorvane_*.ts
