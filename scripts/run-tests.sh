#!/usr/bin/env bash
# Builds everything and runs all tests headless; the exit code is ctest's.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-build}

"$root/scripts/build.sh" --tests
cd "$root"
export QT_QPA_PLATFORM=offscreen
exec ctest --test-dir "$build_dir" --output-on-failure
