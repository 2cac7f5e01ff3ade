#!/usr/bin/env python3
"""Unpacks the Debian package into a temporary root (dpkg-deb -x) and checks what it holds as
the staged install is checked (installed_tree.py), the editor started from there included; and
that the package depends on a font with the Japanese glyphs of the window's texts.

Usage: check_package.py <package.deb>. Exits with 0 when all holds, 1 otherwise.
"""
import pathlib
import subprocess
import sys
import tempfile

from installed_tree import check_tree, run

JAPANESE_FONT = "fonts-noto-cjk"


def field(package: pathlib.Path, name: str) -> str:
    return subprocess.run(["dpkg-deb", "--field", str(package), name], check=True,
                          capture_output=True, text=True).stdout.strip()


def depends_on_font(package: pathlib.Path) -> bool:
    """One of the package's dependencies is the font (or one of its alternatives)."""
    depends = [alternatives.split("|") for alternatives in field(package, "Depends").split(",")]
    names = [[choice.split("(")[0].strip() for choice in entry] for entry in depends]
    if not any(JAPANESE_FONT in entry for entry in names):
        print(f"the package does not depend on {JAPANESE_FONT}: Depends: {names}")
        return False
    return True


def main(package: pathlib.Path) -> int:
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        if not run(["dpkg-deb", "-x", str(package), str(root)]):
            return 1
        checks = [
            check_tree(root, "/usr", field(package, "Version")),
            depends_on_font(package),
        ]
        if not all(checks):
            return 1
        print(f"{package.name} holds all it should, and the editor started from it.")
        return 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1]).resolve()))
