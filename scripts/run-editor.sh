#!/usr/bin/env bash
# Builds the editor and its pictures (nothing else), then starts it; arguments go to the editor.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-build}

"$root/scripts/build.sh" tavimo-editor
cd "$root"
exec "$build_dir/bin/tavimo-editor" "$@"
