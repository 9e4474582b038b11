#!/usr/bin/env python3
"""Imported trees in and out against NLTK reading and writing the same trees.

Writes a treebank of N Penn trees of ten words (the text quorvane_bench's
export_expected_100000_trees figure imports: function tags, a trace, the
outer wrapper), then times

  NLTK:     BracketParseCorpusReader reading every tree, and writing each
            back as one line (Tree.pformat with no margin);
  Quorvane: `quorvane import` of the file into a new language, and
            `quorvane export --format penn --tree expected --all` of it,
            each as the user runs it, start-up included.

Prints each wall time in ms, the peak memory of each in MiB, and the ratios.
Run it after `make` (or give --quorvane): python3 bench/nltk_trees.py
NLTK is not needed by anything else in the project: Debian's python3-nltk or
pip's nltk.
"""

import argparse
import os
import resource
import subprocess
import sys
import tempfile
import time

try:
    from nltk.corpus.reader import BracketParseCorpusReader
except ImportError:
    sys.exit("nltk_trees: NLTK is missing (apt-get install python3-nltk, or pip install nltk)")

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)

TREE = ("( (S (NP-SBJ-1 (DT the) (JJ big) (NN dog{i}))\n"
        "    (VP (VBD chased) (NP (DT a) (NN cat{i}))\n"
        "      (PP-LOC (IN into) (NP (DT the) (NN garden)))\n"
        "      (S (NP-SBJ (-NONE- *-1)) (VP (TO to) (VP (VB play)))))\n"
        "    (. .)) )\n")


def run(arguments):
    """Wall ms and peak MiB of one run, from the kernel's account of it."""
    start = time.perf_counter()
    child = subprocess.Popen(arguments, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                             env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    _, status, usage = os.wait4(child.pid, 0)
    ms = (time.perf_counter() - start) * 1000
    errors = child.stderr.read().decode()
    child.stderr.close()
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("nltk_trees: %s failed: %s" % (" ".join(arguments[:2]), errors))
    return ms, usage.ru_maxrss / 1024


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--trees", type=int, default=100000)
    ap.add_argument("--quorvane", default=os.path.join(SOURCE, "build", "quorvane"))
    args = ap.parse_args()

    with tempfile.TemporaryDirectory() as tmp:
        bank = os.path.join(tmp, "bank.mrg")
        with open(bank, "w", encoding="utf-8") as f:
            f.write("".join(TREE.format(i=i) for i in range(args.trees)))

        # The program's runs first: a child is charged its parent's peak
        # as well (the kernel's account survives exec), so they start from
        # this script while it is still small.
        floor = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024
        folder = os.path.join(tmp, "folder")
        os.mkdir(folder)
        import_ms, import_peak = run([args.quorvane, "import", "--dir", folder, "--language",
                                      "Treebank", "--trees", bank])
        export_ms, export_peak = run([args.quorvane, "export", "--dir", folder, "--language",
                                      "Treebank", "--format", "penn", "--tree", "expected",
                                      "--all", "--output", os.path.join(tmp, "back.mrg")])
        with open(os.path.join(tmp, "back.mrg"), encoding="utf-8") as f:
            written = sum(1 for line in f if line.strip())
        if written != args.trees:
            sys.exit("nltk_trees: the export wrote %d trees of %d" % (written, args.trees))

        start = time.perf_counter()
        trees = list(BracketParseCorpusReader(tmp, ["bank.mrg"]).parsed_sents())
        read_ms = (time.perf_counter() - start) * 1000
        start = time.perf_counter()
        with open(os.path.join(tmp, "nltk.mrg"), "w", encoding="utf-8") as f:
            for tree in trees:
                f.write(tree.pformat(margin=sys.maxsize) + "\n")
        write_ms = (time.perf_counter() - start) * 1000
        nltk_peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024
        if len(trees) != args.trees:
            sys.exit("nltk_trees: NLTK read %d trees of %d" % (len(trees), args.trees))
        del trees

    nltk_ms = read_ms + write_ms
    print("%d Penn trees of 10 words" % args.trees)
    print("%-44s %10s %10s" % ("", "ms", "peak MiB"))
    print("%-44s %10.0f %10.1f" % ("NLTK read (BracketParseCorpusReader)", read_ms, nltk_peak))
    print("%-44s %10.0f" % ("NLTK write (one line a tree)", write_ms))
    print("%-44s %10.0f" % ("NLTK read and write", nltk_ms))
    print("%-44s %10.0f %10.1f" % ("quorvane import", import_ms, import_peak))
    print("%-44s %10.0f %10.1f" % ("quorvane export --tree expected --all", export_ms,
                                   export_peak))
    print("(the script held %.1f MiB when it started them: no run is charged less)" % floor)
    print()
    print("nltk_over_import_%d_trees %.1f x" % (args.trees, nltk_ms / import_ms))
    print("nltk_over_export_expected_%d_trees %.1f x" % (args.trees, nltk_ms / export_ms))


if __name__ == "__main__":
    main()
