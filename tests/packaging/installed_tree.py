"""What an installed editor must hold, whether staged by `cmake --install` or unpacked from the
Debian package: every file in its place, the desktop entry and the AppStream description valid,
the licence in Debian's copyright format, the manual pages and the changelog gzipped the way
Debian wants them, the manual page naming the folder the pictures were installed to, and the
editor starting from its bin folder and finding its pictures.

Used by check_staged_install.py (CTest) and check_package.py (scripts/check-package.sh).
"""
import gzip
import os
import pathlib
import re
import subprocess
import time

ID = "org.tavimo.editer"
PACKAGE = "tavimo-editor"
LICENCE = pathlib.Path(__file__).resolve().parents[2] / "LICENSE"
PROGRAMS = ["bin/tavimo-editor", "bin/tavimo-device", "bin/tavimo"]
GZIPPED = ["share/man/man1/tavimo-editor.1.gz", "share/man/man1/tavimo-device.1.gz",
           "share/man/man1/tavimo.1.gz",
           f"share/doc/{PACKAGE}/changelog.gz"]
EXPECTED = PROGRAMS + GZIPPED + [
    "share/tavimo-editor/0.bmp",
    "share/tavimo-editor/1.bmp",
    "share/tavimo-editor/ack.bmp",
    f"share/applications/{ID}.desktop",
    f"share/metainfo/{ID}.metainfo.xml",
    f"share/mime/packages/{ID}.xml",
    f"share/icons/hicolor/scalable/apps/{ID}.svg",
    f"share/doc/{PACKAGE}/copyright",
] + [f"share/icons/hicolor/{n}x{n}/apps/{ID}.png" for n in (16, 32, 48, 64, 128, 256)]


def run(command, **kwargs) -> bool:
    """Runs a command; prints it with its output when it fails."""
    result = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        print(f"{' '.join(command)} failed ({result.returncode}):\n{result.stdout}{result.stderr}")
    return result.returncode == 0


def reproducible_gzip(path: pathlib.Path) -> bool:
    """The file is gzip -n -9: no file name and no time in the header, maximum compression."""
    header = path.read_bytes()[:10]
    flags, mtime, extra = header[3], header[4:8], header[8]
    has_name = bool(flags & 0x08)
    if header[:2] != b"\x1f\x8b" or has_name or mtime != b"\0\0\0\0" or extra != 2:
        print(f"not gzipped with -n -9 (name or time kept, or not the best level): {path}")
        return False
    return True


def licence_text(copyright_file: str) -> tuple[str, str]:
    """The Copyright field and the Expat licence text of a machine-readable copyright file."""
    holder = re.search(r"^Copyright: (.+)$", copyright_file, flags=re.M)
    body = re.search(r"^License: Expat\n((?: .*\n?)+)", copyright_file, flags=re.M)
    lines = [line[1:] for line in body.group(1).splitlines()] if body else []
    text = "\n".join("" if line == "." else line for line in lines)
    return (holder.group(1) if holder else "", text.strip())


def copyright_holds_licence(path: pathlib.Path) -> bool:
    """The copyright file is in Debian's machine-readable format and carries LICENSE."""
    written = path.read_text(encoding="utf-8")
    licence = LICENCE.read_text(encoding="utf-8")
    holder, text = licence_text(written)
    expected_holder = re.search(r"Copyright \(c\) (.+)", licence).group(1)
    expected_text = licence[licence.index("Permission is hereby granted"):].strip()
    good = (written.startswith("Format: https://www.debian.org/doc/packaging-manuals/"
                               "copyright-format/1.0/\n")
            and "\nFiles: *\n" in written and holder == expected_holder and text == expected_text)
    if not good:
        print(f"{path} is not the machine-readable copyright file of LICENSE:\n{written}")
    return good


def changelog_names_version(path: pathlib.Path, version: str) -> bool:
    """The changelog's latest entry is this version's."""
    first = gzip.decompress(path.read_bytes()).decode("utf-8").splitlines()[0]
    if not first.startswith(f"{PACKAGE} ({version}) "):
        print(f"the changelog's latest entry is not version {version}: {first}")
        return False
    return True


def manual_page_names_pictures(root: pathlib.Path, prefix: str) -> bool:
    """The editor's manual page names the folder the pictures were installed to, and no other."""
    page = gzip.decompress((root / "share/man/man1/tavimo-editor.1.gz").read_bytes()).decode()
    folders = set(re.findall(r"^\.I (/\S*tavimo-editor)/$", page, flags=re.M))
    expected = f"{prefix.rstrip('/')}/share/tavimo-editor"
    if folders != {expected}:
        print(f"the manual page names the pictures' folder {folders or 'nowhere'}, "
              f"not {expected}")
        return False
    return True


def editor_starts(root: pathlib.Path, home: pathlib.Path) -> bool:
    """The installed editor keeps running for 3 s: it found its pictures (it ends at once when
    not), without a display."""
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=str(home))
    editor = subprocess.Popen([str(root / "bin/tavimo-editor")], cwd=home,
                              stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True, env=environment)
    deadline = time.monotonic() + 3
    while time.monotonic() < deadline and editor.poll() is None:
        time.sleep(0.05)
    if editor.poll() is not None:
        print(f"the installed editor ended with {editor.returncode}:\n{editor.stderr.read()}")
        return False
    editor.terminate()
    editor.wait(10)
    return True


def check_tree(stage: pathlib.Path, prefix: str, version: str) -> bool:
    """Checks what an install under prefix (say /usr) put into the folder stage (its root);
    prints each problem."""
    root = stage / prefix.strip("/")
    missing = [path for path in EXPECTED if not (root / path).is_file()]
    for path in missing:
        print(f"not installed: {prefix}/{path}")
    if missing:
        return False
    checks = [
        run(["desktop-file-validate", str(root / f"share/applications/{ID}.desktop")]),
        run(["appstreamcli", "validate", "--no-net",
             str(root / f"share/metainfo/{ID}.metainfo.xml")]),
        not (root / "bin/0.bmp").exists(),  # the pictures live in share only
        all([reproducible_gzip(root / path) for path in GZIPPED]),
        copyright_holds_licence(root / f"share/doc/{PACKAGE}/copyright"),
        changelog_names_version(root / f"share/doc/{PACKAGE}/changelog.gz", version),
        manual_page_names_pictures(root, prefix),
        editor_starts(root, stage),
    ]
    return all(checks)
