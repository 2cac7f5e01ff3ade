#!/usr/bin/env bash
# Installs what is missing, then configures and builds the project.
#   scripts/build.sh [--tests] [--screenshot] [--startup] [--package] [TARGET...]
# The options choose the extra packages (see deps.sh); without targets everything is built.
# BUILD_DIR (default: build, relative to the repository root) names the build folder.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-build}

deps_options=()
targets=()
for argument in "$@"; do
    case "$argument" in
        --*) deps_options+=("$argument") ;;
        *) targets+=(--target "$argument") ;;
    esac
done

"$root/scripts/deps.sh" "${deps_options[@]}"
cd "$root"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" "${targets[@]}"
