#!/usr/bin/env bash
# Builds a release of the editor and packs it into a Debian package with CPack; the package's
# dependencies come from the shared-library scan (dpkg-shlibdeps). The .deb lands in the build
# folder (PACKAGE_BUILD_DIR, default: build-package) and its name is printed.
# TAVIMO_WARNINGS_AS_ERRORS=ON (as CI sets it) makes every warning in our code an error.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${PACKAGE_BUILD_DIR:-build-package}

"$root/scripts/deps.sh" --package
cd "$root"

# debian_flags NAME: the flags of Debian's own packages (dpkg-buildflags), with all the
# hardening; the release's -O3 stays, and no debugging data, which would be stripped anyway.
debian_flags() {
    DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP="-g -O2" \
        dpkg-buildflags --get "$1"
}

BUILD_DIR=$build_dir scripts/build.sh --package -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX=/usr -DTAVIMO_BUILD_TESTS=OFF \
    "-DCMAKE_CXX_FLAGS=$(debian_flags CPPFLAGS) $(debian_flags CXXFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(debian_flags LDFLAGS)"
rm -f "$build_dir"/*.deb  # so that the one printed is this build's
(cd "$build_dir" && cpack -G DEB)
ls "$build_dir"/*.deb
