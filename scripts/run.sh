#!/bin/sh
# Builds the full edition and starts it from the build folder, where Data/
# with the icons lies beside the program.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build
exec ./sudoku_solver "$@"
