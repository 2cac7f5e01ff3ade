#!/usr/bin/env python3
"""Installs the build into a staging folder, as a package build does (DESTDIR), once under /usr
and once under /usr/local, and checks what lands there (installed_tree.py): every file in its
place and valid, the documents as Debian wants them, the manual page naming the pictures' folder
of that very prefix, and the staged editor starting from its bin folder and finding its pictures.

Usage: check_staged_install.py <build folder>. Exits with 0 when all holds, 1 otherwise.
"""
import os
import pathlib
import re
import sys
import tempfile

from installed_tree import check_tree, run


def project_version(build: pathlib.Path) -> str:
    cache = (build / "CMakeCache.txt").read_text(encoding="utf-8")
    return re.search(r"^CMAKE_PROJECT_VERSION:\w+=(.*)$", cache, flags=re.M).group(1)


def main(build: pathlib.Path) -> int:
    good = True
    for prefix in ("/usr", "/usr/local"):
        with tempfile.TemporaryDirectory() as folder:
            stage = pathlib.Path(folder)
            print(f"== installed under {prefix}")
            installed = run(["cmake", "--install", str(build), "--prefix", prefix],
                            env=dict(os.environ, DESTDIR=str(stage)))
            good = installed and check_tree(stage, prefix, project_version(build)) and good
    return 0 if good else 1


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
