#!/usr/bin/python3
"""Draws every picture of the game into data/.

Run by hand from the repository root:  /usr/bin/python3 tools/gen_art.py [--clubs teams.txt]
The output is committed; the game itself never runs this script.

Sprites are drawn without anti-aliasing on their key colour, so the key colour
only ever meets hard edges and the match screen's colour-keyed copy leaves no
green fringe.  Pixel places below are the twip places of the match screen
divided by 15.
"""
import argparse
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

KEY_FIGURE = (0, 126, 0)   # keeper, striker and standing figure
KEY_BALL = (0, 127, 0)     # ball
KEY_CROSSHAIR = (0, 0, 0)  # crosshair

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"

# kit colour digits 1..6
KIT_COLOURS = {
    1: (28, 28, 30),      # schwarz
    2: (245, 245, 245),   # weiß
    3: (214, 30, 36),     # rot
    4: (20, 150, 60),     # grün
    5: (30, 70, 200),     # blau
    6: (250, 215, 30),    # gelb
}
OUTLINE = (12, 12, 12)
SKIN = (236, 188, 150)
SKIN_DARK = (205, 150, 112)
HAIR = (92, 58, 30)
BOOT = (20, 20, 20)


def font(name, size):
    return ImageFont.truetype(os.path.join(FONT_DIR, name), size)


def out(rel):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def save_gif(img, rel):
    """Saves with an exact palette when the picture has few colours, so key
    colours survive bit for bit; larger pictures are reduced to 256 colours."""
    img = img.convert("RGB")
    colours = img.getcolors(256)
    if colours is None:
        p = img.quantize(256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    else:
        pal = []
        for _, c in colours:
            pal.extend(c)
        pal_img = Image.new("P", (1, 1))
        pal_img.putpalette(pal + [0] * (768 - len(pal)))
        p = img.quantize(palette=pal_img, dither=Image.Dither.NONE)
    p.save(out(rel), optimize=True)


def save_bmp24(img, rel):
    img.convert("RGB").save(out(rel))


def save_bmp8(img, rel):
    # Maximum coverage keeps every colour within a step or two of the drawn
    # one; median cut lets a thin line take a far colour from its neighbours.
    img.convert("RGB").quantize(256, method=Image.Quantize.MAXCOVERAGE,
                                dither=Image.Dither.NONE).save(out(rel))


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    return tuple(int(round(lerp(x, y, t))) for x, y in zip(c1, c2))


def shade(c, f):
    return tuple(max(0, min(255, int(v * f))) for v in c)


def seg(d, p, q, w, col):
    """A limb: thick line with round ends, no anti-aliasing."""
    d.line([p, q], fill=col, width=int(w))
    r = w / 2.0
    for (x, y) in (p, q):
        d.ellipse([x - r, y - r, x + r, y + r], fill=col)


def dot(d, c, r, col):
    d.ellipse([c[0] - r, c[1] - r, c[0] + r, c[1] + r], fill=col)


# ---------------------------------------------------------------- background

# Every panel of the game lies over this picture, blended with the delivered
# panel colour, a dark blue, and carries black and dark blue text, white graph
# lines and a yellow zone line. Only a light picture gives all of them their
# contrast through that panel, so the stadium is drawn on a bright afternoon
# in pale colours: under the panels (rows 48 to 440, tools/check_art.py
# measures every pixel) nothing darker than a pale pastel. The boards carry
# no lettering, and no line or edge under a panel stands out from its
# surroundings by more than the crowd's speckle does, or it runs through the text.
BG_BOARDS = (246, 261)      # rows of the advertising boards
BG_BOARD = (236, 242, 250)


def background():
    w, h = 700, 500
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    horizon = 96
    # sky: a clear blue above the titles, paling towards the roof
    for y in range(horizon):
        if y < 48:
            c = mix((72, 140, 226), (164, 216, 250), y / 48)
        else:
            c = mix((164, 216, 250), (204, 232, 252), (y - 48) / (horizon - 48))
        d.line([(0, y), (w, y)], fill=c)
    # a few soft clouds
    clouds = Image.new("L", (w, h), 0)
    cd = ImageDraw.Draw(clouds)
    for cx, cy, rx, ry in ((120, 30, 60, 10), (170, 22, 40, 9), (470, 40, 70, 11), (530, 32, 44, 8),
                           (300, 70, 80, 8), (620, 66, 50, 7)):
        cd.ellipse([cx - rx, cy - ry, cx + rx, cy + ry], fill=210)
    clouds = clouds.filter(ImageFilter.GaussianBlur(5))
    img.paste(Image.new("RGB", (w, h), (252, 253, 255)), (0, 0), clouds)
    d = ImageDraw.Draw(img)
    # the roof: a white membrane on pale ribs, its edge in light shade
    d.rectangle([0, horizon, w, horizon + 10], fill=(242, 244, 248))
    for x in range(10, w, 58):
        d.line([(x, horizon), (x + 14, horizon + 10)], fill=(218, 224, 234), width=2)
    d.rectangle([0, horizon + 11, w, horizon + 13], fill=(210, 218, 230))
    # stands: three tiers of seats, pale blue, white and pale sand, with a
    # speckled crowd in summer colours
    rnd = random.Random(4)
    crowd = [(250, 214, 120), (160, 214, 250), (250, 250, 250), (180, 234, 150), (250, 206, 170), (236, 220, 250)]
    tiers = [(horizon + 14, 160, (200, 226, 248)), (160, 205, (234, 236, 240)), (205, BG_BOARDS[0] - 1, (246, 234, 190))]
    for top, bot, base in tiers:
        d.rectangle([0, top, w, bot], fill=base)
        for y in range(top + 3, bot - 3, 5):
            for x in range(rnd.randint(0, 3), w, 5):
                if rnd.random() < 0.8:
                    d.rectangle([x, y, x + 2, y + 2], fill=mix(base, rnd.choice(crowd), 0.7))
        d.line([(0, bot), (w, bot)], fill=(224, 228, 234), width=2)
    # advertising boards: one plain white hoarding, no lettering and no seams
    # that a row of text would have to cross
    top, bot = BG_BOARDS
    d.rectangle([0, top, w, bot], fill=BG_BOARD)
    d.line([(0, top), (w, top)], fill=(252, 252, 252))
    d.line([(0, bot), (w, bot)], fill=(214, 222, 234))
    # pitch in perspective, mowing stripes getting wider towards the viewer
    y, k = bot + 1, 0
    while y < h:
        band = 10 + (y - bot) // 10
        d.rectangle([0, y, w, min(h, y + band)], fill=(158, 228, 130) if k % 2 == 0 else (170, 238, 142))
        y += band
        k += 1
    line = (230, 248, 224)
    d.line([(0, bot + 12), (w, bot + 12)], fill=line, width=2)       # far touch line
    d.line([(350, bot + 12), (350, h)], fill=line, width=2)          # halfway line
    d.ellipse([230, 330, 470, 440], outline=line, width=2)           # centre circle
    dot(d, (350, 385), 3, line)
    # penalty areas at both ends, their goal lines outside the picture
    d.line([(0, 290), (96, 290), (-10, h)], fill=line, width=2)
    d.line([(w, 290), (w - 96, 290), (w + 10, h)], fill=line, width=2)
    # below the panels the grass deepens towards the viewer, in steps of four
    # rows so that the picture keeps few enough colours for its palette
    px = img.load()
    for yy in range(441, h):
        t = 0.35 * ((yy - 441) // 4 + 1) / ((h - 441) // 4 + 1)
        for xx in range(w):
            px[xx, yy] = shade(px[xx, yy], 1 - t)
    save_bmp8(img, "images/newbg4.bmp")


# ---------------------------------------------------------------- buttons

BUTTON_FACES = {
    "normal": ((206, 214, 226), (150, 164, 186), (236, 240, 246), (80, 90, 110)),
    "hover": ((255, 236, 150), (228, 184, 60), (255, 250, 220), (130, 96, 20)),
    "pressed": ((150, 164, 186), (196, 206, 220), (90, 100, 120), (236, 240, 246)),
}


def button(wd, ht, state):
    top, bottom, hi, lo = BUTTON_FACES[state]
    img = Image.new("RGB", (wd, ht))
    d = ImageDraw.Draw(img)
    for y in range(ht):
        d.line([(0, y), (wd, y)], fill=mix(top, bottom, y / max(1, ht - 1)))
    # bevel: light upper-left, dark lower-right (swapped when pressed)
    d.line([(1, 1), (wd - 2, 1)], fill=hi)
    d.line([(1, 1), (1, ht - 2)], fill=hi)
    d.line([(1, ht - 2), (wd - 2, ht - 2)], fill=lo)
    d.line([(wd - 2, 1), (wd - 2, ht - 2)], fill=lo)
    d.rectangle([0, 0, wd - 1, ht - 1], outline=(30, 34, 44))
    return img


def buttons():
    sizes = {"bigbutton": (250, 30), "button": (130, 25), "smallbutton": (25, 25)}
    for name, (wd, ht) in sizes.items():
        for state in ("normal", "hover", "pressed"):
            save_bmp24(button(wd, ht, state), "images/%s_%s.bmp" % (name, state))
    for state in ("normal", "hover", "pressed"):
        save_bmp24(button(18, 18, state), "images/placeholder_%s.bmp" % state)
    # tick: sits at (6, 6) inside a small button
    img = Image.new("RGB", (13, 12), (250, 250, 250))
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, 12, 11], outline=(60, 66, 80))
    d.line([(2, 6), (5, 9), (10, 2)], fill=(20, 120, 40), width=2)
    save_bmp24(img, "images/tick.bmp")


# ---------------------------------------------------------------- ball

def draw_ball(d, cx, cy, r, outline=(20, 20, 20)):
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(250, 250, 250), outline=outline)
    if r >= 5:
        pr = max(1, r // 3)
        d.regular_polygon((cx, cy, pr + 1), 5, fill=(30, 30, 30))
        for k in range(5):
            a = math.radians(-90 + 72 * k)
            px, py = cx + math.cos(a) * r * 0.78, cy + math.sin(a) * r * 0.78
            d.ellipse([px - pr / 2, py - pr / 2, px + pr / 2, py + pr / 2], fill=(30, 30, 30))
    elif r >= 3:
        d.point((cx, cy), fill=(30, 30, 30))


def balls():
    # 50 x 50 so that the ball's centre lies 375 twips right of and below
    # the sprite's corner; the ball shrinks as it flies away
    for n, r in zip(range(1, 6), (7, 6, 5, 4, 3)):
        img = Image.new("RGB", (50, 50), KEY_BALL)
        draw_ball(ImageDraw.Draw(img), 25, 25, r)
        save_gif(img, "_gif/ball%d.gif" % n)


# ---------------------------------------------------------------- pitch

# Goal geometry in pixels of the pitch box (twips / 15):
GOAL_LINE_Y = 104          # aim line 1560
CROSSBAR_Y = 20
LEFT_POST = (101, 113)     # post zone 1435..1775  -> 95.7..118.3, centre 107
RIGHT_POST = (497, 509)    # post zone 7375..7715  -> 491.7..514.3, centre 503
PENALTY_SPOT = (305, 289)  # ball centre at the start: (4200 + 375, 3960 + 375)
PITCH_BOARDS = (34, 47)    # rows of the advertising boards behind the goal
PITCH_BOARD_COLOURS = [(40, 68, 120), (226, 184, 40), (30, 120, 70), (196, 48, 48)]


def pitch_picture():
    w, h = 609, 345
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    # crowd behind the goal
    rnd = random.Random(7)
    d.rectangle([0, 0, w, 34], fill=(66, 70, 86))
    for y in range(2, 32, 4):
        for x in range(rnd.randint(0, 3), w, 4):
            d.rectangle([x, y, x + 1, y + 1], fill=rnd.choice(
                [(150, 70, 70), (70, 90, 160), (180, 170, 90), (140, 140, 150), (100, 120, 100)]))
    # boards: plain coloured panels, no lettering
    top, bot = PITCH_BOARDS
    for i, x in enumerate(range(0, w, 50)):
        d.rectangle([x, top, x + 49, bot], fill=PITCH_BOARD_COLOURS[i % len(PITCH_BOARD_COLOURS)])
    d.line([(0, top), (w, top)], fill=(236, 240, 246))
    # grass stripes, wider towards the viewer
    y, k = 48, 0
    while y < h:
        band = 8 + (y - 48) // 8
        d.rectangle([0, y, w, min(h, y + band)], fill=(48, 138, 56) if k % 2 == 0 else (58, 152, 64))
        y += band
        k += 1
    line = (236, 244, 236)
    # net: back frame and mesh inside the goal mouth
    net = (200, 210, 206)
    back_top, back_l, back_r = 32, 130, 480
    x0, x1 = LEFT_POST[1], RIGHT_POST[0]
    d.rectangle([x0, CROSSBAR_Y + 4, x1, GOAL_LINE_Y - 1], fill=(62, 128, 70))
    for gx in range(x0, x1 + 1, 8):
        d.line([(gx, CROSSBAR_Y + 4), (gx, GOAL_LINE_Y - 2)], fill=net)
    for gy in range(CROSSBAR_Y + 8, GOAL_LINE_Y - 1, 7):
        d.line([(x0, gy), (x1, gy)], fill=net)
    d.line([(x0, CROSSBAR_Y + 4), (back_l, back_top)], fill=line)
    d.line([(x1, CROSSBAR_Y + 4), (back_r, back_top)], fill=line)
    d.line([(back_l, back_top), (back_r, back_top)], fill=line)
    d.line([(back_l, back_top), (back_l, GOAL_LINE_Y - 14)], fill=net)
    d.line([(back_r, back_top), (back_r, GOAL_LINE_Y - 14)], fill=net)
    d.line([(back_l, GOAL_LINE_Y - 14), (x0, GOAL_LINE_Y - 1)], fill=net)
    d.line([(back_r, GOAL_LINE_Y - 14), (x1, GOAL_LINE_Y - 1)], fill=net)
    # pitch lines
    d.line([(0, GOAL_LINE_Y), (w, GOAL_LINE_Y)], fill=line, width=2)
    d.line([(64, GOAL_LINE_Y), (48, 152), (561, 152), (545, GOAL_LINE_Y)], fill=line, width=2)
    d.line([(0, 318), (w, 318)], fill=line, width=3)
    d.line([(0, 128), (14, GOAL_LINE_Y)], fill=line, width=2)
    d.line([(w, 128), (w - 14, GOAL_LINE_Y)], fill=line, width=2)
    dot(d, PENALTY_SPOT, 3, line)
    # posts and crossbar (white with a grey shadow edge)
    d.rectangle([LEFT_POST[0], CROSSBAR_Y, LEFT_POST[1], GOAL_LINE_Y + 2], fill=(250, 250, 250))
    d.rectangle([RIGHT_POST[0], CROSSBAR_Y, RIGHT_POST[1], GOAL_LINE_Y + 2], fill=(250, 250, 250))
    d.rectangle([LEFT_POST[0], CROSSBAR_Y, RIGHT_POST[1], CROSSBAR_Y + 5], fill=(250, 250, 250))
    d.line([(LEFT_POST[1], CROSSBAR_Y + 6), (LEFT_POST[1], GOAL_LINE_Y + 2)], fill=(170, 176, 180))
    d.line([(RIGHT_POST[1], CROSSBAR_Y + 6), (RIGHT_POST[1], GOAL_LINE_Y + 2)], fill=(170, 176, 180))
    d.line([(LEFT_POST[0], CROSSBAR_Y + 5), (RIGHT_POST[1], CROSSBAR_Y + 5)], fill=(170, 176, 180))
    # The crosshair is copied off this picture with black as its key, so the
    # picture must hold no pure black pixel.
    px = img.load()
    for yy in range(h):
        for xx in range(w):
            if px[xx, yy] == (0, 0, 0):
                px[xx, yy] = (1, 1, 1)
    save_gif(img, "_gif/feld.gif")


# ---------------------------------------------------------------- striker

def limb_pt(p, length, ang):
    """ang in degrees from straight down, positive towards the facing side (left)."""
    a = math.radians(ang)
    return (p[0] - length * math.sin(a), p[1] + length * math.cos(a))


def striker_pose(f):
    """Joint angles and place of the striker in frame f (1..22).

    Seen from the side, facing left towards the ball: a run-up in frames 1-11,
    plant and back-swing in 12, the kick in 13, follow-through 14-18, then
    back to standing."""
    ball = (41, 65)
    if f <= 11:
        t = (f - 1) / 10.0
        ph = f * math.pi / 2.6
        s = math.sin(ph)
        run = 38
        near = dict(thigh=run * s, shin=run * s - (50 if s < 0 else 12))
        far = dict(thigh=-run * s, shin=-run * s - (50 if s > 0 else 12))
        return dict(hip_x=lerp(88, 60, t), ground=lerp(101, 74, t), lean=14,
                    near=near, far=far, arm_near=(-40 * s, -40 * s + 70),
                    arm_far=(40 * s, 40 * s + 70), scale=lerp(1.0, 0.9, t))
    table = {
        12: (57, 74, 10, (-40, -100), (12, 0), (40, 100), (-30, 60)),
        13: (55, 74, 4, (24, 14), (8, 0), (60, 110), (-50, 10)),
        14: (54, 74, -2, (50, 40), (6, 0), (75, 115), (-70, -20)),
        15: (53, 74, -8, (72, 66), (4, 0), (85, 120), (-80, -40)),
        16: (53, 74, -12, (84, 82), (2, 0), (90, 120), (-85, -50)),
        17: (53, 74, -10, (78, 70), (2, 0), (80, 110), (-70, -30)),
        18: (53, 74, -6, (60, 45), (2, 0), (60, 90), (-45, 0)),
        19: (53, 74, -2, (40, 20), (2, 0), (40, 70), (-25, 20)),
        20: (53, 74, 2, (20, 5), (2, 0), (20, 50), (-10, 30)),
        21: (53, 74, 4, (8, 0), (0, 0), (10, 30), (-6, 20)),
        22: (53, 74, 4, (4, 0), (-2, 0), (6, 20), (-6, 20)),
    }
    hx, g, lean, kick, plant, arm_n, arm_f = table[f]
    return dict(hip_x=hx, ground=g, lean=lean, near=dict(thigh=kick[0], shin=kick[1]),
                far=dict(thigh=plant[0], shin=plant[1]), arm_near=arm_n, arm_far=arm_f,
                scale=0.9)


def draw_striker(kit, f):
    shirt, shorts = KIT_COLOURS[kit // 10], KIT_COLOURS[kit % 10]
    img = Image.new("RGB", (120, 104), KEY_FIGURE)
    d = ImageDraw.Draw(img)
    p = striker_pose(f)
    sc = p["scale"]
    thigh_l, shin_l = 17 * sc, 17 * sc
    torso_l, upper_l, fore_l = 23 * sc, 12 * sc, 11 * sc

    def leg_points(hip, leg):
        knee = limb_pt(hip, thigh_l, leg["thigh"])
        foot = limb_pt(knee, shin_l, leg["shin"])
        return knee, foot

    # place the hip so that the lower foot stands on the ground
    probe = (0.0, 0.0)
    lows = [leg_points(probe, p[k])[1][1] for k in ("near", "far")]
    hip = (p["hip_x"], p["ground"] - max(lows))
    neck = (hip[0] - torso_l * math.sin(math.radians(p["lean"])),
            hip[1] - torso_l * math.cos(math.radians(p["lean"])))
    shoulder = (lerp(hip[0], neck[0], 0.9), lerp(hip[1], neck[1], 0.9))

    def draw_leg(leg, dark):
        knee, foot = leg_points(hip, leg)
        f_sk = SKIN_DARK if dark else SKIN
        sock = shade(shirt, 0.75) if dark else shirt
        sh = shade(shorts, 0.75) if dark else shorts
        w = 6 * sc
        seg(d, hip, knee, w + 2, OUTLINE)
        seg(d, knee, foot, w + 1, OUTLINE)
        seg(d, hip, knee, w, f_sk)
        mid = (lerp(knee[0], foot[0], 0.35), lerp(knee[1], foot[1], 0.35))
        seg(d, knee, mid, w - 1, f_sk)
        seg(d, mid, foot, w - 1, sock)
        shorts_end = (lerp(hip[0], knee[0], 0.5), lerp(hip[1], knee[1], 0.5))
        seg(d, hip, shorts_end, w + 2, sh)
        # boot pointing the way the shin faces
        toe = (foot[0] - 5 * sc * math.cos(math.radians(leg["shin"])),
               foot[1] - 5 * sc * math.sin(math.radians(leg["shin"])))
        seg(d, foot, toe, 4 * sc, BOOT)

    def draw_arm(angles, dark):
        elbow = limb_pt(shoulder, upper_l, angles[0])
        hand = limb_pt(elbow, fore_l, angles[1])
        f_sk = SKIN_DARK if dark else SKIN
        sl = shade(shirt, 0.75) if dark else shirt
        w = 4 * sc
        seg(d, shoulder, elbow, w + 2, OUTLINE)
        seg(d, elbow, hand, w + 2, OUTLINE)
        seg(d, elbow, hand, w, f_sk)
        seg(d, shoulder, elbow, w + 1, sl)

    draw_arm(p["arm_far"], True)
    draw_leg(p["far"], True)
    # torso and shorts
    seg(d, hip, neck, 12 * sc, OUTLINE)
    seg(d, hip, neck, 10 * sc, shirt)
    seg(d, hip, (lerp(hip[0], neck[0], 0.15), lerp(hip[1], neck[1], 0.15)), 11 * sc, shorts)
    # shirt number on the back
    nb = (lerp(hip[0], neck[0], 0.55) + 1, lerp(hip[1], neck[1], 0.55))
    num_col = (250, 250, 250) if sum(shirt) < 400 else (20, 20, 20)
    d.rectangle([nb[0] - 1, nb[1] - 3, nb[0], nb[1] + 3], fill=num_col)
    draw_leg(p["near"], False)
    # head
    head = (neck[0] - 2 * sc, neck[1] - 6 * sc)
    dot(d, head, 6 * sc + 1, OUTLINE)
    dot(d, head, 6 * sc, SKIN)
    d.pieslice([head[0] - 6 * sc, head[1] - 6 * sc, head[0] + 6 * sc, head[1] + 6 * sc],
               -160, 40, fill=HAIR)
    draw_arm(p["arm_near"], False)
    return img


def draw_standing(kit):
    """Front view of a player in his kit, 102 x 152 (the figure box of the
    friendly set-up); the bottom rows stay free so the loading panel's title
    below the figure is not covered."""
    shirt, shorts = KIT_COLOURS[kit // 10], KIT_COLOURS[kit % 10]
    img = Image.new("RGB", (102, 152), KEY_FIGURE)
    d = ImageDraw.Draw(img)
    cx = 51
    # legs
    for sx in (-1, 1):
        x = cx + sx * 9
        d.rectangle([x - 6, 92, x + 6, 134], fill=OUTLINE)
        d.rectangle([x - 5, 93, x + 5, 112], fill=SKIN)
        d.rectangle([x - 5, 112, x + 5, 132], fill=shirt)
        d.rectangle([x - 5, 113, x + 5, 114], fill=shade(shirt, 0.7))
        d.polygon([(x - 6, 132), (x + 6 + sx * 4, 132), (x + 6 + sx * 4, 139), (x - 6, 139)], fill=BOOT)
    # shorts
    d.polygon([(cx - 20, 72), (cx + 20, 72), (cx + 22, 98), (cx + 2, 98), (cx, 90),
               (cx - 2, 98), (cx - 22, 98)], fill=shorts, outline=OUTLINE)
    # arms
    for sx in (-1, 1):
        sh = (cx + sx * 22, 34)
        el = (cx + sx * 28, 56)
        ha = (cx + sx * 29, 76)
        seg(d, sh, el, 11, OUTLINE)
        seg(d, el, ha, 9, OUTLINE)
        seg(d, el, ha, 7, SKIN)
        seg(d, sh, (cx + sx * 26, 48), 9, shirt)
    # shirt
    d.polygon([(cx - 24, 30), (cx - 8, 26), (cx + 8, 26), (cx + 24, 30), (cx + 21, 74),
               (cx - 21, 74)], fill=shirt, outline=OUTLINE)
    d.line([(cx - 7, 27), (cx, 34), (cx + 7, 27)], fill=mix(shirt, (255, 255, 255), 0.5), width=2)
    # head
    dot(d, (cx, 16), 11, OUTLINE)
    dot(d, (cx, 16), 10, SKIN)
    d.pieslice([cx - 10, 6, cx + 10, 26], 180, 360, fill=HAIR)
    d.rectangle([cx - 10, 12, cx + 10, 13], fill=SKIN)
    d.rectangle([cx - 5, 15, cx - 3, 17], fill=(40, 40, 60))
    d.rectangle([cx + 3, 15, cx + 5, 17], fill=(40, 40, 60))
    d.line([(cx - 3, 21), (cx + 3, 21)], fill=(150, 70, 60))
    # ball at his feet
    draw_ball(d, cx + 27, 133, 6)
    return img


def kits():
    for s in range(1, 7):
        for h in range(1, 7):
            kit = s * 10 + h
            save_gif(draw_standing(kit), "_gif/stand%d_0001.gif" % kit)
            for f in range(1, 23):
                save_gif(draw_striker(kit, f), "_gif/schuss%d_%04d.gif" % (kit, f))


# ---------------------------------------------------------------- keeper

KEEPER_W, KEEPER_H = 404, 86
KEEPER_CX = 194      # twip 4575 (middle of the goal) less the sprite's left 1660, in pixels
KEEPER_GROUND = 82   # twip 1560 (the goal line) less the sprite's top 300, in pixels
K_SHIRT = (128, 56, 170)
K_SHORTS = (52, 52, 62)
K_GLOVE = (240, 240, 240)


def keeper_reach(phase):
    """Pixel distance from the keeper's middle to the edge of his reach for
    a shot to one side (4110 - 120p and 5040 + 120p twips)."""
    return (5040 + 120 * phase) / 15.0 - 1660 / 15.0 - KEEPER_CX


def draw_keeper(phase, side):
    """side +1: dive to the viewer's right (torwart_), -1: to the left (torwart2_)."""
    img = Image.new("RGB", (KEEPER_W, KEEPER_H), KEY_FIGURE)
    d = ImageDraw.Draw(img)

    def X(dx):
        return KEEPER_CX + side * dx

    if phase == 1:
        # ready: knees bent, arms spread to the edges of his zone
        cx, g = KEEPER_CX, KEEPER_GROUND
        hip = (cx, g - 24)
        for sx in (-1, 1):
            knee = (cx + sx * 9, g - 12)
            foot = (cx + sx * 12, g)
            seg(d, hip, knee, 9, OUTLINE)
            seg(d, knee, foot, 8, OUTLINE)
            seg(d, hip, knee, 7, K_SHORTS)
            seg(d, knee, foot, 6, K_SHIRT)
            seg(d, foot, (foot[0] + sx * 4, foot[1]), 4, BOOT)
            shoulder = (cx + sx * 8, g - 44)
            elbow = (cx + sx * 20, g - 42)
            hand = (cx + sx * 29, g - 48)
            seg(d, shoulder, elbow, 8, OUTLINE)
            seg(d, elbow, hand, 7, OUTLINE)
            seg(d, shoulder, elbow, 6, K_SHIRT)
            seg(d, elbow, hand, 5, K_SHIRT)
            dot(d, hand, 4, OUTLINE)
            dot(d, hand, 3, K_GLOVE)
        d.polygon([(cx - 11, g - 48), (cx + 11, g - 48), (cx + 9, g - 26), (cx - 9, g - 26)],
                  fill=K_SHIRT, outline=OUTLINE)
        d.rectangle([cx - 10, g - 28, cx + 10, g - 20], fill=K_SHORTS, outline=OUTLINE)
        dot(d, (cx, g - 55), 7, OUTLINE)
        dot(d, (cx, g - 55), 6, SKIN)
        d.pieslice([cx - 6, g - 61, cx + 6, g - 49], 180, 360, fill=HAIR)
        return img

    # diving: the body is a straight line from the feet to the glove tips,
    # turning from upright to flat, placed so the gloves reach exactly as far
    # as the keeper's reach in this phase. A ball that beat him rests in the
    # net on the rows BALL_ROWS, anywhere beside his zone, and he is drawn
    # over it: wherever the dive passes beside the zone it stays above those
    # rows, lifted as far as needed, so the ball in the net stays in sight.
    u = (phase - 1) / 21.0
    theta = math.radians(min(86.0, 24.0 + 112.0 * u))
    reach = keeper_reach(phase)
    if side < 0:
        # the left reach runs past the picture's edge in the last phases
        reach = min(reach, KEEPER_CX - 1)
    dir_x, dir_y = math.sin(theta), -math.cos(theta)
    lift = 22.0 * math.sin(math.pi * u)
    # the outer edge of the leading glove (centre 67 along the body, 3.6
    # across it, radius 4) lands on the reach
    glove_out = 67 * dir_x + 3.6 * math.cos(theta) + 4
    feet_dx = reach - glove_out
    # lying flat, the body's lower edge (8 px from its line) rests on the ground
    feet_y = KEEPER_GROUND - lift - 8 * math.sin(theta)
    tip_y = feet_y + 70.0 * dir_y
    if tip_y < 6:  # keep the gloves on the picture early in the jump
        feet_y += 6 - tip_y
    while True:
        img = draw_dive(side, feet_dx, feet_y, dir_x, dir_y)
        if not covers_resting_ball(img, side) or feet_y + 70.0 * dir_y <= 1:
            return img
        feet_y -= 1


# Rows of the keeper picture a ball resting in the net covers (its middle at
# 900 + 375 twips, the picture's top at 300, radius up to 7 and its outline),
# and the first column beside the keeper's zone (4110..5040 twips, the
# picture's left edge at 1660) the ball can reach into.
BALL_ROWS = range(57, 74)
BESIDE_RIGHT = int((5040 - 1660) / 15.0) - 9
BESIDE_LEFT = int((4110 - 1660) / 15.0) + 9


def covers_resting_ball(img, side):
    px = img.load()
    cols = range(BESIDE_RIGHT, KEEPER_W) if side > 0 else range(0, BESIDE_LEFT + 1)
    return any(px[x, y] != KEY_FIGURE for y in BALL_ROWS for x in cols)


def draw_dive(side, feet_dx, feet_y, dir_x, dir_y):
    img = Image.new("RGB", (KEEPER_W, KEEPER_H), KEY_FIGURE)
    d = ImageDraw.Draw(img)

    def P(a, b):
        # a along the body from the feet, b across it
        px = feet_dx + a * dir_x + b * (-dir_y)
        py = feet_y + a * dir_y + b * dir_x
        return (KEEPER_CX + side * px, py)

    # far leg first, darker
    for b, dark in ((-4, True), (4, False)):
        sock = shade(K_SHIRT, 0.75) if dark else K_SHIRT
        skin = SKIN_DARK if dark else SKIN
        seg(d, P(0, b), P(14, b * 0.8), 9, OUTLINE)
        seg(d, P(14, b * 0.8), P(28, b * 0.5), 10, OUTLINE)
        seg(d, P(0, b), P(12, b * 0.85), 7, sock)
        seg(d, P(12, b * 0.85), P(22, b * 0.6), 7, skin)
        seg(d, P(21, b * 0.6), P(28, b * 0.5), 8, K_SHORTS)
        seg(d, P(0, b), P(-4, b * 1.3), 5, BOOT)
    seg(d, P(26, 0), P(48, 0), 17, OUTLINE)
    seg(d, P(26, 0), P(48, 0), 15, K_SHIRT)
    seg(d, P(26, 0), P(30, 0), 15, K_SHORTS)
    # arms stretched past the head towards the ball, gloves at the reach
    for b in (-8, 8):
        seg(d, P(46, b * 0.9), P(66, b * 0.45), 7, OUTLINE)
    for b in (-8, 8):
        seg(d, P(46, b * 0.9), P(66, b * 0.45), 5, K_SHIRT)
        dot(d, P(67, b * 0.45), 4, OUTLINE)
        dot(d, P(67, b * 0.45), 3, K_GLOVE)
    dot(d, P(54, 0), 6, OUTLINE)
    dot(d, P(54, 0), 5, SKIN)
    hair_a, hair_b = P(57, -3), P(57, 3)
    seg(d, hair_a, hair_b, 3, HAIR)
    return img


def keepers():
    for phase in range(1, 23):
        save_gif(draw_keeper(phase, +1), "_gif/torwart_%04d.gif" % phase)
        save_gif(draw_keeper(phase, -1), "_gif/torwart2_%04d.gif" % phase)


# ---------------------------------------------------------------- small match pictures

def match_bits():
    # crosshair, 25 x 25 on black (its key)
    img = Image.new("RGB", (25, 25), KEY_CROSSHAIR)
    d = ImageDraw.Draw(img)
    d.ellipse([2, 2, 22, 22], outline=(255, 40, 40), width=2)
    d.line([(12, 0), (12, 8)], fill=(255, 40, 40), width=1)
    d.line([(12, 16), (12, 24)], fill=(255, 40, 40), width=1)
    d.line([(0, 12), (8, 12)], fill=(255, 40, 40), width=1)
    d.line([(16, 12), (24, 12)], fill=(255, 40, 40), width=1)
    d.point((12, 12), fill=(255, 255, 255))
    save_gif(img, "_gif/ziel.gif")
    # power bar 132 x 12: red rising to yellow
    img = Image.new("RGB", (132, 12))
    d = ImageDraw.Draw(img)
    for x in range(132):
        d.line([(x, 0), (x, 11)], fill=mix((200, 20, 20), (255, 220, 40), x / 131))
    for x in range(0, 132, 13):
        d.line([(x, 0), (x, 2)], fill=(90, 10, 10))
    d.rectangle([0, 0, 131, 11], outline=(90, 10, 10))
    save_gif(img, "_gif/kraftbalken.gif")
    # slider track 130 x 25 and knob 10 x 19
    img = button(130, 25, "pressed")
    d = ImageDraw.Draw(img)
    d.rectangle([4, 11, 125, 13], fill=(60, 66, 80))
    for x in range(4, 126, 30):
        d.line([(x, 16), (x, 20)], fill=(60, 66, 80))
    save_gif(img, "_gif/regler_bahn.gif")
    img = button(10, 19, "normal")
    ImageDraw.Draw(img).line([(4, 4), (4, 14)], fill=(80, 90, 110))
    save_gif(img, "_gif/regler_knopf.gif")
    # rating box 17 x 17 and the two ticks 11 x 11 (attack red, defence blue)
    img = Image.new("RGB", (17, 17), (250, 250, 250))
    ImageDraw.Draw(img).rectangle([0, 0, 16, 16], outline=(60, 66, 80))
    save_gif(img, "_gif/wertung_box.gif")
    for name, col in (("wertung_off", (210, 40, 40)), ("wertung_def", (40, 80, 200))):
        img = Image.new("RGB", (11, 11), (250, 250, 250))
        d = ImageDraw.Draw(img)
        d.ellipse([0, 0, 10, 10], fill=col, outline=shade(col, 0.6))
        d.point((3, 3), fill=(255, 255, 255))
        save_gif(img, "_gif/%s.gif" % name)


# ---------------------------------------------------------------- title and icon

def title_and_icon():
    w, h = 352, 247
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        d.line([(0, y), (w, y)], fill=mix((24, 70, 40), (60, 150, 70), y / h))
    # goal in the back
    d.rectangle([96, 30, 256, 36], fill=(245, 245, 245))
    d.rectangle([96, 30, 102, 110], fill=(245, 245, 245))
    d.rectangle([250, 30, 256, 110], fill=(245, 245, 245))
    for x in range(104, 250, 9):
        d.line([(x, 37), (x, 108)], fill=(170, 200, 176))
    for y in range(44, 110, 9):
        d.line([(103, y), (249, y)], fill=(170, 200, 176))
    d.line([(20, 110), (332, 110)], fill=(235, 245, 235), width=2)
    # ball flying into the top corner with a motion trail
    for i, r in enumerate((4, 6, 8, 10)):
        c = mix((60, 150, 70), (235, 245, 235), 0.25 + i * 0.15)
        dot(d, (120 + i * 22, 150 - i * 20), r, c)
    draw_ball(d, 214, 64, 16)
    tf = font("DejaVuSerif-BoldItalic.ttf", 50)
    text = "FERROBAL"
    tw = d.textlength(text, font=tf)
    d.text(((w - tw) / 2 + 3, 158 + 3), text, font=tf, fill=(10, 30, 14))
    d.text(((w - tw) / 2, 158), text, font=tf, fill=(255, 214, 40))
    sf = font("DejaVuSans-Bold.ttf", 16)
    sub = "Fußball-Manager"
    sw = d.textlength(sub, font=sf)
    d.text(((w - sw) / 2, 218), sub, font=sf, fill=(236, 244, 236))
    d.rectangle([0, 0, w - 1, h - 1], outline=(10, 30, 14), width=2)
    save_gif(img, "images/titel.gif")

    ic = Image.new("RGBA", (64, 64), (0, 0, 0, 0))
    d = ImageDraw.Draw(ic)
    d.rounded_rectangle([2, 2, 61, 61], radius=10, fill=(40, 130, 56, 255), outline=(16, 50, 24, 255), width=2)
    d.line([(6, 46), (57, 46)], fill=(235, 245, 235, 255), width=2)
    draw_ball(d, 32, 30, 17)
    ic.save(out("images/icon.png"))
    ic.save(out("images/icon.ico"), sizes=[(16, 16), (32, 32), (48, 48), (64, 64)])


# ---------------------------------------------------------------- crests

CREST_COLOURS = [
    ((200, 30, 40), (250, 250, 250)), ((30, 70, 190), (250, 250, 250)),
    ((250, 210, 30), (30, 30, 30)), ((20, 130, 60), (250, 250, 250)),
    ((30, 30, 30), (250, 210, 30)), ((120, 30, 60), (240, 200, 90)),
    ((90, 160, 220), (250, 250, 250)), ((240, 120, 20), (30, 30, 30)),
    ((250, 250, 250), (200, 30, 40)), ((60, 40, 140), (250, 250, 250)),
    ((250, 250, 250), (20, 110, 50)), ((200, 30, 40), (30, 30, 30)),
]
PREFIXES_HOME = ["FC", "SV", "SC", "TSV", "VFL", "FSV", "SG", "TUS", "BSC", "SPV"]
PREFIXES_ABROAD = ["AC", "RC", "CF", "FK", "SK", "KV", "AS", "CD", "NK", "IF"]


def initials(name):
    words = [w for w in name.replace(".", " ").replace("-", " ").split() if w[:1].isalpha()]
    ini = "".join(w[0] for w in words).upper()
    return ini[:3] if ini else "?"


def crest_names(clubs_file):
    if clubs_file and os.path.exists(clubs_file):
        with open(clubs_file, encoding="cp1252", errors="replace") as fh:
            lines = fh.read().splitlines()
        names = [lines[6 * k].strip() for k in range(74) if 6 * k < len(lines)]
        if len(names) == 74:
            return [initials(n) for n in names]
    letters = "ABDEGHKLMNRSTWBFHL"
    out_names = []
    for k in range(74):
        pre = (PREFIXES_HOME if k < 36 else PREFIXES_ABROAD)[k % 10]
        out_names.append(pre[:2] + letters[(k * 7) % len(letters)])
    return out_names


def crests(clubs_file):
    names = crest_names(clubs_file)
    for k, ini in enumerate(names, start=1):
        c1, c2 = CREST_COLOURS[(k * 5 + k // 12) % len(CREST_COLOURS)]
        img = Image.new("RGB", (50, 50), (192, 192, 192))
        d = ImageDraw.Draw(img)
        shield = [(5, 3), (45, 3), (45, 26), (25, 47), (5, 26)]
        d.polygon(shield, fill=c1)
        pattern = k % 4
        if pattern == 0:
            d.polygon([(25, 3), (45, 3), (45, 26), (25, 47)], fill=c2)
        elif pattern == 1:
            d.rectangle([5, 18, 45, 26], fill=c2)
        elif pattern == 2:
            for x in (13, 25, 37):
                d.rectangle([x - 3, 3, x + 3, 45], fill=c2)
            d.polygon(shield, outline=c1)
        else:
            d.polygon([(5, 3), (15, 3), (45, 33), (45, 26), (34, 37)], fill=c2)
        # re-cut the pattern to the shield's shape
        mask = Image.new("1", (50, 50), 0)
        ImageDraw.Draw(mask).polygon(shield, fill=1)
        bg = Image.new("RGB", (50, 50), (192, 192, 192))
        img = Image.composite(img, bg, mask)
        d = ImageDraw.Draw(img)
        d.line(shield + [shield[0]], fill=(20, 20, 20), width=2)
        # initials on a plate so they read on any pattern
        d.fontmode = "1"
        size = 14 if len(ini) <= 2 else 11
        tf = font("DejaVuSans-Bold.ttf", size)
        tw = d.textlength(ini, font=tf)
        d.rectangle([25 - tw / 2 - 3, 11, 25 + tw / 2 + 2, 11 + size + 4], fill=(250, 250, 250),
                    outline=(20, 20, 20))
        d.text((25 - tw / 2, 12), ini, font=tf, fill=(20, 20, 20))
        save_gif(img, "wappen/w%02d.gif" % k)


# ---------------------------------------------------------------- season's end

GOLD = (232, 186, 52)
GOLD_DARK = (160, 118, 20)
SILVER = (214, 218, 226)
SILVER_DARK = (128, 134, 146)


def framed(w, h, top, bottom):
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        d.line([(0, y), (w, y)], fill=mix(top, bottom, y / max(1, h - 1)))
    return img, d


def frame_border(d, w, h):
    d.rectangle([0, 0, w - 1, h - 1], outline=(20, 20, 20), width=2)


def star(d, cx, cy, r, col):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
# ---------------------------------------------------------------- season milestones

def _sky(img, top, bottom):
    d = ImageDraw.Draw(img)
    w, h = img.size
    for y in range(h):
        d.line([(0, y), (w, y)], fill=mix(top, bottom, y / float(h - 1)))


def _turf(d, w, h, y0):
    for i, y in enumerate(range(y0, h, 12)):
        d.rectangle([0, y, w, min(h, y + 12)], fill=(46, 132, 52) if i % 2 else (58, 150, 62))
    d.line([(0, y0), (w, y0)], fill=(235, 235, 235), width=2)


def _star(d, cx, cy, r, col):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.42
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.polygon(pts, fill=col)


def cup(d, cx, top, width, height, metal, dark, handles="ears"):
    """A trophy: bowl, stem, base; handles as ears or loops."""
    bowl_h = int(height * 0.45)
    bw = width // 2
    d.pieslice([cx - bw, top - bowl_h, cx + bw, top + bowl_h], 0, 180, fill=metal, outline=dark, width=2)
    d.rectangle([cx - bw, top - 4, cx + bw, top + 2], fill=dark)
    if handles == "ears":
        for sgn in (-1, 1):
            x0 = cx + sgn * bw
            box = [min(x0, x0 + sgn * bw * 0.6), top - 2, max(x0, x0 + sgn * bw * 0.6), top + bowl_h * 0.9]
            d.ellipse(box, outline=dark, width=6)
            d.ellipse(box, outline=metal, width=3)
    else:
        for sgn in (-1, 1):
            x0 = cx + sgn * (bw - 4)
            d.arc([x0 - 12, top + 4, x0 + 12, top + 34], 90 - sgn * 90 - 90, 90 - sgn * 90 + 90, fill=dark, width=4)
    stem_top = top + bowl_h
    d.rectangle([cx - 5, stem_top, cx + 5, stem_top + height * 0.25], fill=metal, outline=dark)
    base_y = stem_top + height * 0.25
    d.polygon([(cx - 22, base_y + 18), (cx + 22, base_y + 18), (cx + 12, base_y), (cx - 12, base_y)],
              fill=metal, outline=dark)
    d.rectangle([cx - 28, base_y + 18, cx + 28, base_y + 28], fill=(60, 40, 24), outline=(20, 20, 20))
    # shine
    d.line([(cx - bw * 0.55, top + 8), (cx - bw * 0.35, top + bowl_h * 0.7)], fill=(255, 250, 230), width=3)


def caption(d, w, y, text, col=(250, 250, 250)):
    f = font("DejaVuSans-Bold.ttf", 13)
    tw = d.textlength(text, font=f)
    d.text(((w - tw) / 2 + 1, y + 1), text, font=f, fill=(10, 10, 10))
    d.text(((w - tw) / 2, y), text, font=f, fill=col)


def boot_and_ball(d, x, y, scale, col):
    s = scale
    d.polygon([(x, y), (x + 18 * s, y), (x + 20 * s, y + 22 * s), (x + 46 * s, y + 30 * s),
               (x + 48 * s, y + 38 * s), (x - 2 * s, y + 38 * s)], fill=col, outline=(20, 20, 20))
    for i in range(4):
        d.line([(x + 4 * s, y + (6 + 5 * i) * s), (x + 16 * s, y + (6 + 5 * i) * s)], fill=(250, 250, 250), width=2)
    for i in range(4):
        cx = x + (4 + 12 * i) * s
        d.rectangle([cx, y + 38 * s, cx + 4 * s, y + 42 * s], fill=(20, 20, 20))


def season_end():
    # league champion: the plate with a laurel, 152 x 152
    img, d = framed(152, 152, (30, 90, 50), (12, 40, 22))
    for i in range(9):
        a = math.pi * (0.15 + i * 0.09)
        for sgn in (-1, 1):
            px = 76 + sgn * 62 * math.cos(a)
            py = 86 - 50 * math.sin(a) + 30
            d.ellipse([px - 7, py - 4, px + 7, py + 4], fill=(70, 150, 60), outline=(20, 60, 24))
    d.ellipse([26, 26, 126, 116], fill=SILVER, outline=SILVER_DARK, width=3)
    d.ellipse([44, 42, 108, 100], fill=(236, 238, 242), outline=SILVER_DARK, width=2)
    for i in range(12):
        a = i * math.pi / 6
        dot(d, (76 + 42 * math.cos(a), 71 + 37 * math.sin(a)), 3, GOLD)
    draw_ball(d, 76, 71, 12)
    caption(d, 152, 128, "MEISTER", GOLD)
    frame_border(d, 152, 152)
    save_gif(img, "images/meister.gif")

    # league top scorer: golden boot and ball, 152 x 122
    img, d = framed(152, 122, (40, 46, 70), (14, 16, 30))
    for i in range(7):
        star(d, 14 + i * 21, 12 + (i % 2) * 6, 4, (200, 200, 120))
    boot_and_ball(d, 30, 34, 1.5, GOLD)
    draw_ball(d, 118, 72, 13)
    for i, r in enumerate((2, 3, 4)):
        dot(d, (100 - i * 10, 76 + i), r, (150, 150, 170))
    caption(d, 152, 100, "TORJÄGER", GOLD)
    frame_border(d, 152, 122)
    save_gif(img, "images/torschuetzenkoenig.gif")

    # the three cup pictures and the cups' top scorer, 152 x 200
    cups = [
        ("images/pokal_national.gif", (120, 24, 30), (40, 8, 10), GOLD, GOLD_DARK, "loops", "POKAL"),
        ("images/pokal_europa.gif", (24, 60, 130), (8, 20, 50), SILVER, SILVER_DARK, "loops", "EURO-POKAL"),
        ("images/pokal_champions.gif", (16, 26, 80), (4, 6, 24), SILVER, SILVER_DARK, "ears", "CHAMPIONS"),
    ]
    for rel, top, bottom, metal, dark, handles, text in cups:
        img, d = framed(152, 200, top, bottom)
        if handles == "ears":
            for i in range(8):
                a = i * math.pi / 4
                star(d, 76 + 60 * math.cos(a), 86 + 60 * math.sin(a), 7, (230, 230, 240))
        elif "europa" in rel:
            for i in range(12):
                a = i * math.pi / 6
                star(d, 76 + 58 * math.cos(a), 84 + 58 * math.sin(a), 5, (250, 214, 40))
        cup(d, 76, 50, 64 if handles == "ears" else 70, 120, metal, dark, handles)
        caption(d, 152, 176, text)
        frame_border(d, 152, 200)
        save_gif(img, rel)
    img, d = framed(152, 200, (60, 60, 64), (20, 20, 24))
    boot_and_ball(d, 34, 70, 1.6, GOLD)
    draw_ball(d, 110, 52, 14)
    star(d, 40, 40, 9, GOLD)
    caption(d, 152, 176, "TORJÄGER", GOLD)
    frame_border(d, 152, 200)
    save_gif(img, "images/pokal_torjaeger.gif")

    # history: a chronicle with a pennant, 183 x 242
    img, d = framed(183, 242, (236, 226, 200), (200, 184, 150))
    d.rectangle([24, 30, 160, 200], fill=(110, 40, 30), outline=(40, 14, 10), width=2)
    d.rectangle([30, 34, 156, 196], fill=(130, 52, 38))
    d.rectangle([24, 30, 36, 200], fill=(80, 26, 18))
    d.rectangle([52, 60, 140, 96], fill=(236, 214, 160), outline=GOLD_DARK, width=2)
    tf = font("DejaVuSerif-Bold.ttf", 15)
    t = "CHRONIK"
    tw = d.textlength(t, font=tf)
    d.text((96 - tw / 2, 68), t, font=tf, fill=(60, 30, 14))
    for i, y in enumerate((120, 140, 160)):
        d.line([(56, y), (136 - i * 14, y)], fill=GOLD, width=2)
    d.polygon([(118, 176), (176, 200), (118, 224)], fill=(20, 120, 60), outline=(10, 50, 24))
    d.line([(118, 168), (118, 236)], fill=(60, 40, 20), width=3)
    draw_ball(d, 48, 218, 12)
    frame_border(d, 183, 242)
    save_gif(img, "images/historie.gif")
def _arrow(d, cx, top, bottom, width, col, up=True):
    head = width * 1.6
    if up:
        d.polygon([(cx, top), (cx - head, top + head), (cx + head, top + head)], fill=col)
        d.rectangle([cx - width / 2, top + head - 1, cx + width / 2, bottom], fill=col)
    else:
        d.polygon([(cx, bottom), (cx - head, bottom - head), (cx + head, bottom - head)], fill=col)
        d.rectangle([cx - width / 2, top, cx + width / 2, bottom - head + 1], fill=col)


def _trophy(d, cx, base, col, dark):
    d.rectangle([cx - 34, base - 14, cx + 34, base], fill=dark)
    d.rectangle([cx - 10, base - 44, cx + 10, base - 14], fill=col)
    d.pieslice([cx - 46, base - 140, cx + 46, base - 46], 0, 180, fill=col)
    d.rectangle([cx - 46, base - 112, cx + 46, base - 92], fill=col)
    for side in (-1, 1):
        hx = cx + side * 50
        d.ellipse([hx - 18, base - 116, hx + 18, base - 76], outline=col, width=7)
    d.line([(cx - 30, base - 100), (cx - 26, base - 60)], fill=shade(col, 1.25), width=4)


def milestone_pictures():
    """The seven pictures of the milestone screen (352 x 202), in the order
    relegation, promotion, staying up, European place, promotion out of reach,
    champions league place, championship."""
    w, h = 352, 202
    rng = random.Random(2026)

    def base(top, bottom, turf=True):
        img = Image.new("RGB", (w, h))
        _sky(img, top, bottom)
        d = ImageDraw.Draw(img)
        if turf:
            _turf(d, w, h, 150)
        return img, d

    # 0 relegation: a grey, rainy evening, the arrow pointing down
    img, d = base((52, 56, 66), (96, 100, 110))
    for _ in range(90):
        x, y = rng.randrange(w), rng.randrange(140)
        d.line([(x, y), (x - 3, y + 9)], fill=(150, 160, 175))
    _arrow(d, w // 2, 28, 178, 30, (196, 40, 40), up=False)
    d.rectangle([0, 0, w - 1, h - 1], outline=(20, 20, 20))
    save_gif(img, "images/meldung0.gif")

    # 1 promotion: bright sky, a green arrow climbing over a step
    img, d = base((90, 160, 235), (200, 230, 250))
    d.rectangle([80, 118, 180, 150], fill=(210, 210, 210))
    d.rectangle([180, 90, 280, 150], fill=(235, 235, 235))
    _arrow(d, 230, 14, 88, 26, (30, 160, 60))
    dot(d, (310, 34), 18, (255, 222, 70))
    d.rectangle([0, 0, w - 1, h - 1], outline=(20, 20, 20))
    save_gif(img, "images/meldung1.gif")

    # 2 staying up: a shield with a tick, held over the pitch
    img, d = base((120, 170, 220), (210, 225, 240))
    d.polygon([(176, 20), (236, 40), (228, 118), (176, 160), (124, 118), (116, 40)], fill=(30, 70, 160))
    d.polygon([(176, 30), (226, 47), (219, 113), (176, 148), (133, 113), (126, 47)], fill=(245, 245, 245))
    d.line([(148, 88), (170, 112), (206, 62)], fill=(30, 150, 60), width=12)
    d.rectangle([0, 0, w - 1, h - 1], outline=(20, 20, 20))
    save_gif(img, "images/meldung2.gif")

    # 3 European place: a ball on its way abroad, under an arc of stars at dusk
    img, d = base((24, 90, 120), (240, 170, 90))
    for i in range(5):
        a = math.pi * (1.1 + 0.2 * i)
        _star(d, w / 2 + 120 * math.cos(a), 150 + 120 * math.sin(a), 12, (255, 214, 60))
    d.arc([60, 60, 292, 240], 200, 340, fill=(255, 255, 255), width=3)
    draw_ball(d, 270, 96, 22)
    draw_ball(d, w // 2, 128, 18)
    d.rectangle([0, 0, w - 1, h - 1], outline=(20, 20, 20))
    save_gif(img, "images/meldung3.gif")

    # 4 promotion out of reach: the step stands too high, the arrow falls short
    img, d = base((110, 120, 140), (170, 175, 185))
    d.rectangle([200, 30, 300, 150], fill=(200, 200, 200))
    d.rectangle([200, 30, 300, 40], fill=(160, 160, 160))
    _arrow(d, 120, 70, 148, 24, (150, 150, 150))
    d.line([(86, 60), (156, 140)], fill=(200, 40, 40), width=8)
    d.line([(156, 60), (86, 140)], fill=(200, 40, 40), width=8)
    d.rectangle([0, 0, w - 1, h - 1], outline=(20, 20, 20))
    save_gif(img, "images/meldung4.gif")

    # 5 champions league place: white stars round a ball under floodlights
    img, d = base((8, 10, 40), (30, 36, 90))
    for x in (30, 322):
        d.polygon([(x, 0), (x - 40, 150), (x + 40, 150)], fill=(44, 50, 100))
        dot(d, (x, 10), 8, (255, 255, 220))
    for i in range(8):
        a = i * math.pi / 4 + math.pi / 8
        _star(d, w / 2 + 58 * math.cos(a), 82 + 58 * math.sin(a), 12, (250, 250, 250))
    draw_ball(d, w // 2, 82, 30)
    d.rectangle([0, 0, w - 1, h - 1], outline=(20, 20, 20))
    save_gif(img, "images/meldung5.gif")

    # 6 championship: the golden trophy in a shower of paper
    img, d = base((130, 30, 40), (220, 90, 70))
    for _ in range(140):
        x, y = rng.randrange(w), rng.randrange(h - 20)
        col = rng.choice([(255, 230, 60), (255, 255, 255), (60, 140, 230), (60, 190, 90)])
        d.rectangle([x, y, x + 3, y + 5], fill=col)
    _trophy(d, w // 2, 186, (236, 186, 40), (120, 80, 30))
    d.rectangle([0, 0, w - 1, h - 1], outline=(20, 20, 20))
    save_gif(img, "images/meldung6.gif")

    # The fixed strip behind the lower-left buttons of hub and table: grey,
    # light at the top and darker below, with a thin frame.
    sw, sh = 203, 46
    strip = Image.new("RGB", (sw, sh))
    sd = ImageDraw.Draw(strip)
    for y in range(sh):
        sd.line([(0, y), (sw, y)], fill=mix((214, 214, 214), (118, 118, 118), y / float(sh - 1)))
    sd.rectangle([0, 0, sw - 1, sh - 1], outline=(80, 80, 80))
    save_gif(strip, "images/picture4.gif")


MOOD_ARROWS = (  # picture number: colour, direction the head points (degrees counter-clockwise from up)
    (1, (220, 30, 30), 180),    # red, down
    (2, (240, 140, 20), 135),   # orange, down and to the left
    (3, (235, 215, 30), 90),    # yellow, left
    (4, (140, 215, 60), 45),    # light green, up and to the left
    (5, (30, 170, 50), 0),      # green, up
)


def mood_arrows():
    """Five 20 x 20 arrows for the clubs' mood, black outline, colour fading
    to white towards the tail; drawn four times larger and scaled down."""
    big = 80
    arrow = [(40, 6), (70, 38), (52, 38), (52, 74), (28, 74), (28, 38), (10, 38)]
    for number, colour, angle in MOOD_ARROWS:
        fill = Image.new("RGBA", (big, big))
        for y in range(big):
            t = min(1.0, max(0.0, (y - 6) / 68.0)) ** 1.3
            c = mix(colour, (255, 255, 255), t * 0.9)
            ImageDraw.Draw(fill).line([(0, y), (big, y)], fill=tuple(c) + (255,))
        mask = Image.new("L", (big, big), 0)
        ImageDraw.Draw(mask).polygon(arrow, fill=255)
        img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
        img.paste(fill, (0, 0), mask)
        ImageDraw.Draw(img).line(arrow + [arrow[0]], fill=(0, 0, 0, 255), width=6, joint="curve")
        img = img.rotate(angle, resample=Image.Resampling.BICUBIC)
        img = img.resize((20, 20), Image.Resampling.LANCZOS)
        img.save(out("images/mood%d.png" % number))


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--clubs", default=os.path.join(ROOT, "teams.txt"),
                    help="team file whose club names give the crest initials")
    ap.add_argument("--only", default="", help="comma list of parts to draw")
    args = ap.parse_args()
    parts = {
        "background": background, "buttons": buttons, "balls": balls, "pitch": pitch_picture,
        "kits": kits, "keepers": keepers, "bits": match_bits, "title": title_and_icon,
        "crests": lambda: crests(args.clubs), "moods": mood_arrows, "season_end": season_end, "milestones": milestone_pictures,
    }
    chosen = [p for p in args.only.split(",") if p] or list(parts)
    for name in chosen:
        parts[name]()
        print("drew", name, file=sys.stderr)


if __name__ == "__main__":
    main()
