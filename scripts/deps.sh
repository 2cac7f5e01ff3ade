#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and the screenshot need.
# Installs only what is missing, and does nothing (quickly) when all is there.
# scripts/deps.sh fuzz: also what the fuzz targets need.
set -euo pipefail

packages=(
    ninja-build         # the build tool
    qt6-base-dev        # Qt Core, Gui, Widgets and Test, with their CMake files
    qt6-serialport-dev  # Qt SerialPort
    libgl-dev           # OpenGL headers that Qt6Gui's CMake files look for
    fonts-noto-cjk      # a font with the Japanese captions
    xvfb                # a virtual display for the screenshot
    xauth               # needed by xvfb-run
)
if [[ "${1:-}" == fuzz ]]; then
    packages+=(
        clang-14            # the compiler of the fuzz targets
        libclang-rt-14-dev  # libFuzzer and clang's sanitizer runtimes
    )
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null || true)
    if [[ "$status" != ii* ]]; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing: ${missing[*]}" >&2
if ((EUID == 0)); then
    as_root=()
elif command -v sudo >/dev/null; then
    # Ask for a password only where someone can type one.
    if [[ -t 0 ]]; then as_root=(sudo); else as_root=(sudo -n); fi
else
    echo "Missing packages (${missing[*]}) and no sudo: install them as root." >&2
    exit 1
fi

"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
