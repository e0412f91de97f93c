#!/usr/bin/env python3
"""Writes the vector sources of the built-in backgrounds and of the two
desktop test pictures into tools/backgrounds/ (render_backgrounds turns them
into the shipped JPEGs).

Backgrounds are 2048 x 2048: the scene scales a picture to cover the screen
(max(SW / w, SH / h)), so a square picture covers a portrait and a landscape
tablet equally, one picture pixel per screen pixel on a 2048 x 1536 display.
Each orientation crops one pair of sides, so every scene keeps what matters
in the central 1536 x 1536 square, the middle calm for the puppets and the
floor line near y = 1450, where a puppet inserted at the centre stands.

    python3 tools/gen_backgrounds.py
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cartoon_svg import INK, Svg, cloud_path, darker, lighter, num, star_points  # noqa: E402

S = 2048
LINE = 6
BACKGROUNDS = []  # (file name without extension, draw)

WHITE, CREAM, YELLOW, ORANGE, RED = "#ffffff", "#fff3d6", "#ffd23f", "#f5923e", "#e8483b"
GREEN, LEAF, GRASS, BLUE, SKY = "#6cc04a", "#4f9e3a", "#8fd16a", "#4a90d9", "#8fd3f4"
BROWN, WOOD, PINK, PURPLE, GREY = "#a0683c", "#c8894e", "#f78fb3", "#9b6bd3", "#c5ccd3"


def background(name):
    def register(fn):
        BACKGROUNDS.append((name, fn))
        return fn
    return register


# ---------------------------------------------------------------- kit
def vertical(s, gid, stops):
    return s.linear(gid, [(o, c) for o, c in stops])


def sky(s, top=SKY, bottom="#e4f6ff", height=S):
    s.rect(0, 0, S, height, vertical(s, "sky", [(0, top), (1, bottom)]), stroke=None)


def clouds(s, items, color=WHITE):
    for x, y, w, h in items:
        s.path(cloud_path(x, y, w, h), color)
        s.gloss(x + w * 0.38, y + h * 0.4, w * 0.1, h * 0.07, opacity=0.7)


def sun(s, x, y, r=110):
    s.circle(x, y, r * 1.5, YELLOW, stroke=None, opacity=0.25)
    s.circle(x, y, r, YELLOW)


def hills(s, base, amp, color, phase, waves=3, bottom=S):
    """A rolling ridge across the picture, filled down to `bottom`."""
    step = S / (waves * 2)
    d = f"M-20,{num(bottom)} L-20,{num(base)}"
    for i in range(waves * 2):
        x0 = i * step
        peak = base - amp * (1 if (i + phase) % 2 == 0 else 0.35)
        d += f" Q{num(x0 + step / 2)},{num(peak)} {num(x0 + step)},{num(base)}"
    d += f" L{S + 20},{num(bottom)}Z"
    s.path(d, color, sw=LINE)


def grass_tufts(s, y0, y1, color, count, seed):
    rng = random.Random(seed)
    for _ in range(count):
        x = rng.uniform(40, S - 40)
        y = rng.uniform(y0, y1)
        s.stroke_path(f"M{num(x - 14)},{num(y)} Q{num(x - 10)},{num(y - 18)} {num(x - 18)},{num(y - 30)} "
                      f"M{num(x)},{num(y)} L{num(x + 2)},{num(y - 34)} M{num(x + 14)},{num(y)} "
                      f"Q{num(x + 12)},{num(y - 18)} {num(x + 22)},{num(y - 28)}", stroke=color, sw=5)


def round_tree(s, x, y, k=1.0, leaf=GREEN):
    """A trunk standing at (x, y) with a puffy crown; k scales it."""
    s.path(f"M{num(x - 30 * k)},{num(y)} Q{num(x - 20 * k)},{num(y - 160 * k)} {num(x - 26 * k)},{num(y - 260 * k)} "
           f"L{num(x + 26 * k)},{num(y - 260 * k)} Q{num(x + 20 * k)},{num(y - 160 * k)} {num(x + 30 * k)},{num(y)}Z", BROWN)
    for dx, dy, r in ((-90, -330, 120), (90, -340, 125), (0, -450, 150), (-10, -300, 110)):
        s.circle(x + dx * k, y + dy * k, r * k, leaf)
    s.circle(x, y - 380 * k, 130 * k, leaf, stroke=None)
    s.gloss(x - 60 * k, y - 500 * k, 50 * k, 24 * k, rot=-30, opacity=0.3)


def pine_tree(s, x, y, h, color=LEAF):
    s.rect(x - h * 0.05, y - h * 0.16, h * 0.1, h * 0.16, BROWN)
    for i, (top, w) in enumerate(((0.0, 0.22), (0.22, 0.3), (0.44, 0.38))):
        yt = y - h + top * h
        s.path(f"M{num(x)},{num(yt)} L{num(x + w * h)},{num(yt + 0.46 * h)} Q{num(x)},{num(yt + 0.52 * h)} "
               f"{num(x - w * h)},{num(yt + 0.46 * h)}Z", color)


def planks(s, y, color, count=12, vanish_y=-600):
    """A wooden floor from y to the bottom, boards running towards the back."""
    s.rect(0, y, S, S - y, vertical(s, "floor", [(0, darker(color, 0.12)), (1, color)]), stroke=None)
    for i in range(count + 1):
        xb = -400 + i * (S + 800) / count
        xt = S / 2 + (xb - S / 2) * (y - vanish_y) / (S - vanish_y)
        s.line(xt, y, xb, S, stroke=darker(color, 0.25), sw=4)
    s.line(0, y, S, y, sw=LINE)


def wall(s, color, height, stripes=None):
    s.rect(0, 0, S, height, vertical(s, "wall", [(0, lighter(color, 0.15)), (1, color)]), stroke=None)
    if stripes:
        for x in range(0, S, 128):
            s.rect(x, 0, 48, height, stripes, stroke=None, opacity=0.35)


def baseboard(s, y, color=WHITE):
    s.rect(-10, y - 40, S + 20, 40, color)


def window(s, x, y, w, h, frame=WHITE, sky_top=SKY, sky_bottom="#e4f6ff", night=False, gid="win"):
    s.rect(x - 16, y - 16, w + 32, h + 32, frame, rx=10)
    s.rect(x, y, w, h, s.linear(gid, [(0, sky_top), (1, sky_bottom)]))
    if night:
        s.circle(x + w * 0.72, y + h * 0.3, min(w, h) * 0.12, "#fff0a0")
    else:
        s.path(cloud_path(x + w * 0.12, y + h * 0.2, w * 0.42, h * 0.2), WHITE, sw=4)
    s.line(x + w / 2, y, x + w / 2, y + h, stroke=INK, sw=24)
    s.line(x + w / 2, y, x + w / 2, y + h, stroke=frame, sw=12)
    s.line(x, y + h / 2, x + w, y + h / 2, stroke=INK, sw=24)
    s.line(x, y + h / 2, x + w, y + h / 2, stroke=frame, sw=12)
    s.rect(x - 30, y + h + 8, w + 60, 28, frame, rx=6)


def frame_picture(s, x, y, w, h, frame=WOOD, art="mountain"):
    s.rect(x, y, w, h, frame, rx=6)
    s.rect(x + 22, y + 22, w - 44, h - 44, "#e4f6ff", sw=4)
    if art == "mountain":
        s.polygon([(x + 22, y + h - 22), (x + w * 0.4, y + h * 0.35), (x + w * 0.6, y + h * 0.6),
                   (x + w * 0.75, y + h * 0.45), (x + w - 22, y + h - 22)], GREEN, sw=4)
        s.circle(x + w * 0.72, y + h * 0.3, min(w, h) * 0.08, YELLOW, sw=4)
    else:  # a flower in a vase
        s.rect(x + w * 0.4, y + h * 0.55, w * 0.2, h * 0.3, BLUE, rx=8, sw=4)
        s.line(x + w / 2, y + h * 0.55, x + w / 2, y + h * 0.32, stroke=LEAF, sw=6)
        s.circle(x + w / 2, y + h * 0.3, min(w, h) * 0.1, PINK, sw=4)


def building(s, x, ground, w, h, color, win_color="#cbeefd", lit=None, rng=None, roof=None):
    top = ground - h
    s.rect(x, top, w, h, color)
    if roof:
        s.rect(x - 14, top - 24, w + 28, 30, roof, rx=6)
    cols = max(1, int((w - 40) // 90))
    rows = max(1, int((h - 140) // 130))
    gap_x = (w - cols * 56) / (cols + 1)
    for r in range(rows):
        for c in range(cols):
            wx = x + gap_x + c * (56 + gap_x)
            wy = top + 50 + r * 130
            fill = win_color
            if lit and rng and rng.random() < 0.55:
                fill = lit
            s.rect(wx, wy, 56, 76, fill, rx=6, sw=4)


def stars_field(s, count, seed, y_max=S, colors=(WHITE, "#fff0a0")):
    rng = random.Random(seed)
    for i in range(count):
        x, y = rng.uniform(20, S - 20), rng.uniform(20, y_max)
        r = rng.choice((3, 4, 5, 7))
        c = colors[i % len(colors)]
        if r == 7:
            s.polygon(star_points(x, y, 18, 6, 4), c, stroke=None)
        else:
            s.circle(x, y, r, c, stroke=None)


# ------------------------------------------------------------ gradients
def plain_gradient(top, bottom):
    def draw(s):
        s.rect(0, 0, S, S, s.linear("g", [(0, top), (1, bottom)]), stroke=None)
        s.rect(0, 0, S, S, s.radial("glow", [(0, WHITE, 0.35), (1, WHITE, 0)], cx=0.5, cy=0.42, r=0.6), stroke=None)
    return draw


for _name, _top, _bottom in (("gradient_sky", "#5fb8f0", "#e8f7ff"), ("gradient_sunset", "#ff8a5b", "#ffe39a"),
                             ("gradient_mint", "#7fdcc0", "#f0fff8"), ("gradient_lilac", "#b59cf0", "#fbeaff")):
    background(_name)(plain_gradient(_top, _bottom))


# Pictures whose names begin with "1" are set as they are, never repositioned:
# centred, symmetric designs that must not be framed differently.
@background("1sunburst")
def sunburst(s):
    s.rect(0, 0, S, S, YELLOW, stroke=None)
    for i in range(24):
        a0, a1 = math.radians(i * 15), math.radians(i * 15 + 7.5)
        s.polygon([(S / 2, S / 2), (S / 2 + 2000 * math.cos(a0), S / 2 + 2000 * math.sin(a0)),
                   (S / 2 + 2000 * math.cos(a1), S / 2 + 2000 * math.sin(a1))], ORANGE, stroke=None, opacity=0.55)
    s.rect(0, 0, S, S, s.radial("c", [(0, WHITE, 0.7), (0.45, WHITE, 0.15), (1, WHITE, 0)], r=0.55), stroke=None)


@background("1halftone")
def halftone(s):
    s.rect(0, 0, S, S, "#bfe6ff", stroke=None)
    step = 64
    for j in range(S // step + 1):
        for i in range(S // step + 1):
            x, y = i * step + (step / 2 if j % 2 else 0), j * step
            d = math.hypot(x - S / 2, y - S / 2) / (S * 0.72)
            r = 6 + 20 * min(1, d)
            s.circle(x, y, r, "#7cc6f4", stroke=None)


# --------------------------------------------------------------- places
@background("park")
def park(s):
    sky(s)
    sun(s, 1640, 300)
    clouds(s, [(260, 220, 420, 200), (1100, 160, 360, 170)])
    hills(s, 1150, 160, "#a5dd7c", 0)
    hills(s, 1300, 120, GRASS, 1, waves=2)
    s.path("M800,2060 Q900,1700 1000,1450 Q1030,1360 1024,1300 L1070,1300 Q1090,1380 1080,1450 "
           "Q1140,1700 1300,2060Z", "#f1d9a6", sw=LINE)
    grass_tufts(s, 1500, 2000, LEAF, 40, 3)
    round_tree(s, 330, 1460, 1.2)
    round_tree(s, 1780, 1420, 1.0, leaf="#5db544")
    # bench at the right
    s.rect(1420, 1480, 300, 24, WOOD)
    s.rect(1420, 1420, 300, 24, WOOD)
    s.rect(1440, 1504, 18, 80, darker(WOOD, 0.3))
    s.rect(1682, 1504, 18, 80, darker(WOOD, 0.3))
    for x, y, c in ((380, 1750, PINK), (460, 1800, YELLOW), (1600, 1820, RED), (1700, 1760, PINK), (300, 1880, YELLOW)):
        s.circle(x, y, 16, c, sw=4)
        s.circle(x, y, 6, WHITE, stroke=None)


@background("street")
def street(s):
    sky(s, "#7cc8f2", "#dff3ff")
    clouds(s, [(700, 200, 380, 170)])
    rng = random.Random(11)
    for x, w, h, c in ((-40, 420, 1120, "#f3b27a"), (380, 300, 760, "#9cc7e8"), (680, 340, 560, "#f6d77a"),
                       (1020, 320, 600, "#c6a6e8"), (1340, 300, 820, "#8fd1b0"), (1640, 460, 1160, "#f29b8f")):
        building(s, x, 1330, w, h, c, rng=rng, roof=darker(c, 0.25))
    # shop fronts with awnings at the sides
    for x, c in ((30, RED), (1700, BLUE)):
        s.rect(x, 1080, 300, 250, CREAM)
        s.rect(x + 40, 1130, 220, 200, "#cbeefd", sw=4)
        s.path(f"M{x - 20},1060 L{x + 320},1060 L{x + 300},1140 L{x},1140Z", c)
        for i in range(5):
            s.rect(x + i * 64, 1060, 32, 80, WHITE, stroke=None, opacity=0.7)
    s.rect(0, 1330, S, 130, "#d9d4cc")
    for x in range(0, S, 160):
        s.line(x, 1330, x - 40, 1460, stroke="#b9b2a8", sw=4)
    s.rect(-10, 1460, S + 20, 30, "#9a948c")
    s.rect(0, 1490, S, S - 1490, s.linear("road", [(0, "#5a6068"), (1, "#6d747d")]), stroke=None)
    for x in range(-60, S, 300):
        s.rect(x, 1760, 170, 30, WHITE, stroke=None)
    for x in (200, 1840):
        s.rect(x - 10, 820, 20, 640, "#3d4550")
        s.path(f"M{x},830 Q{x + 10},790 {x + 70},800", None, stroke="#3d4550", sw=18)
        s.ellipse(x + 80, 812, 40, 22, YELLOW)


@background("classroom")
def classroom(s):
    wall(s, "#fce9b8", 1420)
    s.rect(0, 1060, S, 360, "#a8d7b8", stroke=None)
    s.line(0, 1060, S, 1060, sw=LINE)
    baseboard(s, 1420, BROWN)
    # board kept high so puppets stand in front of it
    s.rect(540, 300, 968, 560, WOOD, rx=12)
    s.rect(576, 336, 896, 488, "#2f6b4f", rx=4)
    s.stroke_path("M640,440 Q700,400 760,440 T880,440", stroke=WHITE, sw=8, opacity=0.8)
    s.stroke_path("M640,520 L900,520 M640,580 L820,580", stroke=WHITE, sw=8, opacity=0.8)
    s.polygon(star_points(1320, 480, 70, 30, 5), "none", stroke=YELLOW, sw=8, opacity=0.85)
    s.rect(700, 852, 260, 22, GREY, rx=6)
    s.rect(760, 840, 60, 16, WHITE, rx=4, sw=3)
    window(s, 110, 380, 300, 520, gid="w1")
    window(s, 1640, 380, 300, 520, gid="w2")
    s.circle(1024, 180, 80, WHITE)
    s.line(1024, 180, 1024, 124, sw=8)
    s.line(1024, 180, 1064, 200, sw=8)
    planks(s, 1420, "#d9a66a")
    for x in (60, 1620):
        s.rect(x, 1640, 380, 40, "#e2b07a")
        s.rect(x + 30, 1680, 24, 300, GREY)
        s.rect(x + 326, 1680, 24, 300, GREY)
        s.rect(x + 60, 1600, 90, 40, BLUE, rx=4, sw=4)
        s.rect(x + 200, 1610, 120, 30, RED, rx=4, sw=4)


@background("office")
def office(s):
    wall(s, "#dfe8ef", 1430)
    window(s, 260, 260, 640, 700, frame="#f7f7f7", sky_top="#7cc8f2", gid="w")
    for x, w, h in ((280, 120, 360), (420, 160, 480), (600, 120, 300), (740, 140, 420)):
        s.rect(x, 960 - h, w, h, "#9fb4c8", sw=4)
    s.line(580, 244, 580, 976, stroke=INK, sw=24)
    s.line(580, 244, 580, 976, stroke="#f7f7f7", sw=12)
    s.line(244, 610, 916, 610, stroke=INK, sw=24)
    s.line(244, 610, 916, 610, stroke="#f7f7f7", sw=12)
    s.rect(1240, 360, 360, 260, WOOD)
    s.rect(1264, 384, 312, 212, WHITE, sw=4)
    s.polyline([(1290, 560), (1360, 500), (1420, 530), (1500, 430), (1550, 450)], stroke=RED, sw=10)
    s.rect(0, 1430, S, S - 1430, s.linear("carpet", [(0, "#8e9aa6"), (1, "#a8b3be")]), stroke=None)
    s.line(0, 1430, S, 1430, sw=LINE)
    baseboard(s, 1430, "#6b7785")
    # desk at the right with a screen and a mug
    s.rect(1480, 1180, 620, 40, WOOD)
    s.rect(1520, 1220, 40, 400, darker(WOOD, 0.3))
    s.rect(1560, 1220, 280, 300, "#b98a5a")
    s.rect(1600, 1270, 200, 60, "#d8ab78", sw=4)
    s.rect(1600, 1370, 200, 60, "#d8ab78", sw=4)
    s.rect(1620, 900, 340, 240, "#3d4550", rx=12)
    s.rect(1644, 924, 292, 192, "#7cc8f2", rx=4, sw=4)
    s.rect(1770, 1140, 40, 40, GREY)
    s.rect(1720, 1164, 140, 18, GREY, rx=6)
    # plant at the left
    s.path("M180,1430 L160,1250 L360,1250 L340,1430Z", ORANGE)
    for d in ("M260,1250 Q160,1100 120,1000 Q230,1060 260,1250Z", "M260,1250 Q300,1060 400,980 Q380,1120 260,1250Z",
              "M260,1250 Q250,1040 280,900 Q330,1080 260,1250Z"):
        s.path(d, GREEN)


@background("kitchen")
def kitchen(s):
    wall(s, "#fff7e6", 1420)
    for y in range(980, 1420, 80):
        for x in range(-80, S, 80):
            s.rect(x + (40 if (y // 80) % 2 else 0), y, 78, 78, "#cbeefd", stroke=WHITE, sw=3)
    s.line(0, 980, S, 980, sw=LINE)
    window(s, 784, 240, 480, 480, gid="w")
    s.path("M740,200 Q800,500 740,760 L840,760 Q860,480 800,200Z", PINK)
    s.path("M1308,200 Q1248,500 1308,760 L1208,760 Q1188,480 1248,200Z", PINK)
    s.rect(720, 180, 608, 30, WOOD, rx=12)
    for x in (120, 1560):
        s.rect(x, 160, 400, 440, "#9fd8c4", rx=12)
        s.rect(x + 30, 190, 160, 380, "#b5e4d3", rx=8, sw=4)
        s.rect(x + 210, 190, 160, 380, "#b5e4d3", rx=8, sw=4)
        s.circle(x + 170, 390, 12, WHITE, sw=4)
        s.circle(x + 230, 390, 12, WHITE, sw=4)
    # fridge at the left, cooker at the right
    s.rect(60, 700, 380, 760, WHITE, rx=30)
    s.line(60, 980, 440, 980, sw=LINE)
    s.rect(390, 780, 22, 140, GREY, rx=8)
    s.rect(390, 1040, 22, 180, GREY, rx=8)
    s.rect(140, 760, 90, 90, YELLOW, rx=10, sw=4)
    s.rect(1560, 1060, 480, 60, "#e8e2d8")
    s.rect(1580, 1120, 440, 380, "#f0f2f4")
    s.rect(1630, 1200, 340, 220, "#3d4550", rx=16)
    s.rect(1660, 1230, 280, 160, "#ff9a5b", rx=10, sw=4, opacity=0.75)
    for x in (1640, 1760, 1880):
        s.circle(x, 1148, 14, RED, sw=4)
    s.path("M1640,1060 L1640,990 Q1640,960 1670,960 L1840,960 Q1870,960 1870,990 L1870,1060Z", RED)
    s.rect(1600, 960, 40, 24, darker(RED, 0.2), rx=8, sw=4)
    # checker floor
    s.rect(0, 1420, S, S - 1420, "#f3e3c3", stroke=None)
    for j in range(8):
        for i in range(17):
            if (i + j) % 2 == 0:
                y0, y1 = 1420 + j * 80 * (1 + j * 0.15), 1420 + (j + 1) * 80 * (1 + (j + 1) * 0.15)
                x0, x1 = i * 128 - 64, i * 128 + 64
                s.rect(x0, y0, x1 - x0, y1 - y0, "#e6c29a", stroke=None)
    s.line(0, 1420, S, 1420, sw=LINE)


@background("living_room")
def living_room(s):
    wall(s, "#ffe0cc", 1430, stripes="#ffc9ad")
    baseboard(s, 1430)
    window(s, 180, 320, 400, 560, gid="w")
    s.path("M140,280 Q210,620 150,960 L260,960 Q280,600 230,280Z", "#f5b041")
    s.path("M620,280 Q550,620 610,960 L500,960 Q480,600 530,280Z", "#f5b041")
    s.rect(120, 260, 540, 30, WOOD, rx=12)
    frame_picture(s, 880, 380, 300, 230)
    frame_picture(s, 1230, 340, 220, 290, art="flower")
    planks(s, 1430, "#c98b52")
    s.ellipse(1024, 1720, 760, 170, "#8fb8e8")
    s.ellipse(1024, 1720, 640, 120, "#a9caef", stroke=None)
    # sofa kept low behind the middle
    s.rect(700, 1000, 760, 280, "#e8483b", rx=60, flat=False)
    s.rect(640, 1160, 120, 300, "#d13f33", rx=50)
    s.rect(1400, 1160, 120, 300, "#d13f33", rx=50)
    s.rect(740, 1240, 680, 160, "#f0574a", rx=30)
    s.line(1080, 1250, 1080, 1390, stroke=darker(RED, 0.3), sw=5)
    s.rect(700, 1400, 40, 50, BROWN)
    s.rect(1420, 1400, 40, 50, BROWN)
    # lamp at the right
    s.rect(1760, 720, 20, 720, "#3d4550")
    s.path("M1660,720 L1880,720 L1820,540 L1720,540Z", YELLOW)
    s.ellipse(1770, 1440, 100, 20, "#3d4550")


@background("bedroom")
def bedroom(s):
    wall(s, "#d9ccf5", 1430)
    for x, y in ((200, 200), (520, 340), (900, 160), (1300, 300), (1700, 180), (1850, 560), (140, 700)):
        s.polygon(star_points(x, y, 34, 14, 5), WHITE, stroke=None, opacity=0.6)
    baseboard(s, 1430)
    window(s, 780, 300, 480, 520, sky_top="#2b3a6b", sky_bottom="#5d6fb0", night=True, gid="w")
    s.rect(1480, 360, 280, 380, "#ffd6e4", rx=8)
    s.polygon(star_points(1620, 520, 90, 38, 5), YELLOW, sw=5)
    planks(s, 1430, "#d7a877")
    s.ellipse(1024, 1760, 640, 140, "#f7b6cf")
    # bed at the left
    s.rect(-40, 960, 140, 560, WOOD, rx=20)
    s.rect(60, 1180, 560, 240, "#fff3d6", rx=30)
    s.rect(60, 1240, 580, 250, BLUE, rx=30, flat=False)
    s.ellipse(200, 1190, 110, 50, WHITE)
    s.rect(600, 1200, 60, 330, WOOD, rx=16)
    # nightstand with a lamp at the right
    s.rect(1640, 1200, 280, 240, WOOD, rx=12)
    s.rect(1670, 1260, 220, 60, "#e0a96f", sw=4)
    s.rect(1770, 1060, 20, 140, "#3d4550")
    s.path("M1700,1070 L1860,1070 L1820,960 L1740,960Z", PINK)


@background("beach")
def beach(s):
    sky(s, "#52b6f0", "#d5f1ff", 1200)
    sun(s, 1600, 330, 120)
    clouds(s, [(300, 260, 360, 160), (980, 160, 300, 130)])
    s.rect(0, 1060, S, 300, s.linear("sea", [(0, "#2f9fd8"), (1, "#7fd3f0")]), stroke=None)
    s.line(0, 1060, S, 1060, sw=LINE)
    for y, xs in ((1130, range(80, S, 360)), (1220, range(240, S, 360))):
        for x in xs:
            s.stroke_path(f"M{x},{y} q40,-26 80,0 q40,26 80,0", stroke=WHITE, sw=6, opacity=0.8)
    s.path("M260,1080 L300,1040 L340,1080Z", WHITE)
    s.path(f"M-20,1360 Q500,1290 1024,1330 Q1540,1370 {S + 20},1300 L{S + 20},{S} L-20,{S}Z", "#f7dca0", sw=LINE)
    s.path(f"M-20,1360 Q500,1290 1024,1330 Q1540,1370 {S + 20},1300 L{S + 20},1340 Q1540,1410 1024,1370 "
           f"Q500,1330 -20,1400Z", WHITE, opacity=0.7, stroke=None)
    # palm at the left, umbrella and towel at the right
    s.path("M300,1700 Q260,1300 380,960 L420,970 Q320,1300 350,1700Z", WOOD)
    for d, c in (("M400,960 Q260,820 80,900 Q240,880 400,980Z", GREEN),
                 ("M400,960 Q560,820 700,920 Q540,890 400,985Z", GREEN),
                 ("M400,960 Q300,900 200,1100 Q330,980 405,985Z", LEAF),
                 ("M400,960 Q520,920 600,1110 Q480,990 400,990Z", LEAF)):
        s.path(d, c)
    s.line(1720, 1200, 1700, 1760, sw=14)
    s.path("M1460,1240 Q1720,980 1980,1240 Q1915,1200 1850,1240 Q1785,1200 1720,1240 Q1655,1200 1590,1240 "
           "Q1525,1200 1460,1240Z", RED)
    s.path("M1720,1040 Q1650,1120 1650,1230 Q1685,1200 1720,1240 Q1755,1200 1790,1230 Q1790,1120 1720,1040Z", WHITE)
    s.rect(1450, 1780, 420, 150, BLUE, rx=16, transform="rotate(-6 1660 1855)")
    for i in range(4):
        s.rect(1480 + i * 100, 1780, 50, 150, WHITE, stroke=None, opacity=0.6, transform="rotate(-6 1660 1855)")
    s.polygon(star_points(600, 1820, 50, 22, 5, rot=-70), ORANGE, sw=5)
    s.path("M1000,1900 q30,-50 60,0 q-30,20 -60,0Z", PINK, sw=4)


@background("mountains")
def mountains(s):
    sky(s, "#6cbcf0", "#eaf7ff")
    clouds(s, [(1300, 240, 400, 160), (200, 340, 300, 120)])
    peaks = [(-100, 1200, 300, 420, 700), (300, 1200, 760, 260, 1250), (900, 1200, 1300, 340, 1700),
             (1400, 1200, 1800, 440, 2200)]
    for x0, base, px, py, x1 in peaks:
        s.polygon([(x0, base), (px, py), (x1, base)], "#8ea3c8")
        sx = (px - x0) * 0.22
        s.path(f"M{px - sx},{py + (base - py) * 0.22} L{px},{py} L{px + sx * 1.1},{py + (base - py) * 0.22} "
               f"L{px + sx * 0.4},{py + (base - py) * 0.17} L{px},{py + (base - py) * 0.24} "
               f"L{px - sx * 0.5},{py + (base - py) * 0.16}Z", WHITE, sw=5)
    hills(s, 1230, 140, "#9bd67a", 1, waves=2)
    hills(s, 1380, 90, GRASS, 0, waves=3)
    for x, y, h in ((160, 1560, 460), (330, 1500, 360), (1780, 1560, 480), (1920, 1480, 340)):
        pine_tree(s, x, y, h)
    grass_tufts(s, 1550, 2000, LEAF, 30, 8)
    s.ellipse(1024, 1820, 360, 80, "#7fc9ef")


@background("city_night")
def city_night(s):
    s.rect(0, 0, S, S, s.linear("night", [(0, "#141a3a"), (0.7, "#3a3f7a"), (1, "#6a5a9a")]), stroke=None)
    stars_field(s, 90, 5, y_max=900)
    s.circle(1560, 320, 120, "#fff0a0")
    s.circle(1510, 290, 22, darker("#fff0a0", 0.08), stroke=None)
    s.circle(1600, 370, 14, darker("#fff0a0", 0.08), stroke=None)
    rng = random.Random(23)
    for x, w, h, c in ((-40, 380, 1100, "#2c3360"), (320, 260, 820, "#363e70"), (560, 300, 600, "#2c3360"),
                       (840, 360, 520, "#3d467a"), (1180, 280, 680, "#2c3360"), (1440, 300, 900, "#363e70"),
                       (1720, 380, 1160, "#2c3360")):
        building(s, x, 1380, w, h, c, win_color="#1e2448", lit="#ffd86b", rng=rng, roof=darker(c, 0.2))
    s.rect(0, 1380, S, 80, "#4a4f6a")
    s.rect(0, 1460, S, S - 1460, "#2a2e44", stroke=None)
    for x in range(-60, S, 300):
        s.rect(x, 1740, 170, 26, "#ffd86b", stroke=None, opacity=0.8)
    for x in (240, 1800):
        s.rect(x - 10, 900, 20, 520, "#111628")
        s.circle(x, 900, 40, "#ffe89a")
        s.circle(x, 900, 150, "#ffe89a", stroke=None, opacity=0.15)


@background("space")
def space(s):
    s.rect(0, 0, S, S, s.radial("deep", [(0, "#3b2f7a"), (1, "#0e0b26")], cx=0.5, cy=0.4, r=0.75), stroke=None)
    stars_field(s, 160, 42, y_max=1500, colors=(WHITE, "#fff0a0", "#bfe6ff"))
    # ringed planet at the top left, small planets around
    s.circle(420, 420, 190, ORANGE, flat=False)
    s.stroke_path("M180,470 Q200,380 420,380 Q660,380 660,460", stroke="#d4762b", sw=10)
    s.ellipse(420, 440, 330, 70, "none", stroke=INK, sw=26, transform="rotate(-14 420 440)")
    s.ellipse(420, 440, 330, 70, "none", stroke=YELLOW, sw=14, transform="rotate(-14 420 440)")
    s.circle(1680, 300, 90, "#7fd3f0", flat=False)
    s.circle(1790, 760, 40, PINK, flat=False)
    s.path("M1300,600 L1360,560 L1372,620Z", GREY)
    # moon ground with craters
    s.path(f"M-20,1500 Q600,1380 1100,1450 Q1600,1520 {S + 20},1420 L{S + 20},{S} L-20,{S}Z", "#b8b0cc", sw=LINE)
    for x, y, rx, ry in ((300, 1640, 160, 40), (1500, 1700, 200, 46), (900, 1880, 140, 32), (1800, 1900, 100, 26)):
        s.ellipse(x, y, rx, ry, "#948aab", sw=5)
        s.ellipse(x + rx * 0.1, y + ry * 0.2, rx * 0.8, ry * 0.6, "#a69dbd", stroke=None)
    s.rect(1700, 1300, 12, 200, GREY)
    s.path("M1712,1300 L1860,1330 L1712,1370Z", RED)


@background("forest")
def forest(s):
    s.rect(0, 0, S, S, s.linear("canopy", [(0, "#9fdc8a"), (0.6, "#e6f7c8"), (1, "#e6f7c8")]), stroke=None)
    for x, w in ((820, 90), (1200, 70)):
        s.polygon([(x, 0), (x + w, 0), (x + w * 3, 1500), (x - w * 2, 1500)], WHITE, stroke=None, opacity=0.3)
    for x, w, c in ((500, 90, "#b9a07a"), (1500, 100, "#b9a07a"), (1050, 60, "#c9b08a")):
        s.rect(x, 200, w, 1200, c, stroke=INK, sw=4, opacity=0.6)
    hills(s, 1380, 60, "#86c766", 0, waves=4)
    for x, w in ((40, 200), (360, 150), (1560, 170), (1820, 220)):
        s.path(f"M{x},-20 L{x + w},-20 Q{x + w - 20},800 {x + w + 40},1540 L{x - 40},1540 Q{x + 20},800 {x},-20Z", BROWN)
        s.stroke_path(f"M{x + w * 0.4},300 Q{x + w * 0.5},700 {x + w * 0.35},1100", stroke=darker(BROWN, 0.3), sw=6)
    for x, y, r in ((60, 100, 300), (400, -40, 280), (1600, -20, 300), (1960, 140, 300), (1000, -140, 300),
                    (720, -60, 200), (1300, -80, 220)):
        s.circle(x, y, r, GREEN)
    for x, y, r in ((240, 240, 180), (1780, 260, 200), (860, 80, 160)):
        s.circle(x, y, r, LEAF)
    s.path("M880,2060 Q960,1700 1000,1400 L1060,1400 Q1100,1700 1200,2060Z", "#e9cf98", sw=LINE)
    grass_tufts(s, 1480, 2000, LEAF, 36, 19)
    for x, y in ((540, 1560), (1480, 1620), (640, 1880)):
        s.rect(x - 14, y - 30, 28, 40, CREAM)
        s.path(f"M{x - 50},{y - 26} Q{x},{y - 100} {x + 50},{y - 26}Z", RED)
        s.circle(x - 14, y - 52, 8, WHITE, stroke=None)


@background("stage")
def stage(s):
    s.rect(0, 0, S, S, "#2b1d3a", stroke=None)
    s.ellipse(1024, 1000, 640, 720, s.radial("spot", [(0, "#fff2b0", 0.5), (1, "#fff2b0", 0)]), stroke=None)
    planks(s, 1440, "#c98b52", count=14, vanish_y=200)
    s.rect(-10, 1440, S + 20, 40, "#8c5a34")
    for x in range(140, S, 220):
        s.path(f"M{x - 36},{S} L{x - 24},1950 L{x + 24},1950 L{x + 36},{S}Z", "#3d4550")
        s.circle(x, 1950, 18, YELLOW, sw=4)
    # curtains
    for side in (0, 1):
        x0 = 0 if side == 0 else S
        sign = 1 if side == 0 else -1
        d = (f"M{x0},0 L{x0 + sign * 420},0 Q{x0 + sign * 300},500 {x0 + sign * 330},1000 "
             f"Q{x0 + sign * 360},1300 {x0 + sign * 250},1500 L{x0},1500Z")
        s.path(d, "#c0273d")
        for k in (0.3, 0.6):
            s.stroke_path(f"M{x0 + sign * 420 * k},0 Q{x0 + sign * 300 * k},700 {x0 + sign * 260 * k},1500",
                          stroke=darker("#c0273d", 0.3), sw=8)
        s.path(f"M{x0 + sign * 300},980 q{sign * 40},-30 {sign * 70},0 q{-sign * 20},40 {-sign * 70},0Z", YELLOW)
    s.path(f"M0,0 L{S},0 L{S},200 Q{S - 170},300 {S - 340},200 Q{S - 510},300 {S - 680},200 Q{S - 850},300 "
           f"{S - 1024},200 Q850,300 680,200 Q510,300 340,200 Q170,300 0,200Z", "#c0273d")
    s.path(f"M0,0 L{S},0 L{S},60 L0,60Z", YELLOW)


@background("Sumo ring")
def sumo_ring(s):
    # hall with seats, the raised clay ring, and the hanging roof above
    s.rect(0, 0, S, S, s.linear("hall", [(0, "#3a2a22"), (1, "#6b4a36")]), stroke=None)
    rng = random.Random(7)
    for row in range(7):
        y = 760 + row * 80
        for i in range(30):
            x = i * 72 + (36 if row % 2 else 0)
            c = rng.choice(("#8c6a55", "#a07a60", "#7a5a48", "#b58a6a"))
            # the crowd stays dim so the wrestlers in front read clearly
            s.circle(x, y, 26, c, stroke=None, opacity=0.45)
            s.rect(x - 30, y + 20, 60, 50, darker(c, 0.2), rx=14, stroke=None, opacity=0.45)
    s.rect(0, 1300, S, 80, "#5a3d2c", stroke=None)
    # roof
    s.path("M260,120 L1788,120 L1920,280 L128,280Z", "#4a3a6a")
    s.path("M220,60 Q1024,-20 1828,60 L1788,130 L260,130Z", "#5c4a80")
    s.rect(150, 280, 1748, 90, "#6b4fa8")
    for x in range(150, 1900, 120):
        s.path(f"M{x},370 q60,60 120,0", None, stroke="#e8d9ff", sw=6)
    for x, c in ((190, "#2f6fd0"), (1858, "#e8483b")):
        s.rect(x - 30, 370, 60, 160, c, rx=20)
        s.path(f"M{x - 40},530 L{x + 40},530 L{x + 30},680 L{x - 30},680Z", c)
    # platform
    s.path("M-20,1500 L400,1240 L1648,1240 L2068,1500 L2068,2068 L-20,2068Z", "#c8a06a", sw=LINE)
    s.path("M-20,1500 L400,1240 L1648,1240 L2068,1500Z", "#e0bb84", sw=LINE)
    s.rect(-20, 1500, S + 40, 600, s.linear("side", [(0, "#b38a55"), (1, "#9a7446")]), sw=LINE)
    for y in (1620, 1760, 1900):
        s.line(0, y, S, y, stroke="#8c6a40", sw=4)
    # the straw ring
    s.ellipse(1024, 1360, 820, 118, "none", stroke=INK, sw=46)
    s.ellipse(1024, 1360, 820, 118, "none", stroke="#e9dcab", sw=34)
    s.line(900, 1330, 980, 1330, stroke=WHITE, sw=10)
    s.line(1068, 1330, 1148, 1330, stroke=WHITE, sw=10)


@background("desert")
def desert(s):
    sky(s, "#ffb56b", "#fff0c2", 1300)
    s.circle(1024, 760, 260, "#fff6d0", stroke=None, opacity=0.5)
    s.circle(1024, 760, 170, "#ffe89a")
    s.path("M1240,1200 L1300,920 L1520,920 L1580,1200Z", "#d98a5a")
    s.rect(1280, 900, 260, 30, "#c47a4c")
    s.path(f"M-20,1200 Q400,1060 900,1180 Q1400,1300 {S + 20},1120 L{S + 20},{S} L-20,{S}Z", "#f3c27a", sw=LINE)
    s.path(f"M-20,1480 Q600,1360 1100,1440 Q1600,1520 {S + 20},1400 L{S + 20},{S} L-20,{S}Z", "#f7d392", sw=LINE)
    for x, y in ((200, 1700), (1800, 1660)):
        s.path(f"M{x - 40},{y} L{x - 40},{y - 460} Q{x - 40},{y - 520} {x},{y - 520} Q{x + 40},{y - 520} {x + 40},{y - 460} "
               f"L{x + 40},{y}Z", GREEN)
        s.path(f"M{x - 40},{y - 200} L{x - 110},{y - 200} Q{x - 140},{y - 200} {x - 140},{y - 240} L{x - 140},{y - 330} "
               f"Q{x - 140},{y - 360} {x - 115},{y - 360} Q{x - 90},{y - 360} {x - 90},{y - 330} L{x - 90},{y - 250} "
               f"L{x - 40},{y - 250}Z", GREEN)
        s.line(x, y - 500, x, y - 20, stroke=darker(GREEN, 0.2), sw=4)
    for x, y in ((520, 1820), (1460, 1900), (900, 1700)):
        s.ellipse(x, y, 60, 22, "#d9a066", sw=5)
    s.stroke_path("M300,500 q20,-20 40,0 q20,-20 40,0 M420,420 q14,-14 28,0 q14,-14 28,0", sw=6)


@background("underwater")
def underwater(s):
    s.rect(0, 0, S, S, s.linear("water", [(0, "#5fd0f0"), (0.6, "#1f86c8"), (1, "#145f9c")]), stroke=None)
    for x, w in ((300, 160), (900, 120), (1500, 180)):
        s.polygon([(x, 0), (x + w, 0), (x + w * 2.6, 1500), (x - w * 1.4, 1500)], WHITE, stroke=None, opacity=0.12)
    rng = random.Random(31)
    for _ in range(26):
        x, y, r = rng.uniform(80, S - 80), rng.uniform(100, 1400), rng.choice((10, 14, 20, 26))
        if 560 < x < 1480 and 500 < y < 1400:
            continue  # keep the middle clear
        s.circle(x, y, r, WHITE, sw=4, opacity=0.6)
    s.path(f"M-20,1520 Q500,1420 1024,1480 Q1500,1540 {S + 20},1440 L{S + 20},{S} L-20,{S}Z", "#f3d9a0", sw=LINE)
    for x, h, c in ((120, 700, GREEN), (220, 520, LEAF), (1830, 760, GREEN), (1940, 560, LEAF), (1700, 420, GREEN)):
        d = f"M{x},{1560} "
        for k in range(6):
            y = 1560 - (k + 1) * h / 6
            d += f"Q{x + (50 if k % 2 else -50)},{y + h / 12} {x},{y} "
        s.stroke_path(d, sw=46)
        s.stroke_path(d, stroke=c, sw=34)
    for x, y, c in ((420, 1580, PINK), (1560, 1620, ORANGE)):
        for a in (-40, -10, 20, 50):
            r = math.radians(a - 90)
            s.line(x, y, x + 150 * math.cos(r), y + 150 * math.sin(r), sw=40)
            s.line(x, y, x + 150 * math.cos(r), y + 150 * math.sin(r), stroke=c, sw=28)
    s.polygon(star_points(1180, 1760, 60, 26, 5, rot=-80), ORANGE, sw=5)
    s.path("M700,1820 q40,-70 80,0Z", "#f0f0f0", sw=5)
    for x, y, c, k in ((300, 400, YELLOW, 1), (1700, 300, ORANGE, -1), (1800, 1000, PINK, -1)):
        s.path(f"M{x},{y} q{k * 60},-50 {k * 120},0 q{-k * 60},50 {-k * 120},0Z", c, sw=5)
        s.polygon([(x, y), (x - k * 40, y - 30), (x - k * 40, y + 30)], c, sw=5)
        s.circle(x + k * 88, y - 6, 6, INK, stroke=None)


@background("castle")
def castle(s):
    sky(s, "#86c9f2", "#f2faff")
    clouds(s, [(200, 200, 380, 160), (1500, 260, 340, 150)])
    hills(s, 1200, 260, "#a5dd7c", 1, waves=1)
    c, roof = "#d8d2e6", "#6b4fa8"
    x0 = 624
    s.rect(x0 + 100, 660, 600, 560, c)
    for i in range(7):
        s.rect(x0 + 100 + i * 90, 620, 60, 50, c)
    for tx, ty, tw, th in ((x0, 520, 180, 700), (x0 + 620, 520, 180, 700), (x0 + 320, 380, 160, 480)):
        s.rect(tx, ty, tw, th, c)
        s.polygon([(tx - 20, ty), (tx + tw / 2, ty - 220), (tx + tw + 20, ty)], roof)
        s.line(tx + tw / 2, ty - 220, tx + tw / 2, ty - 300, sw=6)
        s.path(f"M{tx + tw / 2},{ty - 300} L{tx + tw / 2 + 70},{ty - 280} L{tx + tw / 2},{ty - 258}Z", RED, sw=5)
        s.rect(tx + tw / 2 - 20, ty + 80, 40, 70, "#4a3a6a", rx=20, sw=5)
    s.path(f"M{x0 + 330},1220 L{x0 + 330},1030 Q{x0 + 400},940 {x0 + 470},1030 L{x0 + 470},1220Z", BROWN)
    s.path(f"M880,2068 Q960,1600 {x0 + 340},1220 L{x0 + 460},1220 Q1100,1600 1180,2068Z", "#f1d9a6", sw=LINE)
    hills(s, 1420, 80, GRASS, 0, waves=3)
    s.path(f"M840,2068 Q920,1700 960,1420 L1090,1420 Q1130,1700 1210,2068Z", "#f1d9a6", sw=LINE)
    round_tree(s, 300, 1560, 1.0)
    round_tree(s, 1760, 1600, 1.1, leaf="#5db544")
    grass_tufts(s, 1560, 2000, LEAF, 30, 12)


@background("farm")
def farm(s):
    sky(s, "#7cc8f2", "#eaf7ff")
    sun(s, 1700, 260, 100)
    clouds(s, [(600, 220, 380, 160)])
    hills(s, 1120, 140, "#c9e58a", 0, waves=2)
    for i in range(6):
        s.path(f"M{i * 400 - 200},1200 L{i * 400 + 20},1120 L{i * 400 + 160},1120 L{i * 400 + 120},1200Z",
               "#e8d27a" if i % 2 else "#b9dc6a", stroke=None)
    # barn at the left, silo beside it
    s.rect(40, 760, 520, 560, RED)
    s.polygon([(10, 780), (300, 520), (590, 780)], darker(RED, 0.15))
    s.rect(180, 1000, 240, 320, "#f2e8dc")
    s.line(180, 1000, 420, 1320, stroke=RED, sw=18)
    s.line(420, 1000, 180, 1320, stroke=RED, sw=18)
    s.rect(230, 620, 140, 120, "#f2e8dc")
    s.rect(600, 700, 180, 620, GREY)
    s.path("M600,700 Q690,580 780,700Z", STEEL_ROOF)
    hills(s, 1320, 40, GRASS, 1, waves=4)
    for x in range(1180, S + 40, 160):
        s.rect(x, 1240, 28, 200, "#f2e8dc")
    s.rect(1160, 1280, S, 28, "#f2e8dc")
    s.rect(1160, 1360, S, 28, "#f2e8dc")
    for x, y in ((1560, 1700), (1760, 1620)):
        s.rect(x - 90, y - 120, 180, 130, "#f2cf6b", rx=40)
        s.stroke_path(f"M{x - 60},{y - 80} q60,20 120,0 M{x - 60},{y - 40} q60,20 120,0", stroke="#c9a23f", sw=5)
    grass_tufts(s, 1480, 2000, LEAF, 40, 27)
    s.path("M880,2068 Q980,1700 1000,1330 L1060,1330 Q1100,1700 1200,2068Z", "#e3c48c", sw=LINE)


STEEL_ROOF = "#7d8a96"


# ---------------------------------------------------------- test photos
def photo_face(s):
    """A friendly made-up face, softly lit like a studio photo, front view and centred."""
    w, h = s.width, s.height
    cx = w / 2
    s.rect(0, 0, w, h, s.radial("bg", [(0, "#d8e6f0"), (1, "#7d93a8")], cx=0.5, cy=0.35, r=0.8), stroke=None)
    skin = s.radial("skin", [(0, "#ffd9bf"), (0.65, "#f2b896"), (1, "#c98663")], cx=0.45, cy=0.4, r=0.62)
    # shoulders and neck
    s.path(f"M{cx - 560},{h} Q{cx - 520},{h - 330} {cx - 160},{h - 380} L{cx + 160},{h - 380} "
           f"Q{cx + 520},{h - 330} {cx + 560},{h}Z",
           s.linear("shirt", [(0, "#5a8fc8"), (1, "#2f5f96")]), stroke=None)
    s.rect(cx - 130, 1030, 260, 280, s.linear("neck", [(0, "#d99a78"), (1, "#f2b896")]), stroke=None, rx=60)
    s.ellipse(cx, 1150, 170, 70, s.radial("chin", [(0, "#8a4f33", 0.35), (1, "#8a4f33", 0)], r=0.5), stroke=None)
    # hair behind
    s.ellipse(cx, 690, 380, 440, s.radial("hairb", [(0, "#6b4430"), (1, "#3a2318")]), stroke=None)
    # ears and face
    for sign in (-1, 1):
        s.ellipse(cx + sign * 318, 760, 56, 92, skin, stroke=None)
    s.ellipse(cx, 740, 320, 410, skin, stroke=None)
    # fringe
    s.path(f"M{cx - 340},700 Q{cx - 330},330 {cx},320 Q{cx + 330},330 {cx + 340},700 Q{cx + 260},470 {cx + 60},460 "
           f"Q{cx - 120},520 {cx - 220},480 Q{cx - 300},560 {cx - 340},700Z",
           s.linear("hair", [(0, "#7a4e36"), (1, "#4a2c1e")]), stroke=None)
    s.gloss(cx - 120, 410, 90, 24, rot=-12, opacity=0.18)
    # brows, eyes, nose, mouth, cheeks
    for sign in (-1, 1):
        ex = cx + sign * 125
        s.path(f"M{ex - 70},585 Q{ex},550 {ex + 70},585", None, stroke="#4a2c1e", sw=18, stroke_opacity=0.9)
        s.ellipse(ex, 670, 64, 40, "#fbfbf8", stroke=None)
        s.circle(ex, 672, 30, s.radial(f"iris{sign + 1}", [(0, "#5a8f5e"), (0.7, "#3c6a44"), (1, "#24402a")]),
                 stroke=None)
        s.circle(ex, 672, 13, "#111111", stroke=None)
        s.circle(ex + 10, 662, 7, WHITE, stroke=None)
        s.path(f"M{ex - 66},664 Q{ex},620 {ex + 66},664", None, stroke="#3a2318", sw=7)
        s.ellipse(cx + sign * 190, 850, 70, 44, "#f08a7a", stroke=None, opacity=0.25)
    s.path(f"M{cx - 10},700 Q{cx - 36},820 {cx - 40},840 Q{cx},866 {cx + 40},840", None, stroke="#c98663", sw=10)
    s.path(f"M{cx - 110},930 Q{cx},1010 {cx + 110},930 Q{cx},970 {cx - 110},930Z",
           s.linear("lips", [(0, "#d46a6a"), (1, "#b04848")]), stroke=None)


def photo_landscape(s):
    """A soft, photo-like lakeside view: hazy hills, water reflections, a meadow."""
    w, h = s.width, s.height
    s.rect(0, 0, w, h * 0.62, s.linear("psky", [(0, "#6fa8dc"), (0.7, "#cfe4f2"), (1, "#f6e7cf")]), stroke=None)
    s.circle(w * 0.7, h * 0.36, 260, s.radial("psun", [(0, "#fff6d8", 0.9), (1, "#fff6d8", 0)]), stroke=None)
    for i, (x, y, rw, rh) in enumerate(((300, 260, 360, 60), (1200, 180, 420, 70), (1700, 330, 300, 50))):
        s.ellipse(x, y, rw, rh, s.radial(f"pc{i}", [(0, "#ffffff", 0.75), (1, "#ffffff", 0)]), stroke=None)
    for base, amp, c0, c1, gid in ((0.58, 0.2, "#9fb3c9", "#b9c9d6", "far"), (0.62, 0.12, "#6f8f7a", "#8aa58f", "mid")):
        y = h * base
        d = f"M0,{num(y)} Q{num(w * 0.2)},{num(y - h * amp)} {num(w * 0.42)},{num(y - h * amp * 0.3)} " \
            f"Q{num(w * 0.62)},{num(y - h * amp * 1.2)} {num(w * 0.82)},{num(y - h * amp * 0.4)} " \
            f"Q{num(w * 0.94)},{num(y - h * amp * 0.6)} {num(w)},{num(y)} L{num(w)},{num(h * 0.64)} L0,{num(h * 0.64)}Z"
        s.path(d, s.linear(gid, [(0, c0), (1, c1)]), stroke=None)
    s.rect(0, h * 0.62, w, h * 0.16, s.linear("lake", [(0, "#a9c6dc"), (1, "#6f98b8")]), stroke=None)
    for i in range(12):
        y = h * 0.63 + i * 20
        s.rect(w * 0.55 + (i % 3) * 40, y, 380 - i * 20, 5, "#fff6d8", stroke=None, opacity=0.35)
    s.path(f"M0,{num(h * 0.76)} Q{num(w * 0.5)},{num(h * 0.72)} {num(w)},{num(h * 0.77)} L{w},{h} L0,{h}Z",
           s.linear("meadow", [(0, "#8fb06a"), (1, "#4f7a3a")]), stroke=None)
    rng = random.Random(99)
    for _ in range(220):
        x, y = rng.uniform(0, w), rng.uniform(h * 0.8, h)
        c = rng.choice(("#3f6a2e", "#6e9a4a", "#a3c46e", "#f2e6a0"))
        s.ellipse(x, y, rng.uniform(4, 12), rng.uniform(10, 30), c, stroke=None, opacity=0.5)
    for x, hgt in ((140, 700), (320, 560), (1880, 760)):
        s.path(f"M{x},{num(h * 0.8)} L{x - 110},{num(h * 0.8 - 30)} L{x},{num(h * 0.8 - hgt)} "
               f"L{x + 110},{num(h * 0.8 - 30)}Z", s.linear(f"pine{x}", [(0, "#35553a"), (1, "#1f3524")]), stroke=None)


PHOTOS = (("fototest", 1200, 1600, photo_face), ("backgroundtest", 2048, 1536, photo_landscape))


def write(path, svg):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(svg.text())


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "backgrounds")
    photos = os.path.join(out, "photos")
    os.makedirs(photos, exist_ok=True)
    names = set()
    for name, draw in BACKGROUNDS:
        s = Svg(S, S, outline=LINE, flat=True)
        draw(s)
        write(os.path.join(out, name + ".svg"), s)
        names.add(name + ".svg")
    for fn in os.listdir(out):
        if fn.endswith(".svg") and fn not in names:
            os.remove(os.path.join(out, fn))  # keep the folder in step with the table
    for name, w, h, draw in PHOTOS:
        s = Svg(w, h, outline=LINE, flat=True)
        draw(s)
        write(os.path.join(photos, name + ".svg"), s)
    print(f"{len(BACKGROUNDS)} backgrounds, {len(PHOTOS)} test pictures")


if __name__ == "__main__":
    main()
