#!/bin/sh
# Builds everything and runs the whole test suite; extra CMake arguments are
# passed through to scripts/build.sh.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh "$@"
cd "${BUILD_DIR:-build}"
ctest --output-on-failure -j"$(nproc)"
