#!/usr/bin/env python3
"""Whole-run benchmark: `vrx generate` on a synthetic design of 5,000
statements. Reports the wall time and the peak memory of the run.

usage: bench/generate_bench.py [--vrx build/bin/vrx] [--statements 5000] [--runs 3]
"""
import argparse
import os
import resource
import subprocess
import sys
import tempfile
import time

PROGRAM = "BMXRK"


def design_line(owner, kind, seq, text):
    return " M" + owner.ljust(8) + kind.ljust(2) + "%05d" % seq + text


def write_design(text_dir, statements):
    # Statement codes the designers use most: moves, tests, performs, displays.
    forms = ["M BMXRK-FIELD-%04d", "IFBMXRK-FIELD-%04d", "DOBMXRK-PARA-%04d", "DS!LINE %04d!", "ES"]
    ab = [design_line(PROGRAM, "A1", 0, "SYNTHETIC BENCHMARK PROGRAM")]
    ab.append(design_line(PROGRAM, "X3", 0, "SCMAIN-LINE"))
    for n in range(1, statements):
        form = forms[n % len(forms)]
        ab.append(design_line(PROGRAM, "X3", n, form % n if "%" in form else form))
    files = {
        "JLJAB.TXT": ab,
        "JLLXX.TXT": ["GENERATE".ljust(15) + PROGRAM],
        "JLJAT.TXT": [], "JLJUX.TXT": [], "JLJAR.TXT": [], "JLJEX.TXT": [],
        "JLJX4.TXT": [], "JLJXR.TXT": [], "JLJAS.TXT": [],
    }
    for name, lines in files.items():
        with open(os.path.join(text_dir, name), "w") as f:
            f.writelines(l + "\n" for l in lines)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser()
    p.add_argument("--vrx", default=os.path.join(here, "..", "build", "bin", "vrx"))
    p.add_argument("--statements", type=int, default=5000)
    p.add_argument("--runs", type=int, default=3)
    args = p.parse_args()
    if not os.access(args.vrx, os.X_OK):
        sys.exit("no vrx at %s: build it first (cmake --build build --target vrx)" % args.vrx)

    with tempfile.TemporaryDirectory(prefix="vrx-bench-") as tmp:
        text_dir = os.path.join(tmp, "text")
        os.mkdir(text_dir)
        write_design(text_dir, args.statements)
        walls = []
        for run in range(args.runs):
            design = os.path.join(tmp, "design%d" % run)
            subprocess.run([args.vrx, "import", text_dir, design], check=True)
            start = time.perf_counter()
            done = subprocess.run([args.vrx, "generate", design], capture_output=True, text=True)
            walls.append(time.perf_counter() - start)
            if done.returncode != 0:
                sys.exit("vrx generate failed:\n" + done.stdout + done.stderr)
        # ru_maxrss of the children: the largest of the runs, in kilobytes.
        peak_kb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
        print("vrx generate, %d statements, %d runs" % (args.statements, args.runs))
        print("wall time: best %.3f s, mean %.3f s" % (min(walls), sum(walls) / len(walls)))
        print("peak memory: %.1f MB" % (peak_kb / 1024.0))


if __name__ == "__main__":
    main()
