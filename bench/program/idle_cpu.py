#!/usr/bin/env python3
"""CPU of the idle program, headless, against a bare 10 ms tick thread in the same run.

    bench/program/idle_cpu.py [--build DIR] [--against DIR] [--window] [--settle 10] [--seconds 30] [--runs 3]

Starts the built program (default: build-release, else build) headless on a
fresh copy of its data directory and, beside it, `bench_bare_tick` (one
thread waking every 10 ms at absolute deadlines, nothing else: what a
program whose tick ran every 10 ms would cost at the least; the framework's
tick sleeps over ticks nobody waits for, so the idle program costs less). After `--settle` seconds it takes
the CPU time of both processes (all threads, from the scheduler's nanosecond
figures) over `--seconds` seconds, and prints both and their ratio; after
several runs also the ratio of the sums of all runs and the median run's. The
goal is a ratio of at most 1.5. Figures are printed, never asserted; on a
loaded machine repeat the runs and look at the range.

`--against DIR` runs the program of a second build folder beside the first,
over the same window and against the same bare tick, and prints its figures
on a second line: on a busy machine the load changes from one run to the
next by more than a change to the program does, so two builds are compared
in one run.

`--floor` also runs `bench_bare_tick --polls` beside them: the idle
program's wake-ups (five threads waking every 20, 100, 100, 200 and 500 ms)
with no work at all, and prints its ratio to the bare tick, the least the
program's wake-ups can cost on this machine.

`--window` runs the program in a window on an Xvfb display of its own
instead of headless (the X server's own CPU is not counted).

`--cpu N` keeps every measured process (the programs with all their
threads, the bare tick and the idle wake-ups) on CPU N: on a shared machine
each then finds the same neighbours and the same caches, and the ratios of
one run spread far less than with each process wherever the scheduler put
it (the idle program's threads stay on one CPU by themselves, the bare tick
on another).
"""
import argparse
import os
import signal
import subprocess
import time

import program_sandbox as sandbox


def pin_threads(pid, cpu):
    """Keeps every thread of `pid` on `cpu` (threads made later inherit it from their maker)."""
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            os.sched_setaffinity(int(task), {cpu})
        except OSError:
            pass  # the thread ended meanwhile


def measure(build_dirs, bare_path, settle_s, seconds, totals, display=None, floor=False, cpu=None):
    """One round; appends (each program's CPU seconds, the bare tick's) to `totals`."""
    pinned = (lambda: os.sched_setaffinity(0, {cpu})) if cpu is not None else None
    bare = subprocess.Popen([bare_path], stdout=subprocess.DEVNULL, preexec_fn=pinned)
    polls = subprocess.Popen([bare_path, "--polls"], stdout=subprocess.DEVNULL, preexec_fn=pinned) if floor else None
    runs = [sandbox.ProgramRun(build_dir, display) for build_dir in build_dirs]
    try:
        for build_dir, run in zip(build_dirs, runs):
            if not run.start():
                return f"the program of {build_dir} did not start (no version line)"
            if cpu is not None:
                pin_threads(run.pid, cpu)
        sandbox.wait(settle_s)
        program_starts = [sandbox.cpu_seconds(run.pid) for run in runs]
        bare_start = sandbox.cpu_seconds(bare.pid)
        polls_start = sandbox.cpu_seconds(polls.pid) if polls else 0
        wall_start = time.monotonic()
        sandbox.wait(seconds)
        program_cpus = [sandbox.cpu_seconds(run.pid) - start for run, start in zip(runs, program_starts)]
        bare_cpu = sandbox.cpu_seconds(bare.pid) - bare_start
        polls_cpu = sandbox.cpu_seconds(polls.pid) - polls_start if polls else 0
        wall = time.monotonic() - wall_start
        lines = []
        totals.append((program_cpus, bare_cpu))
        for build_dir, run, program_cpu in zip(build_dirs, runs, program_cpus):
            ratio = program_cpu / bare_cpu if bare_cpu > 0 else float("inf")
            name = f"{build_dir} " if len(runs) > 1 else ""
            lines.append(f"over {wall:.1f} s: {name}program {program_cpu * 1000:.1f} ms CPU "
                         f"({program_cpu / wall * 100:.2f} % of a core, {sandbox.thread_count(run.pid)} threads), "
                         f"bare tick thread {bare_cpu * 1000:.1f} ms; ratio {ratio:.2f}")
        if polls:
            ratio = polls_cpu / bare_cpu if bare_cpu > 0 else float("inf")
            lines.append(f"the idle wake-ups alone {polls_cpu * 1000:.1f} ms; ratio {ratio:.2f}")
        return "\n    ".join(lines)
    finally:
        for run in runs:
            run.stop()
        for baseline in (bare, polls):
            if baseline:
                baseline.send_signal(signal.SIGTERM)
                baseline.wait()


def summary(build_dirs, totals):
    """The rounds together: each program's CPU over the bare tick's, summed, and the median round's ratio.

    The bare tick's CPU spreads by up to a half from one round to the next (its
    wake-ups find the CPU idle or busy), the program's by a tenth: the sums of
    all rounds weigh every round by its length instead of letting one round
    with a cheap baseline decide."""
    bare_total = sum(bare for _, bare in totals)
    lines = []
    for index, build_dir in enumerate(build_dirs):
        program_total = sum(programs[index] for programs, _ in totals)
        ratios = sorted(programs[index] / bare for programs, bare in totals if bare > 0)
        median = ratios[len(ratios) // 2] if len(ratios) % 2 else (ratios[len(ratios) // 2 - 1] + ratios[len(ratios) // 2]) / 2
        name = f"{build_dir} " if len(build_dirs) > 1 else ""
        lines.append(f"{len(totals)} rounds: {name}program {program_total * 1000:.1f} ms CPU, bare tick "
                     f"{bare_total * 1000:.1f} ms; ratio of the sums {program_total / bare_total:.2f}, "
                     f"median round {median:.2f}")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=sandbox.default_build_dir())
    parser.add_argument("--settle", type=float, default=10.0)
    parser.add_argument("--seconds", type=float, default=30.0)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--against", help="a second build folder whose program runs beside it in the same window")
    parser.add_argument("--bare", help="the bare tick program (default: bench/program/bench_bare_tick of --build)")
    parser.add_argument("--floor", action="store_true",
                        help="also the idle wake-ups without work (bench_bare_tick --polls)")
    parser.add_argument("--window", action="store_true", help="in a window on an Xvfb display of its own")
    parser.add_argument("--cpu", type=int, help="keep the programs and the baselines on this CPU")
    args = parser.parse_args()
    bare = args.bare or os.path.join(args.build, "bench", "program", "bench_bare_tick")
    build_dirs = [args.build] + ([args.against] if args.against else [])
    display = None
    if args.window:
        display = sandbox.VirtualDisplay()
        if display.display is None:
            print("window: Xvfb is not installed, not measured")
            return
    where = f"in a window on Xvfb {display.display}" if display else "headless"
    if args.cpu is not None:
        where += f", all on CPU {args.cpu}"
    print(f"program: {' and '.join(f'{build}/{sandbox.PROGRAM}' for build in build_dirs)}, {where}, "
          f"baseline: {bare}")
    totals = []
    try:
        for run in range(args.runs):
            figures = measure(build_dirs, bare, args.settle, args.seconds, totals, display and display.display,
                              args.floor, args.cpu)
            print(f"[{run + 1}] {figures}", flush=True)
        if len(totals) > 1:
            print(summary(build_dirs, totals))
    finally:
        if display:
            display.close()


if __name__ == "__main__":
    main()
