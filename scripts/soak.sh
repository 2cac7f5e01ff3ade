#!/usr/bin/env bash
# Builds, then runs N cycles (default 1000) of transfer then read-in through the editor's link
# against two virtual devices, one answering at once and one at the pace of 9600 baud, in normal
# and life mode with random content. Fails on any mismatch or failure, or when the resident
# memory grows by 1 MB or more.
set -euo pipefail

cycles=${1:-1000}
if ! [[ "$cycles" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: scripts/soak.sh [N]" >&2
    exit 2
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-build}

"$root/scripts/build.sh" tavimo-soak tavimo-device
cd "$root"
exec "$build_dir/bin/tavimo-soak" "$cycles" </dev/null
