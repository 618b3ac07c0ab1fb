#!/usr/bin/env python3
"""Write the fixture templates data/splan/SPLAN.004 ... SPLAN.018.

Each template is one single round robin for an even league size n: n - 1
lines, one per matchday, each line the n/2 pairings "HH-AA" (two-digit key
numbers, home first) separated by a blank, lines ended by CR LF.

The schedule is the circle method (Berger tables): key n stays put, the
others rotate. Sides alternate so that every club is at home either
floor((n-1)/2) or ceil((n-1)/2) times and nobody plays three home or three
away matches in a row.
"""
import os
import sys


def round_robin(n):
    """Return n - 1 rounds, each a list of (home, away) key numbers."""
    rounds = []
    others = list(range(1, n))  # key n is the pivot
    for r in range(n - 1):
        pairs = []
        pivot_opponent = others[0]
        # The pivot swaps sides every round so it never strings home games.
        if r % 2 == 0:
            pairs.append((pivot_opponent, n))
        else:
            pairs.append((n, pivot_opponent))
        for k in range(1, n // 2):
            a = others[k]
            b = others[-k]
            # Alternating by position (not by round) keeps the home counts
            # balanced: the rotation already moves each club along the rows.
            if k % 2 == 0:
                pairs.append((a, b))
            else:
                pairs.append((b, a))
        rounds.append(pairs)
        others = others[-1:] + others[:-1]
    # The pairing holding key 1 opens every line: a four-club group takes
    # pairing 1 as the match of its first club (the user's club in the
    # champions league). Only the order within a line changes.
    return [sorted(pairs, key=lambda p: 1 not in p) for pairs in rounds]


def check(n, rounds):
    assert len(rounds) == n - 1
    met = set()
    home = {k: 0 for k in range(1, n + 1)}
    sides = {k: "" for k in range(1, n + 1)}
    for pairs in rounds:
        assert 1 in pairs[0], (n, pairs)
        keys = [k for p in pairs for k in p]
        assert sorted(keys) == list(range(1, n + 1)), (n, pairs)
        for h, a in pairs:
            pair = frozenset((h, a))
            assert pair not in met, (n, h, a)
            met.add(pair)
            home[h] += 1
            sides[h] += "H"
            sides[a] += "A"
    assert len(met) == n * (n - 1) // 2
    lo, hi = (n - 1) // 2, (n - 1 + 1) // 2
    for k, c in home.items():
        assert lo <= c <= hi, (n, k, c)
        assert "HHH" not in sides[k] and "AAA" not in sides[k], (n, k, sides[k])


def render(rounds):
    lines = []
    for pairs in rounds:
        lines.append(" ".join("%02d-%02d" % p for p in pairs))
    return "".join(line + "\r\n" for line in lines).encode("ascii")


def write_atomic(path, data):
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
        f.flush()
        os.fsync(f.fileno())
    os.replace(tmp, path)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "splan")
    os.makedirs(out, exist_ok=True)
    for n in range(4, 19, 2):
        rounds = round_robin(n)
        check(n, rounds)
        write_atomic(os.path.join(out, "SPLAN.%03d" % n), render(rounds))


if __name__ == "__main__":
    main()
