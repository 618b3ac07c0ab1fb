#!/usr/bin/env python3
"""Writes the small team files the tests reload from (tests/data/) and the
team file seeds of the fuzz target (fuzz/corpus/teamfile_fuzz/).

Every club and striker is invented; files are Windows-1252 with CR LF.
Run from anywhere: python3 tools/gen_team_fixtures.py
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def fmt(v):
    """The number form of the team file: a blank before a value of 0 or
    more, no zero before the point, then one blank."""
    text = ("%.15g" % v)
    if text.startswith("0."):
        text = text[1:]
    return (" " if v >= 0 else "") + text + " "


def clubs_and_strikers():
    clubs = []
    for k in range(1, 75):
        # Fractions, the whole range of ratings and every kit colour somewhere.
        off = 1 + (k * 37 % 71) / 10.0
        dfn = 1 + (k * 53 % 71) / 10.0
        home = 10 * (k % 6 + 1) + ((k // 6) % 6 + 1)
        away = 10 * ((k + 3) % 6 + 1) + ((k // 3) % 6 + 1)
        clubs.append(("Prüfverein %d" % k, off, dfn, home, away, "w%02d.gif" % ((k - 1) % 74 + 1)))
    strikers = []
    for j in range(1, 223):
        strikers.append(("Prüfstürmer %d" % j, j % 9 - 4, (j + 2) // 3))
    return clubs, strikers


def lines_of(clubs, strikers):
    out = []
    for name, off, dfn, home, away, crest in clubs:
        out += [name, fmt(off), fmt(dfn), fmt(home), fmt(away), crest]
    for name, extra, club in strikers:
        out += [name, fmt(extra), fmt(club)]
    return out


def write(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write("".join(l + "\r\n" for l in lines).encode("cp1252"))


def main():
    clubs, strikers = clubs_and_strikers()
    write(os.path.join(ROOT, "tests/data/teams_complete.txt"), lines_of(clubs, strikers))

    # Strikers 3 and 4 swap clubs: every club still has three, but club 1's
    # third striker stands among club 2's.
    swapped = list(strikers)
    swapped[2] = swapped[2][:2] + (2,)
    swapped[3] = swapped[3][:2] + (1,)
    write(os.path.join(ROOT, "tests/data/teams_club_order.txt"), lines_of(clubs, swapped))

    corpus = os.path.join(ROOT, "fuzz/corpus/teamfile_fuzz")
    write(os.path.join(corpus, "club_order_swap.txt"), lines_of(clubs, swapped))
    # Whole blocks in the wrong order: clubs 1 and 2 trade their three strikers.
    blocks = [(n, e, {1: 2, 2: 1}.get(c, c)) for n, e, c in strikers]
    write(os.path.join(corpus, "club_order_blocks.txt"), lines_of(clubs, blocks))

if __name__ == "__main__":
    main()
