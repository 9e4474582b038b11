#!/usr/bin/env python3
"""Counting every tree the rules allow, against NLTK's chart parser listing them.

The grammar is the chain of PPs that may attach to every NP and VP before
them (the benchmark parse_count_pp_chain uses the same):

    S <- NP VP    NP <- (Det) N (PP)*    VP <- V NP (PP)*    PP <- P NP

written for NLTK with the optional and repeated daughters expanded, over
"we saw the man" followed by "in n0", "in n1", ... up to 8, 12, 16 and 20
words. NLTK's ChartParser lists every tree (there is no other way to count
them with it); the program counts them from its packed forest
(quorvane_bench --no-app --benchmark_filter=parse_count_pp_chain). Prints
both counts, which must agree, and the ratio of the times.
"""

import argparse
import json
import subprocess
import sys
import time

try:
    import nltk
except ImportError:
    sys.exit("nltk_count: NLTK is missing (apt-get install python3-nltk, or pip install nltk)")

GRAMMAR = """
S -> NP VP
NP -> N | Det N | N PPS | Det N PPS
VP -> V NP | V NP PPS
PPS -> PP | PP PPS
PP -> P NP
"""


def clause(words):
    tokens = [("we", "N"), ("saw", "V"), ("the", "Det"), ("man", "N")]
    i = 0
    while len(tokens) + 2 <= words:
        tokens += [("in", "P"), ("n%d" % i, "N")]
        i += 1
    return tokens


def nltk_count(words):
    tokens = clause(words)
    lexical = "\n".join("%s -> '%s'" % (cat, word) for word, cat in tokens)
    grammar = nltk.CFG.fromstring(GRAMMAR + lexical)
    parser = nltk.ChartParser(grammar)
    best = None
    count = 0
    for _ in range(3):
        start = time.perf_counter()
        count = sum(1 for _ in parser.parse([w for w, _ in tokens]))
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return count, best


def ours(bench):
    out = subprocess.run([bench, "--no-app", "--benchmark_filter=parse_count_pp_chain/",
                          "--benchmark_format=json", "--benchmark_repetitions=5"],
                         check=True, capture_output=True, text=True).stdout
    results = {}
    for b in json.loads(out[out.index("{"):])["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        words = int(b["run_name"].split("/")[1])
        results[words] = (int(b["label"].split(": ")[1]), b["real_time"] / 1e6)  # s
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bench", default="build/quorvane_bench")
    args = parser.parse_args()
    mine = ours(args.bench)
    print("%5s %12s %14s %14s %10s" % ("words", "trees", "NLTK s", "program s", "ratio"))
    for words in sorted(mine):
        count, seconds = nltk_count(words)
        our_count, our_seconds = mine[words]
        if count != our_count:
            sys.exit("nltk_count: %d words: NLTK lists %d trees, the program counts %d"
                     % (words, count, our_count))
        print("%5d %12d %14.6f %14.6f %9.0fx" % (words, count, seconds, our_seconds,
                                                seconds / our_seconds))


if __name__ == "__main__":
    main()
