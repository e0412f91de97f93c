#!/usr/bin/env python3
"""Writes the 71 face accessories: assets/clips/objFaccia_<kind><NN>.svg.

The custom-puppet editor puts an accessory on the face cut from a photo by
placing the clip's origin on the centre of the head and scaling it by head
height / 170, so every accessory is drawn for one reference head, 170 units
high and centred on the origin (docs/face-accessories.md gives its lines:
eye line, nose, mouth, ears). Each kind keeps to its own box round that
head (the clip's viewBox), and the accessories are plain drawing: no parts,
no frames. Rerunning rewrites the same files byte for byte.

    python3 tools/gen_face_accessories.py [assets-dir]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cartoon_svg import INK, Svg, darker, lighter, num, pts, star_points  # noqa: E402

# ------------------------------------------------------------ reference head
# A face cut from a photo runs from the top of the forehead to the chin; its
# width is about three quarters of its height (the editor's outline is 65 x 90).
# The face: an oval 130 wide and 170 high round the origin (top -85, chin 85,
# sides +-65); brows at -34, moustache line at 34 (between the nose and the
# upper lip), mouth line at 48 (a mouth about 50 wide), the top of the head at
# about -128. Drawings place themselves on these lines; the ones named here are
# those the code below computes with.
EYE_Y, EYE_X = -15, 30         # eye line, eye centres at +-30
NOSE_Y = 20                    # tip of the nose; its base at 28
EAR_X, LOBE_Y = 65, 30         # the ears' outer edge and the lobes
HAT_Y = -68                    # where a hat's band sits on the forehead, about 148 wide

# Each kind's box (x0, y0, x1, y1) round the head: the viewBox of its clips.
# All lie within 200 units of the centre, so no accessory makes the strip's
# thumbnails or the baked head picture much larger than twice the head.
KIND_BOX = {
    "baffi": (-110, 0, 110, 100),
    "bocca": (-70, 10, 70, 100),
    "capelli": (-150, -200, 150, 200),
    "cappello": (-180, -200, 180, -20),
    "maschera": (-130, -170, 130, 40),
    "occhi": (-80, -65, 80, 25),
    "occhiali": (-105, -60, 105, 30),
    "orecchino": (-100, 0, 100, 120),
    "varie": (-140, -180, 140, 180),
}
KIND_COUNT = (("baffi", 7), ("bocca", 7), ("capelli", 16), ("cappello", 20), ("maschera", 2),
              ("occhi", 6), ("occhiali", 4), ("orecchino", 3), ("varie", 6))

WHITE, CREAM = "#ffffff", "#fff6e0"
RED, ORANGE, YELLOW, GREEN = "#e8483b", "#f5923e", "#ffd23f", "#6cc04a"
BLUE, SKY, PURPLE, PINK = "#4a90d9", "#8fd3f4", "#9b6bd3", "#f78fb3"
GOLD, SILVER, STEEL = "#f4c430", "#d5dbe1", "#9aa6b2"
BLACK = "#3a3436"            # "black" things: dark enough to read as black, light enough to show the ink outline
LIP, MOUTH_IN, TONGUE, TEETH = "#e0505e", "#7a2e2e", "#f07a86", "#fffdf4"

HAIR = {
    "brown": "#8a5a3b", "blond": "#f2c85b", "red": "#d9642e", "black": "#3d3539", "darkbrown": "#5b3a29",
    "grey": "#c3c3cb", "white": "#eeeef2", "pink": "#ff6fb5", "chestnut": "#a8663c", "auburn": "#a5452e",
    "blue": "#5aa9e6", "strawberry": "#e8915a",
}

CLIPS = {}  # class name -> draw(svg)


def accessory(kind, number):
    def register(fn):
        CLIPS[f"objFaccia_{kind}{number:02d}"] = fn
        return fn
    return register


# ------------------------------------------------------------------ geometry
def _xy(p):
    return p[0], p[1]


def bezier_segments(points, closed=True):
    """Cubic segments of a smooth curve through `points` (Catmull-Rom); a point
    given as (x, y, "c") is a corner."""
    n = len(points)
    pos = [_xy(p) for p in points]
    corner = [len(p) > 2 for p in points]

    def tangent(i):
        if corner[i] or (not closed and i in (0, n - 1)):
            return 0.0, 0.0
        a, b = pos[(i - 1) % n], pos[(i + 1) % n]
        return (b[0] - a[0]) / 6, (b[1] - a[1]) / 6

    segs = []
    for i in range(n if closed else n - 1):
        j = (i + 1) % n
        (ax, ay), (bx, by) = pos[i], pos[j]
        (tx, ty), (ux, uy) = tangent(i), tangent(j)
        segs.append(((ax, ay), (ax + tx, ay + ty), (bx - ux, by - uy), (bx, by)))
    return segs


def smooth(points, closed=True):
    """SVG path data of the smooth curve through `points`."""
    segs = bezier_segments(points, closed)
    d = f"M{num(segs[0][0][0])},{num(segs[0][0][1])}"
    for _, c1, c2, p in segs:
        d += f" C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])} {num(p[0])},{num(p[1])}"
    return d + ("Z" if closed else "")


def sample(points, closed=True, per=6):
    """Points along the smooth curve, `per` to each segment."""
    out = []
    for p0, p1, p2, p3 in bezier_segments(points, closed):
        for k in range(per):
            t = k / per
            a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
            out.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0], a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    if not closed:
        out.append(_xy(points[-1]))
    return out


def scallops(points, bulge=0.7, sweep=1, closed=True):
    """An outline of round bumps between consecutive `points`: curls and fluff.
    Points running clockwise on screen bulge outward with sweep 1. An open
    run ends on its last point, for a path to go on from there."""
    d = f"M{num(points[0][0])},{num(points[0][1])}"
    n = len(points)
    for i in range(n if closed else n - 1):
        a, b = points[i], points[(i + 1) % n]
        r = math.dist(a, b) * bulge
        d += f" A{num(r)},{num(r)} 0 0 {sweep} {num(b[0])},{num(b[1])}"
    return d + ("Z" if closed else "")


def sym(right):
    """A closed point list symmetric about x = 0 from its right half, which runs
    clockwise from a point on the axis (top) to a point on the axis (bottom)."""
    left = [(-p[0],) + tuple(p[1:]) for p in reversed(right[1:-1])]
    return list(right) + left


def mirror_x(points):
    return [(-p[0],) + tuple(p[1:]) for p in points]


def ellipse_pts(cx, cy, rx, ry, n=24, a0=0.0, a1=2 * math.pi):
    return [(cx + rx * math.cos(a0 + (a1 - a0) * k / n), cy + ry * math.sin(a0 + (a1 - a0) * k / n))
            for k in range(n)]


def heart_path(cx, cy, r):
    """A heart about 2r wide, its middle at (cx, cy)."""
    def p(x, y):
        return f"{num(cx + x * r)},{num(cy + y * r)}"
    return (f"M{p(0, 0.95)} C{p(-0.3, 0.65)} {p(-1.05, 0.25)} {p(-1, -0.3)} C{p(-0.95, -0.85)} {p(-0.2, -0.95)} "
            f"{p(0, -0.45)} C{p(0.2, -0.95)} {p(0.95, -0.85)} {p(1, -0.3)} C{p(1.05, 0.25)} {p(0.3, 0.65)} {p(0, 0.95)}Z")


def shine(s, d, sw=6, opacity=0.3):
    """A soft white highlight stroke on hair."""
    s.stroke_path(d, stroke=WHITE, sw=sw, opacity=opacity)


def strands(s, lines, col, sw=3):
    """Hair texture: thin darker strokes."""
    for line in lines:
        s.stroke_path(smooth(line, closed=False), stroke=col, sw=sw)


# ================================================================ moustaches
# Centred under the nose on the moustache line (y = 34); they cover the upper lip.

def moustache_pair(s, right, col, texture=None):
    """A moustache symmetric about x = 0 from the right half of its outline."""
    s.path(smooth(sym(right)), col)
    if texture:
        strands(s, texture + [mirror_x(t) for t in texture], darker(col, 0.3), sw=2.5)


def curled_tips(s, tip, col, width):
    """Both tips of a moustache as outlined strokes; `tip` is the right one's path."""
    for d in (tip, mirror_path(tip)):
        s.stroke_path(d, sw=width + 2 * 4)
    return [mirror_path(tip), tip]


def mirror_path(d):
    """Path data mirrored about x = 0 (absolute commands with x,y pairs only)."""
    out = []
    for token in d.split(" "):
        head = token[0] if token[0].isalpha() else ""
        x, y = token[len(head):].split(",")
        out.append(f"{head}{num(-float(x))},{y}")
    return " ".join(out)


@accessory("baffi", 1)
def handlebar(s):
    """Handlebar: a thick middle whose tips curl up."""
    col = HAIR["darkbrown"]
    tips = curled_tips(s, "M40,38 Q58,40 66,30 Q70,22 64,16", col, 6)
    right = [(0, 27), (14, 24), (34, 28), (48, 34), (44, 40, "c"), (30, 44), (12, 42), (0, 38, "c")]
    moustache_pair(s, right, col, [[(10, 34), (24, 35), (36, 37)]])
    for d in tips:
        s.stroke_path(d, stroke=col, sw=6)


@accessory("baffi", 2)
def walrus(s):
    """Walrus: bushy, drooping over the lip, with a ragged lower edge."""
    col = "#b9a690"
    right = [(0, 25), (18, 22), (38, 27), (52, 38), (56, 56, "c"), (48, 52), (44, 58, "c"), (36, 50),
             (30, 56, "c"), (22, 48), (14, 54, "c"), (7, 46), (0, 51, "c")]
    moustache_pair(s, right, col, [[(12, 32), (18, 44)], [(26, 32), (32, 44)], [(38, 34), (44, 46)]])


@accessory("baffi", 3)
def pencil(s):
    """Pencil: a thin line with a small gap under the nose."""
    col = HAIR["black"]
    for e in (-1, 1):
        shape = [(e * 4, 36), (e * 16, 33), (e * 30, 34), (e * 38, 37, "c"), (e * 28, 39), (e * 14, 39), (e * 4, 40, "c")]
        s.path(smooth(shape), col, sw=3)


@accessory("baffi", 4)
def chevron(s):
    """Chevron: thick and straight-edged, a bit wider than the mouth."""
    col = HAIR["red"]
    right = [(0, 25), (20, 24), (38, 30), (46, 44, "c"), (30, 44), (14, 42), (0, 44, "c")]
    moustache_pair(s, right, col, [[(8, 31), (10, 41)], [(20, 31), (22, 41)], [(32, 33), (34, 42)]])


@accessory("baffi", 5)
def horseshoe(s):
    """Horseshoe: down both sides of the mouth to the jaw."""
    col = HAIR["blond"]
    right = [(0, 26), (22, 24), (38, 30), (44, 48), (46, 70), (42, 80, "c"), (34, 76), (32, 54), (26, 40),
             (12, 38), (0, 39, "c")]
    moustache_pair(s, right, col, [[(36, 44), (38, 66)]])


@accessory("baffi", 6)
def twirled(s):
    """Twirled: swept up into two round curls."""
    col = HAIR["black"]
    tips = curled_tips(s, "M40,38 Q62,42 70,28 Q74,14 62,12 Q54,14 56,22 Q58,26 62,24", col, 5)
    right = [(0, 30), (16, 26), (34, 31), (48, 36), (42, 42, "c"), (18, 42), (0, 37, "c")]
    moustache_pair(s, right, col)
    for d in tips:
        s.stroke_path(d, stroke=col, sw=5)
    for e in (-1, 1):
        shine(s, f"M{e * 12},31 Q{e * 20},29 {e * 30},32", sw=4)


@accessory("baffi", 7)
def fluffy(s):
    """Fluffy: a big white cloud of a moustache."""
    right_half = [(0, 24), (20, 20), (40, 24), (58, 30), (70, 42), (62, 52), (46, 50), (30, 54), (14, 50)]
    outline = right_half + [(0, 54)] + mirror_x(list(reversed(right_half[1:])))
    s.path(scallops(outline, bulge=0.62), WHITE)
    for e in (-1, 1):
        s.stroke_path(smooth([(e * 22, 34), (e * 34, 38), (e * 46, 38)], closed=False), stroke="#c9ced6", sw=3)


# ==================================================================== mouths
# Centred on the mouth line (y = 48), about 50 wide: opaque, so the photo's
# own mouth does not show round them.

@accessory("bocca", 1)
def big_smile(s):
    """A wide open laugh with teeth and tongue."""
    d = smooth([(-30, 38, "c"), (0, 40), (30, 38, "c"), (24, 60), (0, 70), (-24, 60)])
    s.path(d, MOUTH_IN, flat=True)
    s.path(smooth([(-20, 62), (0, 52), (20, 62), (0, 69)]), TONGUE, flat=True, stroke=None)
    s.path(smooth([(-26, 39.5, "c"), (0, 41), (26, 39.5, "c"), (20, 47), (0, 48), (-20, 47)]), TEETH, flat=True, sw=2.5)
    s.path(d, None)


@accessory("bocca", 2)
def toothy_grin(s):
    """A grin showing two rows of teeth."""
    d = smooth([(-32, 38, "c"), (0, 44), (32, 38, "c"), (22, 56), (0, 60), (-22, 56)])
    s.path(d, TEETH, flat=True)
    middle = [(-29, 42), (0, 50), (29, 42)]
    s.stroke_path(smooth(middle, closed=False), sw=2.5)
    # Upper teeth between the top edge and the middle line, lower ones offset.
    for x in (-16, 0, 16):
        top = 38 + 6 * (1 - (x / 32) ** 2)
        s.line(x, top + 1, x, 42 + 8 * (1 - (x / 29) ** 2) - 1, sw=2)
    for x in (-8, 8):
        s.line(x, 50 - abs(x) * 0.28 + 1, x, 57 - abs(x) * 0.1, sw=2)
    s.path(d, None)


@accessory("bocca", 3)
def red_lips(s):
    """Full red lips, closed in a soft smile."""
    upper = smooth([(-30, 47, "c"), (-14, 37), (0, 41, "c"), (14, 37), (30, 47, "c"), (0, 49)])
    lower = smooth([(-30, 47, "c"), (0, 50), (30, 47, "c"), (16, 60), (0, 62), (-16, 60)])
    s.path(lower, LIP)
    s.path(upper, darker(LIP, 0.08))
    s.stroke_path(smooth([(-30, 47), (0, 50), (30, 47)], closed=False), stroke=darker(LIP, 0.45), sw=2.5)
    s.gloss(-10, 55, 6, 2.5, opacity=0.55, rot=-6)


@accessory("bocca", 4)
def tongue_out(s):
    """A cheeky smile with the tongue out."""
    s.path(smooth([(-28, 40, "c"), (0, 46), (28, 40, "c"), (20, 56), (0, 60), (-20, 56)]), MOUTH_IN, flat=True)
    s.path(smooth([(-15, 50), (-16, 68), (0, 82), (16, 68), (15, 50), (0, 47)]), TONGUE)
    s.line(0, 56, 0, 70, stroke=darker(TONGUE, 0.35), sw=2.5)


@accessory("bocca", 5)
def surprised(s):
    """A round "oh!" between round lips."""
    s.path(smooth(ellipse_pts(0, 50, 24, 22, 16)) + " " + smooth(ellipse_pts(0, 51, 13, 12, 12)), LIP,
           fill_rule="evenodd")
    s.ellipse(0, 51, 13, 12, MOUTH_IN, flat=True, sw=3)
    s.path(smooth([(-7, 58), (0, 54), (7, 58), (0, 61)]), TONGUE, flat=True, stroke=None)
    s.gloss(-10, 37, 6, 2.5, opacity=0.55, rot=-20)


@accessory("bocca", 6)
def fangs(s):
    """A vampire's smile: two little fangs."""
    d = smooth([(-28, 40, "c"), (0, 44), (28, 40, "c"), (18, 54), (0, 58), (-18, 54)])
    s.path(d, MOUTH_IN, flat=True)
    for e in (-1, 1):
        s.polygon([(e * 20, 42), (e * 9, 44), (e * 15, 57)], WHITE, flat=True, sw=2.5)
    s.path(d, None)


@accessory("bocca", 7)
def kiss(s):
    """Puckered pink lips blowing a kiss."""
    s.path(smooth([(0, 35), (14, 33), (22, 42), (17, 48, "c"), (22, 55), (14, 64), (0, 62), (-14, 64), (-22, 55),
                   (-17, 48, "c"), (-22, 42), (-14, 33)]), "#ff6f9c")
    s.stroke_path(smooth([(-15, 48), (0, 45), (15, 48)], closed=False), stroke=darker("#ff6f9c", 0.45), sw=2.5)
    s.path(heart_path(48, 26, 10), RED, sw=3)
    s.gloss(-8, 56, 5, 2.5, opacity=0.6)


# ====================================================================== hair
# Hair frames the face: it covers the top of the head above the hairline and
# falls at the sides, leaving the face from the brows down open. Every style
# is one outline round the face (a horseshoe) plus its texture.

@accessory("capelli", 1)
def short_neat(s):
    """Short and neat, brown, with a side-swept fringe."""
    col = HAIR["brown"]
    shape = [(-4, -134), (40, -130), (74, -106), (86, -66), (82, -28), (72, 0, "c"), (60, -6, "c"), (58, -36),
            (50, -52, "c"), (30, -56), (6, -54), (-22, -60), (-42, -66), (-52, -54, "c"), (-58, -30), (-60, -6, "c"),
            (-72, 0, "c"), (-82, -28), (-86, -66), (-74, -104), (-44, -128)]
    s.path(smooth(shape), col)
    strands(s, [[(40, -60), (10, -82), (-30, -100)], [(54, -70), (30, -98), (-6, -116)], [(-46, -74), (-64, -92)]],
            darker(col, 0.3))


@accessory("capelli", 2)
def long_straight(s):
    """Long and straight, golden blond, parted in the middle, past the shoulders."""
    col = HAIR["blond"]
    right = [(0, -134), (46, -128), (80, -96), (90, -40), (92, 60), (96, 150), (84, 160, "c"), (66, 150), (62, 80),
             (60, 20), (55, -40), (38, -66), (20, -74), (0, -84, "c")]
    s.path(smooth(sym(right)), col)
    strands(s, [[(0, -128), (0, -98)], [(20, -110), (54, -92), (72, -40), (76, 60), (80, 140)],
                [(-20, -110), (-54, -92), (-72, -40), (-76, 60), (-80, 140)]], darker(col, 0.25))


@accessory("capelli", 3)
def curly_red(s):
    """Red curls to the shoulders."""
    col = HAIR["red"]
    outer = sample([(0, -134), (56, -124), (88, -80), (96, -20), (94, 40), (82, 86), (62, 90), (56, 40), (56, -20),
                    (44, -58), (18, -64), (0, -60), (-18, -64), (-44, -58), (-56, -20), (-56, 40), (-62, 90), (-82, 86),
                    (-94, 40), (-96, -20), (-88, -80), (-56, -124)], per=2)
    s.path(scallops(outer, bulge=0.62), col)
    for x, y in ((-30, -104), (10, -112), (44, -96), (-60, -80), (70, -50), (-74, 0), (78, 20), (-72, 56), (74, 66)):
        s.stroke_path(f"M{num(x - 6)},{num(y + 2)} a7,7 0 1 1 8,6", stroke=darker(col, 0.3), sw=3)


@accessory("capelli", 4)
def spiky_black(s):
    """Black and spiky."""
    col = HAIR["black"]
    shape = [(0, -176, "c"), (16, -138), (44, -166, "c"), (48, -128), (82, -140, "c"), (76, -104), (104, -96, "c"),
            (86, -72), (100, -46, "c"), (80, -36), (76, -4, "c"), (60, -14, "c"), (58, -40), (46, -60, "c"),
            (34, -50, "c"), (22, -66), (10, -50, "c"), (-4, -64), (-18, -48, "c"), (-30, -64), (-44, -52, "c"),
            (-58, -38), (-60, -14, "c"), (-76, -4, "c"), (-80, -36), (-100, -46, "c"), (-86, -72), (-104, -96, "c"),
            (-76, -104), (-82, -140, "c"), (-48, -128), (-44, -166, "c"), (-16, -138)]
    s.path(smooth(shape), col)
    shine(s, "M-44,-104 Q-30,-118 -10,-120")


@accessory("capelli", 5)
def afro(s):
    """A big round afro, dark brown."""
    col = HAIR["darkbrown"]
    # Round bumps from the left jaw over the top to the right jaw, then back
    # along the face.
    ring = ellipse_pts(0, -50, 126, 116, 22, math.radians(125), math.radians(415)) + [
        (126 * math.cos(math.radians(415)), -50 + 116 * math.sin(math.radians(415)))]
    inner = [(58, 40), (62, -10), (52, -52), (24, -66), (0, -62), (-24, -66), (-52, -52), (-62, -10), (-58, 40)]
    s.path(scallops(ring, bulge=0.6, closed=False) + " " + smooth(inner, closed=False).replace("M", "L", 1) + "Z", col)
    for x, y in ((-50, -120), (10, -132), (60, -110), (-90, -60), (96, -40), (-92, 20), (86, 20), (-30, -90), (34, -86)):
        s.stroke_path(f"M{num(x - 5)},{num(y)} a6,6 0 1 1 7,5", stroke=darker(col, 0.35), sw=3)


@accessory("capelli", 6)
def top_bun(s):
    """Black hair pulled into a bun on top, with a ribbon."""
    col = HAIR["black"]
    s.circle(0, -150, 30, col)
    s.stroke_path("M-16,-158 Q0,-170 16,-158 M-20,-146 Q0,-160 22,-144", stroke=darker(col, 0.35), sw=3)
    right = [(0, -128), (44, -124), (76, -98), (82, -56), (74, -14), (64, 4, "c"), (58, -24), (54, -50),
             (36, -66), (0, -70, "c")]
    s.path(smooth(sym(right)), col)
    strands(s, [[(0, -124), (20, -100), (50, -82), (64, -50)], [(0, -124), (-20, -100), (-50, -82), (-64, -50)],
                [(0, -124), (0, -80)]], darker(col, 0.35))
    s.rect(-24, -128, 48, 12, PINK, rx=6, sw=3.5)


@accessory("capelli", 7)
def pigtails(s):
    """Pigtails tied with red bobbles, strawberry blond."""
    col = HAIR["strawberry"]
    for e in (-1, 1):
        s.path(smooth([(e * 78, -60), (e * 120, -48), (e * 132, -6), (e * 126, 40, "c"), (e * 110, 12), (e * 88, 4)]),
               col)
    right = [(0, -130), (46, -124), (78, -96), (88, -56), (78, -22), (66, -10, "c"), (58, -36), (48, -56),
             (26, -62), (0, -74, "c")]
    s.path(smooth(sym(right)), col)
    strands(s, [[(0, -126), (0, -80)], [(10, -110), (46, -96), (66, -60)], [(-10, -110), (-46, -96), (-66, -60)]],
            darker(col, 0.28))
    for e in (-1, 1):
        s.circle(e * 88, -52, 11, RED, sw=3.5)
        s.gloss(e * 88 - 3, -56, 3, 2, opacity=0.7)


@accessory("capelli", 8)
def bald_fringe(s):
    """Bald on top with a grey fringe round the back and two wisps."""
    col = HAIR["grey"]
    for e in (-1, 1):
        side = [(e * 50, -70), (e * 74, -78), (e * 90, -56), (e * 92, -24), (e * 80, 6, "c"), (e * 70, -4),
                (e * 60, -12, "c"), (e * 56, -40)]
        # Scallops bulge outward only on a clockwise run, so the left tuft is traced backwards.
        s.path(scallops(sample(side if e > 0 else list(reversed(side)), per=2), bulge=0.6), col)
    wisp = "M-4,-74 Q-10,-92 4,-98 Q14,-100 10,-90"
    s.stroke_path(wisp, stroke=INK, sw=7)
    s.stroke_path(wisp, stroke=col, sw=3)


@accessory("capelli", 9)
def bob_bangs(s):
    """A black bob with a straight, blunt fringe."""
    col = "#2f2d3d"
    right = [(0, -134), (52, -126), (84, -90), (92, -30), (94, 40), (84, 52, "c"), (60, 46, "c"), (58, 0),
             (58, -42, "c"), (0, -42, "c")]
    s.path(smooth(sym(right)), col)
    shine(s, "M-58,-92 Q-44,-118 -12,-124", sw=7)
    strands(s, [[(-40, -48), (-42, -64)], [(-16, -48), (-16, -66)], [(10, -48), (12, -66)], [(36, -48), (38, -64)]],
            lighter(col, 0.2), sw=2.5)


@accessory("capelli", 10)
def mohawk(s):
    """A hot-pink mohawk: a crest of spikes from the forehead to the crown."""
    col = HAIR["pink"]
    shape = [(-18, -62, "c"), (-40, -96, "c"), (-20, -100), (-34, -146, "c"), (-10, -130), (-2, -186, "c"),
            (12, -132), (32, -160, "c"), (24, -104), (44, -110, "c"), (18, -62, "c"), (0, -70)]
    s.path(smooth(shape), col)
    strands(s, [[(0, -78), (0, -120), (-2, -160)], [(-10, -80), (-18, -110)], [(10, -80), (18, -112)]],
            darker(col, 0.25))


@accessory("capelli", 11)
def ponytail(s):
    """Chestnut, pulled back into a high ponytail that swings to one side."""
    col = HAIR["chestnut"]
    s.path(smooth([(64, -118), (110, -130), (138, -96), (138, -30), (128, 40, "c"), (118, -10), (108, -70),
                   (80, -96)]), col)
    strands(s, [[(98, -114), (124, -86), (128, -20)]], darker(col, 0.3))
    right = [(0, -132), (48, -126), (78, -100), (84, -58), (76, -16), (64, -4, "c"), (58, -40), (46, -60),
             (20, -68), (0, -68, "c")]
    s.path(smooth(sym(right)), col)
    strands(s, [[(-40, -70), (-10, -104), (40, -116), (70, -110)], [(-60, -50), (-40, -100), (20, -126)]],
            darker(col, 0.3))
    s.ellipse(76, -112, 10, 14, YELLOW, sw=3.5, transform="rotate(30 76 -112)")


@accessory("capelli", 12)
def long_wavy(s):
    """Long auburn waves with a side parting."""
    col = HAIR["auburn"]
    shape = [(-20, -134), (40, -130), (80, -102), (92, -50), (84, 0), (96, 40), (84, 80), (98, 120), (84, 150, "c"),
            (70, 120), (58, 80), (66, 40), (58, 0), (56, -40), (36, -64), (-10, -82, "c"), (-36, -64), (-54, -36),
            (-58, 0), (-66, 40), (-58, 80), (-70, 120), (-84, 150, "c"), (-98, 120), (-84, 80), (-96, 40), (-84, 0),
            (-92, -50), (-78, -102)]
    s.path(smooth(shape), col)
    strands(s, [[(-10, -122), (-10, -96)], [(0, -110), (50, -96), (72, -52), (72, 0), (80, 40), (72, 80), (84, 120)],
                [(-22, -110), (-62, -84), (-72, -40), (-72, 0), (-80, 40), (-72, 80), (-84, 120)]], darker(col, 0.3))


@accessory("capelli", 13)
def blue_wavy(s):
    """A sky-blue wavy bob, a fun colour."""
    col = HAIR["blue"]
    right = [(0, -136), (50, -128), (84, -96), (96, -50), (88, -10), (100, 26), (88, 56, "c"), (72, 36),
             (60, 4), (58, -30), (46, -58), (24, -54), (0, -70, "c")]
    s.path(smooth(sym(right)), col)
    strands(s, [[(20, -120), (54, -100), (74, -60), (76, -10), (86, 30)], [(-20, -120), (-54, -100), (-74, -60),
                (-76, -10), (-86, 30)]], darker(col, 0.28))
    shine(s, "M-52,-100 Q-40,-118 -16,-124", opacity=0.4)


@accessory("capelli", 14)
def grey_perm(s):
    """Short white-grey curls all over: a perm."""
    col = HAIR["white"]
    outer = sample([(0, -138), (50, -130), (82, -100), (90, -56), (84, -16), (70, 4), (58, -20), (54, -48), (32, -62),
                    (0, -60), (-32, -62), (-54, -48), (-58, -20), (-70, 4), (-84, -16), (-90, -56), (-82, -100),
                    (-50, -130)], per=2)
    s.path(scallops(outer, bulge=0.64), col)
    for x, y in ((-40, -110), (0, -116), (40, -106), (-66, -70), (66, -66), (-20, -84), (24, -82), (-74, -28), (74, -26)):
        s.stroke_path(f"M{num(x - 5)},{num(y)} a6,6 0 1 1 7,5", stroke="#aeb0bc", sw=3)


@accessory("capelli", 15)
def quiff(s):
    """A tall quiff swept up and back, dark."""
    col = "#3a2a20"
    shape = [(-78, -84), (-70, -128), (-40, -166), (4, -186), (48, -180), (78, -150), (86, -106), (82, -56),
            (78, -18), (70, -2, "c"), (60, -12, "c"), (58, -40), (50, -60), (28, -70), (4, -76), (-24, -72),
            (-48, -60), (-58, -36), (-62, -8, "c"), (-72, -2, "c"), (-80, -32)]
    s.path(smooth(shape), col)
    strands(s, [[(-54, -76), (-40, -130), (0, -168), (40, -172)], [(-30, -78), (-10, -124), (30, -150), (66, -150)],
                [(20, -80), (44, -110), (72, -118)]], lighter(col, 0.2))
    shine(s, "M-52,-118 Q-34,-156 0,-170", sw=7)
    curl = "M6,-76 Q-8,-64 0,-52 Q8,-46 12,-54"
    s.stroke_path(curl, sw=11)
    s.stroke_path(curl, stroke=col, sw=4)


@accessory("capelli", 16)
def braids(s):
    """Two long plaits, dark brown, with yellow ties."""
    col = HAIR["darkbrown"]
    for e in (-1, 1):
        for k in range(5):
            y = 0 + k * 26
            s.ellipse(e * 76, y, 16 - k, 16, col, sw=3.5)
        s.path(smooth([(e * 76, 124), (e * 66, 150, "c"), (e * 86, 150, "c")]), col, sw=3.5)
        s.rect(e * 76 - 12, 116, 24, 10, YELLOW, rx=4, sw=3)
    right = [(0, -132), (48, -126), (80, -96), (90, -50), (88, -6), (70, 10, "c"), (60, -20), (54, -48),
             (34, -64), (0, -84, "c")]
    s.path(smooth(sym(right)), col)
    strands(s, [[(0, -128), (0, -88)], [(10, -112), (50, -96), (70, -56), (74, -16)],
                [(-10, -112), (-50, -96), (-70, -56), (-74, -16)]], darker(col, 0.35))


# ====================================================================== hats
# A hat rests on the forehead: its band at HAT_Y, about 148 wide,
# the crown rising into the space above the head.

def band(s, y0, y1, half, col, sw=None):
    """A hat band: a slightly curved strip across the forehead."""
    s.path(f"M{-half},{y0} Q0,{y0 + 8} {half},{y0} L{half},{y1} Q0,{y1 + 8} {-half},{y1}Z", col, sw=sw)


def dome_path(half, base, top, dip):
    """A round crown from (-half, base) up over (0, top) to (half, base); its
    lower edge sags by `dip` in the middle (negative: it arches up)."""
    return (f"M{-half},{base} Q{-(half + 6)},{top + 2} 0,{top} Q{half + 6},{top + 2} {half},{base} "
            f"Q0,{base + dip} {-half},{base}Z")


def brim_path(half, y, rise, inner, drop, flare=0.88):
    """A wide brim seen a little from above: tips at (+-half, y), its back edge
    `rise` higher behind a crown 2 x `inner` wide, its front edge `drop` lower.
    A flare above 1 curls the tips up."""
    c = half * flare
    return (f"M{-half},{y} Q{num(-c)},{y - rise - 6} {-inner},{y - rise} L{inner},{y - rise} "
            f"Q{num(c)},{y - rise - 6} {half},{y} Q{num(half * 0.7)},{y + drop} 0,{y + drop} "
            f"Q{num(-half * 0.7)},{y + drop} {-half},{y}Z")


def brim(s, y, half, depth, col, lift=8):
    """A flat brim seen slightly from above: a wide, thin ellipse-like band."""
    s.path(f"M{-half},{y} Q{-half},{y - depth - lift} 0,{y - depth - lift} Q{half},{y - depth - lift} {half},{y} "
           f"Q{half},{y + depth} 0,{y + depth} Q{-half},{y + depth} {-half},{y}Z", col)


@accessory("cappello", 1)
def top_hat(s):
    brim(s, HAT_Y, 104, 14, BLACK)
    s.path(f"M-58,{HAT_Y - 4} L-64,-184 Q0,-196 64,-184 L58,{HAT_Y - 4} Q0,{HAT_Y + 6} -58,{HAT_Y - 4}Z", BLACK)
    s.ellipse(0, -186, 64, 10, lighter(BLACK, 0.15))
    band(s, -104, HAT_Y - 10, 60, RED)
    shine(s, "M-40,-170 L-40,-116", sw=8, opacity=0.2)


@accessory("cappello", 2)
def baseball_cap(s):
    col = BLUE
    s.path(dome_path(76, HAT_Y + 6, -152, -14), col)
    s.path(f"M-70,{HAT_Y + 2} Q0,{HAT_Y - 14} 70,{HAT_Y + 2} Q96,{HAT_Y + 10} 104,{HAT_Y + 28} "
           f"Q0,{HAT_Y + 4} -104,{HAT_Y + 28} Q-96,{HAT_Y + 10} -70,{HAT_Y + 2}Z", darker(col, 0.15))
    s.stroke_path("M0,-152 L0,-78", stroke=darker(col, 0.3), sw=3)
    s.stroke_path("M-40,-140 Q-30,-110 -36,-80 M40,-140 Q30,-110 36,-80", stroke=darker(col, 0.3), sw=3)
    s.circle(0, -152, 8, WHITE, sw=3.5)
    s.path(star_points_path(0, -112, 18, 8), YELLOW, sw=3)


def star_points_path(cx, cy, r_out, r_in, n=5):
    return "M" + pts(star_points(cx, cy, r_out, r_in, n)).replace(" ", " L") + "Z"


@accessory("cappello", 3)
def cowboy(s):
    col = "#b07a45"
    s.path("M-150,-112 Q-142,-70 -90,-62 Q0,-46 90,-62 Q142,-70 150,-112 Q128,-84 90,-84 Q0,-92 -90,-84 "
           "Q-128,-84 -150,-112Z", col)
    s.path(f"M-66,{HAT_Y - 8} Q-80,-160 -50,-168 Q-24,-170 0,-152 Q24,-170 50,-168 Q80,-160 66,{HAT_Y - 8} "
           f"Q0,{HAT_Y + 2} -66,{HAT_Y - 8}Z", col)
    s.stroke_path("M0,-150 Q-4,-120 0,-100", stroke=darker(col, 0.3), sw=3)
    band(s, -96, HAT_Y - 12, 68, "#6b4226")
    s.circle(44, -89, 6, GOLD, sw=3)


@accessory("cappello", 4)
def crown(s):
    y0 = HAT_Y - 2
    shape = [(-70, y0), (-78, -150, "c"), (-40, -112, "c"), (0, -168, "c"), (40, -112, "c"), (78, -150, "c"), (70, y0, "c")]
    s.path(smooth(shape), GOLD)
    band(s, -100, y0, 72, ORANGE)
    for x, c in ((-42, RED), (0, BLUE), (42, GREEN)):
        s.ellipse(x, -84, 9, 7, c, sw=3)
    for x, y in ((-78, -150), (0, -168), (78, -150)):
        s.circle(x, y, 8, RED, sw=3.5)
    s.gloss(-44, -120, 4, 12, opacity=0.5, rot=20)


@accessory("cappello", 5)
def chef(s):
    s.path(f"M-60,{HAT_Y} L-60,-120 L60,-120 L60,{HAT_Y} Q0,{HAT_Y + 8} -60,{HAT_Y}Z", WHITE)
    puff = sample([(-60, -116), (-96, -144), (-78, -174), (-26, -184), (24, -186), (78, -174), (96, -144),
                   (60, -116), (0, -126)], per=2)
    s.path(scallops(puff, bulge=0.58), WHITE)
    for x in (-30, 0, 30):
        s.stroke_path(f"M{x},-106 L{x},{HAT_Y - 6}", stroke="#d8dde3", sw=3)
    s.stroke_path("M-40,-136 Q-30,-158 -10,-166 M30,-144 Q40,-160 60,-164", stroke="#d8dde3", sw=3)


@accessory("cappello", 6)
def party_cone(s):
    col, tip = PURPLE, -178
    s.path(f"M-62,{HAT_Y} L0,{tip} L62,{HAT_Y} Q0,{HAT_Y + 12} -62,{HAT_Y}Z", col)
    for t, c in ((0.25, YELLOW), (0.55, PINK)):
        y = HAT_Y + (tip - HAT_Y) * t
        w0, w1 = 62 * (1 - t), 62 * (1 - t - 0.12)
        y1 = HAT_Y + (tip - HAT_Y) * (t + 0.12)
        s.path(f"M{num(-w0)},{num(y)} Q0,{num(y + 10 * (1 - t))} {num(w0)},{num(y)} L{num(w1)},{num(y1)} "
               f"Q0,{num(y1 + 10 * (1 - t))} {num(-w1)},{num(y1)}Z", c, sw=3)
    s.path(scallops(ellipse_pts(0, tip - 2, 18, 16, 9), bulge=0.65), ORANGE, sw=3.5)
    for x, y, c in ((-30, -100, SKY), (16, -136, WHITE), (12, -84, GREEN)):
        s.circle(x, y, 5, c, sw=2.5)


@accessory("cappello", 7)
def beanie(s):
    col = GREEN
    s.path(dome_path(74, HAT_Y - 6, -168, 0), col)
    for y in (-134, -110):
        s.stroke_path(f"M{num(-face_hat_x(y))},{y} Q0,{y + 6} {num(face_hat_x(y))},{y}", stroke=WHITE, sw=8)
    s.rect(-80, HAT_Y - 20, 160, 28, darker(col, 0.12), rx=12)
    for x in range(-64, 72, 16):
        s.line(x, HAT_Y - 14, x, HAT_Y + 2, stroke=darker(col, 0.4), sw=2.5)
    s.path(scallops(ellipse_pts(0, -172, 22, 18, 10), bulge=0.65), WHITE)


def face_hat_x(y):
    """Half width of the beanie's dome at height y."""
    return 74 * math.sqrt(max(0.0, 1 - ((y - HAT_Y) / (-168 - HAT_Y)) ** 2))


@accessory("cappello", 8)
def witch(s):
    col = "#5b3f8c"
    s.path(f"M-62,{HAT_Y - 8} Q-44,-136 -16,-166 Q14,-196 86,-192 Q44,-176 36,-146 Q40,-112 62,{HAT_Y - 8}Z", col)
    s.path(f"M-140,{HAT_Y - 6} Q-60,{HAT_Y - 40} 0,{HAT_Y - 40} Q60,{HAT_Y - 40} 140,{HAT_Y - 6} "
           f"Q60,{HAT_Y + 18} 0,{HAT_Y + 18} Q-60,{HAT_Y + 18} -140,{HAT_Y - 6}Z", col)
    band(s, -104, HAT_Y - 14, 60, ORANGE)
    s.rect(-14, -104, 28, 30, YELLOW, rx=4, sw=3.5)
    s.rect(-6, -96, 12, 14, darker(ORANGE, 0.1), flat=True, rx=2, sw=3)
    s.path(star_points_path(24, -136, 9, 4), YELLOW, sw=2.5)


@accessory("cappello", 9)
def pirate(s):
    col = BLACK
    s.path(f"M-112,{HAT_Y - 6} Q-110,-124 -70,-150 Q-36,-168 0,-146 Q36,-168 70,-150 Q110,-124 112,{HAT_Y - 6} "
           f"Q60,{HAT_Y - 22} 0,{HAT_Y - 20} Q-60,{HAT_Y - 22} -112,{HAT_Y - 6}Z", col)
    s.stroke_path(f"M-104,{HAT_Y - 12} Q-60,{HAT_Y - 28} 0,{HAT_Y - 26} Q60,{HAT_Y - 28} 104,{HAT_Y - 12}",
                  stroke=GOLD, sw=5)
    # a friendly skull and crossbones
    for a in (-1, 1):
        s.line(-18, -98 + a * 10, 18, -98 - a * 10, stroke=INK, sw=9)
        s.line(-18, -98 + a * 10, 18, -98 - a * 10, stroke=WHITE, sw=4)
    s.circle(0, -116, 13, WHITE, sw=3)
    s.circle(-5, -117, 3, INK, stroke=None, flat=True)
    s.circle(5, -117, 3, INK, stroke=None, flat=True)


@accessory("cappello", 10)
def viking(s):
    for e in (-1, 1):
        horn = [(e * 60, -104), (e * 96, -112), (e * 118, -150), (e * 112, -196, "c"), (e * 104, -150), (e * 84, -128),
                (e * 62, -124)]
        s.path(smooth(horn), CREAM)
        s.stroke_path(f"M{e * 96},-124 L{e * 104},-134 M{e * 106},-146 L{e * 112},-156", stroke="#c8b58f", sw=3)
    s.path(dome_path(74, HAT_Y, -168, -10), STEEL)
    band(s, -88, HAT_Y + 2, 76, "#b28b52")
    s.rect(-9, -166, 18, 80, lighter(STEEL, 0.2), rx=5, sw=3.5)
    for x in (-58, -30, 30, 58):
        s.circle(x, -78, 4, lighter(STEEL, 0.4), sw=2.5)
    s.gloss(-40, -134, 8, 16, opacity=0.45, rot=30)


@accessory("cappello", 11)
def sombrero(s):
    col = "#e9b949"
    s.path(brim_path(172, HAT_Y - 4, 40, 70, 28), col)
    s.stroke_path(f"M-160,{HAT_Y - 6} Q-100,{HAT_Y + 16} 0,{HAT_Y + 16} Q100,{HAT_Y + 16} 160,{HAT_Y - 6}",
                  stroke=RED, sw=5)
    s.path(dome_path(62, HAT_Y - 24, -176, 14), col)
    band(s, -116, HAT_Y - 26, 62, RED)
    for x, c in ((-36, GREEN), (0, WHITE), (36, GREEN)):
        s.circle(x, -104, 6, c, sw=2.5)


@accessory("cappello", 12)
def bowler(s):
    col = "#4d3a2e"
    s.path(brim_path(96, HAT_Y - 2, 14, 70, 12, flare=1.04), col)
    s.path(dome_path(66, HAT_Y - 10, -174, 10), col)
    band(s, -98, HAT_Y - 12, 66, darker(col, 0.3))
    s.gloss(-34, -142, 16, 8, opacity=0.25, rot=-30)


@accessory("cappello", 13)
def beret(s):
    col = RED
    s.path(smooth([(-80, -76), (-100, -104), (-70, -140), (0, -152), (80, -138), (104, -110), (82, -84), (40, -92),
                   (-30, -90)]), col)
    s.path(f"M-70,-94 Q0,-104 74,-92 L74,{HAT_Y - 4} Q0,{HAT_Y - 14} -70,{HAT_Y - 4}Z", darker(col, 0.15))
    s.stroke_path("M4,-152 Q6,-166 16,-168", sw=8)
    s.stroke_path("M4,-152 Q6,-166 16,-168", stroke=col, sw=3)


@accessory("cappello", 14)
def santa(s):
    col = RED
    s.path(f"M-70,{HAT_Y - 10} Q-70,-160 -10,-174 Q60,-186 104,-150 Q118,-132 116,-100 Q90,-140 50,-140 "
           f"Q70,-110 70,{HAT_Y - 10}Z", col)
    s.path(scallops(sample([(-80, HAT_Y - 24), (0, HAT_Y - 32), (80, HAT_Y - 24), (84, HAT_Y + 2), (0, HAT_Y - 6),
                            (-84, HAT_Y + 2)], per=3), bulge=0.62), WHITE)
    s.path(scallops(ellipse_pts(116, -96, 18, 17, 9), bulge=0.65), WHITE)


@accessory("cappello", 15)
def graduation(s):
    col = "#2f3a4a"
    s.path(f"M-62,{HAT_Y} L-60,-112 Q0,-124 60,-112 L62,{HAT_Y} Q0,{HAT_Y - 10} -62,{HAT_Y}Z", col)
    s.polygon([(0, -160), (120, -128), (0, -96), (-120, -128)], col)
    s.polygon([(0, -152), (100, -128), (0, -104), (-100, -128)], lighter(col, 0.12), stroke=None)
    s.stroke_path("M0,-128 Q60,-128 86,-118 L90,-70", stroke=INK, sw=7)
    s.stroke_path("M0,-128 Q60,-128 86,-118 L90,-70", stroke=GOLD, sw=3)
    s.path("M82,-76 L98,-76 L102,-44 L78,-44Z", GOLD, sw=3)
    s.circle(0, -128, 7, GOLD, sw=3)


@accessory("cappello", 16)
def fez(s):
    col = "#c8323c"
    s.path(f"M-54,{HAT_Y - 2} L-42,-170 Q0,-178 42,-170 L54,{HAT_Y - 2} Q0,{HAT_Y + 8} -54,{HAT_Y - 2}Z", col)
    s.ellipse(0, -170, 42, 8, darker(col, 0.1))
    s.stroke_path("M0,-170 Q40,-170 50,-130 L54,-108", stroke=INK, sw=6)
    s.path("M46,-112 L62,-112 L66,-82 L42,-82Z", BLACK, sw=3)
    s.gloss(-28, -130, 5, 26, opacity=0.25, rot=4)


@accessory("cappello", 17)
def hard_hat(s):
    col = YELLOW
    s.path(brim_path(100, HAT_Y + 4, 16, 74, -4, flare=1.0), darker(col, 0.08))
    s.path(dome_path(74, HAT_Y - 8, -172, 0), col)
    s.path("M-14,-170 Q0,-174 14,-170 L18,-76 L-18,-76Z", lighter(col, 0.25), sw=3.5)
    s.gloss(-44, -136, 8, 18, opacity=0.5, rot=30)


@accessory("cappello", 18)
def straw(s):
    col = "#f0d28a"
    s.path(brim_path(134, HAT_Y - 10, 24, 64, 28), col)
    s.path(dome_path(64, HAT_Y - 22, -160, 12), col)
    band(s, -114, HAT_Y - 26, 64, BLUE)
    for x, y in ((-100, HAT_Y - 8), (-50, HAT_Y + 4), (50, HAT_Y + 4), (100, HAT_Y - 8), (-30, -140), (30, -140)):
        s.stroke_path(f"M{x - 8},{y} L{x + 8},{y + 2}", stroke="#c9a75b", sw=2.5)
    s.circle(48, -104, 10, YELLOW, sw=3)
    s.circle(48, -104, 4, ORANGE, stroke=None, flat=True)


@accessory("cappello", 19)
def tiara(s):
    col = SILVER
    shape = [(-64, HAT_Y), (-56, -96), (-30, -94), (0, -128, "c"), (30, -94), (56, -96), (64, HAT_Y, "c"),
            (0, HAT_Y - 12)]
    s.path(smooth([shape[0] + ("c",)] + shape[1:]), col)
    s.path(heart_path(0, -100, 11), PINK, sw=3)
    for x in (-40, 40):
        s.circle(x, -84, 5.5, SKY, sw=2.5)
    s.circle(0, -130, 6, PINK, sw=3)
    s.gloss(-30, -84, 8, 3, opacity=0.6)


@accessory("cappello", 20)
def propeller(s):
    s.path(dome_path(74, HAT_Y, -168, -10), WHITE)
    for a0, c in ((math.pi, RED), (math.pi * 1.25, YELLOW), (math.pi * 1.5, GREEN), (math.pi * 1.75, BLUE)):
        shape = [(0, HAT_Y - 2)] + [(74 * 0.97 * math.cos(a0 + k * math.pi / 16), HAT_Y - 2 + 98 * math.sin(a0 + k * math.pi / 16))
                                   for k in range(5)]
        s.polygon(shape, c, stroke=None)
    s.path(dome_path(74, HAT_Y, -168, -10), None)
    s.path(f"M-78,{HAT_Y} Q0,{HAT_Y - 12} 78,{HAT_Y} Q100,{HAT_Y + 8} 96,{HAT_Y + 16} Q0,{HAT_Y + 2} -78,{HAT_Y + 8}Z",
           RED)
    s.line(0, -168, 0, -180, sw=6)
    s.path("M0,-182 Q-30,-196 -60,-188 Q-30,-176 0,-182Z", YELLOW, sw=3.5)
    s.path("M0,-182 Q30,-168 60,-176 Q30,-188 0,-182Z", RED, sw=3.5)
    s.circle(0, -182, 5, BLUE, sw=3)


# ===================================================================== masks
# Across the eye line; the eyes of the photo look through their holes.

@accessory("maschera", 1)
def hero_mask(s):
    col = RED
    right = [(0, -28), (30, -40), (62, -36), (82, -32), (98, -42, "c"), (86, -18), (72, -2), (42, 8), (10, 0),
             (0, -2, "c")]
    outline = smooth(sym(right))
    holes = " ".join(smooth(ellipse_pts(e * EYE_X, EYE_Y + 1, 17, 12, 12)) for e in (-1, 1))
    s.path(outline + " " + holes, col, fill_rule="evenodd")
    s.gloss(-46, -30, 10, 3, opacity=0.4, rot=-8)


@accessory("maschera", 2)
def carnival(s):
    col = "#2aa3a0"
    right = [(0, -32), (26, -44), (58, -42), (82, -34), (92, -16), (80, 2), (48, 10), (16, 2), (0, -4, "c")]
    holes = " ".join(smooth(ellipse_pts(e * EYE_X, EYE_Y, 16, 11, 12)) for e in (-1, 1))
    s.path(smooth(sym(right)) + " " + holes, col, fill_rule="evenodd")
    for e in (-1, 1):
        s.path(smooth(ellipse_pts(e * EYE_X, EYE_Y, 22, 16, 14)) + " " + smooth(ellipse_pts(e * EYE_X, EYE_Y, 16, 11, 12)),
               GOLD, fill_rule="evenodd", sw=2.5)
    # feathers on one side
    for ang, c in ((-22, PURPLE), (-8, PINK), (8, "#2aa3a0")):
        with s.group(f"rotate({ang} 74 -30)"):
            s.path("M74,-30 Q56,-80 74,-150 Q92,-80 74,-30Z", c, sw=3)
            s.stroke_path("M74,-36 L74,-140", stroke=darker(c, 0.3), sw=2)
    s.circle(74, -30, 8, GOLD, sw=3)


# ====================================================================== eyes
# A pair of cartoon eyes centred on the eye line at +-EYE_X, covering the
# photo's own.

def eye_whites(s, rx, ry, y=EYE_Y):
    for e in (-1, 1):
        s.ellipse(e * EYE_X, y, rx, ry, WHITE, flat=True)


@accessory("occhi", 1)
def googly(s):
    eye_whites(s, 22, 24)
    for e, dx in ((-1, 6), (1, -4)):
        s.circle(e * EYE_X + dx, EYE_Y + 8, 10, INK, stroke=None, flat=True)
        s.circle(e * EYE_X + dx + 3, EYE_Y + 5, 3, WHITE, stroke=None, flat=True)


@accessory("occhi", 2)
def lashes(s):
    eye_whites(s, 16, 19)
    for e in (-1, 1):
        x = e * EYE_X
        s.circle(x + e * 1, EYE_Y + 2, 11, "#6b4a2e", stroke=None)
        s.circle(x + e * 1, EYE_Y + 2, 6, INK, stroke=None, flat=True)
        s.circle(x + e * 1 + 4, EYE_Y - 3, 3.5, WHITE, stroke=None, flat=True)
        s.ellipse(x, EYE_Y, 16, 19, None)
        for k in (0, 1, 2):
            a = math.radians(-150 + k * 22) if e < 0 else math.radians(-30 - k * 22)
            bx, by = x + 16 * math.cos(a), EYE_Y + 19 * math.sin(a)
            s.line(bx, by, bx + 9 * math.cos(a), by + 9 * math.sin(a), sw=3.5)


@accessory("occhi", 3)
def sleepy(s):
    eye_whites(s, 17, 15)
    for e in (-1, 1):
        x = e * EYE_X
        s.circle(x, EYE_Y + 6, 7, INK, stroke=None, flat=True)
        s.path(f"M{x - 18},{EYE_Y + 1} Q{x - 17},{EYE_Y - 16} {x},{EYE_Y - 16} Q{x + 17},{EYE_Y - 16} {x + 18},{EYE_Y + 1} "
               f"Q{x},{EYE_Y + 5} {x - 18},{EYE_Y + 1}Z", "#c9b6e4", sw=3.5)
        s.ellipse(x, EYE_Y, 17, 15, None, sw=3.5)


@accessory("occhi", 4)
def heart_eyes(s):
    for e in (-1, 1):
        s.path(heart_path(e * EYE_X, EYE_Y, 20), RED)
        s.gloss(e * EYE_X - 8, EYE_Y - 8, 5, 3, opacity=0.6, rot=-30)


@accessory("occhi", 5)
def star_eyes(s):
    for e in (-1, 1):
        s.path(star_points_path(e * EYE_X, EYE_Y + 1, 23, 11), YELLOW)
        s.gloss(e * EYE_X - 5, EYE_Y - 4, 4, 3, opacity=0.7)


@accessory("occhi", 6)
def dizzy(s):
    eye_whites(s, 19, 19)
    for e in (-1, 1):
        x = e * EYE_X
        d = f"M{x},{EYE_Y}"
        for k in range(1, 16):
            a = k * 0.75 * e
            r = k * 0.95
            d += f" L{num(x + r * math.cos(a))},{num(EYE_Y + r * math.sin(a))}"
        s.stroke_path(d, sw=3)
        s.ellipse(x, EYE_Y, 19, 19, None)


# =================================================================== glasses
# Lens centres on the eye line at +-EYE_X; the arms run to the ears.

def arms(s, y, x0, col, sw=5):
    for e in (-1, 1):
        s.stroke_path(f"M{e * x0},{y} L{e * (EAR_X + 2)},{y - 2}", stroke=INK, sw=sw + 4)
        s.stroke_path(f"M{e * x0},{y} L{e * (EAR_X + 2)},{y - 2}", stroke=col, sw=sw)


@accessory("occhiali", 1)
def round_specs(s):
    col = GOLD
    arms(s, EYE_Y - 2, 50, col, sw=3)
    s.stroke_path(f"M-12,{EYE_Y - 2} Q0,{EYE_Y - 10} 12,{EYE_Y - 2}", stroke=INK, sw=7)
    s.stroke_path(f"M-12,{EYE_Y - 2} Q0,{EYE_Y - 10} 12,{EYE_Y - 2}", stroke=col, sw=3)
    for e in (-1, 1):
        s.circle(e * EYE_X, EYE_Y, 20, "#e6f4fb", flat=True, stroke=INK, sw=8, fill_opacity=0.35)
        s.circle(e * EYE_X, EYE_Y, 20, None, stroke=col, sw=3.5)
        s.stroke_path(f"M{e * EYE_X - 10},{EYE_Y - 8} Q{e * EYE_X - 6},{EYE_Y - 14} {e * EYE_X + 2},{EYE_Y - 14}",
                      stroke=WHITE, sw=3, opacity=0.8)


@accessory("occhiali", 2)
def sunglasses(s):
    arms(s, EYE_Y - 8, 54, BLACK, sw=5)
    for e in (-1, 1):
        x = e * EYE_X
        s.path(smooth([(x - 24, EYE_Y - 14, "c"), (x + 24, EYE_Y - 14, "c"), (x + 20, EYE_Y + 8), (x, EYE_Y + 14),
                       (x - 20, EYE_Y + 8)]),
               "#2b3a4f")
        s.stroke_path(f"M{x - 14},{EYE_Y - 6} L{x - 4},{EYE_Y - 6}", stroke=WHITE, sw=4, opacity=0.7)
        s.stroke_path(f"M{x + 2},{EYE_Y - 6} L{x + 6},{EYE_Y - 6}", stroke=WHITE, sw=4, opacity=0.7)
    s.stroke_path(f"M-6,{EYE_Y - 12} L6,{EYE_Y - 12}", sw=6)


@accessory("occhiali", 3)
def thick_rims(s):
    col = RED
    arms(s, EYE_Y - 6, 52, col, sw=6)
    for e in (-1, 1):
        x = e * EYE_X
        rim = smooth([(x - 24, EYE_Y - 18, "c"), (x + 24, EYE_Y - 18, "c"), (x + 24, EYE_Y + 12, "c"), (x - 24, EYE_Y + 12, "c")])
        lens = smooth([(x - 16, EYE_Y - 11, "c"), (x + 16, EYE_Y - 11, "c"), (x + 16, EYE_Y + 5, "c"), (x - 16, EYE_Y + 5, "c")])
        s.path(rim + " " + lens, col, fill_rule="evenodd")
        s.path(lens, "#e6f4fb", flat=True, stroke=None, fill_opacity=0.3)
        s.stroke_path(f"M{x - 10},{EYE_Y - 4} L{x - 2},{EYE_Y - 8}", stroke=WHITE, sw=3, opacity=0.8)
    s.rect(-9, EYE_Y - 12, 18, 9, col, rx=3, sw=3.5)


@accessory("occhiali", 4)
def star_glasses(s):
    arms(s, EYE_Y - 6, 52, PINK, sw=4)
    s.stroke_path(f"M-12,{EYE_Y - 4} Q0,{EYE_Y - 12} 12,{EYE_Y - 4}", sw=8)
    s.stroke_path(f"M-12,{EYE_Y - 4} Q0,{EYE_Y - 12} 12,{EYE_Y - 4}", stroke=PINK, sw=4)
    for e in (-1, 1):
        x = e * EYE_X
        outer = star_points_path(x, EYE_Y + 1, 32, 17)
        inner = smooth(ellipse_pts(x, EYE_Y + 1, 14, 12, 12))
        s.path(outer + " " + inner, PINK, fill_rule="evenodd")
        s.path(inner, "#b9e4ff", flat=True, stroke=None, fill_opacity=0.35)


# ================================================================== earrings
# A pair, hanging from the ear lobes at (+-EAR_X, LOBE_Y).

@accessory("orecchino", 1)
def hoops(s):
    for e in (-1, 1):
        s.ellipse(e * (EAR_X + 2), LOBE_Y + 20, 14, 20, None, stroke=INK, sw=10)
        s.ellipse(e * (EAR_X + 2), LOBE_Y + 20, 14, 20, None, stroke=GOLD, sw=4.5)
        s.circle(e * (EAR_X + 2), LOBE_Y, 4, GOLD, sw=3)


@accessory("orecchino", 2)
def pearls(s):
    for e in (-1, 1):
        x = e * (EAR_X + 2)
        s.circle(x, LOBE_Y, 5, GOLD, sw=3)
        s.line(x, LOBE_Y + 4, x, LOBE_Y + 16, sw=3)
        s.circle(x, LOBE_Y + 26, 10, "#f4eee6", sw=3)
        s.gloss(x - 3, LOBE_Y + 22, 3.5, 2.5, opacity=0.9)


@accessory("orecchino", 3)
def dangling_stars(s):
    for e in (-1, 1):
        x = e * (EAR_X + 2)
        s.circle(x, LOBE_Y, 4, GOLD, sw=3)
        s.stroke_path(f"M{x},{LOBE_Y + 3} L{x},{LOBE_Y + 40}", sw=3)
        s.circle(x, LOBE_Y + 20, 5, SKY, sw=2.5)
        s.path(star_points_path(x, LOBE_Y + 50, 15, 7), YELLOW, sw=3)


# ============================================================== miscellany

@accessory("varie", 1)
def clown_nose(s):
    s.circle(0, NOSE_Y - 4, 18, RED)
    s.gloss(-6, NOSE_Y - 11, 6, 4, opacity=0.75, rot=-30)


@accessory("varie", 2)
def freckles_blush(s):
    for e in (-1, 1):
        s.ellipse(e * 38, 18, 16, 10, "#ff7a8a", stroke=None, flat=True, opacity=0.55)
        for dx, dy in ((-8, -8), (2, -11), (10, -6), (-4, -3), (6, 0)):
            s.circle(e * (38 + dx), 10 + dy, 2.3, "#a0603a", stroke=None, flat=True)


@accessory("varie", 3)
def beard(s):
    col = HAIR["brown"]
    mouth = smooth([(-28, 40), (0, 36), (28, 40), (22, 62), (0, 68), (-22, 62)])
    right = [(0, 26), (30, 28), (58, 10, "c"), (64, 40), (56, 90), (30, 124), (0, 132, "c")]
    outline = sample(sym(right), per=3)
    s.path(scallops(outline, bulge=0.58) + " " + mouth, col, fill_rule="evenodd")
    strands(s, [[(38, 70), (30, 96)], [(-38, 70), (-30, 96)], [(0, 86), (0, 112)]], darker(col, 0.3))


@accessory("varie", 4)
def hair_bow(s):
    col = PINK
    with s.group("translate(8 22) rotate(-14 -54 -112)"):
        s.path("M-54,-112 Q-90,-150 -104,-124 Q-112,-96 -54,-112Z", col)
        s.path("M-54,-112 Q-18,-150 -4,-124 Q4,-96 -54,-112Z", col)
        s.path("M-58,-106 L-72,-74 L-62,-78 L-56,-70 L-50,-104Z", darker(col, 0.1), sw=3.5)
        s.circle(-54, -112, 10, darker(col, 0.15))
        for x, y in ((-86, -126), (-24, -126)):
            s.circle(x, y, 3.5, WHITE, stroke=None, flat=True)


@accessory("varie", 5)
def plaster(s):
    with s.group("rotate(-30 38 -52)"):
        s.rect(8, -62, 60, 20, "#f3c58f", rx=9, sw=3.5)
        s.rect(28, -60, 20, 16, "#e6ad70", rx=3, sw=2.5)
        for x, y in ((14, -56), (18, -48), (58, -56), (62, -48)):
            s.circle(x, y, 1.6, darker("#f3c58f", 0.3), stroke=None, flat=True)
    with s.group("rotate(30 38 -52)"):
        s.rect(8, -62, 60, 20, "#f3c58f", rx=9, sw=3.5)
        s.rect(28, -60, 20, 16, "#e6ad70", rx=3, sw=2.5)


@accessory("varie", 6)
def bubble_pipe(s):
    s.stroke_path("M18,54 Q40,64 64,62", sw=13)
    s.stroke_path("M18,54 Q40,64 64,62", stroke="#7a4a2a", sw=6)
    s.path("M60,36 L88,36 L86,66 Q74,76 62,66Z", "#a0683c")
    s.ellipse(74, 36, 14, 5, "#5a3a22", flat=True, sw=3.5)
    for x, y, r in ((90, 10, 10), (108, -14, 7), (100, -34, 5)):
        s.circle(x, y, r, "#dff4ff", flat=True, sw=2.5, fill_opacity=0.6)
        s.gloss(x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.22, opacity=0.9)


# ---------------------------------------------------------------------- main
def expected_names():
    return [f"objFaccia_{k}{i:02d}" for k, n in KIND_COUNT for i in range(1, n + 1)]


def main():
    out_root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    folder = os.path.join(os.path.abspath(out_root), "clips")
    os.makedirs(folder, exist_ok=True)
    names = expected_names()
    missing = [n for n in names if n not in CLIPS]
    extra = [n for n in CLIPS if n not in names]
    if missing or extra:
        sys.exit(f"accessory table out of step: missing {missing}, unexpected {extra}")
    changed = 0
    for name in names:
        kind = name[len("objFaccia_"):-2]
        x0, y0, x1, y1 = KIND_BOX[kind]
        s = Svg(x1 - x0, y1 - y0, x0=x0, y0=y0)
        CLIPS[name](s)
        path = os.path.join(folder, name + ".svg")
        text = s.text()
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old != text:
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
            changed += 1
    print(f"{len(names)} face accessories in {folder}, {changed} files changed")


if __name__ == "__main__":
    main()
