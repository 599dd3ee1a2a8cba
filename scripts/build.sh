#!/bin/sh
# Configures and builds the project in build/ (Release), or in the folder
# given as BUILD_DIR, with extra CMake arguments passed through.
set -eu
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" "$@"
cmake --build "$build_dir" -j"$(nproc)"
