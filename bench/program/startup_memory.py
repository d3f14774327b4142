#!/usr/bin/env python3
"""Resident memory of the program after its start, headless and under Xvfb.

    bench/program/startup_memory.py [--build DIR] [--settle 5] [--idle 30] [--runs 1] [--areas]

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

`--areas` starts the machine with its embroidery module and, as a host
after the start, visits every area before the idle time: embroidery, its
advisor, setup, service, the stitch regulator (its foot attached and
removed again) and back to sewing, each left to draw for `--settle`
seconds. The figures after the idle time are then those of a machine whose
user has been everywhere.
"""
import argparse

import program_sandbox as sandbox

GL_WORDS = ("libGL", "libEGL", "libGLX", "libgallium", "_dri.so", "libLLVM", "libvulkan")
HEADLESS_BUDGET = 30 * 1000 * 1000
WINDOW_BUDGET = 49000 * 1024


# (run mode, sub mode) of each area a user reaches, in the order visited; None: the regulator foot.
AREAS = (("Embroidery", ""), ("Embroidery", "Advisor"), ("Setup", "Idle"), ("Service", "Idle"), None,
         ("Sewing", ""))


def visit_areas(run, settle_s):
    """Visits every area; the areas that could not be entered (empty when all were)."""
    missed = []
    for area in AREAS:
        if area is None:
            run.set_regulator_foot(True)
            sandbox.wait(settle_s)
            if '"StitchRegulator"' not in run.host("mode"):
                missed.append("StitchRegulator")
            run.set_regulator_foot(False)
        elif not run.enter_mode(*area):
            missed.append("/".join(part for part in area if part))
        sandbox.wait(settle_s)
    return missed


def measure(build_dir, display, settle_s, idle_s, areas=False):
    run = sandbox.ProgramRun(build_dir, display)
    try:
        if areas:
            run.attach_module()
        if not run.start():
            tail = "\n".join(run.lines[-20:])
            return f"did not start (no version line):\n{tail}"
        sandbox.wait(settle_s)
        after_start = sandbox.status_kib(run.pid, "VmRSS") * 1024
        missed = visit_areas(run, settle_s) if areas else []
        sandbox.wait(idle_s)
        peak = sandbox.status_kib(run.pid, "VmHWM") * 1024
        now = sandbox.status_kib(run.pid, "VmRSS") * 1024
        threads = sandbox.thread_count(run.pid)
        gl = sandbox.mapped_libraries(run.pid, GL_WORDS)
        budget = WINDOW_BUDGET if display else HEADLESS_BUDGET
        within = after_start < budget and now < budget
        visited = (" (areas not entered: " + ", ".join(missed) + ")" if missed else "") if areas else ""
        after = f"every area visited{visited} and " if areas else ""
        text = (f"resident {settle_s:.0f} s after start {after_start / 1e6:.1f} MB ({after_start} bytes), after "
                f"{after}{idle_s:.0f} s idle {now / 1e6:.1f} MB ({now} bytes): budget {budget} "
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
    parser.add_argument("--areas", action="store_true", help="visit every area (with the module) before the idle time")
    args = parser.parse_args()
    print(f"program: {args.build}/{sandbox.PROGRAM}")
    for run in range(args.runs):
        print(f"headless [{run + 1}]: {measure(args.build, None, args.settle, args.idle, args.areas)}", flush=True)
    if args.no_window:
        return
    display = sandbox.VirtualDisplay()
    if display.display is None:
        print("window: Xvfb is not installed, not measured")
        return
    try:
        for run in range(args.runs):
            print(f"window on Xvfb {display.display} [{run + 1}]: "
                  f"{measure(args.build, display.display, args.settle, args.idle, args.areas)}", flush=True)
    finally:
        display.close()


if __name__ == "__main__":
    main()
