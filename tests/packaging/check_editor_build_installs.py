#!/usr/bin/env python3
"""Checks that a build made only to run the editor (scripts/run-editor.sh) installs whole: every
file that `cmake --install` takes from the build folder and that the build makes (the programs,
say) is made by the targets run-editor.sh builds. A program installed but left out of them
would stop `cmake --install` half-way after run-editor.sh.

Usage: check_editor_build_installs.py <repository> <build folder>. Prints every file that would
be missing and exits with 1 when there is one.
"""
import pathlib
import re
import subprocess
import sys


def run_editor_targets(repository: pathlib.Path) -> list[str]:
    """The targets that scripts/run-editor.sh hands to scripts/build.sh."""
    script = (repository / "scripts/run-editor.sh").read_text(encoding="utf-8")
    call = re.search(r'scripts/build\.sh"?([^\n#]*)', script)
    words = call.group(1).split() if call else []
    return [word for word in words if not word.startswith("-")]


def installed_from_build(build: pathlib.Path) -> set[str]:
    """The files, relative to the build folder, that the install scripts copy from it."""
    files = set()
    for script in build.rglob("cmake_install.cmake"):
        for rule in re.findall(r"file\(INSTALL [^\n]*", script.read_text(encoding="utf-8")):
            for path in re.findall(r'"([^"$]+)"', rule.split(" FILES ", 1)[-1]):
                if pathlib.Path(path).is_relative_to(build):
                    files.add(str(pathlib.Path(path).relative_to(build)))
    return files


def ninja(build: pathlib.Path, *arguments: str) -> str:
    return subprocess.run(["ninja", "-C", str(build), "-t", *arguments], check=True,
                          capture_output=True, text=True).stdout


def main(repository: pathlib.Path, build: pathlib.Path) -> int:
    targets = run_editor_targets(repository)
    if not targets:
        print("scripts/run-editor.sh names no target for scripts/build.sh")
        return 1
    outputs = ninja(build, "targets", "all").splitlines()
    made_by_build = {line.rsplit(": ", 1)[0] for line in outputs}
    graph = ninja(build, "graph", *targets)
    made_for_editor = set(re.findall(r'\[label="([^"]+)"\]', graph))
    missing = sorted((installed_from_build(build) & made_by_build) - made_for_editor)
    for path in missing:
        print(f"installed, but not built by run-editor.sh ({' '.join(targets)}): {path}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]).resolve()))
