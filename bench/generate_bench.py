#!/usr/bin/env python3
"""Whole-run benchmark: `vrx generate` on a batch program design of N
statements, and `cobc -fsyntax-only -std=ibm` on the source it generates.

The design is a program of the kind the end-to-end designs cover: a
sequential customer file read in a loop, an exception file written, a
report line per customer, counters from the site's stored members, and N
designer statements (IF/ELSE, MOVE, ADD, PERFORM of its own sections,
DISPLAY) in sections performed from the read loop.

For each size the two commands run in turn, `--runs` times; the figures are
medians of each process's own cpu time (user + system, from its resource
usage, to the microsecond, the command run alone), wall time and peak
memory (from a second run under GNU time), and the ratio is generate's cpu
over cobc's.

usage: bench/generate_bench.py [--vrx build-release/bin/vrx] [--statements 5000 50000]
                               [--runs 5] [--cobc cobc] [--designs K] [--keep DIR]

--keep DIR keeps each run's design folder and its program under DIR, so that
a run can be profiled (`valgrind --tool=callgrind vrx generate DIR/...`).

--designs K generates K copies of the design side by side, one process per
design with as many at a time as there are cores, and reports programs per
second over all cores.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

PROGRAM = "ABXBM"
SECTION_SIZE = 50  # designer statements per performed section


def design_line(kind, owner, code, seq, text):
    return " " + kind + owner.ljust(8) + code + "%05d" % seq + text


def statement_block(n):
    """Designer statements of one customer test (code, operands)."""
    lines = [
        ("IF", "ABGCU-CUST-BALANCE".ljust(30) + "LTZERO"),
        ("M ", "ABGCU-CUST-NO".ljust(30) + "ABGEX-EXC-CUST-NO"),
        ("M ", ("!NEGATIVE BALANCE %05d!" % n).ljust(30) + "ABGEX-EXC-REASON"),
        ("+ ", "1".ljust(30) + "ABXBM-EXCEPTION-COUNT"),
        ("EL", ""),
        ("+ ", "1".ljust(30) + "ABXBM-READ-COUNT"),
        ("E-", ""),
        ("DS", "!CHECKED %05d!" % n),
    ]
    return lines


def write_design(text_dir, statements):
    g = lambda owner, code, seq, text: design_line("G", owner, code, seq, text)
    m = lambda code, seq, text: design_line("M", PROGRAM, code, seq, text)
    def sequential_file(owner, title, fields):
        """A fixed-block file of 100 characters and its record layout."""
        lines = [g(owner, "A1", 0, title), g(owner, "P2", 0, "F"), g(owner, "P3", 0, "100"),
                 g(owner, "X3", 0, "05C")]
        return lines + [g(owner, "X3", n, "10" + name.ljust(30) + picture)
                        for n, (name, picture) in enumerate(fields, 1)]

    ab = sequential_file("ABGCU", "CUSTOMER MASTER (SEQUENTIAL)",
                         [("CUST-NO", "N006"), ("CUST-NAME", "X030"), ("CUST-BALANCE", "N00902"), ("FILLER", "X053")])
    ab += sequential_file("ABGEX", "CUSTOMER EXCEPTIONS",
                          [("EXC-CUST-NO", "N006"), ("EXC-REASON", "X030"), ("FILLER", "X064")])
    ab += [
        g("ABHCL", "A1", 0, "CUSTOMER BALANCE LIST"),
        m("A1", 0, "BENCHMARK: READS THE CUSTOMERS, PRINTS A LIST, WRITES EXCEPTIONS"),
        m("A2", 0, "ABGCU"),
        m("B2", 0, "ABGEX"),
        m("D2", 0, "ABHCL"),
        m("LN", 0, "NO"),
    ]
    body = []  # the designer's statements: main line, then the sections
    sections = max(1, (statements - 10) // (SECTION_SIZE + 1))
    main = [("SC", "M1-MAINLINE"), ("DS", "!CUSTOMER LIST STARTED!"), ("GT", "ABGCU"),
            ("DU", "ABJCU-STATUS".ljust(30) + "EQ!10!")]
    main += [("DO", "P%04d-CHECKS" % s) for s in range(1, sections + 1)]
    main += [("RP", "ABHCL"), ("GT", "ABGCU"), ("ED", ""),
             ("DS", "ABXBM-READ-COUNT"), ("DS", "ABXBM-EXCEPTION-COUNT"), ("ES", "")]
    body += main
    n = 0
    for s in range(1, sections + 1):
        body.append(("SC", "P%04d-CHECKS" % s))
        while len(body) < len(main) + s * (SECTION_SIZE + 1) - 1:
            n += 1
            body += statement_block(n)
        body.append(("ES", ""))
    for seq, (code, text) in enumerate(body):  # every performed section is written whole
        ab.append(m("X3", seq, code + text))
    files = {
        "JLJAB.TXT": ab,
        "JLLXX.TXT": ["GENERATE".ljust(15) + PROGRAM],
        "JLJUX.TXT": [
            " WORKING-STORAGE               F                00000 01  ABXBM-COUNTERS.",
            " WORKING-STORAGE               F                00001     05  ABXBM-READ-COUNT         PIC 9(7) VALUE ZERO.",
            " WORKING-STORAGE               F                00002     05  ABXBM-EXCEPTION-COUNT    PIC 9(7) VALUE ZERO.",
        ],
        "LIBRARY.LST": ["# the site standard library", "*"],
    }
    for name, lines in files.items():
        with open(os.path.join(text_dir, name), "w") as f:
            f.writelines(l + "\n" for l in lines)


GNU_TIME = shutil.which("time", path="/usr/bin:/bin") if os.path.exists("/usr/bin/time") else None


def measured(argv, cwd):
    """Run one process; its exit status, cpu and wall seconds, peak MB, output.

    The cpu is the waited process's own resource usage, to the microsecond,
    from a run of the command alone: GNU time in between would add its own
    start and end (some 2 ms of cpu, a tenth of a 5,000-statement generation)
    to the figure. The peak comes from a second run under GNU time, when it
    is installed: a child of this Python process would count the
    interpreter's memory in its own peak (the pages before its exec)."""
    start = time.perf_counter()
    p = subprocess.Popen(argv, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    out = p.stdout.read()
    _, status, usage = os.wait4(p.pid, 0)
    wall = time.perf_counter() - start
    rc = os.waitstatus_to_exitcode(status)
    cpu, peak = usage.ru_utime + usage.ru_stime, float("nan")
    if GNU_TIME:
        report = os.path.join(cwd, ".time-report")
        subprocess.run([GNU_TIME, "-q", "-o", report, "-f", "%M"] + argv, cwd=cwd,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(report) as f:
            fields = f.read().split()
        os.remove(report)
        peak = float(fields[-1]) / 1024.0
    return rc, cpu, wall, peak, out.decode(errors="replace")


def settle_paths(args):
    """The vrx to run and the folder to keep designs in, as absolute paths;
    ends the script when there is no vrx."""
    args.vrx = os.path.abspath(args.vrx)
    if args.keep:
        args.keep = os.path.abspath(args.keep)
        os.makedirs(args.keep, exist_ok=True)
    if not os.access(args.vrx, os.X_OK):
        sys.exit("no vrx at %s: build it first (cmake --build build-release --target vrx)" % args.vrx)


def generated_source(design):
    sources = [f for f in os.listdir(design) if f.endswith(".CBL")]
    return os.path.join(design, sources[0]) if sources else None


def one_size(args, tmp, statements):
    text_dir = os.path.join(tmp, "text-%d" % statements)
    os.mkdir(text_dir)
    write_design(text_dir, statements)
    gen, cob = [], []
    lines, verdict = 0, "not run"
    for run in range(args.runs):
        design = os.path.join(tmp, "design-%d-%d" % (statements, run))
        subprocess.run([args.vrx, "import", text_dir, design], check=True, stdout=subprocess.DEVNULL)
        rc, cpu, wall, peak, out = measured([args.vrx, "generate", design], design)
        source = generated_source(design)
        if source is None:
            sys.exit("vrx generate wrote no program (status %d):\n%s" % (rc, out))
        gen.append((cpu, wall, peak))
        with open(source, "rb") as f:
            lines = sum(1 for _ in f)
        if args.cobc:
            crc, ccpu, cwall, cpeak, cout = measured([args.cobc, "-fsyntax-only", "-std=ibm", source], design)
            cob.append((ccpu, cwall, cpeak))
            errors = sum(1 for l in cout.splitlines() if ": error:" in l)
            verdict = "accepted" if crc == 0 else "%d errors" % errors
        if args.keep:
            kept = os.path.join(args.keep, os.path.basename(design))
            shutil.rmtree(kept, ignore_errors=True)
            shutil.move(design, kept)
        else:
            shutil.rmtree(design)
    med = lambda rows, i: statistics.median(r[i] for r in rows)
    print("%d statements, %d lines out, median of %d runs" % (statements, lines, args.runs))
    print("  vrx generate: %.4f s cpu, %.3f s wall, %.1f MB peak" % (med(gen, 0), med(gen, 1), med(gen, 2)))
    if cob:
        print("  cobc -fsyntax-only -std=ibm: %.4f s cpu, %.3f s wall, %.1f MB peak (%s)"
              % (med(cob, 0), med(cob, 1), med(cob, 2), verdict))
        print("  ratio generate / cobc (cpu): %.2f" % (med(gen, 0) / max(med(cob, 0), 1e-9)))


def many_designs(args, tmp, statements, k):
    text_dir = os.path.join(tmp, "text-many")
    os.mkdir(text_dir)
    write_design(text_dir, statements)
    designs = []
    for i in range(k):
        d = os.path.join(tmp, "designs", "d%04d" % i)
        subprocess.run([args.vrx, "import", text_dir, d], check=True, stdout=subprocess.DEVNULL)
        designs.append(d)
    cores = os.cpu_count() or 1
    start = time.perf_counter()
    before = os.times()
    running, failed = [], 0
    for d in designs:
        while len(running) >= cores:
            running = [p for p in running if p.poll() is None] or running
            if len(running) >= cores:
                time.sleep(0.001)
        running.append(subprocess.Popen([args.vrx, "generate", d], stdout=subprocess.DEVNULL))
    for p in running:
        p.wait()
    wall = time.perf_counter() - start
    after = os.times()
    failed = sum(1 for d in designs if generated_source(d) is None)
    cpu = (after.children_user - before.children_user) + (after.children_system - before.children_system)
    print("%d designs of %d statements, %d at a time on %d cores: %.2f s wall, %.2f s cpu, %.1f programs/s%s"
          % (k, statements, cores, cores, wall, cpu, k / wall, "" if not failed else ", %d wrote no program" % failed))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser()
    p.add_argument("--vrx", default=os.path.join(here, "..", "build-release", "bin", "vrx"))
    p.add_argument("--statements", type=int, nargs="+", default=[5000, 50000])
    p.add_argument("--runs", type=int, default=5)
    p.add_argument("--cobc", default=shutil.which("cobc"))
    p.add_argument("--designs", type=int, default=0, help="generate K copies side by side")
    p.add_argument("--keep", help="keep each run's design folder (with its program) under this folder")
    args = p.parse_args()
    settle_paths(args)
    if not args.cobc:
        print("cobc is not installed: generate's figures only")
    with tempfile.TemporaryDirectory(prefix="vrx-bench-") as tmp:
        if args.designs:
            many_designs(args, tmp, args.statements[0], args.designs)
            return
        for n in args.statements:
            one_size(args, tmp, n)


if __name__ == "__main__":
    main()
