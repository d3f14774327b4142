#!/usr/bin/env python3
"""Wake-ups per second of each thread of the idle program, headless.

    bench/program/thread_wakeups.py [--build DIR] [--settle 10] [--seconds 10] [--display :N]

Starts the built program (default: build-release, else build) on a fresh copy
of its data directory, waits until its version line is on the console and
`--settle` seconds more, then counts each thread's voluntary context switches
(each one is a sleep the thread woke from) over `--seconds` seconds and
prints them per second, the busiest first, with the CPU time each thread
took. Threads of one name are summed. `--display` runs it in a window on that
X display instead (an unreachable one shows what the program does without a
window). Figures are printed, never asserted.
"""
import argparse
import collections
import os
import time

import program_sandbox as sandbox


def thread_figures(pid):
    """{thread id: (name, voluntary switches, CPU ns)} of the live threads of `pid`."""
    figures = {}
    task_dir = f"/proc/{pid}/task"
    for task in os.listdir(task_dir):
        try:
            name = ""
            switches = 0
            with open(f"{task_dir}/{task}/status") as status:
                for line in status:
                    if line.startswith("Name:"):
                        name = line.split(None, 1)[1].strip() if len(line.split()) > 1 else ""
                    elif line.startswith("voluntary_ctxt_switches:"):
                        switches = int(line.split()[1])
            with open(f"{task_dir}/{task}/schedstat") as stat:
                cpu = int(stat.read().split()[0])
            figures[task] = (name, switches, cpu)
        except (FileNotFoundError, ProcessLookupError):
            pass  # a thread that ended meanwhile
    return figures


def measure(build_dir, display, settle_s, seconds):
    run = sandbox.ProgramRun(build_dir, display)
    try:
        if not run.start():
            tail = "\n".join(run.lines[-20:])
            return f"the program did not start (no version line):\n{tail}"
        sandbox.wait(settle_s)
        before = thread_figures(run.pid)
        start = time.monotonic()
        sandbox.wait(seconds)
        after = thread_figures(run.pid)
        wall = time.monotonic() - start
        wakes = collections.Counter()
        cpu = collections.Counter()
        for task, (name, switches, ns) in after.items():
            _, switches_before, ns_before = before.get(task, (name, 0, 0))
            wakes[name] += switches - switches_before
            cpu[name] += ns - ns_before
        lines = [f"over {wall:.1f} s, {len(after)} threads: {sum(wakes.values()) / wall:.1f} wake-ups/s, "
                 f"{sum(cpu.values()) / 1e6:.1f} ms CPU ({sum(cpu.values()) / 1e9 / wall * 100:.2f} % of a core)"]
        for name, count in sorted(wakes.items(), key=lambda item: (-item[1], item[0])):
            lines.append(f"  {name:<16} {count / wall:7.1f}/s  {cpu[name] / 1e6:8.2f} ms")
        return "\n".join(lines)
    finally:
        run.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=sandbox.default_build_dir())
    parser.add_argument("--settle", type=float, default=10.0)
    parser.add_argument("--seconds", type=float, default=10.0)
    parser.add_argument("--display", help="an X display to open the window on (default: headless)")
    args = parser.parse_args()
    print(f"program: {args.build}/{sandbox.PROGRAM}, {'display ' + args.display if args.display else 'headless'}")
    print(measure(args.build, args.display, args.settle, args.seconds), flush=True)


if __name__ == "__main__":
    main()
