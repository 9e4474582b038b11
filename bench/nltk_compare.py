#!/usr/bin/env python3
"""The window's rebuild against NLTK's chart parser, on the same grammar and clauses.

Reads a rule file in the program's notation, converts the rules to an NLTK
context-free grammar (optional daughters expanded into both choices, a
repeated daughter into a list of its own, a choice A|B into one rule per
choice, features dropped), adds one lexical rule per word of each clause,
and times NLTK's first parse of each clause against the program's whole
rebuild of it (quorvane_bench --rebuilds-of). Prints each ratio.

Without arguments: the shipped English rules and clauses of 6, 12 and 24
words ("the big dog saw a cat" and then "in the park with a hat" again and
again), as the engine's benchmarks use them.

NLTK is not needed by anything else in the project: Debian's python3-nltk
or pip's nltk.
"""

import argparse
import itertools
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

try:
    import nltk
except ImportError:
    sys.exit("nltk_compare: NLTK is missing (apt-get install python3-nltk, or pip install nltk)")

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)

FIRST = [("the", "Det"), ("big", "Adj"), ("dog", "N"), ("saw", "V"), ("a", "Det"), ("cat", "N")]
MORE = [("in", "P"), ("the", "Det"), ("park", "N"), ("with", "P"), ("a", "Det"), ("hat", "N")]


def park_clause(words):
    return [FIRST[i] if i < 6 else MORE[(i - 6) % 6] for i in range(words)]


def bracketed(clause):
    return " ".join("(%s(%s))" % (cat, word) for word, cat in clause)


def read_clause(line):
    """(Det(the)) (N(dog)) ... as (word, category) pairs."""
    return [(w, c) for c, w in re.findall(r"\(([^()]+)\(([^()]+)\)\)", line)]


def symbol(name):
    # A feature ("Aux[+q]") only narrows what a rule accepts: dropped here.
    name = re.sub(r"\[[^\]]*\]", "", name).strip()
    return re.sub(r"[^A-Za-z0-9_]", "_", name)


class Converter:
    def __init__(self):
        self.rules = []  # (lhs, [rhs symbols])
        self.lists = set()

    def list_of(self, choices):
        """A nonterminal for one or more of `choices` in a row."""
        name = "_".join(choices) + "_list"
        if name not in self.lists:
            self.lists.add(name)
            for c in choices:
                self.rules.append((name, [c]))
                self.rules.append((name, [c, name]))
        return name

    def daughter(self, text):
        """The ways one daughter can be written out: lists of symbols."""
        optional = text.startswith("(")
        repeated = text.endswith(")*")
        inner = text.strip("()*") if optional else text
        choices = [symbol(c) for c in inner.split("|") if c.strip()]
        if repeated:
            ways = [[self.list_of(choices)]]
        else:
            ways = [[c] for c in choices]
        return ways + [[]] if optional else ways

    def add(self, line):
        line = line.split("#", 1)[0].strip()
        if "<-" not in line:
            return
        mother, daughters = line.split("<-", 1)
        mother = symbol(mother)
        parts = [self.daughter(d) for d in daughters.split()]
        for ways in itertools.product(*parts):
            rhs = [s for way in ways for s in way]
            if rhs:
                self.rules.append((mother, rhs))


def grammar(rule_lines, clauses):
    conv = Converter()
    for line in rule_lines:
        conv.add(line)
    start = conv.rules[0][0]
    lines = ["%s -> %s" % (lhs, " ".join(rhs)) for lhs, rhs in conv.rules]
    lexical = sorted({(cat, word) for clause in clauses for word, cat in clause})
    lines += ["%s -> '%s'" % (symbol(cat), word.replace("'", "\\'")) for cat, word in lexical]
    return nltk.CFG.fromstring("%start " + start + "\n" + "\n".join(lines))


def nltk_ms(parser, words, repeats):
    samples = []
    for _ in range(repeats):
        start = time.perf_counter()
        tree = next(parser.parse(words), None)
        samples.append((time.perf_counter() - start) * 1000)
        if tree is None:
            sys.exit("nltk_compare: NLTK finds no parse of: " + " ".join(words))
    return statistics.median(samples)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--rules", default=os.path.join(SOURCE, "examples", "EnglishPSRs.txt"))
    ap.add_argument("--clauses", help="one bracketed clause a line: (Det(the)) (N(dog)) ...")
    ap.add_argument("--bench", default=os.path.join(SOURCE, "build", "quorvane_bench"))
    ap.add_argument("--repeats", type=int, default=200, help="rebuilds per clause")
    ap.add_argument("--nltk-repeats", type=int, default=15, help="NLTK parses per clause")
    args = ap.parse_args()

    with open(args.rules, encoding="utf-8-sig") as f:
        rule_lines = [l for l in f.read().splitlines() if l.strip()]
    if args.clauses:
        with open(args.clauses, encoding="utf-8-sig") as f:
            clauses = [read_clause(l) for l in f if l.strip()]
    else:
        clauses = [park_clause(n) for n in (6, 12, 24)]

    cfg = grammar(rule_lines, clauses)
    parser = nltk.ChartParser(cfg)
    theirs = [nltk_ms(parser, [w for w, _ in c], args.nltk_repeats) for c in clauses]

    with tempfile.TemporaryDirectory() as tmp:
        rules_path = os.path.join(tmp, "rules.txt")
        clauses_path = os.path.join(tmp, "clauses.txt")
        with open(rules_path, "w", encoding="utf-8") as f:
            f.write("\n".join(rule_lines) + "\n")
        with open(clauses_path, "w", encoding="utf-8") as f:
            f.write("\n".join(bracketed(c) for c in clauses) + "\n")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        out = subprocess.run(
            [args.bench, "--rebuilds-of", rules_path, clauses_path, str(args.repeats)],
            env=env, check=True, stdout=subprocess.PIPE, text=True).stdout
    found = re.findall(r"^rebuild \d+ words median ([0-9.]+) ms engine ([0-9.]+) ms", out, re.M)
    if len(found) != len(clauses):
        sys.exit("nltk_compare: the bench printed:\n" + out)
    window = [float(w) for w, _ in found]
    engine = [float(e) for _, e in found]

    # The engine's rebuild: rules read, clause parsed, the trace written into
    # its batch, no widget. The window's: all of that and the panes, the
    # tree read back and laid out, the trace to the log.
    print("NLTK %s, %s, %d productions" % (nltk.__version__, type(parser).__name__,
                                           len(cfg.productions())))
    print("%6s %14s %14s %8s %14s %8s" % ("words", "NLTK first ms", "engine ms", "ratio",
                                         "window ms", "ratio"))
    for clause, t, e, w in zip(clauses, theirs, engine, window):
        print("%6d %14.3f %14.4f %7.0fx %14.4f %7.1fx" % (len(clause), t, e, t / e, w, t / w))
    print()
    for clause, t, e, w in zip(clauses, theirs, engine, window):
        print("nltk_over_rebuild_%d_words %.1f x" % (len(clause), t / e))
        print("nltk_over_window_rebuild_%d_words %.2f x" % (len(clause), t / w))


if __name__ == "__main__":
    main()
