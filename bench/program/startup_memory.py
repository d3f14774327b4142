#!/usr/bin/env python3
"""Resident memory of the program after its start, headless and under Xvfb.

    bench/program/startup_memory.py [--build DIR] [--settle 5] [--idle 30] [--runs 1]

Starts the built program (default: build-release, else build) on a fresh copy
of its data directory, waits until its version line is on the console and
`--settle` seconds more, and prints the resident memory then; after `--idle`
seconds more (600 for the ten-minute figure) it prints the resident memory
again, the peak since the start (VmHWM) and the thread count. First headless
(SDL_VIDEODRIVER=dummy), then in a window on an Xvfb display of its own when
Xvfb is installed, where it also lists the OpenGL and Mesa libraries the
process has mapped. Figures are printed, never asserted; the budgets, which
the resident memory after the start and after the idle time are held to, are
30 MB headless and 50,176,000 bytes (the machine's "VXK_RAM_SIZE_KB" 49000)
with a window. The peak includes what the start takes for a while and gives
back.
"""
import argparse

import program_sandbox as sandbox

GL_WORDS = ("libGL", "libEGL", "libGLX", "libgallium", "_dri.so", "libLLVM", "libvulkan")
HEADLESS_BUDGET = 30 * 1000 * 1000
WINDOW_BUDGET = 49000 * 1024


def measure(build_dir, display, settle_s, idle_s):
    run = sandbox.ProgramRun(build_dir, display)
    try:
        if not run.start():
            tail = "\n".join(run.lines[-20:])
            return f"did not start (no version line):\n{tail}"
        sandbox.wait(settle_s)
        after_start = sandbox.status_kib(run.pid, "VmRSS") * 1024
        sandbox.wait(idle_s)
        peak = sandbox.status_kib(run.pid, "VmHWM") * 1024
        now = sandbox.status_kib(run.pid, "VmRSS") * 1024
        threads = sandbox.thread_count(run.pid)
        gl = sandbox.mapped_libraries(run.pid, GL_WORDS)
        budget = WINDOW_BUDGET if display else HEADLESS_BUDGET
        within = after_start < budget and now < budget
        text = (f"resident {settle_s:.0f} s after start {after_start / 1e6:.1f} MB ({after_start} bytes), after "
                f"{idle_s:.0f} s idle {now / 1e6:.1f} MB ({now} bytes): budget {budget} "
                f"{'within' if within else 'OVER'}; peak {peak / 1e6:.1f} MB, {threads} threads")
        if display:
            text += ", GL libraries mapped: " + (", ".join(gl) if gl else "none")
        return text
    finally:
        run.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=sandbox.default_build_dir())
    parser.add_argument("--settle", type=float, default=5.0)
    parser.add_argument("--idle", type=float, default=30.0)
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--no-window", action="store_true", help="headless only")
    args = parser.parse_args()
    print(f"program: {args.build}/{sandbox.PROGRAM}")
    for run in range(args.runs):
        print(f"headless [{run + 1}]: {measure(args.build, None, args.settle, args.idle)}", flush=True)
    if args.no_window:
        return
    display = sandbox.VirtualDisplay()
    if display.display is None:
        print("window: Xvfb is not installed, not measured")
        return
    try:
        for run in range(args.runs):
            print(f"window on Xvfb {display.display} [{run + 1}]: "
                  f"{measure(args.build, display.display, args.settle, args.idle)}", flush=True)
    finally:
        display.close()


if __name__ == "__main__":
    main()
