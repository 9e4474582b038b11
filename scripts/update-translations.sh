#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts the window shows: those
# of src/app and those the other folders make for it (the engine's sentences,
# the overview's statuses); new texts come in unfinished, texts no longer in
# the sources go. No line numbers are kept, so that a change elsewhere in a
# file leaves the .ts alone.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate -silent -no-obsolete -locations none -I src \
    src/app src/grammar src/workbench src/storage src/marks src/glosses src/forest \
    -ts translations/quorvane_*.ts
