#!/usr/bin/env python3
"""Writes the object clips: assets/objects/<category>/<name>.svg.

Each object is a small drawing function registered with its category and
size (application units). The clip draws from its own origin: everything
lies inside (0, 0)..(width, height) with a margin, so the object item can
centre it on its bounds. Rerunning rewrites the same files byte for byte.

    python3 tools/gen_objects.py [assets-dir]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cartoon_svg import INK, Svg, cloud_path, darker, lettering, lighter, num, star_points, word_width  # noqa: E402

OBJECTS = []  # (category, name, width, height, draw)

RED, ORANGE, YELLOW, GREEN, LEAF = "#e8483b", "#f5923e", "#ffd23f", "#6cc04a", "#4f9e3a"
BLUE, SKY, PURPLE, PINK, BROWN = "#4a90d9", "#8fd3f4", "#9b6bd3", "#f78fb3", "#a0683c"
CREAM, WHITE, GREY, STEEL, WOOD = "#fff3d6", "#ffffff", "#c5ccd3", "#7d8a96", "#c8894e"


def clip(category, name, w, h):
    def register(fn):
        OBJECTS.append((category, name, w, h, fn))
        return fn
    return register


# ---------------------------------------------------------------- props
@clip("props", "umbrella", 220, 240)
def umbrella(s):
    s.stroke_path("M110,60 L110,196 Q110,226 134,226 Q156,226 156,204", sw=12)
    s.stroke_path("M110,60 L110,196 Q110,226 134,226 Q156,226 156,204", stroke=BROWN, sw=5)
    s.path("M10,110 Q20,22 110,14 Q200,22 210,110 Q192,96 174,110 Q156,94 138,110 Q120,94 110,106 "
           "Q100,94 82,110 Q64,94 46,110 Q28,96 10,110Z", RED)
    s.path("M110,14 Q82,40 82,110 Q100,94 110,106 Q120,94 138,110 Q138,40 110,14Z", WHITE)
    s.line(110, 6, 110, 16, sw=8)
    s.gloss(60, 52, 16, 8, rot=-35)


@clip("props", "gift", 200, 210)
def gift(s):
    s.rect(22, 92, 156, 110, PURPLE, rx=10)
    s.rect(12, 66, 176, 36, lighter(PURPLE, 0.15), rx=10)
    s.rect(88, 66, 24, 136, YELLOW)
    s.path("M100,66 Q60,12 40,36 Q26,58 100,66Z", YELLOW)
    s.path("M100,66 Q140,12 160,36 Q174,58 100,66Z", YELLOW)
    s.circle(100, 64, 10, ORANGE)
    s.gloss(40, 118, 8, 14, opacity=0.4)


@clip("props", "crown", 220, 160)
def crown(s):
    s.path("M20,140 L12,44 L62,92 L110,20 L158,92 L208,44 L200,140Z", YELLOW)
    s.rect(16, 122, 188, 28, ORANGE, rx=8)
    for x, c in ((60, RED), (110, BLUE), (160, GREEN)):
        s.circle(x, 136, 8, c)
    for x, y in ((12, 44), (110, 20), (208, 44)):
        s.circle(x, y, 9, RED)
    s.gloss(70, 108, 14, 6, rot=-20, opacity=0.5)


@clip("props", "books", 230, 190)
def books(s):
    s.rect(14, 142, 202, 36, BLUE, rx=6)
    s.rect(30, 150, 186, 22, CREAM, flat=True, rx=3)
    s.rect(26, 100, 182, 40, RED, rx=6)
    s.rect(26, 108, 166, 24, CREAM, flat=True, rx=3)
    with s.group("rotate(-8 120 80)"):
        s.rect(40, 58, 170, 40, GREEN, rx=6)
        s.rect(56, 66, 154, 24, CREAM, flat=True, rx=3)
    s.line(40, 122, 60, 122, stroke=darker(RED), sw=4)
    s.line(30, 160, 50, 160, stroke=darker(BLUE), sw=4)


@clip("props", "mug", 210, 200)
def mug(s):
    with s.group("translate(0 12)"):
        mug_body(s)


def mug_body(s):
    s.path("M150,80 Q196,80 190,118 Q184,152 146,150", None, stroke=INK, sw=22)
    s.path("M150,80 Q196,80 190,118 Q184,152 146,150", None, stroke=RED, sw=12)
    s.path("M24,56 L160,56 L150,166 Q148,180 132,180 L52,180 Q36,180 34,166Z", RED)
    s.ellipse(92, 58, 68, 14, darker(BROWN, 0.3), flat=True)
    s.path("M76,44 Q62,30 76,18 Q88,6 76,-4", None, stroke=GREY, sw=5)
    s.circle(92, 118, 22, WHITE)
    s.path("M92,130 Q76,116 82,108 Q88,102 92,110 Q96,102 102,108 Q108,116 92,130Z", RED, sw=3)
    s.gloss(52, 100, 8, 22, opacity=0.45)


@clip("props", "trophy", 210, 240)
def trophy(s):
    with s.group("translate(10 0)"):
        trophy_body(s)


def trophy_body(s):
    for sign in (-1, 1):
        x = 95 + sign * 62
        s.path(f"M{95 + sign * 50},40 Q{x + sign * 34},40 {x + sign * 22},84 Q{x + sign * 10},116 {95 + sign * 36},118",
               None, stroke=INK, sw=20)
        s.path(f"M{95 + sign * 50},40 Q{x + sign * 34},40 {x + sign * 22},84 Q{x + sign * 10},116 {95 + sign * 36},118",
               None, stroke=YELLOW, sw=10)
    s.path("M36,22 L154,22 Q154,130 95,144 Q36,130 36,22Z", YELLOW)
    s.rect(82, 140, 26, 40, ORANGE)
    s.path("M52,196 Q52,178 72,178 L118,178 Q138,178 138,196Z", ORANGE)
    s.rect(38, 196, 114, 32, BROWN, rx=6)
    s.rect(70, 204, 50, 16, YELLOW, rx=3, sw=3)
    s.polygon(star_points(95, 76, 26, 11, 5), WHITE, sw=3)
    s.gloss(56, 56, 8, 24, opacity=0.5)


@clip("props", "alarm_clock", 200, 220)
def alarm_clock(s):
    s.line(50, 190, 34, 210, sw=10)
    s.line(150, 190, 166, 210, sw=10)
    s.circle(50, 46, 30, YELLOW)
    s.circle(150, 46, 30, YELLOW)
    s.rect(92, 24, 16, 22, STEEL, rx=4)
    s.circle(100, 118, 80, RED)
    s.circle(100, 118, 60, WHITE)
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 50 if i % 3 else 44
        s.line(100 + r0 * math.sin(a), 118 - r0 * math.cos(a), 100 + 54 * math.sin(a), 118 - 54 * math.cos(a),
               sw=4 if i % 3 else 6)
    s.line(100, 118, 100, 80, sw=7)
    s.line(100, 118, 128, 132, sw=7)
    s.circle(100, 118, 6, INK)
    s.gloss(52, 86, 10, 20, rot=30, opacity=0.5)


@clip("props", "suitcase", 230, 190)
def suitcase(s):
    s.path("M84,46 L84,22 Q84,12 94,12 L136,12 Q146,12 146,22 L146,46", None, stroke=INK, sw=16)
    s.path("M84,46 L84,22 Q84,12 94,12 L136,12 Q146,12 146,22 L146,46", None, stroke=BROWN, sw=7)
    s.rect(12, 42, 206, 136, ORANGE, rx=18)
    s.rect(50, 42, 18, 136, BROWN)
    s.rect(162, 42, 18, 136, BROWN)
    s.rect(104, 56, 22, 20, YELLOW, rx=4, sw=3)
    s.circle(196, 150, 14, WHITE, sw=3)
    s.circle(34, 72, 12, SKY, sw=3)
    s.polygon(star_points(136, 130, 14, 6, 5, rot=-80), YELLOW, sw=3)


@clip("props", "bomb", 200, 210)
def bomb(s):
    s.circle(92, 124, 76, "#3d4550")
    s.rect(112, 36, 40, 30, STEEL, rx=5, transform="rotate(35 132 51)")
    s.stroke_path("M146,36 Q160,10 180,18", stroke=BROWN, sw=6)
    s.polygon(star_points(182, 18, 16, 6, 8, jitter=(1, 0.7)), YELLOW, sw=3)
    s.circle(182, 18, 5, ORANGE, stroke=None, flat=True)
    s.gloss(62, 90, 20, 12, rot=-40, opacity=0.35)
    s.gloss(48, 112, 6, 6, opacity=0.35)


@clip("props", "magnifier", 220, 220)
def magnifier(s):
    s.line(150, 150, 200, 200, sw=34)
    s.line(150, 150, 200, 200, stroke=BROWN, sw=24)
    s.circle(92, 92, 78, YELLOW)
    s.circle(92, 92, 62, "#d8f1fb", flat=True)
    s.path("M52,72 Q62,44 92,38", None, stroke=WHITE, sw=10)
    s.gloss(118, 124, 10, 6, rot=-45, opacity=0.7)


@clip("props", "balloons", 200, 270)
def balloons(s):
    for x, y, c, tx in ((62, 70, RED, 104), (138, 80, BLUE, 106), (100, 112, YELLOW, 100)):
        s.stroke_path(f"M{x},{y + 62} Q{x + (tx - x) * 0.3},{y + 110} {tx},258", sw=3)
        s.ellipse(x, y, 48, 58, c)
        s.polygon([(x - 8, y + 66), (x + 8, y + 66), (x, y + 56)], c, sw=3)
        s.gloss(x - 20, y - 24, 8, 14, rot=20)


# --------------------------------------------------------------- animals
@clip("animals", "cat", 200, 220)
def cat(s):
    s.path("M150,196 Q196,190 186,140 Q180,112 164,126", None, stroke=INK, sw=18)
    s.path("M150,196 Q196,190 186,140 Q180,112 164,126", None, stroke=ORANGE, sw=9)
    s.path("M46,208 Q36,130 100,124 Q164,130 154,208Z", ORANGE)
    s.ellipse(100, 182, 30, 26, CREAM, sw=3)
    s.polygon([(38, 60), (44, 10), (84, 40)], ORANGE)
    s.polygon([(162, 60), (156, 10), (116, 40)], ORANGE)
    s.polygon([(48, 46), (50, 24), (70, 40)], PINK, stroke=None)
    s.polygon([(152, 46), (150, 24), (130, 40)], PINK, stroke=None)
    s.ellipse(100, 82, 66, 56, ORANGE)
    s.path("M80,34 L86,54 M100,30 L100,52 M120,34 L114,54", None, stroke=darker(ORANGE, 0.3), sw=5)
    s.eye(76, 80, 8)
    s.eye(124, 80, 8)
    s.polygon([(92, 96), (108, 96), (100, 105)], PINK, sw=3)
    s.stroke_path("M86,112 Q93,118 100,106 Q107,118 114,112", sw=3)
    for sgn in (-1, 1):
        s.line(100 + sgn * 30, 102, 100 + sgn * 62, 96, sw=2.5)
        s.line(100 + sgn * 30, 108, 100 + sgn * 62, 110, sw=2.5)
    s.ellipse(74, 206, 18, 10, ORANGE)
    s.ellipse(126, 206, 18, 10, ORANGE)


@clip("animals", "dog", 220, 220)
def dog(s):
    s.path("M60,208 Q48,134 110,128 Q172,134 160,208Z", "#d9a066")
    s.ellipse(110, 184, 30, 22, CREAM, sw=3)
    s.ellipse(110, 84, 66, 60, "#d9a066")
    s.path("M52,50 Q22,40 18,80 Q16,118 40,122 Q56,112 56,74Z", BROWN)
    s.path("M168,50 Q198,40 202,80 Q204,118 180,122 Q164,112 164,74Z", BROWN)
    s.ellipse(136, 70, 20, 18, CREAM, stroke=None)
    s.eye(86, 76, 8)
    s.eye(134, 76, 8)
    s.ellipse(110, 112, 30, 20, CREAM, sw=3)
    s.ellipse(110, 102, 12, 9, INK, flat=True)
    s.path("M98,120 Q110,128 122,120 Q122,140 110,140 Q98,140 98,120Z", PINK, sw=3)
    s.rect(76, 136, 68, 12, RED, rx=6, sw=3)
    s.circle(110, 152, 8, YELLOW, sw=3)
    s.ellipse(82, 206, 20, 10, "#d9a066")
    s.ellipse(138, 206, 20, 10, "#d9a066")


@clip("animals", "bird", 200, 170)
def bird(s):
    s.polygon([(30, 88), (6, 70), (10, 104)], BLUE)
    s.ellipse(96, 94, 78, 62, SKY)
    s.ellipse(110, 116, 44, 30, CREAM, stroke=None)
    s.path("M64,96 Q90,70 118,96 Q96,128 64,96Z", BLUE)
    s.polygon([(168, 82), (194, 92), (168, 102)], ORANGE)
    s.eye(140, 74, 8)
    s.path("M92,34 Q100,14 112,32 Q118,18 126,36", None, stroke=INK, sw=4)
    s.line(86, 154, 80, 166, sw=5)
    s.line(112, 154, 118, 166, sw=5)


@clip("animals", "fish", 220, 150)
def fish(s):
    s.polygon([(40, 76), (8, 30), (8, 122)], ORANGE)
    s.path("M84,34 Q110,4 144,24Z", ORANGE)
    s.ellipse(116, 76, 92, 56, YELLOW)
    for x in (96, 120):
        s.stroke_path(f"M{x},32 Q{x + 16},76 {x},120", stroke=ORANGE, sw=8)
    s.eye(168, 64, 9)
    s.smile(186, 92, 18, 6)
    s.path("M104,100 Q120,132 136,104Z", ORANGE, sw=3)
    s.gloss(88, 52, 16, 7, rot=-15)


@clip("animals", "frog", 220, 170)
def frog(s):
    s.ellipse(110, 110, 92, 54, GREEN)
    s.ellipse(110, 128, 56, 30, lighter(GREEN, 0.45), stroke=None)
    s.circle(66, 48, 30, GREEN)
    s.circle(154, 48, 30, GREEN)
    s.circle(66, 46, 18, WHITE, sw=3)
    s.circle(154, 46, 18, WHITE, sw=3)
    s.eye(70, 48, 9)
    s.eye(150, 48, 9)
    s.stroke_path("M56,104 Q110,140 164,104", sw=5)
    s.ellipse(52, 96, 12, 7, PINK, stroke=None, opacity=0.7)
    s.ellipse(168, 96, 12, 7, PINK, stroke=None, opacity=0.7)
    s.path("M28,150 Q12,160 30,164 L70,164 Q76,150 60,146Z", GREEN)
    s.path("M192,150 Q208,160 190,164 L150,164 Q144,150 160,146Z", GREEN)


@clip("animals", "bee", 200, 160)
def bee(s):
    s.ellipse(80, 40, 34, 26, "#e6f6ff", transform="rotate(-20 80 40)", opacity=0.9)
    s.ellipse(120, 40, 34, 26, "#e6f6ff", transform="rotate(20 120 40)", opacity=0.9)
    s.polygon([(30, 100), (8, 104), (30, 112)], INK, flat=True)
    s.ellipse(100, 104, 72, 48, YELLOW)
    for x in (76, 104):
        s.path(f"M{x},58 Q{x + 14},104 {x},150 L{x + 16},150 Q{x + 30},104 {x + 16},58Z", INK, flat=True, stroke=None)
    s.ellipse(100, 104, 72, 48, "none")
    s.circle(150, 96, 8, INK, stroke=None, flat=True)
    s.circle(153, 93, 2.6, WHITE, stroke=None, flat=True)
    s.smile(152, 118, 20, 8)
    s.stroke_path("M150,64 Q152,30 170,22", sw=4)
    s.circle(172, 20, 7, INK, stroke=None, flat=True)


@clip("animals", "snail", 230, 160)
def snail(s):
    s.path("M14,146 Q12,120 60,118 L170,112 Q190,112 194,84 L194,44 Q194,22 206,22 Q222,22 220,46 "
           "L216,120 Q212,148 180,150 L30,150 Q14,150 14,146Z", "#b9dc6a")
    s.line(200, 24, 192, 4, sw=4)
    s.line(212, 24, 220, 6, sw=4)
    s.circle(192, 6, 5, INK, stroke=None, flat=True)
    s.circle(220, 8, 5, INK, stroke=None, flat=True)
    s.eye(206, 48, 6)
    s.smile(206, 66, 14, 5, sw=3)
    s.circle(100, 82, 66, PURPLE)
    s.stroke_path("M100,82 m0,-8 a8,8 0 1 1 -8,8 a18,18 0 0 1 22,-20 a30,30 0 0 1 20,36 "
                  "a42,42 0 0 1 -50,32 a52,52 0 0 1 -40,-54", stroke=darker(PURPLE, 0.35), sw=7)
    s.gloss(66, 40, 14, 8, rot=-30, opacity=0.5)


@clip("animals", "duck", 200, 180)
def duck(s):
    s.path("M20,104 Q24,168 104,166 Q180,164 182,112 Q176,92 150,100 Q120,112 90,100 Q40,86 20,104Z", YELLOW)
    s.path("M34,96 L8,84 Q18,116 40,114Z", YELLOW)
    s.circle(140, 62, 44, YELLOW)
    s.path("M176,64 Q198,66 196,80 Q186,92 166,84Z", ORANGE)
    s.eye(148, 52, 8)
    s.path("M70,120 Q96,102 120,124 Q96,144 70,120Z", "#ffbf1f", sw=3)
    s.gloss(122, 36, 10, 6, rot=-30)
    s.ellipse(156, 78, 8, 5, PINK, stroke=None, opacity=0.7)


@clip("animals", "owl", 180, 220)
def owl(s):
    s.polygon([(34, 40), (30, 8), (64, 28)], BROWN)
    s.polygon([(146, 40), (150, 8), (116, 28)], BROWN)
    s.ellipse(90, 118, 74, 94, BROWN)
    s.ellipse(90, 150, 46, 56, CREAM, stroke=None)
    for x, y in ((74, 140), (106, 140), (90, 164), (74, 188), (106, 188)):
        s.stroke_path(f"M{x - 8},{y} Q{x},{y + 8} {x + 8},{y}", stroke=darker(CREAM, 0.3), sw=3)
    s.circle(62, 74, 28, WHITE)
    s.circle(118, 74, 28, WHITE)
    s.eye(66, 76, 12)
    s.eye(114, 76, 12)
    s.polygon([(82, 96), (98, 96), (90, 114)], ORANGE, sw=3)
    s.path("M20,110 Q6,160 40,184 Q46,140 36,108Z", darker(BROWN, 0.15))
    s.path("M160,110 Q174,160 140,184 Q134,140 144,108Z", darker(BROWN, 0.15))
    s.path("M62,208 l6,-10 l6,10 M106,208 l6,-10 l6,10", None, stroke=ORANGE, sw=6)


# ------------------------------------------------------------------ food
@clip("food", "apple", 170, 180)
def apple(s):
    s.path("M85,44 Q50,22 24,50 Q2,80 20,126 Q38,174 70,170 Q85,166 100,170 Q132,174 150,126 "
           "Q168,80 146,50 Q120,22 85,44Z", RED)
    s.stroke_path("M85,46 Q84,24 96,8", stroke=INK, sw=10)
    s.stroke_path("M85,46 Q84,24 96,8", stroke=BROWN, sw=4)
    s.path("M94,24 Q118,2 144,16 Q120,40 94,24Z", GREEN)
    s.gloss(46, 74, 10, 22, rot=20)


@clip("food", "banana", 210, 160)
def banana(s):
    s.path("M24,30 Q18,128 108,140 Q176,146 200,104 Q166,120 120,112 Q52,100 44,28Z", YELLOW)
    s.stroke_path("M40,50 Q54,106 126,120", stroke=darker(YELLOW, 0.25), sw=4)
    s.path("M22,34 L20,12 L40,12 L44,30Z", BROWN, sw=3)
    s.path("M196,100 L204,110 L196,112Z", BROWN, sw=3)


@clip("food", "pizza", 200, 190)
def pizza(s):
    s.path("M100,180 L14,34 Q100,-6 186,34Z", "#ffcf6b")
    s.path("M100,180 L26,54 Q100,22 174,54Z", "#ffde59", flat=True, sw=3)
    s.path("M10,32 Q100,-10 190,32 L182,50 Q100,12 18,50Z", "#d9913f")
    for x, y in ((76, 70), (122, 66), (100, 112), (70, 110), (116, 146)):
        s.circle(x, y, 13, RED, sw=3)
        s.gloss(x - 4, y - 4, 3, 3, opacity=0.5)
    s.path("M136,96 Q146,104 138,114 Q126,106 136,96Z", GREEN, sw=3)
    s.path("M88,88 Q80,100 88,108 Q96,98 88,88Z", GREEN, sw=3)


@clip("food", "ice_cream", 150, 250)
def ice_cream(s):
    s.path("M30,120 L75,240 L120,120Z", "#e2a55a")
    for i in range(3):
        s.line(44 + i * 20, 124, 86 + i * 10, 214 - i * 30, stroke=darker("#e2a55a", 0.3), sw=3)
        s.line(106 - i * 20, 124, 64 - i * 10, 214 - i * 30, stroke=darker("#e2a55a", 0.3), sw=3)
    s.circle(75, 94, 48, "#ffd6e4")
    s.path("M26,110 Q30,132 48,122 Q60,138 76,124 Q92,140 104,122 Q122,134 124,110Z", "#ffd6e4", sw=4)
    s.circle(75, 56, 40, "#8c5a3c")
    s.path("M36,66 Q44,84 58,72 Q72,88 86,72 Q100,86 114,66", "#8c5a3c")
    s.circle(80, 16, 12, RED)
    s.stroke_path("M80,6 Q86,0 94,2", sw=3)
    for x, y, c in ((56, 44, YELLOW), (92, 52, SKY), (70, 66, GREEN), (100, 34, PINK)):
        s.rect(x, y, 12, 5, c, rx=2.5, sw=2, transform=f"rotate({(x * 7) % 60 - 30} {x + 6} {y + 2})")
    s.gloss(54, 86, 8, 12, rot=20, opacity=0.5)


@clip("food", "cupcake", 180, 200)
def cupcake(s):
    s.path("M30,110 L48,188 L132,188 L150,110Z", SKY)
    for x in (60, 90, 120):
        s.line(x - 10 + (x - 90) * 0.12, 118, x - 6 + (x - 90) * 0.1, 184, stroke=darker(SKY, 0.3), sw=4)
    s.path("M22,112 Q14,80 44,74 Q46,44 80,46 Q92,24 118,40 Q150,40 146,74 Q172,84 158,112Z", PINK)
    s.path("M40,96 Q90,112 140,96", None, stroke=darker(PINK, 0.25), sw=4)
    s.circle(92, 24, 14, RED)
    s.stroke_path("M92,10 Q98,2 106,4", sw=3)
    s.gloss(60, 64, 10, 6, rot=-20)


@clip("food", "donut", 200, 200)
def donut(s):
    s.circle(100, 100, 88, "#e2a55a")
    s.path("M22,96 Q18,30 100,18 Q182,30 178,96 Q170,118 150,106 Q140,132 116,120 Q100,140 84,120 "
           "Q60,132 50,106 Q30,118 22,96Z", PINK)
    s.circle(100, 88, 26, WHITE, flat=True)
    s.circle(100, 88, 26, "#e2a55a", flat=True)
    s.circle(100, 88, 26, None)
    for x, y, c, r in ((60, 56, YELLOW, 20), (136, 52, SKY, -30), (150, 84, WHITE, 60), (54, 90, GREEN, 80),
                       (96, 40, WHITE, 0), (120, 110, YELLOW, -60), (76, 112, SKY, 30)):
        s.rect(x - 7, y - 3, 14, 6, c, rx=3, sw=2, transform=f"rotate({r} {x} {y})")


@clip("food", "burger", 220, 180)
def burger(s):
    s.path("M20,132 L200,132 Q200,172 170,172 L50,172 Q20,172 20,132Z", "#e2a55a")
    s.rect(16, 112, 188, 26, "#8c4a2f", rx=13)
    s.path("M10,106 L40,92 L70,110 L100,92 L130,110 L160,92 L210,106 Q200,118 110,118 Q20,118 10,106Z", YELLOW)
    s.path("M12,96 Q30,80 50,94 Q70,78 90,94 Q110,78 130,94 Q150,78 170,94 Q190,80 208,96 Q180,104 110,102 Q40,104 12,96Z",
           GREEN)
    s.path("M20,86 Q20,14 110,12 Q200,14 200,86Z", "#e2a55a")
    for x, y in ((70, 40), (110, 30), (150, 44), (90, 60), (134, 64)):
        s.ellipse(x, y, 6, 3.5, CREAM, stroke=None, transform=f"rotate({(x % 40) - 20} {x} {y})")
    s.gloss(58, 36, 14, 7, rot=-25, opacity=0.45)


@clip("food", "carrot", 120, 230)
def carrot(s):
    s.path("M60,44 Q46,10 30,12 Q40,30 52,48Z", GREEN)
    s.path("M60,44 Q80,6 96,12 Q84,32 68,48Z", GREEN)
    s.path("M60,44 Q58,4 64,2 Q70,10 64,46Z", LEAF)
    s.path("M26,56 Q60,36 94,56 Q92,120 64,220 Q58,226 54,220 Q28,120 26,56Z", ORANGE)
    for y, w in ((86, 16), (122, 14), (158, 10)):
        s.line(40, y, 40 + w, y + 4, stroke=darker(ORANGE, 0.3), sw=4)
        s.line(80, y + 18, 80 - w * 0.8, y + 22, stroke=darker(ORANGE, 0.3), sw=4)


@clip("food", "watermelon", 220, 140)
def watermelon(s):
    s.path("M10,20 L210,20 Q210,130 110,130 Q10,130 10,20Z", GREEN)
    s.path("M22,20 L198,20 Q196,116 110,116 Q24,116 22,20Z", WHITE, flat=True, stroke=None)
    s.path("M30,20 L190,20 Q186,106 110,106 Q34,106 30,20Z", RED, sw=3)
    for x, y in ((66, 44), (100, 66), (136, 50), (160, 34), (84, 84), (122, 86), (50, 30)):
        s.ellipse(x, y, 4, 6.5, INK, stroke=None, flat=True, transform=f"rotate({(x - 110) * 0.4} {x} {y})")
    s.line(10, 20, 210, 20, sw=4)


@clip("food", "cheese", 210, 160)
def cheese(s):
    s.polygon([(12, 66), (198, 24), (198, 140), (12, 148)], YELLOW)
    s.polygon([(12, 66), (198, 24), (198, 56), (12, 66)], "#ffe37a", sw=3)
    s.polygon([(12, 66), (150, 36), (198, 56)], "#fff0a8")
    for x, y, r in ((60, 104, 16), (120, 90, 10), (150, 118, 14), (96, 128, 8), (176, 82, 9)):
        s.circle(x, y, r, "#e6b422", flat=True, sw=3)


# -------------------------------------------------------------- vehicles
@clip("vehicles", "car", 260, 160)
def car(s):
    s.path("M14,112 Q12,76 48,72 L72,72 L96,30 Q102,22 114,22 L172,22 Q184,22 192,32 L218,72 "
           "Q248,76 248,104 L248,122 Q248,130 240,130 L22,130 Q14,130 14,122Z", RED)
    s.path("M104,36 L130,36 L130,72 L84,72Z", "#cbeefd", sw=3)
    s.path("M144,36 L172,36 Q178,36 182,42 L200,72 L144,72Z", "#cbeefd", sw=3)
    s.line(136, 72, 136, 126, stroke=darker(RED, 0.35), sw=3)
    s.rect(150, 84, 18, 6, darker(RED, 0.2), rx=3, sw=2.5)
    s.rect(14, 100, 20, 12, YELLOW, rx=4, sw=3)
    s.rect(232, 96, 18, 12, ORANGE, rx=4, sw=3)
    for x in (70, 196):
        s.circle(x, 128, 26, "#3d4550")
        s.circle(x, 128, 11, GREY, sw=3)
    s.gloss(114, 30, 8, 3, opacity=0.8)
    s.gloss(60, 84, 18, 4, opacity=0.4)


@clip("vehicles", "bus", 290, 170)
def bus(s):
    s.rect(10, 14, 270, 124, YELLOW, rx=18)
    s.rect(10, 96, 270, 16, ORANGE, sw=3)
    for x in (26, 82, 138):
        s.rect(x, 30, 44, 46, "#cbeefd", rx=6, sw=3)
        s.gloss(x + 10, 40, 6, 3, opacity=0.8)
    s.rect(196, 30, 38, 96, "#cbeefd", rx=6, sw=3)
    s.line(215, 34, 215, 122, sw=3)
    s.rect(246, 30, 26, 50, "#cbeefd", rx=6, sw=3)
    s.rect(262, 104, 16, 12, WHITE, rx=4, sw=3)
    for x in (66, 234):
        s.circle(x, 140, 24, "#3d4550")
        s.circle(x, 140, 10, GREY, sw=3)


@clip("vehicles", "bicycle", 260, 170)
def bicycle(s):
    for x in (56, 204):
        s.circle(x, 116, 44, None, sw=10)
        s.circle(x, 116, 6, INK, flat=True)
        for a in range(0, 180, 45):
            r = math.radians(a)
            s.line(x - 40 * math.cos(r), 116 - 40 * math.sin(r), x + 40 * math.cos(r), 116 + 40 * math.sin(r),
                   stroke=GREY, sw=2)
    frame = "M56,116 L104,116 L182,62 L96,62 Z M104,116 L88,44 M182,62 L204,116 M176,36 L182,62"
    s.stroke_path(frame, stroke=INK, sw=14)
    s.stroke_path(frame, stroke=BLUE, sw=7)
    s.path("M70,40 Q86,30 106,40 Q100,50 76,48Z", "#3d4550", sw=3)
    s.stroke_path("M164,34 L188,34", sw=8)
    s.circle(104, 116, 10, GREY, sw=3)


@clip("vehicles", "rocket", 160, 260)
def rocket(s):
    s.path("M60,206 Q80,258 100,206Z", ORANGE)
    s.path("M70,206 Q80,236 90,206Z", YELLOW, sw=3)
    s.path("M40,150 L10,200 L48,196Z", RED)
    s.path("M120,150 L150,200 L112,196Z", RED)
    s.path("M80,10 Q132,60 124,150 L116,206 L44,206 L36,150 Q28,60 80,10Z", "#f2f4f7")
    s.path("M80,10 Q104,30 114,54 L46,54 Q56,30 80,10Z", RED)
    s.circle(80, 110, 24, BLUE)
    s.circle(80, 110, 15, "#cbeefd", sw=3)
    s.gloss(74, 104, 5, 4, opacity=0.8)
    s.path("M80,150 L80,206", None, stroke=RED, sw=12)
    s.line(80, 150, 80, 206, sw=2)


@clip("vehicles", "airplane", 280, 160)
def airplane(s):
    s.path("M120,88 L150,150 L176,150 L168,88Z", darker(SKY, 0.15))
    s.path("M30,70 L14,22 L40,22 L70,62Z", RED)
    s.path("M20,84 Q20,60 60,60 L220,60 Q268,64 270,82 Q268,100 220,104 L60,104 Q20,104 20,84Z", WHITE)
    s.path("M220,60 Q260,64 270,82 L232,82 Q222,70 220,60Z", "#cbeefd", sw=3)
    for x in (90, 120, 150, 180):
        s.circle(x, 78, 8, "#cbeefd", sw=3)
    s.path("M110,88 L150,20 L176,20 L160,88Z", SKY)
    s.rect(20, 92, 240, 6, RED, stroke=None, flat=True)


@clip("vehicles", "sailboat", 230, 230)
def sailboat(s):
    s.rect(108, 20, 8, 160, BROWN, sw=3)
    s.path("M104,26 L104,164 L20,164 Q70,110 104,26Z", WHITE)
    s.path("M120,46 L120,164 L196,164 Q170,100 120,46Z", RED)
    s.path("M116,14 L150,24 L116,34Z", YELLOW, sw=3)
    s.path("M10,172 L220,172 Q200,218 170,218 L56,218 Q28,218 10,172Z", BROWN)
    s.rect(10, 172, 210, 12, WOOD, stroke=None, flat=True)
    s.path("M10,172 L220,172 Q200,218 170,218 L56,218 Q28,218 10,172Z", "none")
    for x in (60, 110, 160):
        s.circle(x, 196, 7, "#cbeefd", sw=3)


@clip("vehicles", "hot_air_balloon", 200, 260)
def hot_air_balloon(s):
    for x1, x2 in ((60, 76), (140, 124)):
        s.line(x1, 160, x2, 206, sw=3)
    s.path("M100,10 Q186,10 186,92 Q186,140 130,170 L70,170 Q14,140 14,92 Q14,10 100,10Z", RED)
    s.path("M100,10 Q60,30 60,92 Q60,140 82,170 L118,170 Q140,140 140,92 Q140,30 100,10Z", YELLOW)
    s.path("M100,10 Q88,40 88,92 Q88,140 96,170 L104,170 Q112,140 112,92 Q112,40 100,10Z", RED, sw=3)
    s.rect(68, 166, 64, 10, BROWN, rx=4, sw=3)
    s.path("M70,206 L130,206 L124,248 L76,248Z", WOOD)
    s.line(72, 220, 128, 220, stroke=darker(WOOD, 0.3), sw=3)
    s.gloss(46, 60, 10, 24, rot=20)


@clip("vehicles", "ufo", 250, 170)
def ufo(s):
    s.path("M90,120 L60,166 L190,166 L160,120Z", "#fff6a8", stroke=None, flat=True, opacity=0.55)
    s.ellipse(125, 60, 52, 50, "#cbeefd")
    s.gloss(106, 40, 12, 18, rot=20, opacity=0.8)
    s.ellipse(125, 92, 114, 34, GREY)
    s.ellipse(125, 80, 70, 12, darker(GREY, 0.15), stroke=None)
    for x in (50, 90, 125, 160, 200):
        s.circle(x, 100 + abs(x - 125) * -0.06, 7, YELLOW, sw=3)
    s.eye(112, 60, 7)
    s.eye(138, 60, 7)


# ---------------------------------------------------------------- nature
@clip("nature", "tree", 220, 280)
def tree(s):
    s.path("M92,270 Q98,210 94,160 L126,160 Q122,210 130,270Z", BROWN)
    s.stroke_path("M112,196 Q126,180 140,176", sw=5)
    for x, y, r in ((64, 120, 52), (156, 116, 54), (110, 150, 50), (110, 68, 62)):
        s.circle(x, y, r, GREEN)
    for x, y, r in ((64, 120, 52), (156, 116, 54), (110, 150, 50)):
        s.circle(x, y, r - 6, GREEN, stroke=None)
    s.circle(110, 68, 56, GREEN, stroke=None)
    for x, y in ((70, 98), (140, 70), (150, 134), (98, 136)):
        s.circle(x, y, 8, RED, sw=3)
    s.gloss(82, 44, 18, 10, rot=-30, opacity=0.4)


@clip("nature", "pine", 180, 280)
def pine(s):
    s.rect(76, 222, 28, 50, BROWN)
    for y, w in ((150, 84), (96, 66), (46, 48)):
        s.path(f"M90,{y - 44} L{90 + w},{y + 76} Q90,{y + 92} {90 - w},{y + 76}Z", LEAF)
    s.gloss(76, 60, 6, 14, rot=30, opacity=0.35)


@clip("nature", "flower", 150, 240)
def flower(s):
    s.stroke_path("M75,230 Q70,170 75,104", sw=14)
    s.stroke_path("M75,230 Q70,170 75,104", stroke=LEAF, sw=6)
    s.path("M72,190 Q30,180 22,146 Q60,146 72,190Z", GREEN)
    s.path("M74,170 Q112,168 128,132 Q92,130 74,170Z", GREEN)
    for i in range(6):
        a = i * 60
        s.ellipse(75, 40, 20, 30, PINK, transform=f"rotate({a} 75 72)")
    s.circle(75, 72, 24, YELLOW)
    s.eye(67, 68, 4)
    s.eye(83, 68, 4)
    s.smile(75, 78, 14, 6, sw=3)


@clip("nature", "sun", 240, 240)
def sun(s):
    s.polygon(star_points(120, 120, 112, 80, 12), ORANGE)
    s.circle(120, 120, 70, YELLOW)
    s.eye(96, 108, 9)
    s.eye(144, 108, 9)
    s.smile(120, 138, 50, 22, sw=5)
    s.ellipse(84, 136, 11, 7, ORANGE, stroke=None, opacity=0.7)
    s.ellipse(156, 136, 11, 7, ORANGE, stroke=None, opacity=0.7)
    s.gloss(88, 74, 16, 8, rot=-35, opacity=0.5)


@clip("nature", "cloud", 240, 150)
def cloud(s):
    s.path(cloud_path(10, 10, 220, 130), WHITE)
    s.stroke_path("M56,112 Q80,124 100,110", stroke="#cfe3f2", sw=6)
    s.gloss(88, 44, 18, 8, rot=-10, opacity=0.9)


@clip("nature", "rain_cloud", 240, 230)
def rain_cloud(s):
    for i, x in enumerate((56, 96, 136, 176)):
        y = 146 + (i % 2) * 26
        s.path(f"M{x},{y} Q{x - 10},{y + 20} {x},{y + 26} Q{x + 10},{y + 20} {x},{y}Z", SKY, sw=3)
    s.polygon([(128, 130), (104, 182), (124, 182), (110, 222), (156, 164), (134, 164), (150, 130)], YELLOW)
    s.path(cloud_path(10, 10, 220, 130), "#9aa8b6")
    s.stroke_path("M56,112 Q80,124 100,110", stroke=darker("#9aa8b6", 0.25), sw=6)


@clip("nature", "moon", 180, 200)
def moon(s):
    s.path("M116,10 A90,90 0 1 0 170,170 A74,74 0 0 1 116,10Z", "#fff0a0")
    s.circle(62, 140, 10, darker("#fff0a0", 0.12), sw=3)
    s.circle(44, 92, 6, darker("#fff0a0", 0.12), sw=3)
    s.eye(70, 104, 6)
    s.stroke_path("M74,128 Q88,136 98,126", sw=4)
    s.polygon(star_points(150, 50, 18, 7, 5), YELLOW, sw=3)


@clip("nature", "rock", 200, 140)
def rock(s):
    s.path("M12,128 Q6,88 40,64 Q60,20 110,24 Q160,22 178,66 Q196,96 188,128Z", "#9aa1a8")
    s.path("M128,128 Q150,90 176,92 Q192,104 188,128Z", darker("#9aa1a8", 0.15), sw=3)
    s.stroke_path("M58,78 Q72,66 88,70", stroke=darker("#9aa1a8", 0.3), sw=4)
    s.path("M24,128 Q34,110 50,120 Q60,106 72,128Z", GREEN, sw=3)
    s.gloss(88, 40, 18, 7, rot=-10, opacity=0.45)


@clip("nature", "bush", 220, 150)
def bush(s):
    for x, y, r in ((50, 94, 42), (170, 94, 42), (86, 70, 48), (136, 66, 50), (110, 100, 40)):
        s.circle(x, y, r, GREEN)
    s.rect(14, 96, 192, 44, GREEN, stroke=None, rx=10)
    s.path("M8,136 L212,136", None, sw=4)
    s.stroke_path("M16,136 Q10,110 18,96 M204,136 Q212,112 206,96", sw=4)
    for x, y in ((66, 80), (140, 52), (168, 100), (100, 110)):
        s.circle(x, y, 7, PINK, sw=3)
        s.circle(x, y, 2.5, YELLOW, stroke=None, flat=True)


@clip("nature", "cactus", 170, 250)
def cactus(s):
    s.path("M66,240 L66,30 Q66,10 86,10 Q106,10 106,30 L106,240Z", GREEN)
    s.path("M66,150 L40,150 Q20,150 20,130 L20,84 Q20,72 32,72 Q44,72 44,84 L44,124 L66,124Z", GREEN)
    s.path("M106,120 L132,120 Q150,120 150,100 L150,62 Q150,50 138,50 Q126,50 126,62 L126,96 L106,96Z", GREEN)
    s.line(86, 30, 86, 236, stroke=darker(GREEN, 0.2), sw=3)
    s.path("M40,236 L132,236 L124,244 L48,244Z", WOOD, sw=3)
    s.rect(36, 200, 100, 44, ORANGE, rx=6)
    s.rect(28, 192, 116, 18, darker(ORANGE, 0.1), rx=5)
    s.circle(86, 14, 10, PINK, sw=3)
    for x, y in ((76, 60), (96, 92), (76, 130), (96, 166), (32, 100), (138, 76)):
        s.line(x - 4, y - 4, x + 4, y + 4, sw=2.5)


@clip("nature", "mushroom", 180, 180)
def mushroom(s):
    s.path("M62,100 Q56,150 52,168 L128,168 Q124,150 118,100Z", CREAM)
    s.path("M12,104 Q10,14 90,12 Q170,14 168,104 Q90,122 12,104Z", RED)
    for x, y, r in ((56, 56, 14), (106, 40, 12), (140, 76, 10), (88, 86, 9), (30, 88, 7)):
        s.circle(x, y, r, WHITE, sw=3)
    s.eye(78, 136, 5)
    s.eye(102, 136, 5)
    s.smile(90, 148, 12, 5, sw=3)


@clip("nature", "palm", 240, 290)
def palm(s):
    trunk = "M112,280 Q104,200 120,100 L136,100 Q128,200 140,280Z"
    s.path(trunk, WOOD)
    for y in (130, 160, 190, 220, 250):
        s.stroke_path(f"M{118 - (250 - y) * 0.03},{y} Q126,{y + 6} {136 + (y - 130) * 0.02},{y}",
                      stroke=darker(WOOD, 0.3), sw=3)
    leaves = [("M128,96 Q70,40 10,84 Q60,70 128,104Z", GREEN),
              ("M128,96 Q186,40 232,88 Q180,70 128,104Z", GREEN),
              ("M128,100 Q90,60 40,130 Q90,96 128,106Z", LEAF),
              ("M128,100 Q176,60 214,136 Q168,100 128,106Z", LEAF),
              ("M128,98 Q110,20 150,10 Q136,50 134,98Z", GREEN)]
    for d, c in leaves:
        s.path(d, c)
    for x, y in ((116, 110), (140, 112), (128, 120)):
        s.circle(x, y, 12, BROWN)


# --------------------------------------------------------------- effects
def burst(s, cx, cy, rx, ry, n, jitter, colors):
    """A jagged explosion, an outer and an inner ring of spikes, squashed to rx by ry."""
    outer, inner = colors
    squash = ry / rx

    def spikes(r, rot, jit):
        return [(x, cy + (y - cy) * squash) for x, y in star_points(cx, cy, r, r * 0.66, n, rot=rot, jitter=jit)]
    s.polygon(spikes(rx, -90, jitter), outer, flat=True)
    s.polygon(spikes(rx * 0.78, -90 + 180 / n * 0.5, jitter[::-1]), inner, flat=True, stroke=None)


def sound_effect(word, w, h, colors, fill, tilt, jitter):
    def draw(s):
        burst(s, w / 2, h / 2, w / 2 - 8, h / 2 - 8, 14, jitter, colors)
        height = h * 0.22
        ww = word_width(word) * height
        if ww > w * 0.6:
            height *= w * 0.6 / ww
            ww = w * 0.6
        lettering(s, word, (w - ww) / 2, (h - height) / 2, height, fill=fill, rotate=tilt)
    return draw


JAGGED = (1, 0.82, 0.95, 0.74, 1, 0.86, 0.78, 0.98, 0.8, 0.92, 0.76, 1, 0.84, 0.9)
for _name, _word, _colors, _fill, _tilt in (
        ("bang", "BANG!", (YELLOW, RED), WHITE, -8),
        ("pow", "POW!", (RED, YELLOW), WHITE, 6),
        ("boom", "BOOM!", (ORANGE, YELLOW), RED, -4),
        ("zap", "ZAP!", (SKY, WHITE), YELLOW, -10),
        ("wow", "WOW!", (PINK, YELLOW), WHITE, 5)):
    clip("effects", _name, 300, 240)(sound_effect(_word, 300, 240, _colors, _fill, _tilt, JAGGED))


@clip("effects", "star", 180, 180)
def star(s):
    s.polygon(star_points(90, 96, 82, 38, 5), YELLOW)
    s.eye(76, 92, 6)
    s.eye(104, 92, 6)
    s.smile(90, 108, 18, 8, sw=3)
    s.gloss(78, 60, 4, 8, rot=25, opacity=0.6)


@clip("effects", "dizzy_stars", 240, 130)
def dizzy_stars(s):
    s.ellipse(120, 70, 106, 32, None, stroke=INK, sw=4, opacity=0.45)
    for x, y, r, c in ((30, 70, 22, YELLOW), (96, 38, 18, ORANGE), (160, 98, 24, YELLOW), (212, 56, 16, WHITE)):
        s.polygon(star_points(x, y, r, r * 0.45, 5, rot=-90 + x * 0.3), c)


@clip("effects", "heart", 190, 170)
def heart(s):
    s.path("M95,160 Q16,104 12,60 Q10,14 52,12 Q82,12 95,44 Q108,12 138,12 Q180,14 178,60 Q174,104 95,160Z", RED)
    s.gloss(50, 44, 14, 9, rot=-35, opacity=0.6)


@clip("effects", "hearts", 230, 200)
def hearts(s):
    def h(x, y, k, c, rot):
        with s.group(f"translate({x} {y}) rotate({rot}) scale({k})"):
            s.path("M0,64 Q-50,30 -52,0 Q-52,-28 -26,-30 Q-8,-30 0,-10 Q8,-30 26,-30 Q52,-28 52,0 Q50,30 0,64Z",
                   c, sw=4 / k)
            s.gloss(-24, -12, 8, 5, rot=-35, opacity=0.6)
    h(70, 130, 1.0, RED, -12)
    h(168, 70, 0.8, PINK, 14)
    h(170, 162, 0.5, RED, 20)


@clip("effects", "broken_heart", 190, 180)
def broken_heart(s):
    with s.group("rotate(-8 60 90)"):
        s.path("M88,164 Q16,108 12,64 Q10,18 52,16 Q78,16 90,44 L74,78 L96,104 L80,140Z", RED)
    with s.group("rotate(8 130 90)"):
        s.path("M102,164 Q174,108 178,64 Q180,18 138,16 Q112,16 100,44 L84,78 L106,104 L90,140Z", RED)
    s.gloss(46, 50, 12, 8, rot=-35, opacity=0.6)


def drop(s, x, y, h, color=SKY):
    s.path(f"M{num(x)},{num(y)} Q{num(x + h * 0.5)},{num(y + h * 0.62)} {num(x + h * 0.36)},{num(y + h * 0.8)} "
           f"Q{num(x)},{num(y + h * 1.08)} {num(x - h * 0.36)},{num(y + h * 0.8)} Q{num(x - h * 0.5)},{num(y + h * 0.62)} "
           f"{num(x)},{num(y)}Z", color)
    s.gloss(x - h * 0.14, y + h * 0.66, h * 0.07, h * 0.12, rot=20, opacity=0.8)


@clip("effects", "sweat_drop", 130, 160)
def sweat_drop(s):
    drop(s, 65, 10, 140)


@clip("effects", "sweat_drops", 170, 150)
def sweat_drops(s):
    drop(s, 50, 24, 100)
    drop(s, 120, 12, 70)
    drop(s, 132, 92, 46)


@clip("effects", "tears", 250, 150)
def tears(s):
    # Two streams spurting sideways from the eyes, each ending in a falling drop.
    for sign in (-1, 1):
        d = f"M{125 + sign * 22},20 Q{125 + sign * 80},6 {125 + sign * 88},70"
        s.stroke_path(d, sw=24)
        s.stroke_path(d, stroke=SKY, sw=16)
        drop(s, 125 + sign * 88, 72, 66)
        s.gloss(125 + sign * 56, 18, 8, 3, rot=sign * 12, opacity=0.7)


@clip("effects", "motion_lines", 230, 160)
def motion_lines(s):
    for y, x0, x1 in ((24, 80, 220), (58, 20, 200), (92, 60, 222), (126, 30, 170)):
        s.line(x0, y, x1, y, sw=10)
        s.line(x0, y, x1, y, stroke=WHITE, sw=3)


@clip("effects", "speed_cloud", 280, 170)
def speed_cloud(s):
    for y, x0 in ((40, 170), (86, 196), (130, 176)):
        s.line(x0, y, 270, y, sw=8)
    s.path(cloud_path(100, 24, 110, 100), WHITE)
    s.path(cloud_path(10, 50, 150, 110), "#eef2f5")
    s.path(cloud_path(70, 84, 90, 66), WHITE)
    s.gloss(56, 90, 14, 6, opacity=0.9)


@clip("effects", "question", 140, 240)
def question(s):
    with s.group("translate(0 14)"):
        question_body(s)


def question_body(s):
    d = "M30,62 Q30,16 72,16 Q112,16 112,58 Q112,86 82,100 Q70,108 70,130 L70,144"
    s.stroke_path(d, sw=42)
    s.stroke_path(d, stroke=BLUE, sw=30)
    s.circle(70, 190, 22, BLUE)
    s.gloss(32, 52, 5, 9, opacity=0.5)


@clip("effects", "exclamation", 100, 230)
def exclamation(s):
    s.path("M22,36 Q20,12 50,12 Q80,12 78,36 L64,148 Q62,160 50,160 Q38,160 36,148Z", RED)
    s.circle(50, 196, 22, RED)
    s.gloss(38, 40, 6, 14, opacity=0.5)


@clip("effects", "zzz", 210, 200)
def zzz(s):
    with s.group("translate(10 10)"):
        zzz_body(s)


def zzz_body(s):
    for x, y, hgt, tilt in ((12, 100, 70, -10), (90, 46, 52, -6), (148, 12, 36, 4)):
        lettering(s, "Z", x, y, hgt, fill=SKY, weight=0.22, rotate=tilt)


@clip("effects", "anger", 150, 150)
def anger(s):
    arcs = ("M62,14 Q66,56 20,60", "M88,14 Q84,56 130,60", "M62,136 Q66,94 20,90", "M88,136 Q84,94 130,90")
    for d in arcs:
        s.stroke_path(d, sw=26)
    for d in arcs:
        s.stroke_path(d, stroke=RED, sw=16)


@clip("effects", "idea", 150, 230)
def idea(s):
    for i in range(7):
        a = math.radians(-90 + (i - 3) * 32)
        s.line(75 + 58 * math.cos(a), 78 + 58 * math.sin(a), 75 + 70 * math.cos(a), 78 + 70 * math.sin(a), sw=7)
    s.path("M52,150 Q50,122 36,106 Q20,86 24,68 Q30,26 75,24 Q120,26 126,68 Q130,86 114,106 Q100,122 98,150Z",
           "#fff27a")
    s.rect(50, 150, 50, 40, GREY, rx=6)
    s.line(52, 164, 98, 164, sw=3)
    s.line(52, 176, 98, 176, sw=3)
    s.path("M62,190 L88,190 Q86,206 75,206 Q64,206 62,190Z", STEEL, sw=3)
    s.stroke_path("M62,126 Q62,96 75,96 Q88,96 88,126", stroke=ORANGE, sw=4)
    s.gloss(54, 56, 8, 14, rot=20, opacity=0.8)


@clip("effects", "music_notes", 210, 190)
def music_notes(s):
    s.path("M48,40 L124,20 L124,34 L48,54Z", INK, flat=True)
    s.line(54, 44, 54, 140, sw=8)
    s.line(120, 26, 120, 124, sw=8)
    s.ellipse(36, 144, 24, 17, PURPLE, transform="rotate(-20 36 144)")
    s.ellipse(102, 128, 24, 17, PURPLE, transform="rotate(-20 102 128)")
    s.line(176, 64, 176, 154, sw=7)
    s.path("M176,64 Q200,80 194,110 Q188,90 176,88Z", INK, flat=True)
    s.ellipse(160, 158, 21, 15, PINK, transform="rotate(-20 160 158)")


@clip("effects", "lightning", 130, 230)
def lightning(s):
    s.polygon([(76, 10), (14, 126), (60, 126), (40, 220), (118, 90), (70, 90), (100, 10)], YELLOW)
    s.gloss(62, 56, 5, 18, rot=28, opacity=0.6)


@clip("effects", "sparkles", 200, 190)
def sparkles(s):
    def sparkle(x, y, r, c):
        d = (f"M{x},{y - r} Q{x + r * 0.16},{y - r * 0.16} {x + r},{y} Q{x + r * 0.16},{y + r * 0.16} {x},{y + r} "
             f"Q{x - r * 0.16},{y + r * 0.16} {x - r},{y} Q{x - r * 0.16},{y - r * 0.16} {x},{y - r}Z")
        s.path(d, c)
    sparkle(72, 100, 62, YELLOW)
    sparkle(152, 50, 36, WHITE)
    sparkle(158, 144, 28, YELLOW)


def main():
    out_root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    out_root = os.path.join(os.path.abspath(out_root), "objects")
    written = set()
    for category, name, w, h, draw in OBJECTS:
        s = Svg(w, h)
        draw(s)
        folder = os.path.join(out_root, category)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, name + ".svg")
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(s.text())
        written.add(path)
    # Drop clips of objects that are no longer in the table, so the folder mirrors it.
    for category in os.listdir(out_root):
        folder = os.path.join(out_root, category)
        for fn in os.listdir(folder) if os.path.isdir(folder) else []:
            p = os.path.join(folder, fn)
            if fn.endswith(".svg") and p not in written:
                os.remove(p)
    cats = {}
    for category, *_ in OBJECTS:
        cats[category] = cats.get(category, 0) + 1
    print(f"{len(OBJECTS)} objects: " + ", ".join(f"{c} {n}" for c, n in sorted(cats.items())))


if __name__ == "__main__":
    main()
