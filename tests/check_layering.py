#!/usr/bin/env python3
"""Checks the layering of the source folders: no folder includes a header from a folder
above it, or from a folder beside it that it does not build on.

Usage: check_layering.py <src folder>. Prints every include that breaks the rule and exits
with 1 when there is one, 0 otherwise.
"""
import pathlib
import re
import sys

# What each folder may include besides its own headers, bottom to top.
ALLOWED = {
    "language": set(),
    "model": set(),
    "arguments": set(),
    "controls": {"model"},
    "trial": {"model"},
    "link": {"model"},
    "project": {"model"},
    "patterns": {"model"},
    "board": {"model", "controls"},
    "conditions": {"model", "controls"},
    "sheet": {"model", "trial", "controls"},
    "explain": {"model", "controls", "trial"},
    "app": {"language", "model", "arguments", "controls", "trial", "link", "project", "patterns",
            "board", "conditions", "sheet", "explain"},
    "cli": {"language", "model", "arguments", "trial", "link", "project", "patterns"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.MULTILINE)


def main(src: pathlib.Path) -> int:
    folders = {path.name for path in src.iterdir() if path.is_dir()}
    unknown = folders - ALLOWED.keys()
    broken = [f"{name}/: a folder the layering does not know" for name in sorted(unknown)]
    for folder in sorted(folders & ALLOWED.keys()):
        for source in sorted((src / folder).rglob("*")):
            if source.suffix not in {".h", ".cpp"}:
                continue
            for included in INCLUDE.findall(source.read_text(encoding="utf-8")):
                if included != folder and included not in ALLOWED[folder]:
                    broken.append(f"{source.relative_to(src)}: includes a header of {included}/")
    for line in broken:
        print(line)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
