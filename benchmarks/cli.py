#!/usr/bin/env python3
"""How quickly tavimo, the command line, does its three timed jobs. Run by hand:
    benchmarks/cli.py [build/bin] [rounds]

  send    `tavimo send` of a nine-page project (36 units) to 8 stand-in devices at once, each
          at the pace of 9600 baud (`tavimo-device --paced --devices 8`), against the same to
          one of them; the two alternate, `rounds` times each (15 unless given). Goal: the
          eight take at most 1.05 times as long as the one. Beside it, eight tavimo processes
          started at once, one port each: on a machine with fewer cores than devices, the
          stand-in devices and the programs compete for the processor at the same moments,
          and this shows what that alone costs.
  run     `tavimo run -n 1000000` on a nine-page project, its boards written to /dev/null.
          Goal: under 0.5 s.
  ports   `tavimo ports`, from the start of the program to its exit. Goal: under 50 ms.

Each figure is the median of whole runs of the program, start to exit; min and max beside it.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def project_file(path):
    """A nine-page project in the project file's layout (CR LF lines of integers)."""
    board = [1 if (x * 3 + y * 5) % 7 < 3 else 0 for y in range(8) for x in range(8)]
    lines = ["0,1,9"]
    lines += [",".join(map(str, board[i:i + 16])) for i in range(0, 64, 16)]
    lines += [",".join(["0"] * 9), "0"]  # slot 0
    for page in range(1, 10):
        cells = [(page + k) % 3 for k in range(9)]
        lines += [",".join(map(str, cells)), str(page % 4)]  # OFF, ON, invert, random
    with open(path, "w", encoding="ascii", newline="") as file:
        file.write("".join(line + "\r\n" for line in lines))


def timed(command, **kwargs):
    started = time.perf_counter()
    result = subprocess.run(command, **kwargs)
    elapsed = time.perf_counter() - started
    if result.returncode != 0:
        sys.exit(f"{' '.join(command)} failed with {result.returncode}")
    return elapsed


def timed_together(commands, **kwargs):
    """Seconds from starting all the commands at once to the end of the last."""
    started = time.perf_counter()
    processes = [subprocess.Popen(command, **kwargs) for command in commands]
    codes = [process.wait() for process in processes]
    elapsed = time.perf_counter() - started
    if any(codes):
        sys.exit(f"a command of {commands} failed")
    return elapsed


def report(name, seconds, goal=""):
    ms = [s * 1000 for s in seconds]
    print(f"{name:<36} median {statistics.median(ms):8.1f} ms"
          f"   (min {min(ms):.1f}, max {max(ms):.1f}){goal}")


def main():
    bin_dir = sys.argv[1] if len(sys.argv) > 1 else "build/bin"
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    tavimo = os.path.join(bin_dir, "tavimo")
    quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
    with tempfile.TemporaryDirectory() as folder:
        project = os.path.join(folder, "nine.tvm")
        project_file(project)

        devices = subprocess.Popen([os.path.join(bin_dir, "tavimo-device"), "--paced",
                                    "--devices", "8"], stdout=subprocess.PIPE, text=True)
        try:
            lines = [devices.stdout.readline().strip() for _ in range(8)]
            one = [tavimo, "send", project, "--port", lines[0]]
            eight = [tavimo, "send", project] + [a for line in lines for a in ("--port", line)]
            timed(eight, **quiet)  # warm-up
            apart = [[tavimo, "send", project, "--port", line] for line in lines]
            ones, eights, ratios, separate = [], [], [], []
            for _ in range(rounds):
                ones.append(timed(one, **quiet))
                time.sleep(0.05)
                eights.append(timed(eight, **quiet))
                ratios.append(eights[-1] / ones[-1])
                time.sleep(0.05)
                separate.append(timed_together(apart, **quiet))
                time.sleep(0.05)
        finally:
            devices.terminate()
            devices.wait()
        report("send to 1 paced device", ones)
        report("send to 8 paced devices at once", eights)
        report("  8 tavimo processes, one port each", separate)
        print(f"{'  8 / 1, round by round':<36} median {statistics.median(ratios):8.3f}"
              f"     (min {min(ratios):.3f}, max {max(ratios):.3f})   goal at most 1.05")

        with open(os.devnull, "wb") as null:
            runs = [timed([tavimo, "run", project, "-n", "1000000"], stdout=null)
                    for _ in range(5)]
        report("run -n 1000000, nine pages", runs, "   goal under 500 ms")

        ports = [timed([tavimo, "ports"], **quiet) for _ in range(21)]
        report("ports, start to exit", ports, "   goal under 50 ms")


if __name__ == "__main__":
    main()
