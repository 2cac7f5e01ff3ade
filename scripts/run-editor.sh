#!/usr/bin/env bash
# Builds the editor, its pictures and the other installed program, tavimo-device (nothing else,
# but enough for `cmake --install`), then starts the editor; arguments go to the editor.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-build}

"$root/scripts/build.sh" tavimo_programs
cd "$root"
exec "$build_dir/bin/tavimo-editor" "$@"
