#!/usr/bin/env bash
# Builds, then renders the window with a small demo on a virtual display into
# docs/screenshot.png, and the window with the panel "説明" and the changes of a step marked into
# docs/explain.png.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-build}

"$root/scripts/build.sh" --screenshot tavimo-screenshot
cd "$root"
mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
    "$build_dir/bin/tavimo-screenshot" docs/screenshot.png docs/explain.png </dev/null
echo "Wrote docs/screenshot.png and docs/explain.png"
