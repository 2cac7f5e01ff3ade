#!/usr/bin/env bash
# Builds tavimo, then writes docs/glider.gif, the animation the README shows: a glider read
# from RLE by "tavimo import" and exported for one whole loop on the torus by "tavimo export",
# with the editor's own lamps, as the window's 書き出す… writes it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-build}

"$root/scripts/build.sh" tavimo
cd "$root"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '#N Glider\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n' >"$work/glider.rle"
"$build_dir/bin/tavimo" import "$work/glider.rle" -o "$work/glider.tvm"
mkdir -p docs
"$build_dir/bin/tavimo" export "$work/glider.tvm" --format gif --whole-loop --speed 10 \
    -o docs/glider.gif
echo "Wrote docs/glider.gif"
