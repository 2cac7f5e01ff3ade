#!/usr/bin/env bash
# Builds the editor and starts it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-build}

"$root/scripts/build.sh"
cd "$root"
exec "$build_dir/bin/tavimo-editor"
