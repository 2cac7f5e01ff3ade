#!/usr/bin/env python3
"""How quickly the editor starts, against a minimal Qt window with the same look and captions.

Run on an X display (scripts/bench-startup.sh runs it on a virtual one):
    startup.py <editor> <minimal window> [rounds]

Starts the two programs alternately, `rounds` times each (41 unless given, 9 at least), and
takes for each start the time from launching the program to its window being mapped (the
MapNotify the X server sends), and its resident memory half a second later. Single starts vary
by several milliseconds, so fewer rounds give a noisy ratio. Prints the medians and their ratios
(editor / minimal); the goal is at most 1.25 for both.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display


def resident_kib(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def start_once(server, program, environment):
    """Seconds from launch to a mapped window, and the resident memory then."""
    server.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    server.sync()
    while server.pending_events():
        server.next_event()
    started = time.monotonic()
    process = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        while True:
            event = server.next_event()
            if event.type == X.MapNotify:
                mapped = time.monotonic() - started
                break
        time.sleep(0.5)
        return mapped, resident_kib(process.pid)
    finally:
        process.terminate()
        process.wait(10)


def main():
    editor, minimal = sys.argv[1], sys.argv[2]
    rounds = max(9, int(sys.argv[3]) if len(sys.argv) > 3 else 41)
    server = display.Display()
    with tempfile.TemporaryDirectory() as home:
        # A fresh home: no settings of a user, the same for every start.
        environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home, QT_QPA_PLATFORM="xcb")
        start_once(server, editor, environment)  # warm the caches once, unmeasured
        start_once(server, minimal, environment)
        times = {editor: [], minimal: []}
        memory = {editor: [], minimal: []}
        for _ in range(rounds):
            for program in (editor, minimal):
                seconds, kib = start_once(server, program, environment)
                times[program].append(seconds)
                memory[program].append(kib)
    for name, program in (("editor", editor), ("minimal window", minimal)):
        print(f"{name:15} median {statistics.median(times[program]) * 1000:6.1f} ms to a mapped "
              f"window, {statistics.median(memory[program]) / 1024:5.1f} MiB resident")
    time_ratio = statistics.median(times[editor]) / statistics.median(times[minimal])
    memory_ratio = statistics.median(memory[editor]) / statistics.median(memory[minimal])
    print(f"ratio          time {time_ratio:.2f}, memory {memory_ratio:.2f} (goal: at most 1.25)")


if __name__ == "__main__":
    main()
