#!/usr/bin/env bash
# Builds, then renders the window with a small demo on a virtual display into docs/:
#   screenshot.png      at 100 % on a screen of scale 1
#   screenshot-200.png  at 200 %
#   screenshot-2x.png   at 100 % on a screen of scale 2 (QT_SCALE_FACTOR=2)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-build}

"$root/scripts/build.sh" --screenshot tavimo-screenshot
cd "$root"
mkdir -p docs
shoot() {  # SCREEN OUT [OPTIONS...]
    local screen=$1 out=$2
    shift 2
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${screen}x24" \
        "$build_dir/bin/tavimo-screenshot" "$@" "$out" </dev/null
    echo "Wrote $out"
}
shoot 1024x768 docs/screenshot.png
shoot 2400x2000 docs/screenshot-200.png --zoom 200
QT_SCALE_FACTOR=2 shoot 2400x2000 docs/screenshot-2x.png
