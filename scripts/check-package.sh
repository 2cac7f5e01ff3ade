#!/usr/bin/env bash
# Builds what users and packagers build and checks the Debian package, as CI does:
#   - scripts/package.sh: the package, built with g++ (Release), in build-package/
#   - a Release build of the programs with clang, in build-clang/ (or CLANG_BUILD_DIR)
#   - lintian on the package: no error and no warning
#   - apt resolving the package's dependencies (apt-get install --simulate)
#   - the package unpacked into a temporary root (dpkg-deb -x) and checked file by file, and the
#     editor started from there without a display, finding its pictures (check_package.py)
# With TAVIMO_WARNINGS_AS_ERRORS=ON (as CI sets it) a warning in either build fails the run.
# Prints the time each step took.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
package_dir=${PACKAGE_BUILD_DIR:-build-package}
clang_dir=${CLANG_BUILD_DIR:-build-clang}

"$root/scripts/deps.sh" --tests --package --check-package
cd "$root"

# step NAME COMMAND...: runs the command, then says how long it took.
step() {
    local name=$1 start=$SECONDS
    shift
    echo "== $name"
    "$@"
    echo "== $name: $((SECONDS - start)) s"
}

step "package (g++, Release)" scripts/package.sh
package=$(realpath "$package_dir"/*.deb)
step "clang build (Release)" env BUILD_DIR="$clang_dir" scripts/build.sh \
    -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Release -DTAVIMO_BUILD_TESTS=OFF
step "lintian" lintian --fail-on error,warning --display-info "$package"
step "apt resolves the dependencies" apt-get install --simulate "$package" </dev/null
step "unpacked package" python3 tests/packaging/check_package.py "$package"
