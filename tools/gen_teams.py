#!/usr/bin/env python3
"""Writes the delivered team files data/teams.txt and data/teamsorg.txt
(identical) and the default settings data/FRBgame.ini.

Every club and striker is invented. Files are Windows-1252 with CR LF.
Run from anywhere: python3 tools/gen_teams.py
"""
import os
import random

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")

# Clubs 1..18 play the first league by default, 19..36 the second.
DOMESTIC = [
    "SV Kreideberg", "FC Lindenau 09", "Eintracht Moorbrück", "VfB Tannwede",
    "Fortuna Hollerstadt", "TSV Birkenried 1860", "SC Falkenmoor", "1. FC Eschenhall",
    "Borussia Quellingen", "SpVgg Rabenau-Süd", "VfL Wendelsheim", "Union Kornfeld",
    "Rot-Weiß Sandbrunn", "Alemannia Grünfurt", "FC Hafenwerder", "SV Dornhagen 04",
    "Germania Lerchenbach", "Viktoria Steinwehr",
    "TuS Mühlenkamp", "FSV Ackerhain", "SC Blauwasser", "VfR Haselgrund",
    "Arminia Tiefenmoor", "SG Weidenbrück", "1. FC Kiefernau", "SV Erlenstadt",
    "Sportfreunde Ottersand", "TSG Krähenfeld 1899", "FC Schlehenhof", "Concordia Felsheim",
    "SV Wachtelberg", "Preußen Nebelheim", "VfB Ulmenau", "Rasensport Distelfeld",
    "FC Heidenmoor", "Teutonia Brachwitzhagen",
]
FOREIGN = [
    "Real Montevera", "AC Borsalina", "Sporting Valdemar", "Dynamo Kovarsk",
    "Olympique Sarlenne", "Racing Lusanne", "FC Brindavik", "Inter Calvento",
    "Athletic Orvalla", "Slavia Tremnov", "Lokomotiv Zarevo", "AS Portevalle",
    "Standard Vermeuse", "Celtic Dunmarra", "United Harrowfield", "Rapid Kettenau",
    "Galata Serhanköy", "Panathinaia Kyraklio", "Benfica Alvoreira", "Ajax Veldemoor",
    "Dinamo Brasovar", "Legia Wierzbno", "Sparta Holomek", "Club Brugelaar",
    "Partizan Sremovac", "Ferencvár Tiszanyék", "Hajduk Kaštelino", "Steaua Carpena",
    "Rosenborg Fjellvik", "Malmö Strandhamn", "Brøndvig IF", "HJK Kallioranta",
    "Shamrock Ballycorr", "Levski Rodopovo", "Maccabi Yarkona", "Young Boys Aarwil",
    "Olympiakos Thessaria", "Atlético Sierrabona",
]

FIRST = [
    "Jonas", "Lukas", "Malte", "Henrik", "Ole", "Tobias", "Janik", "Fabian", "Moritz", "Timo",
    "Sören", "Niklas", "Benedikt", "Kilian", "Florian", "Jannes", "Marek", "Sascha", "Dennis", "Björn",
    "Luca", "Matteo", "Diego", "Rafael", "Tomás", "Pierre", "Yannick", "Erik", "Mikkel", "Anders",
    "Piotr", "Dávid", "Stefan", "Nikola", "Aleksi", "Ruben", "Joël", "Liam", "Cillian", "Emre",
]
LAST = [
    "Brandhofer", "Kesselring", "Tannhäuser", "Wildgrube", "Feldmann", "Sommerkorn", "Haberland",
    "Rübsamen", "Kranichfeld", "Lindqvist", "Ostermeier", "Pfeifenberg", "Grünwald", "Hollenbeck",
    "Schwalbach", "Mittendorf", "Eichhorst", "Dreesen", "Wolkenstein", "Biermeister", "Fenske",
    "Kleinschmidt", "Morgenroth", "Steinhövel", "Überbach", "Wendlinger", "Zaunkönig", "Abendroth",
    "Valcárcel", "Montaldo", "Ferrantelli", "Dubrowski", "Lefèvre", "Havránek", "Sørvang",
    "Kallström", "Mäkelä", "O'Carrowan", "Petrovic", "Ionescu", "Yildirak", "Castelnuovo",
    "Vandermolen", "Szabolcsi", "Kowalczuk", "Andrade", "Brennagh", "Rasmundsen",
]


def fraction(v):
    """Blank-led form with a trailing blank, as the game writes it."""
    v = round(v, 1)
    text = str(int(v)) if v == int(v) else ("%.15g" % v)
    if text.startswith("0."):
        text = text[1:]
    return (" " if v >= 0 else "") + text + " "


def whole(v):
    return (" " if v >= 0 else "") + str(v) + " "


def rating(rnd, lo, hi):
    return round(rnd.uniform(lo, hi), 1)


def kit(rnd):
    return rnd.randint(1, 6) * 10 + rnd.randint(1, 6)


def team_lines():
    rnd = random.Random(20260412)
    clubs = DOMESTIC + FOREIGN
    assert len(clubs) == 74 and len(set(clubs)) == 74
    lines = []
    for k, name in enumerate(clubs, start=1):
        if k <= 18:
            off, dfn = rating(rnd, 5.0, 8.0), rating(rnd, 4.5, 7.0)
        elif k <= 36:
            off, dfn = rating(rnd, 3.0, 6.0), rating(rnd, 3.0, 5.5)
        else:
            off, dfn = rating(rnd, 3.5, 8.0), rating(rnd, 3.5, 7.0)
        home = kit(rnd)
        away = kit(rnd)
        while away // 10 == home // 10:  # an away shirt that differs from the home shirt
            away = kit(rnd)
        lines += [name, fraction(off), fraction(dfn), whole(home), whole(away), "w%02d.gif" % k]
    used = set()
    for k in range(1, 75):
        for _ in range(3):
            while True:
                person = rnd.choice(FIRST) + " " + rnd.choice(LAST)
                if person not in used:
                    break
            used.add(person)
            lines += [person, whole(rnd.randint(0, 9)), whole(k)]
    assert len(lines) == 1110
    return lines


def settings_lines():
    dark_blue = (96 << 16) | (40 << 8) | 16  # 0x00BBGGRR
    values = [
        ("AlphaBlending", 120), ("AlphaFarbCode", dark_blue), ("Performance", 10),
        ("SpielZeitDelay", 2), ("Sound", 1), ("Music", 0), ("Volume", -1500),
        ("Simulation", 0), ("Bosstaste", 1), ("TWSteuerung", 1), ("HomeAd", 1),
        ("ChanceNum", 0), ("TestDefault1", 1), ("TestDefault2", 2), ("Level", 2),
        ("SpielTaktik", 0), ("Autoupdate", 0),
    ]
    return [whole(v).rstrip(" ") + " // " + key for key, v in values]


def write(name, lines):
    with open(os.path.join(DATA, name), "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp1252"))


def main():
    os.makedirs(DATA, exist_ok=True)
    teams = team_lines()
    write("teams.txt", teams)
    write("teamsorg.txt", teams)
    write("FRBgame.ini", settings_lines())


if __name__ == "__main__":
    main()
