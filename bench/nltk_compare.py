#!/usr/bin/env python3
"""The window's rebuild against NLTK's chart parser, on the same grammar and clauses.

Reads a rule file in the program's notation, converts the rules to an NLTK
context-free grammar (optional daughters expanded into both choices, a
repeated daughter into a list of its own, a choice A|B into one rule per
choice, features dropped), adds one lexical rule per word of each clause,
and times NLTK's first parse of each clause against the program's whole
rebuild of it (quorvane_bench --rebuilds-of). Both sides are timed alike:
batches of repetitions, each repetition timed on its own and each batch as a
whole, in rounds that alternate between the two. Prints the median of every
repetition and the least batch mean of each side, and the ratios of like
with like: median over median, best batch over best batch.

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


def nltk_spread(parser, words, batches, per_batch):
    """NLTK's first parse timed as the engine's rebuild is: `batches` batches
    of `per_batch` parses, each parse timed on its own and each batch as a
    whole. Milliseconds: every parse's time and each batch's mean."""
    each, means = [], []
    for _ in range(batches):
        batch_start = time.perf_counter()
        for _ in range(per_batch):
            start = time.perf_counter()
            tree = next(parser.parse(words), None)
            each.append((time.perf_counter() - start) * 1000)
            if tree is None:
                sys.exit("nltk_compare: NLTK finds no parse of: " + " ".join(words))
        means.append((time.perf_counter() - batch_start) * 1000 / per_batch)
    return each, means


def engine_spread(bench, rules_path, clauses_path, repeats, batches, per_batch):
    """One run of the bench: per clause the window's median rebuild, and the
    engine's median rebuild and best batch mean, in milliseconds."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run(
        [bench, "--rebuilds-of", rules_path, clauses_path, str(repeats),
         "--engine-batches", str(batches), str(per_batch)],
        env=env, check=True, stdout=subprocess.PIPE, text=True).stdout
    found = re.findall(r"^rebuild \d+ words median ([0-9.]+) ms engine median ([0-9.]+) ms "
                       r"best batch ([0-9.]+) ms", out, re.M)
    return [tuple(float(x) for x in f) for f in found], out


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--rules", default=os.path.join(SOURCE, "examples", "EnglishPSRs.txt"))
    ap.add_argument("--clauses", help="one bracketed clause a line: (Det(the)) (N(dog)) ...")
    ap.add_argument("--bench", default=os.path.join(SOURCE, "build", "quorvane_bench"))
    ap.add_argument("--repeats", type=int, default=200, help="window rebuilds per clause")
    ap.add_argument("--rounds", type=int, default=5,
                    help="rounds, each timing NLTK and then running the bench")
    ap.add_argument("--batches", type=int, default=5, help="batches per clause and round")
    ap.add_argument("--nltk-repeats", type=int, default=10, help="NLTK parses per batch")
    ap.add_argument("--engine-repeats", type=int, default=1000,
                    help="engine rebuilds per batch")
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
    for c in clauses:  # warms NLTK's caches as the engine's are warmed
        nltk_spread(parser, [w for w, _ in c], 1, 2)

    # Rounds that alternate between the two sides, so that a busy spell on
    # the machine falls on both alike; the statistics are over every round.
    n = len(clauses)
    theirs_each = [[] for _ in clauses]
    theirs_means = [[] for _ in clauses]
    engine_medians = [[] for _ in clauses]
    engine_best = [[] for _ in clauses]
    window = [[] for _ in clauses]
    with tempfile.TemporaryDirectory() as tmp:
        rules_path = os.path.join(tmp, "rules.txt")
        clauses_path = os.path.join(tmp, "clauses.txt")
        with open(rules_path, "w", encoding="utf-8") as f:
            f.write("\n".join(rule_lines) + "\n")
        with open(clauses_path, "w", encoding="utf-8") as f:
            f.write("\n".join(bracketed(c) for c in clauses) + "\n")
        for _ in range(args.rounds):
            for k, c in enumerate(clauses):
                each, means = nltk_spread(parser, [w for w, _ in c], args.batches,
                                          args.nltk_repeats)
                theirs_each[k].append(statistics.median(each))
                theirs_means[k] += means
            found, out = engine_spread(args.bench, rules_path, clauses_path, args.repeats,
                                       args.batches, args.engine_repeats)
            if len(found) != n:
                sys.exit("nltk_compare: the bench printed:\n" + out)
            for k, (w, med, best) in enumerate(found):
                window[k].append(w)
                engine_medians[k].append(med)
                engine_best[k].append(best)

    # Each side's median is of every repetition in a round; over the rounds,
    # the median of those medians.
    rows = []
    for k, clause in enumerate(clauses):
        rows.append((len(clause), statistics.median(theirs_each[k]), min(theirs_means[k]),
                     statistics.median(engine_medians[k]), min(engine_best[k]),
                     statistics.median(window[k])))

    # The engine's rebuild: rules read, clause parsed, the trace written into
    # its batch, no widget. The window's: all of that and the panes, the
    # tree read back and laid out, the trace to the log.
    print("NLTK %s, %s, %d productions; %d rounds of %d batches: NLTK %d parses a batch, "
          "engine %d rebuilds a batch" % (nltk.__version__, type(parser).__name__,
                                          len(cfg.productions()), args.rounds, args.batches,
                                          args.nltk_repeats, args.engine_repeats))
    print("%6s %11s %11s %11s %11s %9s %9s %10s %8s" % (
        "words", "NLTK med", "NLTK best", "engine med", "engine best", "med ratio",
        "best ratio", "window med", "ratio"))
    print("%6s %11s %11s %11s %11s" % ("", "ms", "batch ms", "ms", "batch ms"))
    for words, t_med, t_best, e_med, e_best, w in rows:
        print("%6d %11.4f %11.4f %11.5f %11.5f %8.0fx %9.0fx %10.4f %7.1fx" % (
            words, t_med, t_best, e_med, e_best, t_med / e_med, t_best / e_best, w, t_med / w))
    print()
    for words, t_med, t_best, e_med, e_best, w in rows:
        print("nltk_over_rebuild_%d_words_median %.1f x" % (words, t_med / e_med))
        print("nltk_over_rebuild_%d_words_best_batch %.1f x" % (words, t_best / e_best))
        print("nltk_over_window_rebuild_%d_words %.2f x" % (words, t_med / w))

if __name__ == "__main__":
    main()
