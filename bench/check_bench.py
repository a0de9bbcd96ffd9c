#!/usr/bin/env python3
"""Check benchmark: VRXAN's checker path against `cobc -fsyntax-only -std=ibm`
alone, on the same source.

The source is the benchmark program of bench/generate_bench.py (its design
of N statements, 50,000 by default: 65,062 lines), generated once. Each path
is one whole VRXAN run with the stand-in tools, the answers "n" piped in:

  plain      "G3  0  00"  the prepared source replayed by VRXP0
  vrxp2      "G3  0  10"  the translator stand-in, then VRXP2 on its copy
  vrxp5      "C3  0  10"  the translator stand-in, then VRXP5's merge

The figures are the cpu time (user + system) of the whole run with its
children (the checker, the translator, cobc), medians of `--runs` runs, and
the ratio of each to cobc's alone. `--log` sets VRX_CHECK_LOG, so that the
checker writes its line log as well.

usage: bench/check_bench.py [--bin build-release/bin] [--statements 50000]
                            [--runs 5] [--cobc cobc] [--paths plain vrxp2 vrxp5] [--log]
"""
import argparse
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate_bench import generated_source, write_design  # noqa: E402

PATHS = {"plain": "G3  0  00", "vrxp2": "G3  0  10", "vrxp5": "C3  0  10"}


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def timed(argv, cwd, env=None, answers=None):
    """One run; its exit status, its cpu seconds with its children, its output."""
    before = children_cpu()
    p = subprocess.run(argv, cwd=cwd, env=env, input=answers, stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT)
    return p.returncode, children_cpu() - before, p.stdout.decode(errors="replace")


def prepare(args, tmp):
    """The generated program in a check folder, with its prepared copies,
    the work folder and short links to the merge libraries."""
    text = os.path.join(tmp, "text")
    design = os.path.join(tmp, "design")
    os.mkdir(text)
    write_design(text, args.statements)
    vrx = os.path.join(args.bin, "vrx")
    subprocess.run([vrx, "import", text, design], check=True, stdout=subprocess.DEVNULL)
    subprocess.run([vrx, "generate", design], check=True, stdout=subprocess.DEVNULL)
    source = generated_source(design)
    app = os.path.join(tmp, "app")
    os.mkdir(app)
    name = os.path.splitext(os.path.basename(source))[0]
    program = os.path.join(app, name + ".CBL")
    for suffix in (".CBL", ".$$$", ".C$$"):
        shutil.copy(source, os.path.join(app, name + suffix))
    os.mkdir(os.path.join(tmp, "cobwrk"))
    # VRXP2 and VRXP5 are named by the path PATH finds them in: a short one.
    libs = os.path.join(tmp, "libs")
    os.mkdir(libs)
    for lib in ("VRXP2.so", "VRXP5.so"):
        os.symlink(os.path.join(args.bin, lib), os.path.join(libs, lib))
    env = dict(os.environ)
    env.update({"PATH": libs + ":" + args.bin + ":" + env.get("PATH", ""),
                "COBWRK": os.path.join(tmp, "cobwrk"), "VRX_CICSTRAN_MARKERS": "Y",
                "VRX_CHECK_LOG": os.path.join(tmp, "check.log") if args.log else ""})
    for name_ in ("VRX_COMMAND_LOG", "VRX_TOOL_LOG", "CICS", "CICSYS"):
        env.pop(name_, None)
    with open(program, "rb") as f:
        lines = sum(1 for _ in f)
    return program, env, lines


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser()
    p.add_argument("--bin", default=os.path.join(here, "..", "build-release", "bin"))
    p.add_argument("--statements", type=int, default=50000)
    p.add_argument("--runs", type=int, default=5)
    p.add_argument("--cobc", default=shutil.which("cobc"))
    p.add_argument("--paths", nargs="+", default=list(PATHS), choices=list(PATHS))
    p.add_argument("--log", action="store_true", help="with the checker's line log (VRX_CHECK_LOG)")
    args = p.parse_args()
    args.bin = os.path.abspath(args.bin)
    if not os.access(os.path.join(args.bin, "VRXAN"), os.X_OK):
        sys.exit("no VRXAN in %s: build it first (cmake --build build-release)" % args.bin)
    if not args.cobc:
        sys.exit("cobc is not installed: the check needs it")
    with tempfile.TemporaryDirectory(prefix="vrx-check-bench-") as tmp:
        program, env, lines = prepare(args, tmp)
        folder = os.path.dirname(program)
        record_of = lambda options: options.ljust(9) + program.ljust(88) + " "
        # One round runs cobc and then each path, so that a change of the
        # machine's load falls on all of them alike; each ratio is that of
        # one round, and the figures are medians over the rounds.
        cobc, times, ratios = [], {p: [] for p in args.paths}, {p: [] for p in args.paths}
        for _ in range(args.runs):
            rc, base, out = timed([args.cobc, "-fsyntax-only", "-std=ibm", program], folder)
            if rc != 0:
                sys.exit("cobc refuses the benchmark program:\n" + out[:2000])
            cobc.append(base)
            for path in args.paths:
                if args.log and os.path.exists(env["VRX_CHECK_LOG"]):
                    os.remove(env["VRX_CHECK_LOG"])
                rc, cpu, out = timed([os.path.join(args.bin, "VRXAN"), record_of(PATHS[path])], folder, env,
                                     b"n\nn\nn\n")
                if "found no errors" not in out:
                    sys.exit("the %s path did not pass the program (status %d):\n%s" % (path, rc, out[-3000:]))
                times[path].append(cpu)
                ratios[path].append(cpu / base)
        print("%d statements, %d lines, median of %d rounds%s" % (args.statements, lines, args.runs,
                                                                 ", with the check log" if args.log else ""))
        print("  cobc -fsyntax-only -std=ibm: %.3f s cpu" % statistics.median(cobc))
        for path in args.paths:
            print("  %-6s %s: %.3f s cpu, %.2f times cobc alone (rounds %.2f-%.2f)"
                  % (path, PATHS[path], statistics.median(times[path]), statistics.median(ratios[path]),
                     min(ratios[path]), max(ratios[path])))

if __name__ == "__main__":
    main()
