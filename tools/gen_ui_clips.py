#!/usr/bin/env python3
"""Writes the interface clips: assets/clips/<ClassName>.svg.

The balloon (flBallon), the balloon text window (flWindowText), the twelve
item-menu button faces and the variant button (flButton*), and the message
box's panel, button and five icons (MessageBox*, icon*). Every clip follows
docs/assets.md; docs/ui-clips.md lists their parts, frames and sizes.
Rerunning rewrites the same files byte for byte.

    python3 tools/gen_ui_clips.py [assets-dir]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cartoon_svg import INK, Svg, darker, lettering, lighter, num, pts  # noqa: E402

def clip_registry():
    """A generator's list of (class name, draw function) and the decorator that fills it."""
    clips = []

    def clip(name):
        def register(fn):
            clips.append((name, fn))
            return fn
        return register
    return clips, clip


CLIPS, clip = clip_registry()  # (class name, draw function returning an Svg)

RED, ORANGE, YELLOW, GREEN = "#e8483b", "#f5923e", "#ffd23f", "#6cc04a"
BLUE, PURPLE, TEAL, NAVY = "#4a90d9", "#9b6bd3", "#36b3a4", "#3f5fa8"
CREAM, WHITE, GREY = "#fff8ea", "#ffffff", "#c5ccd3"
PRESS = "#ffcc00"  # the press colour of the button wrapper, used for every "chosen" state
CAPTION = "#fff1ad"  # narration boxes are pale yellow, as in print comics


# =========================================================== balloon shapes
# The layout code scales the body by text width / 226 and keeps the text no
# taller than width / 1.725, so at scale 1 every body encloses the block
# (-113, -65.5)..(113, 65.5) round the origin. Shapes are functions of their
# size so the type buttons of the text window can draw the same balloons small.
TEXT_W, TEXT_H = 226.0, 226.0 / 1.725

# Default tail tip (the drawn position of `handle`): below and right of the
# body, where a speaker usually stands. The tail parts are drawn 100 units long
# along +x and placed by rotation and horizontal stretch to reach it, exactly
# as the balloon code places them when the tip moves.
TIP = (118.0, 196.0)
TAIL_LEN = 100.0


def tail_placement():
    x, y = TIP
    return f"rotate({num(math.degrees(math.atan2(y, x)))}) scale({num(math.hypot(x, y) / TAIL_LEN)} 1)"


def ellipse_path(rx, ry):
    return (f"M{num(-rx)},0 A{num(rx)},{num(ry)} 0 1 1 {num(rx)},0 "
            f"A{num(rx)},{num(ry)} 0 1 1 {num(-rx)},0Z")


def cloud_path(rx, ry, n=13, bulge=0.62, turn=0.3):
    """A thought cloud: bumps bulging outward between valley points that lie
    on the ellipse (rx, ry). Bump sizes vary a little so it looks hand drawn."""
    sizes = (1.0, 0.86, 1.1, 0.94, 1.04, 0.9, 1.12, 0.96, 0.88, 1.06, 0.92, 1.08, 0.98)
    total = sum(sizes[i % len(sizes)] for i in range(n))
    t, valleys = turn, []
    for i in range(n):
        valleys.append((rx * math.cos(t), ry * math.sin(t)))
        t += 2 * math.pi * sizes[i % len(sizes)] / total
    d = f"M{num(valleys[0][0])},{num(valleys[0][1])}"
    for i in range(n):
        a, b = valleys[i], valleys[(i + 1) % n]
        r = math.dist(a, b) * bulge
        d += f" A{num(r)},{num(r)} 0 0 1 {num(b[0])},{num(b[1])}"
    return d + "Z"


def burst_points(rx, ry, spike, n=15, turn=-0.2):
    """A shout: spikes of uneven length out of an ellipse (rx, ry) whose inner corners it keeps."""
    lengths = (1.0, 0.7, 1.15, 0.82, 1.05, 0.64, 1.2, 0.9, 0.75, 1.1, 0.86, 1.0, 0.68, 1.12, 0.8)
    out = []
    for i in range(2 * n):
        a = turn + i * math.pi / n
        k = 1.0
        if i % 2 == 0:
            k = 1.0 + spike * lengths[(i // 2) % len(lengths)]
        out.append((rx * k * math.cos(a), ry * k * math.sin(a)))
    return out


def caption_rect(w, h):
    return (-w / 2, -h / 2, w, h)


# Body sizes at scale 1; each encloses the text block with some air.
SPEECH = (172.0, 106.0)      # ellipse radii: the corner (121, 73.5) lies inside
CLOUD = (176.0, 110.0)       # valley ellipse; bumps bulge outside it
BURST = (180.0, 112.0, 0.34)  # inner ellipse and relative spike length
CAPTION_BOX = (TEXT_W + 36, TEXT_H + 30)

BODY_OUTLINE = 9  # the outline parts are the body stroked this wide: 4.5 units show outside the fill


def body_shape(s, kind, fill, stroke=None, sw=None, scale=1.0, flat=None):
    """Draws balloon body `kind` (1-4) at `scale`, filled with `fill`."""
    kw = dict(stroke=stroke, sw=sw, flat=flat)
    if kind == 1:
        s.path(ellipse_path(SPEECH[0] * scale, SPEECH[1] * scale), fill, **kw)
    elif kind == 2:
        s.path(cloud_path(CLOUD[0] * scale, CLOUD[1] * scale), fill, **kw)
    elif kind == 3:
        s.polygon(burst_points(BURST[0] * scale, BURST[1] * scale, BURST[2]), fill, **kw)
    else:
        x, y, w, h = caption_rect(CAPTION_BOX[0] * scale, CAPTION_BOX[1] * scale)
        s.rect(x, y, w, h, fill, rx=10 * scale, **kw)


# Tails along +x from the body centre to x = 100. Most of each tail lies under
# the body; what shows is the part beyond the body's edge. The horizontal
# stretch is L / 100, so shapes that must stay round (the thought bubbles) are
# drawn narrower by the stretch they have at a typical length.
THOUGHT_STRETCH = 2.0
THOUGHT_BUBBLES = ((70.0, 16.0), (84.0, 11.5), (95.0, 7.5))  # (centre x, radius)


def speech_tail():
    return "M0,-40 Q70,-30 100,0 Q64,16 0,34Z"


def shout_tail():
    return pts([(0, -44), (62, -24), (58, -38), (100, 0), (66, 14), (70, 30), (0, 40)])


def tail_shape(s, kind, fill, outline):
    """Tail of balloon `kind` in its own coordinates; `outline` draws the widened ink version."""
    kw = dict(stroke=INK, sw=BODY_OUTLINE) if outline else dict(stroke=None)
    if kind == 1:
        s.path(speech_tail(), fill, flat=True, **kw)
    elif kind == 2:
        grow = BODY_OUTLINE / 2 if outline else 0
        for cx, r in THOUGHT_BUBBLES:
            s.ellipse(cx, 0, (r + grow) / THOUGHT_STRETCH, r + grow, fill, flat=True, stroke=None)
    elif kind == 3:
        s.add("polygon", f'points="{shout_tail()}"', fill, flat=True, **kw)
    # A caption box has no tail: frame 4 is empty.


@clip("flBallon")
def balloon():
    s = Svg(520, 520, x0=-230, y0=-190)
    fill = s.radial("balloonFill", [(0, WHITE), (0.7, WHITE), (1, "#f1ede6")])
    tail_fill = "#f7f4ef"  # the body's edge tone, so the seam where the tail leaves it does not show
    caption_fill = s.linear("captionFill", [(0, CAPTION), (0.6, CAPTION), (1, "#fbe08a")], 0.2, 0, 0.8, 1)
    # Stacking, bottom to top: both outlines, then both fills, so body and tail
    # read as one silhouette with no outline across the seam.
    with s.part("ovaleBordo", frames=4):
        for k in range(1, 5):
            with s.frame(k):
                body_shape(s, k, INK, stroke=INK, sw=BODY_OUTLINE, flat=True)
    with s.part("frecciaBordo", tail_placement(), frames=4):
        for k in range(1, 5):
            with s.frame(k):
                tail_shape(s, k, INK, outline=True)
    with s.part("freccia", tail_placement(), frames=4):
        for k in range(1, 5):
            with s.frame(k):
                tail_shape(s, k, tail_fill, outline=False)
    with s.part("ovale", frames=4):
        for k in range(1, 5):
            with s.frame(k):
                body_shape(s, k, caption_fill if k == 4 else fill, flat=True)
    s.text_field("testo_txt", -TEXT_W / 2, -TEXT_H / 2, TEXT_W, TEXT_H, 24, multiline=True, wrap=True)
    # The grip is invisible (the tail's tip is what the user sees and grabs) but
    # finger-sized, and it counts for hit tests.
    with s.part("handle", f"translate({num(TIP[0])} {num(TIP[1])})"):
        s.circle(0, 0, 30, WHITE, stroke=None, flat=True, fill_opacity=0)
    return s


# ========================================================= balloon text window
WIN_W, WIN_H = 450, 276
HEADER_H = 58
ROW_Y, ROW_H = 198, 60
TYPE_CELLS = [(18 + i * 62, 58) for i in range(4)]      # (x, width)
SIZE_CELLS = [(292 + i * 48, 44) for i in range(3)]
TEXT_WELL = (18, 70, 414, 114)
TEXT_BOX = (26, 78, 398, 98)  # where the code lays its editable text area


def panel_fill(s):
    """Large panels take a gentler shade than small shapes: a plain darkening would look dirty over that much area."""
    return s.linear("panelFill", [(0, CREAM), (0.55, CREAM), (1, "#f6e7c8")], 0.2, 0, 0.8, 1)


def tile(s, x, y, w, h, fill, sw=3):
    s.rect(x, y, w, h, fill, rx=12, sw=sw, flat=True)


def mini_balloon(s, kind, cx, cy):
    """The four balloon types at icon size, for the type buttons. Like the
    balloon itself: all outlines first, then all fills, so body and tail join."""
    k = 0.12
    shapes = []  # (tag, geometry) in the button's coordinates
    if kind == 1:
        shapes.append(("path", f'd="M{num(cx + 2)},{num(cy + 4)} L{num(cx + 15)},{num(cy + 19)} L{num(cx + 11)},{num(cy + 2)}Z"'))
        shapes.append(("path", f'd="{ellipse_path(SPEECH[0] * k, SPEECH[1] * k)}" transform="translate({num(cx)} {num(cy - 2)})"'))
    elif kind == 2:
        for bx, by, r in ((13, 13, 3.6), (18, 19, 2.4)):
            shapes.append(("circle", f'cx="{num(cx + bx)}" cy="{num(cy + by)}" r="{num(r)}"'))
        shapes.append(("path", f'd="{cloud_path(CLOUD[0] * k * 0.92, CLOUD[1] * k * 0.92)}" transform="translate({num(cx)} {num(cy - 3)})"'))
    elif kind == 3:
        shapes.append(("polygon", f'points="{pts([(cx + 2, cy + 4), (cx + 15, cy + 20), (cx + 11, cy + 2)])}"'))
        shapes.append(("polygon", f'points="{pts(burst_points(BURST[0] * k * 0.82, BURST[1] * k * 0.82, 0.42, n=11))}" '
                                  f'transform="translate({num(cx)} {num(cy - 2)})"'))
    else:
        w, h = CAPTION_BOX[0] * k * 0.95, CAPTION_BOX[1] * k * 0.95
        shapes.append(("rect", f'x="{num(cx - w / 2)}" y="{num(cy - h / 2)}" width="{num(w)}" height="{num(h)}" rx="3"'))
    for tag, geometry in shapes:
        s.add(tag, geometry, INK, stroke=INK, sw=6, flat=True)
    for tag, geometry in shapes:
        s.add(tag, geometry, CAPTION if kind == 4 else WHITE, stroke=None, flat=True)


@clip("flWindowText")
def window_text():
    s = Svg(WIN_W, WIN_H)
    # The window box (the code never addresses it).
    s.rect(2, 2, WIN_W - 4, WIN_H - 4, panel_fill(s), rx=26, stroke=None)
    s.path(f"M2,{HEADER_H} L2,28 Q2,2 28,2 L{WIN_W - 28},2 Q{WIN_W - 2},2 {WIN_W - 2},28 "
           f"L{WIN_W - 2},{HEADER_H}Z", BLUE, stroke=None)
    s.line(2, HEADER_H, WIN_W - 2, HEADER_H)
    s.gloss(70, 18, 40, 6, opacity=0.35)
    s.rect(2, 2, WIN_W - 4, WIN_H - 4, None, rx=26)
    x, y, w, h = TEXT_WELL
    s.rect(x, y, w, h, WHITE, rx=14, flat=True)
    s.line(274 + 4, ROW_Y + 8, 274 + 4, ROW_Y + ROW_H - 8, stroke=lighter(INK, 0.6), sw=3, stroke_dasharray="2 7")
    for cx, cw in TYPE_CELLS + SIZE_CELLS:
        tile(s, cx, ROW_Y, cw, ROW_H, WHITE)
    s.text_field("titolo", 20, 10, WIN_W - 40, 40, 30, fill=WHITE, text="TESTO")
    x, y, w, h = TEXT_BOX
    with s.part("textBox", f"translate({x} {y})"):
        s.rect(0, 0, w, h, "#fbf7ef", stroke=None, flat=True)
    # The markers lie under the buttons, so a press always lands on a button.
    for name, cells in (("selezioneTipo", TYPE_CELLS), ("selezioneSize", SIZE_CELLS)):
        with s.part(name, frames=len(cells)):
            for k, (cx, cw) in enumerate(cells, 1):
                with s.frame(k):
                    tile(s, cx, ROW_Y, cw, ROW_H, PRESS, sw=4)
    for k, (cx, cw) in enumerate(TYPE_CELLS, 1):
        with s.part(f"btTipo{k}", f"translate({cx} {ROW_Y})"):
            s.rect(0, 0, cw, ROW_H, WHITE, stroke=None, flat=True, fill_opacity=0)
            mini_balloon(s, k, cw / 2 - 2, ROW_H / 2 - 2)
    for k, (cx, cw) in enumerate(SIZE_CELLS, 1):
        with s.part(f"btSize{k}", f"translate({cx} {ROW_Y})"):
            s.rect(0, 0, cw, ROW_H, WHITE, stroke=None, flat=True, fill_opacity=0)
            hgt = (16, 24, 34)[k - 1]
            gw = 0.74 * hgt
            lettering(s, "A", cw / 2 - gw / 2, ROW_H / 2 - hgt / 2, hgt, fill=BLUE, weight=0.24)
    return s


# ============================================================ item-menu faces
FACE = 80  # every item-menu face is 80 x 80 units at scale 1


def face_tile(s, color, pressed=False):
    """The rounded tile every face stands on, inside (0, 0)..(80, 80) outline included."""
    if pressed:
        s.rect(4, 6, 72, 70, darker(color, 0.12), rx=22)
    else:
        s.rect(4, 4, 72, 72, color, rx=22)
        s.gloss(24, 16, 12, 5, opacity=0.45, rot=-12)


def ink_stroke(s, d, width=7, color=WHITE):
    """A white stroke with the house outline: a wide ink stroke under a narrower coloured one."""
    s.stroke_path(d, sw=width + 8)
    s.stroke_path(d, stroke=color, sw=width)


def arrow_head(s, base, direction, size=13, color=WHITE):
    """A triangular head whose back edge is centred on `base`, pointing along `direction`."""
    d = math.hypot(*direction)
    ux, uy = direction[0] / d, direction[1] / d
    tip = (base[0] + ux * size, base[1] + uy * size)
    w = size * 0.8
    s.polygon([tip, (base[0] - uy * w, base[1] + ux * w), (base[0] + uy * w, base[1] - ux * w)], color, flat=True, sw=4)


def rotate_icon(s, clockwise):
    cx, cy, r = 39, 41, 17
    a0, a1 = math.radians(-200), math.radians(12)  # the arc runs over the top
    p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
    p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
    d = f"M{num(p0[0])},{num(p0[1])} A{r},{r} 0 1 1 {num(p1[0])},{num(p1[1])}"
    with s.group("" if clockwise else "translate(80 0) scale(-1 1)"):
        ink_stroke(s, d)
        tangent = (-math.sin(a1), math.cos(a1))
        arrow_head(s, (p1[0] - tangent[0] * 3, p1[1] - tangent[1] * 3), tangent, 17)


def magnifier(s, sign, cx=36, cy=35, r=17):
    ink_stroke(s, f"M{num(cx + r * 0.72)},{num(cy + r * 0.72)} L{num(cx + r * 1.5)},{num(cy + r * 1.5)}", width=9)
    s.circle(cx, cy, r, WHITE, flat=True)
    s.gloss(cx - 6, cy - 7, 5, 3, opacity=0.9, rot=-35)
    s.line(cx - 8, cy, cx + 8, cy, sw=5)
    if sign == "+":
        s.line(cx, cy - 8, cx, cy + 8, sw=5)


def trash_can(s, lid_lift=0.0, lid_turn=0.0, color=WHITE):
    s.path("M25,33 L55,33 L52,63 Q51.5,67 47,67 L33,67 Q28.5,67 28,63Z", color, flat=True)
    for x in (34, 40, 46):
        s.line(x, 40, x, 60, stroke=darker(color, 0.35), sw=3)
    with s.group(f"translate(0 {num(-lid_lift)}) rotate({num(lid_turn)} 20 32)"):
        s.rect(20, 24, 40, 8, color, rx=4, flat=True)
        s.rect(34, 17, 12, 8, color, rx=3, flat=True)


def stack_icon(s, up):
    # Two cards: the one the arrow points at is the selected item's new place.
    s.rect(15, 22, 28, 28, GREY, rx=6, flat=True)
    s.rect(24, 32, 28, 28, WHITE, rx=6, flat=True)
    if up:
        ink_stroke(s, "M60,58 L60,32", width=6)
        arrow_head(s, (60, 30), (0, -1), 11)
    else:
        ink_stroke(s, "M60,22 L60,48", width=6)
        arrow_head(s, (60, 50), (0, 1), 11)


def face(name, color, frames=None):
    """Registers an item-menu face: tile colour and icon drawing; frames (list of
    (tile colour, pressed, icon arguments)) when the face has several looks."""
    def register(icon):
        def draw():
            s = Svg(FACE, FACE)
            if frames:
                s.root_attrs["data-frames"] = str(len(frames))
                for k, (c, pressed, args) in enumerate(frames, 1):
                    with s.frame(k):
                        face_tile(s, c, pressed)
                        with s.group("translate(0 2)" if pressed else ""):
                            icon(s, **args)
            else:
                face_tile(s, color)
                icon(s)
            return s
        CLIPS.append((name, draw))
        return icon
    return register


@face("flButtonFlip", BLUE)
def flip_icon(s):
    s.line(40, 14, 40, 66, sw=4, stroke_dasharray="6 6")
    s.polygon([(34, 24), (34, 58), (12, 58)], WHITE, flat=True)
    s.polygon([(46, 24), (46, 58), (68, 58)], lighter(BLUE, 0.55), flat=True)


@face("flButtonRotateSx", BLUE)
def rotate_left_icon(s):
    rotate_icon(s, clockwise=False)


@face("flButtonRotateDx", BLUE)
def rotate_right_icon(s):
    rotate_icon(s, clockwise=True)


@face("flButtonZoomPiu", BLUE)
def zoom_in_icon(s):
    magnifier(s, "+")


@face("flButtonZoomMeno", BLUE)
def zoom_out_icon(s):
    magnifier(s, "-")


@face("flButtonOk", GREEN)
def ok_icon(s):
    ink_stroke(s, "M20,42 L34,56 L60,26", width=10)


@face("flButtonEditPuppet", ORANGE)
def edit_puppet_icon(s):
    # A jointed wooden figure: the puppet's pose can be changed.
    for d in ("M40,36 L28,46 L22,58", "M40,36 L53,30 L62,20", "M40,50 L31,62 L28,68", "M40,50 L50,60 L58,64"):
        ink_stroke(s, d, width=6, color=lighter(YELLOW, 0.5))
    ink_stroke(s, "M40,30 L40,50", width=9, color=lighter(YELLOW, 0.5))
    s.circle(40, 21, 9, lighter(YELLOW, 0.5), flat=True)
    for x, y in ((28, 46), (53, 30), (31, 62), (50, 60)):
        s.circle(x, y, 3.2, ORANGE, flat=True, stroke=None)


@face("flButtonDelete", RED, frames=[(RED, False, {}), (RED, True, {}),
                                     (PRESS, False, {"color": RED, "lid_lift": 3, "lid_turn": -18})])
def delete_icon(s, color=WHITE, lid_lift=0.0, lid_turn=0.0):
    # Frame 1 normal, 2 pressed, 3 an item dragged over it: the lid opens to take it.
    trash_can(s, lid_lift, lid_turn, color)


@face("flButtonEditText", PURPLE)
def edit_text_icon(s):
    s.path(ellipse_path(22, 15).replace("M-22", "M-22"), WHITE, flat=True, transform="translate(36 34)")
    s.polygon([(26, 44), (22, 58), (36, 47)], WHITE, flat=True, stroke=None)
    s.polyline([(26.5, 47), (22, 58), (34, 49.5)], sw=4)
    for y in (29, 37):
        s.line(25, y, 47 - (y - 29), y, stroke=lighter(INK, 0.45), sw=3)
    with s.group("rotate(-45 56 52)"):
        s.rect(50, 36, 12, 26, YELLOW, rx=2, flat=True, sw=3)
        s.polygon([(50, 62), (62, 62), (56, 72)], lighter(ORANGE, 0.5), flat=True, sw=3)
        s.rect(50, 32, 12, 6, PURPLE, rx=2, flat=True, sw=3)


@face("flButtonMoveUp", TEAL)
def move_up_icon(s):
    stack_icon(s, up=True)


@face("flButtonMoveDown", TEAL)
def move_down_icon(s):
    stack_icon(s, up=False)


@face("flButtonScenaZoomOut", NAVY)
def scene_zoom_out_icon(s):
    # The whole picture back in view: frame corners round a shrinking magnifier.
    for x, y, dx, dy in ((14, 14, 1, 1), (66, 14, -1, 1), (14, 66, 1, -1), (66, 66, -1, -1)):
        ink_stroke(s, f"M{x},{y + dy * 12} L{x},{y} L{x + dx * 12},{y}", width=5)
    magnifier(s, "-", cx=36, cy=36, r=12)


@clip("flButtonVariante")
def button_variante():
    """Frame 1 up, frame 2 pressed; `icona` over both frames holds the 80 x 80 preview."""
    s = Svg(FACE, FACE)
    s.root_attrs["data-frames"] = "2"
    with s.frame(1):
        s.rect(4, 4, 72, 72, WHITE, rx=22)
    with s.frame(2):
        s.rect(4, 6, 72, 70, PRESS, rx=22)
    with s.part("icona"):
        pass
    # A small "next" badge: a tap shows the following look.
    s.circle(64, 64, 12, ORANGE, sw=3)
    s.stroke_path("M58.5,60 A6.5,6.5 0 1 1 58,67", stroke=WHITE, sw=3)
    s.polygon([(55, 57), (61, 60), (55, 63)], WHITE, flat=True, stroke=None)
    return s


# ================================================================ message box
BOX_W, BOX_H = 600, 380
ICON = 112  # the five icons are 112 x 112 units


@clip("MessageBoxPanel")
def message_box_panel():
    """The box's panel at its design size; named placeholders show where the
    icon, the text and the button row go at scale 1."""
    s = Svg(BOX_W, BOX_H)
    s.rect(2, 2, BOX_W - 4, BOX_H - 4, panel_fill(s), rx=34)
    s.rect(16, 16, BOX_W - 32, BOX_H - 32, None, rx=24, stroke=darker(CREAM, 0.14), sw=3,
           stroke_dasharray="1 9")
    with s.part("imgIcon", "translate(36 44)"):
        pass
    s.text_field("testo", 176, 40, 388, 220, 30, bold=False, anchor="start", multiline=True, wrap=True)
    with s.part("areaBottoni", "translate(20 282)"):
        s.rect(0, 0, BOX_W - 40, 72, WHITE, stroke=None, flat=True, fill_opacity=0)
    return s


@clip("MessageBoxButton")
def message_box_button():
    s = Svg(180, 72)
    s.rect(4, 4, 172, 62, YELLOW, rx=31)
    s.gloss(52, 16, 30, 5, opacity=0.55)
    s.text_field("titolo", 10, 14, 160, 40, 30, text="OK")
    return s


def icon_disc(s, color):
    s.circle(56, 56, 50, color)
    s.gloss(36, 28, 16, 8, opacity=0.5, rot=-30)


@clip("iconInfo")
def icon_info():
    s = Svg(ICON, ICON)
    icon_disc(s, BLUE)
    s.circle(56, 32, 8, WHITE, flat=True)
    s.path("M44,48 L62,48 L62,78 L68,78 L68,86 L44,86 L44,78 L50,78 L50,56 L44,56Z", WHITE, flat=True)
    return s


@clip("iconPuntoDomanda")
def icon_question():
    s = Svg(ICON, ICON)
    icon_disc(s, ORANGE)
    ink_stroke(s, "M40,42 Q40,26 56,26 Q72,26 72,41 Q72,52 58,58 L56,66", width=10)
    s.circle(56, 84, 7, WHITE, flat=True)
    return s


@clip("iconDelete")
def icon_delete():
    s = Svg(ICON, ICON)
    icon_disc(s, RED)
    with s.group("translate(16 16)"):
        trash_can(s)
    return s


@clip("iconWarning")
def icon_warning():
    s = Svg(ICON, ICON)
    s.path("M56,8 Q62,8 65,14 L105,88 Q108,96 100,98 L12,98 Q4,96 7,88 L47,14 Q50,8 56,8Z", YELLOW)
    s.gloss(46, 38, 6, 14, opacity=0.5, rot=30)
    s.path("M50,36 L62,36 L59,70 L53,70Z", INK, flat=True, stroke=INK, sw=3)
    s.circle(56, 83, 6, INK, flat=True, stroke=None)
    return s


@clip("iconVisto")
def icon_tick():
    s = Svg(ICON, ICON)
    icon_disc(s, GREEN)
    ink_stroke(s, "M30,58 L48,76 L82,38", width=12)
    return s


def write_clips(clips, what):
    """Writes each (class name, draw function) as assets/clips/<name>.svg under
    the assets folder given on the command line (default: the repository's)."""
    out_root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    folder = os.path.join(os.path.abspath(out_root), "clips")
    os.makedirs(folder, exist_ok=True)
    for name, draw in clips:
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(draw().text())
    print(f"{len(clips)} {what} in {folder}")


def main():
    write_clips(CLIPS, "interface clips")


if __name__ == "__main__":
    main()
