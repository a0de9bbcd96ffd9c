#!/usr/bin/env python3
"""Documentation benchmark: `vrx document` on a whole-system design of N
copies of a set of objects, at sizes a factor apart (1,000 and 10,000 by
default), reporting cpu, peak memory, the manual's size and how the cost
grows with the design.

The design is what a system manual needs: the overhead object (kind A,
records A1-A8), a cover (C), a documentation control card in JLLDC whose
columns 16-20 are blank (the whole system), and per copy a program (M:
narrative, people, billing units, a layout field and statements), its
processing rule (O), a file with a record layout (K: a packed field, an
OCCURS and REDEFINES, a value, an edit type, a data-element reference), a
report (F) with its lines, a screen (G, P1 "TP") and a data element (Z).

For each size `vrx document` runs `--runs` times on a fresh import; the
figures are medians of the process's own cpu time (user + system, from its
resource usage) and wall time, and its peak memory (GNU time when
installed). The growth line divides the larger size's figures by the
smaller's: for ten times the design, a cost that grows with it reads 10.

usage: bench/document_bench.py [--vrx build-release/bin/vrx] [--copies 1000 10000]
                               [--runs 3] [--keep DIR]

--keep DIR keeps each size's design folder and manual under DIR, so that a
run can be profiled (`valgrind --tool=callgrind vrx document DIR/...`).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate_bench import measured, settle_paths  # noqa: E402  (the same measurement and paths)


def record(kind, owner, code, seq, text=""):
    return " " + kind + owner.ljust(8) + code + "%05d" % seq + text


def copy_records(i):
    """The objects of copy i, each under names of its own."""
    prog, file, rpt, scr, elem = "P%05d" % i, "F%05d" % i, "R%05d" % i, "S%05d" % i, "Z%05d" % i
    amount = "AMOUNT-%05d" % i
    k = lambda code, seq, text="": record("K", file, code, seq, text)
    f = lambda code, seq, text="": record("F", rpt, code, seq, text)
    g = lambda code, seq, text="": record("G", scr, code, seq, text)
    m = lambda code, seq, text="": record("M", prog, code, seq, text)
    return [
        f("A1", 0, "DAILY REPORT %05d" % i),
        f("B1", 0, "THE PAYMENTS OF THE DAY."),
        f("X3", 0, "1 HEAD".ljust(32) + "*1 0"),
        f("X3", 1, "A DAILY PAYMENTS".ljust(32) + "X030"),
        f("X3", 2, "1 DETAIL".ljust(32) + "* 1"),
        f("X3", 3, "B CUST-NAME".ljust(32) + "X030"),
        f("X3", 4, "B CUST-BAL".ljust(32) + "900702"),
        k("A1", 0, "CUSTOMER FILE %05d" % i),
        k("B1", 0, "THE CUSTOMERS."),
        k("X1", 0, "    7"),
        k("X3", 0, "05" + "CUST-NAME".ljust(30) + "X030"),
        k("X3", 2, "05" + "CUST-BAL".ljust(30) + "P00702"),
        k("X3", 3, "05" + "CUST-HIST".ljust(30) + "X010"),
        k("X3", 4, "OC00003"),
        k("X3", 5, "RE"),
        k("X3", 6, "05" + "CUST-TYPE".ljust(30) + "X003".ljust(17) + "VACUST-CODE"),
        k("X3", 8, "05" + "CUST-LAST".ljust(30) + "X005"),
        k("X3", 9, "05" + "CUST-SSN".ljust(30) + "SSN"),
        k("X3", 10, "05" + amount.ljust(30) + "DD"),
        g("A1", 0, "CUSTOMER SCREEN %05d" % i),
        g("P1", 0, "TP"),
        g("X3", 0, "05" + "SCR-SSN".ljust(30) + "SSN"),
        g("X3", 1, "05" + "SCR-NAME".ljust(30) + "X030"),
        m("A1", 0, "PAYROLL UPDATE %05d" % i),
        m("A3", 0, "THE PROGRAM READS THE CUSTOMERS AND UPDATES THE PAYROLL."),
        m("B1", 0, "UPDATES THE PAYROLL."),
        m("C1", 0, "PAYUSR01"),
        m("N2", 0, "HIGH"),
        m("N3", 0, "ANNE"),
        m("N4", 0, "CODED"),
        m("X1", 0, "   12  01200"),
        m("X3", 0, "05" + "PROG-COUNT".ljust(30) + "N005"),
        m("X4", 0, "MOVE 1 TO PROG-COUNT"),
        m("X4", 1, "ADD CUST-BAL TO PROG-COUNT"),
        record("O", prog, "A1", 0, "PAYROLL RULE %05d" % i),
        record("O", prog, "A3", 0, "APPLY THE RATES"),
        record("Z", elem, "A1", 0, amount),
        record("Z", elem, "D1", 0, "P"),
        record("Z", elem, "D2", 0, "007"),
        record("Z", elem, "D3", 0, "02"),
    ]


def write_design(text_dir, copies):
    overhead = [record("A", "OVERHEAD", code, 0, text) for code, text in [
        ("A1", "BENCHMARK SYSTEM OVERHEAD"), ("A2", "BS"), ("A3", "BENCHMARK SYSTEM"), ("A4", "BS001"),
        ("A5", "DATE"), ("A6", "MERIDIANFORGE"), ("A7", "01"), ("A8", "0203010005")]]
    cover = [record("C", "COVER", "A1", 0, "BENCHMARK SYSTEM"),
             record("C", "COVER", "A3", 0, "A SYSTEM OF MANY PROGRAMS, FILES, REPORTS AND SCREENS.")]
    objects = []
    for i in range(copies):
        objects += copy_records(i)
    files = {
        "JLJAB.TXT": overhead + cover + sorted(objects, key=lambda l: l[1:12]),
        "JLLDC.TXT": ["$BENCH"],  # columns 16-20 blank: the whole system
        "JLLXX.TXT": [],
    }
    for name, lines in files.items():
        with open(os.path.join(text_dir, name), "w") as f:
            f.writelines(l + "\n" for l in lines)


def one_size(args, tmp, copies):
    text_dir = os.path.join(tmp, "text-%d" % copies)
    os.mkdir(text_dir)
    write_design(text_dir, copies)
    rows, size = [], 0
    for run in range(args.runs):
        design = os.path.join(tmp, "design-%d-%d" % (copies, run))
        subprocess.run([args.vrx, "import", text_dir, design], check=True, stdout=subprocess.DEVNULL)
        rc, cpu, wall, peak, out = measured([args.vrx, "document", design], design)
        manual = os.path.join(design, "MANUAL.PRN")
        if rc != 0 or not os.path.exists(manual):
            sys.exit("vrx document ended with status %d:\n%s" % (rc, out[-2000:]))
        size = os.path.getsize(manual)
        rows.append((cpu, wall, peak))
        if args.keep and run == 0:
            kept = os.path.join(args.keep, os.path.basename(design))
            shutil.rmtree(kept, ignore_errors=True)
            shutil.copytree(design, kept)
        shutil.rmtree(design)
    med = lambda i: statistics.median(r[i] for r in rows)
    result = {"cpu": med(0), "wall": med(1), "peak": med(2), "manual": size / 1e6}
    print("%d copies (%d objects), median of %d runs: %.3f s cpu, %.3f s wall, %.1f MB peak, %.1f MB manual"
          % (copies, copies * 6, args.runs, result["cpu"], result["wall"], result["peak"], result["manual"]))
    return result


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser()
    p.add_argument("--vrx", default=os.path.join(here, "..", "build-release", "bin", "vrx"))
    p.add_argument("--copies", type=int, nargs="+", default=[1000, 10000])
    p.add_argument("--runs", type=int, default=3)
    p.add_argument("--keep", help="keep each size's design folder (with its manual) under this folder")
    args = p.parse_args()
    settle_paths(args)
    with tempfile.TemporaryDirectory(prefix="vrx-document-bench-") as tmp:
        results = [(n, one_size(args, tmp, n)) for n in args.copies]
    for (n0, a), (n1, b) in zip(results, results[1:]):
        print("growth %d -> %d copies (%.1f times the design): cpu %.1f, wall %.1f, peak %.1f, manual %.1f times"
              % (n0, n1, n1 / n0, b["cpu"] / max(a["cpu"], 1e-9), b["wall"] / max(a["wall"], 1e-9),
                 b["peak"] / max(a["peak"], 1e-9), b["manual"] / max(a["manual"], 1e-9)))


if __name__ == "__main__":
    main()
