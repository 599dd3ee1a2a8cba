#!/bin/sh
# Builds the Debian package of both programs: a Release build (with the
# hardening flags) in build/, or in the folder given as BUILD_DIR, then
# cpack. The package lands in that folder as sudoku-solver_<version>_<arch>.deb.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BUILD_TYPE=Release scripts/build.sh
cd "${BUILD_DIR:-build}"
cpack -G DEB
