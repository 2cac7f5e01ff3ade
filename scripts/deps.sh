#!/usr/bin/env bash
# Installs the Debian 12 packages that building and running the editor need, and with options
# those that only the tests, the fuzz targets, the screenshot, the start-up benchmark, the
# Debian package or its checks in CI need:
#   scripts/deps.sh [--tests] [--fuzz] [--screenshot] [--startup] [--package] [--check-package]
# Installs only what is missing, and does nothing (quickly) when all is there.
set -euo pipefail

packages=(
    cmake g++           # the build system and the compiler
    ninja-build         # the build tool
    qt6-base-dev        # Qt Core, Gui, Widgets and Test, with their CMake files
    qt6-serialport-dev  # Qt SerialPort
    libqt6printsupport6 # Qt PrintSupport and its printers (its headers come with qt6-base-dev)
    libgl-dev           # OpenGL headers that Qt6Gui's CMake files look for
    fonts-noto-cjk      # a font with the Japanese captions
    qt6-tools-dev       # Qt's translation tools for CMake
    qt6-l10n-tools      # lupdate and lrelease
    libgif-dev          # giflib, which writes the animation of a run
)
for option in "$@"; do
    case "$option" in
        --tests)
            packages+=(
                desktop-file-utils  # desktop-file-validate, for the staged install
                appstream           # appstreamcli, for the staged install
                golly               # bgolly, the pattern program the RLE files are checked with
                poppler-utils       # pdfinfo, pdftotext and pdftoppm, which read the printed sheet
            ) ;;
        --fuzz)
            packages+=(
                clang-14            # the compiler of the fuzz targets
                libclang-rt-14-dev  # libFuzzer and clang's sanitizer runtimes
            ) ;;
        --screenshot)
            packages+=(
                xvfb   # a virtual display
                xauth  # needed by xvfb-run
            ) ;;
        --startup)
            packages+=(
                xvfb xauth    # a virtual display
                python3-xlib  # to see the window mapped
            ) ;;
        --package)
            packages+=(
                dpkg-dev  # dpkg-shlibdeps, for the package's dependencies
                file      # which CMake's package maker needs for that scan
            ) ;;
        --check-package)
            packages+=(
                lintian   # the checks of Debian's policy on the package
                clang-14  # the second compiler of the release build
            ) ;;
        *)
            echo "usage: $0 [--tests] [--fuzz] [--screenshot] [--startup] [--package]" \
                "[--check-package]" >&2
            exit 2 ;;
    esac
done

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
