#!/usr/bin/env python3
"""CPU of the idle program, headless, against a bare 10 ms tick thread in the same run.

    bench/program/idle_cpu.py [--build DIR] [--settle 10] [--seconds 30] [--runs 3]

Starts the built program (default: build-release, else build) headless on a
fresh copy of its data directory and, beside it, `bench_bare_tick` (one
thread waking every 10 ms at absolute deadlines, nothing else: what a
program whose tick ran every 10 ms would cost at the least; the framework's
tick sleeps over ticks nobody waits for, so the idle program costs less). After `--settle` seconds it takes
the CPU time of both processes (all threads, from the scheduler's nanosecond
figures) over `--seconds` seconds, and prints both and their ratio. The goal
is a ratio of at most 1.2. Figures are printed, never asserted; on a loaded
machine repeat the runs and look at the range.
"""
import argparse
import os
import signal
import subprocess
import time

import program_sandbox as sandbox


def measure(build_dir, bare_path, settle_s, seconds):
    bare = subprocess.Popen([bare_path], stdout=subprocess.DEVNULL)
    run = sandbox.ProgramRun(build_dir)
    try:
        if not run.start():
            return "the program did not start (no version line)"
        sandbox.wait(settle_s)
        program_start = sandbox.cpu_seconds(run.pid)
        bare_start = sandbox.cpu_seconds(bare.pid)
        wall_start = time.monotonic()
        sandbox.wait(seconds)
        program_cpu = sandbox.cpu_seconds(run.pid) - program_start
        bare_cpu = sandbox.cpu_seconds(bare.pid) - bare_start
        wall = time.monotonic() - wall_start
        ratio = program_cpu / bare_cpu if bare_cpu > 0 else float("inf")
        return (f"over {wall:.1f} s: program {program_cpu * 1000:.1f} ms CPU ({program_cpu / wall * 100:.2f} % of a "
                f"core, {sandbox.thread_count(run.pid)} threads), bare tick thread {bare_cpu * 1000:.1f} ms; "
                f"ratio {ratio:.2f}")
    finally:
        run.stop()
        bare.send_signal(signal.SIGTERM)
        bare.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=sandbox.default_build_dir())
    parser.add_argument("--settle", type=float, default=10.0)
    parser.add_argument("--seconds", type=float, default=30.0)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--bare", help="the bare tick program (default: bench/program/bench_bare_tick of --build)")
    args = parser.parse_args()
    bare = args.bare or os.path.join(args.build, "bench", "program", "bench_bare_tick")
    print(f"program: {args.build}/{sandbox.PROGRAM}, baseline: {bare}")
    for run in range(args.runs):
        print(f"[{run + 1}] {measure(args.build, bare, args.settle, args.seconds)}", flush=True)


if __name__ == "__main__":
    main()
