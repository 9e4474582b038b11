#!/usr/bin/env python3
"""Importing a treebank against NLTK reading and writing the same trees.

Writes the Penn trees the import figures use (quorvane_bench
--write-treebank), then, each as a process of its own so that its peak
memory is its own:

  NLTK:      the file read, split into its trees, each read with
             nltk.Tree.fromstring, and every tree written back one a line
             (Tree.pformat on one line), as a script converting a treebank
             would;
  quorvane:  import of the file into a new language, check of the
             language, and export --tree expected --format penn --all when
             the build has it.

Prints the wall time and the peak memory (ru_maxrss) of each, and the ratios
of NLTK's time to the program's.

NLTK is not needed by anything else in the project: Debian's python3-nltk
or pip's nltk.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)


def split_trees(text):
    """The outermost bracketed trees of a file, comment lines skipped."""
    trees = []
    depth = 0
    start = 0
    for line_start, line in _lines(text):
        if depth == 0 and line.lstrip().startswith("#"):
            continue
        for i, c in enumerate(line):
            if c == "(":
                if depth == 0:
                    start = line_start + i
                depth += 1
            elif c == ")":
                depth -= 1
                if depth == 0:
                    trees.append(text[start:line_start + i + 1])
    return trees


def _lines(text):
    at = 0
    for line in text.splitlines(keepends=True):
        yield at, line
        at += len(line)


def nltk_child(source, output):
    """Runs in a process of its own: read, then write back; prints the times."""
    import nltk
    start = time.perf_counter()
    with open(source, encoding="utf-8") as f:
        text = f.read()
    trees = [nltk.Tree.fromstring(t, remove_empty_top_bracketing=True)
             for t in split_trees(text)]
    read = time.perf_counter() - start
    start = time.perf_counter()
    with open(output, "w", encoding="utf-8") as f:
        for tree in trees:
            f.write(tree.pformat(margin=sys.maxsize))
            f.write("\n")
    written = time.perf_counter() - start
    print("%d %.3f %.3f %s" % (len(trees), read * 1000, written * 1000, nltk.__version__))


def run(arguments, env=None):
    """Wall ms, peak MiB, exit status and standard output of a child process."""
    start = time.perf_counter()
    child = subprocess.Popen(arguments, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
    out = child.stdout.read()
    err = child.stderr.read()
    _, status, usage = os.wait4(child.pid, 0)
    ms = (time.perf_counter() - start) * 1000
    child.returncode = os.waitstatus_to_exitcode(status)
    return ms, usage.ru_maxrss / 1024.0, child.returncode, out.decode(), err.decode()


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--bench", default=os.path.join(SOURCE, "build", "quorvane_bench"))
    ap.add_argument("--quorvane", default=os.path.join(SOURCE, "build", "quorvane"))
    ap.add_argument("--trees", type=int, default=100000)
    ap.add_argument("--nltk-child", nargs=2, metavar=("SOURCE", "OUTPUT"), help=argparse.SUPPRESS)
    args = ap.parse_args()
    if args.nltk_child:
        nltk_child(*args.nltk_child)
        return

    try:
        import nltk  # noqa: F401
    except ImportError:
        sys.exit("nltk_treebank: NLTK is missing (apt-get install python3-nltk, or pip install nltk)")

    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    with tempfile.TemporaryDirectory() as tmp:
        source = os.path.join(tmp, "trees.mrg")
        subprocess.run([args.bench, "--write-treebank", str(args.trees), source], check=True,
                       env=env)
        size = os.path.getsize(source)

        ms, peak, status, out, err = run(
            [sys.executable, os.path.abspath(__file__), "--nltk-child", source,
             os.path.join(tmp, "nltk.mrg")])
        if status != 0:
            sys.exit("nltk_treebank: the NLTK run failed:\n" + err)
        count, read_ms, write_ms, version = out.split()
        nltk_row = (float(read_ms), float(write_ms), ms, peak)

        folder = os.path.join(tmp, "folder")
        os.mkdir(folder)
        steps = [
            ("import", ["import", "--language", "Treebank", "--trees", source]),
            ("check", ["check", "--language", "Treebank"]),
            ("export --tree expected", ["export", "--language", "Treebank", "--tree", "expected",
                                        "--format", "penn", "--all", "--output",
                                        os.path.join(tmp, "out.mrg")]),
        ]
        ours = []
        for name, arguments in steps:
            ms, peak, status, out, err = run([args.quorvane] + arguments + ["--dir", folder], env)
            # The check tells the clauses that differ from their trees with 1.
            ok = status == 0 or (name == "check" and status == 1)
            ours.append((name, ms if ok else None, peak, err.strip().splitlines()[:1]))

    print("%d trees, %.1f MB of Penn text" % (int(count), size / 1e6))
    print("NLTK %s: read %.0f ms, written %.0f ms, process %.0f ms, peak %.1f MiB"
          % (version, nltk_row[0], nltk_row[1], nltk_row[2], nltk_row[3]))
    nltk_total = nltk_row[0] + nltk_row[1]
    for name, ms, peak, err in ours:
        if ms is None:
            print("quorvane %s: not run (%s)" % (name, err[0] if err else "failed"))
            continue
        print("quorvane %s: %.0f ms, peak %.1f MiB, NLTK's read and write take %.1fx as long"
              % (name, ms, peak, nltk_total / ms))


if __name__ == "__main__":
    main()
