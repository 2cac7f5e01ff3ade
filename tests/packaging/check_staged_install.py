#!/usr/bin/env python3
"""Installs the build into a staging folder, as a package build does (DESTDIR), and checks what
lands there: every file in its place, the desktop entry and the AppStream description valid,
and the staged editor starting from its bin folder and finding its pictures in
share/tavimo-editor.

Usage: check_staged_install.py <build folder>. Exits with 0 when all holds, 1 otherwise.
"""
import os
import pathlib
import subprocess
import sys
import tempfile
import time

ID = "org.tavimo.editer"
EXPECTED = [
    "usr/bin/tavimo-editor",
    "usr/bin/tavimo-device",
    "usr/bin/tavimo",
    "usr/share/tavimo-editor/0.bmp",
    "usr/share/tavimo-editor/1.bmp",
    "usr/share/tavimo-editor/ack.bmp",
    f"usr/share/applications/{ID}.desktop",
    f"usr/share/metainfo/{ID}.metainfo.xml",
    f"usr/share/mime/packages/{ID}.xml",
    f"usr/share/icons/hicolor/scalable/apps/{ID}.svg",
    "usr/share/man/man1/tavimo-editor.1",
    "usr/share/man/man1/tavimo-device.1",
    "usr/share/man/man1/tavimo.1",
] + [f"usr/share/icons/hicolor/{n}x{n}/apps/{ID}.png" for n in (16, 32, 48, 64, 128, 256)]


def run(command, **kwargs):
    result = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        print(f"{' '.join(command)} failed ({result.returncode}):\n{result.stdout}{result.stderr}")
    return result.returncode == 0


def editor_starts(stage: pathlib.Path) -> bool:
    """The staged editor keeps running: it found its pictures (it ends at once when not)."""
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=str(stage))
    editor = subprocess.Popen([str(stage / "usr/bin/tavimo-editor")], cwd=stage,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                              env=environment)
    deadline = time.monotonic() + 3
    while time.monotonic() < deadline and editor.poll() is None:
        time.sleep(0.05)
    if editor.poll() is not None:
        print(f"the staged editor ended with {editor.returncode}:\n{editor.stderr.read()}")
        return False
    editor.terminate()
    editor.wait(10)
    return True


def main(build: str) -> int:
    with tempfile.TemporaryDirectory() as folder:
        stage = pathlib.Path(folder)
        if not run(["cmake", "--install", build, "--prefix", "/usr"],
                   env=dict(os.environ, DESTDIR=str(stage))):
            return 1
        missing = [path for path in EXPECTED if not (stage / path).is_file()]
        for path in missing:
            print(f"not installed: {path}")
        checks = [
            not missing,
            run(["desktop-file-validate", str(stage / f"usr/share/applications/{ID}.desktop")]),
            run(["appstreamcli", "validate", "--no-net",
                 str(stage / f"usr/share/metainfo/{ID}.metainfo.xml")]),
            not (stage / "usr/bin/0.bmp").exists(),  # the pictures live in share only
            editor_starts(stage),
        ]
        return 0 if all(checks) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
