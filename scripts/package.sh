#!/usr/bin/env bash
# Builds a release of the editor and packs it into a Debian package with CPack; the package's
# dependencies come from the shared-library scan (dpkg-shlibdeps). The .deb lands in the build
# folder (PACKAGE_BUILD_DIR, default: build-package) and its name is printed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${PACKAGE_BUILD_DIR:-build-package}

"$root/scripts/deps.sh" --package
cd "$root"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DTAVIMO_BUILD_TESTS=OFF
cmake --build "$build_dir"
(cd "$build_dir" && cpack -G DEB)
ls "$build_dir"/*.deb
