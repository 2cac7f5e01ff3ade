#!/usr/bin/env python3
"""How quickly tavimo, the command line, does its three timed jobs. Run by hand:
    benchmarks/cli.py [build/bin] [rounds] [device program]

  send    `tavimo send` of a nine-page project (36 units) to 8 stand-in devices at once, each
          at the pace of 9600 baud, against the same to one of them; the two alternate,
          `rounds` times each (15 unless given). Goal: the eight take at most 1.05 times as long
          as the one. The eight devices are served two ways, in turn: as threads of one
          `tavimo-device --paced --devices 8`, and as eight `tavimo-device --paced` programs.
          Beside it, eight tavimo processes started at once, one port each, and the processor
          time the stand-in devices spent: on a machine with fewer cores than devices, the
          devices and tavimo compete for the processor at the same moments. Last, where the
          machine allows it (root, or the right to raise priority), the one and the eight again
          with the devices and tavimo under real-time scheduling (`chrt -f 10`): ahead of the
          other programs on the machine, whose builds otherwise decide when each of the
          hundreds of wake-ups of a transfer gets a processor.
  run     `tavimo run -n 1000000` on a nine-page project, its boards written to /dev/null.
          Goal: under 0.5 s.
  ports   `tavimo ports`, from the start of the program to its exit. Goal: under 50 ms.

Each figure is the median of whole runs of the program, start to exit; min and max beside it.
The device program (tavimo-device beside tavimo unless given) can be another build of it, to
compare how the stand-in devices keep their pace.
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
    print(f"{name:<44} median {statistics.median(ms):8.1f} ms"
          f"   (min {min(ms):.1f}, max {max(ms):.1f}){goal}")


def report_ratio(name, ratios, goal=""):
    print(f"{name:<44} median {statistics.median(ratios):8.3f}"
          f"     (min {min(ratios):.3f}, max {max(ratios):.3f}){goal}")


def processor_seconds(pids):
    """Time the processes' threads have spent on a processor so far, in seconds."""
    nanoseconds = 0
    for pid in pids:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/schedstat", encoding="ascii") as stat:
                nanoseconds += int(stat.read().split()[0])
    return nanoseconds / 1e9


def start_devices(device, options, count, prefix=()):
    """Starts the device program(s), after the prefix (a scheduling command); their processes
    and the lines they serve."""
    device_process = subprocess.Popen([*prefix, device, "--paced"] + options,
                                      stdout=subprocess.PIPE, text=True)
    lines = [device_process.stdout.readline().strip() for _ in range(count)]
    return device_process, lines


def send_rounds(tavimo, project, lines, pids, rounds, quiet, prefix=()):
    """One device, then the eight at once, `rounds` times, each after the prefix (a scheduling
    command): their times, the ratios round by round, and the devices' processor time per
    round of eight."""
    one = [*prefix, tavimo, "send", project, "--port", lines[0]]
    eight = [*prefix, tavimo, "send", project] + [a for line in lines for a in ("--port", line)]
    timed(eight, **quiet)  # warm-up
    ones, eights, ratios, device_cpu = [], [], [], []
    for _ in range(rounds):
        ones.append(timed(one, **quiet))
        time.sleep(0.05)
        before = processor_seconds(pids)
        eights.append(timed(eight, **quiet))
        device_cpu.append(processor_seconds(pids) - before)
        ratios.append(eights[-1] / ones[-1])
        time.sleep(0.05)
    return ones, eights, ratios, device_cpu


def main():
    bin_dir = sys.argv[1] if len(sys.argv) > 1 else "build/bin"
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    device = sys.argv[3] if len(sys.argv) > 3 else os.path.join(bin_dir, "tavimo-device")
    tavimo = os.path.join(bin_dir, "tavimo")
    quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
    with tempfile.TemporaryDirectory() as folder:
        project = os.path.join(folder, "nine.tvm")
        project_file(project)

        threads, lines = start_devices(device, ["--devices", "8"], 8)
        try:
            ones, eights, ratios, cpu = send_rounds(tavimo, project, lines, [threads.pid],
                                                    rounds, quiet)
            apart = [[tavimo, "send", project, "--port", line] for line in lines]
            separate = []
            for _ in range(rounds):
                separate.append(timed_together(apart, **quiet))
                time.sleep(0.05)
        finally:
            threads.terminate()
            threads.wait()
        programs = [start_devices(device, [], 1) for _ in range(8)]
        try:
            _, eights_apart, ratios_apart, cpu_apart = send_rounds(
                tavimo, project, [line for _, (line,) in programs],
                [process.pid for process, _ in programs], rounds, quiet)
        finally:
            for process, _ in programs:
                process.terminate()
                process.wait()
        report("send to 1 paced device", ones)
        report("send to 8 paced devices at once", eights)
        report_ratio("  8 / 1, round by round", ratios, "   goal at most 1.05")
        report("  devices' processor time, 8 at once", cpu)
        report("send to 8 device programs at once", eights_apart)
        report_ratio("  8 / 1, round by round", ratios_apart)
        report("  devices' processor time, 8 at once", cpu_apart)
        report("8 tavimo processes, one port each", separate)

        realtime = ["chrt", "-f", "10"]
        if subprocess.run(realtime + ["true"], **quiet).returncode == 0:
            threads, lines = start_devices(device, ["--devices", "8"], 8, realtime)
            try:
                ones_rt, eights_rt, ratios_rt, _ = send_rounds(
                    tavimo, project, lines, [threads.pid], rounds, quiet, realtime)
            finally:
                threads.terminate()
                threads.wait()
            report("real-time scheduling: send to 1 device", ones_rt)
            report("real-time scheduling: send to 8 at once", eights_rt)
            report_ratio("  8 / 1, round by round", ratios_rt, "   goal at most 1.05")
        else:
            print("real-time scheduling not allowed here: not measured")

        with open(os.devnull, "wb") as null:
            runs = [timed([tavimo, "run", project, "-n", "1000000"], stdout=null)
                    for _ in range(5)]
        report("run -n 1000000, nine pages", runs, "   goal under 500 ms")

        ports = [timed([tavimo, "ports"], **quiet) for _ in range(21)]
        report("ports, start to exit", ports, "   goal under 50 ms")


if __name__ == "__main__":
    main()
