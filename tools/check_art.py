#!/usr/bin/python3
"""Checks the committed pictures and sounds against what the game relies on.

Run by hand after the generators:  /usr/bin/python3 tools/check_art.py
Exits non-zero and lists every fault it finds.
"""
import os
import re
import subprocess
import sys
import tempfile
import wave

from PIL import Image, ImageChops, ImageFilter

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
KEY_FIGURE = (0, 126, 0)
KEY_BALL = (0, 127, 0)
faults = []


def fault(msg):
    faults.append(msg)


def load(rel):
    path = os.path.join(DATA, rel)
    if not os.path.exists(path):
        fault("missing: " + rel)
        return None
    return Image.open(path).convert("RGB")


def check_sprite(rel, size, key):
    """Right size, key colour in every corner, and no pixel that is almost the
    key colour: such a fringe would stay visible after the colour-keyed copy."""
    img = load(rel)
    if img is None:
        return None
    if img.size != size:
        fault("%s: size %s, want %s" % (rel, img.size, size))
    w, h = img.size
    for c in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        if img.getpixel(c) != key:
            fault("%s: corner %s is %s, not the key colour" % (rel, c, img.getpixel(c)))
    for (_, col) in img.getcolors(1 << 16):
        near = all(abs(a - b) <= 40 for a, b in zip(col, key))
        if near and col != key:
            fault("%s: colour %s is close to the key colour %s" % (rel, col, key))
    return img


def opaque_columns(img, key):
    w, h = img.size
    px = img.load()
    return [x for x in range(w) if any(px[x, y] != key for y in range(h))]


def check_sprites():
    for s in range(1, 7):
        for h in range(1, 7):
            kit = 10 * s + h
            check_sprite("_gif/stand%d_0001.gif" % kit, (102, 152), KEY_FIGURE)
            for f in range(1, 23):
                img = check_sprite("_gif/schuss%d_%04d.gif" % (kit, f), (120, 104), KEY_FIGURE)
                # the kick frame must touch the ball: the ball's centre sits
                # at (41, 65) inside the striker's box
                if img is not None and f == 13:
                    px = img.load()
                    if not any(px[x, y] != KEY_FIGURE for x in range(36, 50) for y in range(60, 74)):
                        fault("schuss%d_0013: the foot does not reach the ball" % kit)
    for n in range(1, 6):
        img = check_sprite("_gif/ball%d.gif" % n, (50, 50), KEY_BALL)
        # the game takes the ball's middle 375 twips (25 px) from its corner
        if img is not None and img.getpixel((25, 25)) == KEY_BALL:
            fault("ball%d: no ball at the sprite's middle" % n)
    for p in range(1, 23):
        right = check_sprite("_gif/torwart_%04d.gif" % p, (404, 86), KEY_FIGURE)
        left = check_sprite("_gif/torwart2_%04d.gif" % p, (404, 86), KEY_FIGURE)
        if right is None or left is None:
            continue
        # the gloves end where the keeper's reach ends (5040 + 120p and
        # 4110 - 120p twips; the sprite's left edge is at 1660 twips)
        reach_r = (5040 + 120 * p) / 15.0 - 1660 / 15.0
        reach_l = (4110 - 120 * p) / 15.0 - 1660 / 15.0
        cols_r, cols_l = opaque_columns(right, KEY_FIGURE), opaque_columns(left, KEY_FIGURE)
        if p > 1 and abs(max(cols_r) - reach_r) > 3:
            fault("torwart_%04d: gloves end at %d, reach is %.0f" % (p, max(cols_r), reach_r))
        if p > 1 and reach_l > 0 and abs(min(cols_l) - reach_l) > 3:
            fault("torwart2_%04d: gloves end at %d, reach is %.0f" % (p, min(cols_l), reach_l))
        if p == 1 and not (min(cols_r) <= 163 + 6 and max(cols_r) >= 225 - 6):
            fault("torwart_0001: the standing keeper does not cover his zone")


def check_ball_in_net():
    """A ball that beat the keeper rests in the net (its sprite's top at 900
    twips, its left at the target less 375) and the keeper is drawn over it.
    At every target beside his zone (4110..5040 twips), as far as the posts'
    outer edges, no picture of the keeper's dive to that side, in any phase,
    may cover any pixel of any ball picture there."""
    keeper_left, keeper_top = 1660, 300
    balls = [load("_gif/ball%d.gif" % n) for n in range(1, 6)]
    if any(b is None for b in balls):
        return
    ball_px = [[(x, y) for x in range(50) for y in range(50) if b.getpixel((x, y)) != KEY_BALL] for b in balls]
    for prefix, targets in (("torwart_", range(5045, 7716, 5)), ("torwart2_", range(1435, 4110, 5))):
        pics = [load("_gif/%s%04d.gif" % (prefix, p)) for p in range(1, 23)]
        if any(k is None for k in pics):
            continue
        keys = [k.load() for k in pics]
        w, h = pics[0].size
        hidden = set()
        for t in targets:
            left = (t - 375 - keeper_left) / 15.0
            top = (900 - keeper_top) // 15
            for x0 in {int(left), int(left) + 1}:  # however the twips are rounded
                for n, pts in enumerate(ball_px, 1):
                    for phase, kp in enumerate(keys, 1):
                        if (phase, n) in hidden:
                            continue
                        for bx, by in pts:
                            x, y = x0 + bx, top + by
                            if 0 <= x < w and 0 <= y < h and kp[x, y] != KEY_FIGURE:
                                hidden.add((phase, n))
                                fault("%s%04d covers ball%d resting in the net at target %d twips"
                                      % (prefix, phase, n, t))
                                break


def check_background_calm():
    """Panels lie translucent over the background wherever a screen puts one
    (below the title, 840 twips down), and at the least opaque setting the
    background shows through as it is. Under them no lettering, line or
    edge may stand out from its surroundings (the mean of a 15 x 15 pixel
    box, about one text line) by more than the crowd's speckle does, or it
    runs through the panel's text."""
    img = load("images/newbg4.bmp")
    if img is None:
        return
    luma = img.convert("L")
    detail = ImageChops.difference(luma, luma.filter(ImageFilter.BoxBlur(7))).load()
    limit = 48
    w, h = img.size
    worst = max((detail[x, y], x, y) for y in range(840 // 15, h) for x in range(w))
    if worst[0] > limit:
        fault("newbg4.bmp: at (%d, %d) the picture stands out by %d from its surroundings under the panels "
              "(at most %d)" % (worst[1], worst[2], worst[0], limit))


def check_boards_plain():
    """Advertising boards carry no lettering: along every row of a board band,
    between the ends of each stretch looked at, the colour holds for 40 pixels
    or more (plain boards are wider); a letter's strokes would break it into
    short runs. On the match's pitch the goal stands in front of the boards,
    so only the stretches beside the posts count."""
    min_run = 40
    bands = (("images/newbg4.bmp", range(246, 262), [(0, 699)]),
             ("_gif/feld.gif", range(34, 48), [(0, 100), (510, 608)]))

    def first_short_run(px, rows, stretches):
        for y in rows:
            for x0, x1 in stretches:
                runs, start = [], x0
                for x in range(x0 + 1, x1 + 2):
                    if x > x1 or px[x, y] != px[x - 1, y]:
                        runs.append((start, x - start, y))
                        start = x
                short = [r for r in runs[1:-1] if r[1] < min_run]
                if short:
                    return short[0]
        return None

    for rel, rows, stretches in bands:
        img = load(rel)
        if img is None:
            continue
        short = first_short_run(img.load(), rows, stretches)
        if short:
            fault("%s: row %d of the boards changes colour after %d pixels at x %d: lettering?"
                  % (rel, short[2], short[1], short[0]))


def luminance(rgb):
    """Relative luminance as WCAG 2 defines it."""
    def lin(c):
        c /= 255.0
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def delivered_panel_style():
    """(AlphaBlending, AlphaFarbCode as (r, g, b)) from the delivered settings
    file, read as the game reads its first two lines: the number at the start
    of the line, rounded to the nearest whole number."""
    path = os.path.join(DATA, "FRBgame.ini")
    if not os.path.exists(path):
        fault("missing: FRBgame.ini")
        return None
    with open(path, "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")
    values = []
    for line in lines[:2]:
        m = re.match(r"\s*([-+]?\d+(?:\.\d*)?)", line)
        values.append(round(float(m.group(1))) if m else 0)
    if len(values) != 2:
        fault("FRBgame.ini: no panel settings")
        return None
    alpha, colour = values
    return alpha, (colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF)


def twips_to_pixels(t):
    return int(round(t / 15.0))  # halves to the even pixel, as the screens round


def panel_rects():
    """Every panel rectangle a screen sets, in pixels as (left, top, right, bottom)
    inclusive, read from the screens' sources, with the frame's default."""
    literal = re.compile(r"(?:setPanelRect|panel_ = twRect)\(\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)\s*\)")
    any_call = re.compile(r"(?<!::)setPanelRect\(")
    rects = []
    for root, _, files in os.walk(SRC):
        for name in files:
            if not name.endswith(".cpp"):
                continue
            with open(os.path.join(root, name), encoding="utf-8") as f:
                text = f.read()
            found = list(literal.finditer(text))
            plain_calls = sum(1 for m in found if m.group(0).startswith("setPanelRect"))
            if len(any_call.findall(text)) > plain_calls:
                fault("%s: a panel rectangle is not given in plain twips, the contrast check cannot see it" % name)
            for m in found:
                l, t, w, h = (twips_to_pixels(int(v)) for v in m.groups())
                rects.append((l, t, l + w - 1, t + h - 1))
    if not rects:
        fault("no panel rectangle found in the screens' sources")
    return rects


# Text and lines drawn on the panels and the contrast each needs: body text
# 4.5:1, the options screen's dark blue captions and the white and yellow
# lines (the information screen's graph, the table's zone line) 3:1.
ON_PANEL = (("black", (0, 0, 0), 4.5), ("dark blue", (0, 0, 128), 3.0),
            ("white", (255, 255, 255), 3.0), ("yellow", (255, 255, 0), 3.0))
# The screen title lies on the bare picture: black text, 4.5:1.
TITLE_RECT = (120, 120, 5535, 495)


def check_panel_contrast():
    """Blends the delivered panel colour over the background exactly as the
    screens do and measures, over every pixel under any panel, the worst
    contrast of what the screens draw there."""
    img = load("images/newbg4.bmp")
    style = delivered_panel_style()
    rects = panel_rects()
    if img is None or style is None or not rects:
        return
    alpha_blending, colour = style
    a = 255 - (alpha_blending & 0xFF)
    px = img.load()
    w, h = img.size
    under = {}
    for l, t, r, b in rects:
        for y in range(max(0, t), min(h - 1, b) + 1):
            for x in range(max(0, l), min(w - 1, r) + 1):
                under.setdefault(px[x, y], (x, y))
    blended = {}
    for bg, where in under.items():
        c = tuple((cc * a + bb * (255 - a) + 127) // 255 for cc, bb in zip(colour, bg))
        blended[c] = where
    top = min(t for _, t, _, _ in rects)
    for name, ink, need in ON_PANEL:
        worst, where = min((contrast(ink, c), xy) for c, xy in blended.items())
        print("%s on the panels (rows %d and below): worst %.2f:1 at %s" % (name, top, worst, where))
        if worst < need:
            fault("newbg4.bmp: %s on the panel reaches only %.2f:1 at %s (at least %.1f:1)"
                  % (name, worst, where, need))
    l, t, width, height = (twips_to_pixels(v) for v in TITLE_RECT)
    worst = min((contrast((0, 0, 0), px[x, y]), (x, y)) for y in range(t, t + height) for x in range(l, l + width))
    print("black title on the picture: worst %.2f:1 at %s" % worst)
    if worst[0] < 4.5:
        fault("newbg4.bmp: the black title reaches only %.2f:1 at %s (at least 4.5:1)" % worst)


def check_pitch():
    img = load("_gif/feld.gif")
    if img is None:
        return
    if img.size != (609, 345):
        fault("feld.gif: size %s" % (img.size,))
    white = lambda c: min(c) >= 235
    # posts in the post zones (1435..1775 and 7375..7715 twips), the goal
    # mouth (1775..7375) open between them, the aim's goal line at 1560
    for x in (104, 107, 110, 500, 503, 506):
        if not white(img.getpixel((x, 60))):
            fault("feld.gif: no post at x %d" % x)
    for x in range(119, 491):
        if white(img.getpixel((x, 60))) and white(img.getpixel((x, 80))) and white(img.getpixel((x, 95))):
            fault("feld.gif: post-like column inside the goal mouth at x %d" % x)
            break
    if not all(white(img.getpixel((x, 104))) for x in (20, 305, 590)):
        fault("feld.gif: goal line not at y 104")
    if any(c == (0, 0, 0) for _, c in img.getcolors(1 << 16)):
        fault("feld.gif: pure black would vanish under the crosshair's key")


def check_fixed_sizes():
    sizes = {
        "images/newbg4.bmp": (700, 500), "images/titel.gif": (352, 247), "images/icon.png": (64, 64),
        "images/tick.bmp": (13, 12), "_gif/ziel.gif": (25, 25), "_gif/kraftbalken.gif": (132, 12),
        "_gif/regler_bahn.gif": (130, 25), "_gif/regler_knopf.gif": (10, 19),
        "_gif/wertung_box.gif": (17, 17), "_gif/wertung_off.gif": (11, 11), "_gif/wertung_def.gif": (11, 11),
        "images/meister.gif": (152, 152), "images/torschuetzenkoenig.gif": (152, 122),
        "images/pokal_national.gif": (152, 200), "images/pokal_europa.gif": (152, 200),
        "images/pokal_champions.gif": (152, 200), "images/pokal_torjaeger.gif": (152, 200),
        "images/historie.gif": (183, 242),
    }
    for name, (w, h) in (("bigbutton", (250, 30)), ("button", (130, 25)),
                         ("smallbutton", (25, 25)), ("placeholder", (18, 18))):
        for st in ("normal", "hover", "pressed"):
            sizes["images/%s_%s.bmp" % (name, st)] = (w, h)
    for k in range(1, 75):
        sizes["wappen/w%02d.gif" % k] = (50, 50)
    for k in range(7):
        sizes["images/meldung%d.gif" % k] = (352, 202)
    sizes["images/picture4.gif"] = (203, 46)
    for rel, size in sizes.items():
        img = load(rel)
        if img is not None and img.size != size:
            fault("%s: size %s, want %s" % (rel, img.size, size))
    for name in ("bigbutton", "button", "smallbutton"):
        imgs = [load("images/%s_%s.bmp" % (name, st)) for st in ("normal", "hover", "pressed")]
        if all(imgs) and len({i.tobytes() for i in imgs}) != 3:
            fault("%s: the three states are not all different" % name)


def check_sounds():
    limits = {"background": (30, 60), "start": (0.5, 3), "crowd1": (3, 15), "schuss": (0.1, 1),
              "tor": (2, 8), "pfosten": (0.4, 3)}
    total = 0
    for name, (lo, hi) in limits.items():
        path = os.path.join(DATA, "sounds", name + ".mp3")
        if not os.path.exists(path):
            fault("missing: sounds/%s.mp3" % name)
            continue
        total += os.path.getsize(path)
        with tempfile.TemporaryDirectory() as tmp:
            wav = os.path.join(tmp, "x.wav")
            subprocess.run(["lame", "--quiet", "--decode", path, wav], check=True)
            with wave.open(wav) as wf:
                secs = wf.getnframes() / float(wf.getframerate())
                if wf.getnchannels() != 1:
                    fault("%s.mp3: not mono" % name)
        if not lo <= secs <= hi:
            fault("%s.mp3: %.1f s, want %g..%g" % (name, secs, lo, hi))
    if os.path.getsize(os.path.join(DATA, "sounds", "background.mp3")) > 600 * 1024:
        fault("background.mp3 is over 600 KB")


def check_mood_arrows():
    """Five 20 x 20 arrows on a see-through ground, each with a black outline,
    its colour strongest at the head, and all five different."""
    seen = set()
    for k in range(1, 6):
        rel = "images/mood%d.png" % k
        path = os.path.join(DATA, rel)
        if not os.path.exists(path):
            fault("missing: " + rel)
            continue
        img = Image.open(path).convert("RGBA")
        if img.size != (20, 20):
            fault("%s: size %s, want (20, 20)" % (rel, img.size))
            continue
        px = img.load()
        if any(px[x, y][3] != 0 for x, y in ((0, 0), (19, 0), (0, 19), (19, 19))):
            fault("%s: a corner is not see-through" % rel)
        opaque = [px[x, y] for y in range(20) for x in range(20) if px[x, y][3] == 255]
        if not any(max(p[:3]) < 40 for p in opaque):
            fault("%s: no black outline" % rel)
        if not any(min(p[:3]) > 200 for p in opaque):
            fault("%s: the tail does not fade to white" % rel)
        seen.add(img.tobytes())
    if len(seen) != 5:
        fault("mood arrows: not five different pictures")


def main():
    check_sprites()
    check_ball_in_net()
    check_background_calm()
    check_panel_contrast()
    check_boards_plain()
    check_pitch()
    check_fixed_sizes()
    check_sounds()
    check_mood_arrows()
    for f in faults:
        print(f)
    print("%s" % ("OK" if not faults else "%d fault(s)" % len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
