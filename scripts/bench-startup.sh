#!/usr/bin/env bash
# Measures the editor's start-up against a minimal Qt window with the same look and captions,
# on a virtual display: median time to a mapped window and resident memory, and their ratios.
#   scripts/bench-startup.sh [ROUNDS]   (41 unless given; 9 at least)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-build}

"$root/scripts/build.sh" --startup tavimo-editor tavimo-minimal-window
cd "$root"
# The X library comes as a Debian package, for Debian's own Python.
python=/usr/bin/python3
[[ -x "$python" ]] || python=python3
xvfb-run -a -s "-screen 0 1024x768x24" \
    "$python" benchmarks/startup.py "$build_dir/bin/tavimo-editor" \
    "$build_dir/bin/tavimo-minimal-window" "${1:-41}" </dev/null
