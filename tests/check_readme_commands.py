#!/usr/bin/env python3
"""Checks that the README and CI agree: the README names the two set-up commands (build and
start the editor; build and run every test) and the package command, and `.ci/run` runs the
README's test command first, then only commands the README also names.

Usage: check_readme_commands.py <repository>. Prints every problem and exits with 1 when there
is one.
"""
import pathlib
import re
import sys

SETUP = ["scripts/run-editor.sh", "scripts/run-tests.sh"]
PACKAGE = "scripts/package.sh"


def main(repository: pathlib.Path) -> int:
    readme = (repository / "README.md").read_text(encoding="utf-8")
    blocks = re.findall(r"```(?:sh)?\n(.*?)```", readme, flags=re.S)
    named = [line.split("#")[0].strip() for block in blocks for line in block.splitlines()]
    named = [line for line in named if line]
    problems = []
    for command in SETUP + [PACKAGE]:
        if command not in named:
            problems.append(f"the README shows no command {command}")
    ci = [line.strip() for line in (repository / ".ci/run").read_text().splitlines()
          if line.strip().startswith("scripts/")]
    if not ci or ci[0] != "scripts/run-tests.sh":
        problems.append(".ci/run does not begin with the README's test command")
    for command in ci:
        if command not in named:
            problems.append(f".ci/run runs {command!r}, which the README does not show")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
