#!/usr/bin/env bash
# Builds, then renders the window with a small demo on a virtual display into docs/:
#   screenshot.png      at 100 % on a screen of scale 1
#   explain.png         then with the panel "説明" and the changes of a step marked
#   screenshot-200.png  at 200 %
#   screenshot-2x.png   at 100 % on a screen of scale 2 (QT_SCALE_FACTOR=2)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-build}

"$root/scripts/build.sh" --screenshot tavimo-screenshot
cd "$root"
mkdir -p docs
shoot() {  # SCREEN FILES... [OPTIONS...]
    local screen=$1
    shift
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${screen}x24" \
        "$build_dir/bin/tavimo-screenshot" "$@" </dev/null
}
shoot 1024x768 docs/screenshot.png docs/explain.png
shoot 2400x2000 --zoom 200 docs/screenshot-200.png
QT_SCALE_FACTOR=2 shoot 2400x2000 docs/screenshot-2x.png
echo "Wrote docs/screenshot.png, docs/explain.png, docs/screenshot-200.png and docs/screenshot-2x.png"
