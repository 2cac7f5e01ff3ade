#!/usr/bin/env python3
"""Checks a translation file (.ts): every text has a finished translation, and each translation
keeps the placeholders (%1, %2, ...) of its source text, so that no number or name goes missing
from a message.

Usage: check_translation.py <file.ts>. Prints every problem and exits with 1 when there is one.
"""
import re
import sys
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%[1-9]")


def main(path: str) -> int:
    problems = []
    messages = 0
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            messages += 1
            source = message.findtext("source") or ""
            translation = message.find("translation")
            text = "" if translation is None else (translation.text or "")
            kind = "" if translation is None else translation.get("type", "")
            if kind in ("unfinished", "vanished", "obsolete") or not text.strip():
                problems.append(f"{name}: no translation of {source!r}")
            elif sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                problems.append(f"{name}: {source!r} and {text!r} differ in placeholders")
    if messages == 0:
        problems.append("no texts at all")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
