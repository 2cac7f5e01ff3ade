#!/usr/bin/env bash
# Installs what is missing, then configures and builds the project.
# BUILD_DIR (default: build, relative to the repository root) names the build folder; arguments
# are passed to CMake's configure step (for example -DTAVIMO_SANITIZE=ON).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-build}

"$root/scripts/deps.sh"
cd "$root"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build_dir"
