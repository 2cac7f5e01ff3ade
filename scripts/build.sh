#!/usr/bin/env bash
# Installs what is missing, then configures and builds the project.
#   scripts/build.sh [--tests] [--screenshot] [--startup] [--package] [-DNAME=VALUE...] [TARGET...]
# The --options choose extra packages (see deps.sh), -D settings go to CMake's configure step
# (for example -DTAVIMO_SANITIZE=ON), and without targets everything is built.
# BUILD_DIR (default: build, relative to the repository root) names the build folder, and
# TAVIMO_WARNINGS_AS_ERRORS=ON (as CI sets it) makes every warning in our code an error.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-build}

deps_options=()
cmake_options=()
targets=()
for argument in "$@"; do
    case "$argument" in
        --*) deps_options+=("$argument") ;;
        -D*) cmake_options+=("$argument") ;;
        *) targets+=(--target "$argument") ;;
    esac
done

"$root/scripts/deps.sh" "${deps_options[@]}"
cd "$root"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    ${TAVIMO_WARNINGS_AS_ERRORS:+"-DTAVIMO_WARNINGS_AS_ERRORS=$TAVIMO_WARNINGS_AS_ERRORS"} \
    "${cmake_options[@]}"
cmake --build "$build_dir" "${targets[@]}"
