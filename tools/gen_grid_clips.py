#!/usr/bin/env python3
"""Writes the clips of the thumbnail grids: assets/clips/<ClassName>.svg.

The cell frames with their selection highlight (flIconCell, flIconCellPuppet,
flIconCellScena), the faces of the pickers' and the gallery's buttons
(flButtonGrid*) and the backgrounds of the three pickers and the gallery
(flSfondo*). They use the palette, outline and helpers of the item menu
(tools/gen_ui_clips.py), so the screens read as one interface;
docs/ui-clips.md lists their parts and sizes. Rerunning rewrites the same
files byte for byte.

    python3 tools/gen_grid_clips.py [assets-dir]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cartoon_svg import INK, Svg, darker, lighter, mix, num, star_points  # noqa: E402
from gen_ui_clips import (clip_registry, BLUE, CREAM, GREEN, ORANGE, PRESS, PURPLE, RED, WHITE, YELLOW,  # noqa: E402
                          ink_stroke, trash_can, write_clips)

CLIPS, clip = clip_registry()


# ================================================================ cell frames
# A cell's clip is scaled uniformly to the cell's width by the code. Parts:
#   ingombro      the cell's box (invisible): its size is the design size
#   cornice       the card
#   evidenza      the selection highlight, above the card (hidden until selected)
#   areaImmagine  where the thumbnail goes (invisible)
CELL = 200
INSET = 8          # the card stands this far inside the box; the highlight ring uses the room
WELL = 20          # the picture area stands this far inside the box


def invisible_box(s, name, x, y, w, h):
    with s.part(name, f"translate({num(x)} {num(y)})"):
        s.rect(0, 0, w, h, WHITE, stroke=None, flat=True, fill_opacity=0)


def highlight(s, w, h):
    """A wide yellow ring round the card and a green tick badge on its corner."""
    with s.part("evidenza"):
        # Inside the box: the code renders the box alone.
        s.rect(6, 6, w - 12, h - 12, None, rx=28, stroke=INK, sw=10)
        s.rect(6, 6, w - 12, h - 12, None, rx=28, stroke=PRESS, sw=5)
        s.circle(w - 24, 24, 18, GREEN, sw=4)
        ink_stroke(s, f"M{num(w - 33)},24 L{num(w - 26)},31 L{num(w - 15)},17", width=4)


def cell_frame(w, h, well, shadow_floor=False, tape=False):
    s = Svg(w, h)
    invisible_box(s, "ingombro", 0, 0, w, h)
    with s.part("cornice"):
        # A soft drop under the card, then the card and its picture well.
        s.rect(INSET + 3, INSET + 5, w - 2 * INSET, h - 2 * INSET, darker(CREAM, 0.3), rx=22, stroke=None,
               flat=True, opacity=0.5)
        s.rect(INSET, INSET, w - 2 * INSET, h - 2 * INSET, WHITE, rx=22)
        s.rect(WELL - 4, WELL - 4, w - 2 * WELL + 8, h - 2 * WELL + 8, well, rx=14, stroke=None, flat=True)
        if shadow_floor:
            # A pool of shadow for the puppet to stand on.
            s.ellipse(w / 2, h - WELL - 14, (w - 2 * WELL) * 0.34, 9, darker(well, 0.18), stroke=None, flat=True)
        if tape:
            # A strip of tape holding the print, as in a scrapbook.
            with s.group(f"rotate(-4 {num(w / 2)} {num(INSET + 4)})"):
                s.rect(w / 2 - 34, INSET - 5, 68, 20, YELLOW, stroke=darker(YELLOW, 0.35), sw=2, flat=True,
                       opacity=0.75)
    highlight(s, w, h)
    invisible_box(s, "areaImmagine", WELL, WELL, w - 2 * WELL, h - 2 * WELL)
    return s


@clip("flIconCell")
def icon_cell():
    """Objects and backgrounds: a white card with a pale well."""
    return cell_frame(CELL, CELL, "#f3efe6")


@clip("flIconCellPuppet")
def icon_cell_puppet():
    """Puppets: 1.2 times as tall, a sky-blue well with a shadow to stand on."""
    return cell_frame(CELL, int(CELL * 1.2), lighter(BLUE, 0.78), shadow_floor=True)


@clip("flIconCellScena")
def icon_cell_scena():
    """Saved scenes: a print taped into the album."""
    return cell_frame(CELL, CELL, "#e9e4da", tape=True)


# ============================================================== button faces
# 220 x 96: a coloured tile, a white icon on its left and the caption field
# `titolo` in a cream well on its right (ink lettering reads on every colour).
BTN_W, BTN_H = 220, 96
CAPTION = (88, 14, 124, 68)  # the caption well; the field fills it


def button_face(color, icon):
    s = Svg(BTN_W, BTN_H)
    s.rect(4, 4, BTN_W - 8, BTN_H - 8, color, rx=28)
    s.gloss(46, 18, 26, 6, opacity=0.4, rot=-6)
    with s.group("translate(10 8)"):
        icon(s)
    x, y, w, h = CAPTION
    s.rect(x, y, w, h, CREAM, rx=18, sw=3, flat=True)
    s.text_field("titolo", x + 2, y + 4, w - 4, h - 8, 19, multiline=True, text="OK")
    return s


def face(name, color):
    def register(icon):
        CLIPS.append((name, lambda: button_face(color, icon)))
        return icon
    return register


# Icons are drawn in an 80 x 80 box, as the item-menu faces.
@face("flButtonGridSelect", GREEN)
def select_icon(s):
    ink_stroke(s, "M18,42 L34,58 L62,24", width=10)


@face("flButtonGridDelete", RED)
def delete_icon(s):
    trash_can(s)


def plus_badge(s, cx, cy):
    s.circle(cx, cy, 13, YELLOW, flat=True, sw=3.5)
    s.line(cx - 6, cy, cx + 6, cy, sw=4)
    s.line(cx, cy - 6, cx, cy + 6, sw=4)


@face("flButtonGridNewPuppet", ORANGE)
def new_puppet_icon(s):
    # A puppet made from a photo: a face with a smile, and a plus.
    s.circle(36, 44, 22, lighter(YELLOW, 0.55), flat=True)
    s.path("M16,38 Q18,18 36,20 Q54,18 57,36 Q46,28 36,30 Q24,28 16,38Z", darker(ORANGE, 0.3), flat=True)
    s.eye(28, 45, 3.2)
    s.eye(44, 45, 3.2)
    s.smile(36, 53, 12, sw=3)
    plus_badge(s, 63, 18)


def sheet(s, x, y, w, h):
    """A blank page with a tiny landscape on it: a new picture in that shape."""
    s.rect(x, y, w, h, WHITE, rx=5, flat=True)
    s.path(f"M{num(x + 4)},{num(y + h - 5)} L{num(x + w * 0.38)},{num(y + h * 0.5)} "
           f"L{num(x + w * 0.62)},{num(y + h * 0.72)} L{num(x + w * 0.78)},{num(y + h * 0.58)} "
           f"L{num(x + w - 4)},{num(y + h - 5)}Z", lighter(GREEN, 0.3), flat=True, sw=2.5)
    s.circle(x + w * 0.72, y + h * 0.28, min(w, h) * 0.1, YELLOW, flat=True, sw=2.5)


def camera(s, cx=38, cy=44, k=1.0):
    """A chunky camera: body, a bump on top with the shutter, a big lens."""
    def p(x, y):
        return f"{num(cx + x * k)},{num(cy + y * k)}"
    s.path(f"M{p(-12, -17)} L{p(-7, -24)} L{p(7, -24)} L{p(12, -17)}Z", WHITE, flat=True, sw=3.5)
    s.rect(cx - 26 * k, cy - 17 * k, 52 * k, 36 * k, WHITE, rx=8 * k, flat=True, sw=3.5)
    s.rect(cx + 13 * k, cy - 23 * k, 8 * k, 5 * k, RED, rx=2 * k, flat=True, sw=2.5)
    s.circle(cx, cy + 1 * k, 12 * k, lighter(BLUE, 0.35), flat=True, sw=3.5)
    s.circle(cx, cy + 1 * k, 5.5 * k, darker(BLUE, 0.35), flat=True, stroke=None)
    s.gloss(cx - 4 * k, cy - 3 * k, 3 * k, 2 * k, opacity=0.9, rot=-35)


@face("flButtonGridNewPhoto", ORANGE)
def new_photo_icon(s):
    # A background from a photo: a camera, and a plus.
    camera(s, 36, 44)
    plus_badge(s, 63, 18)


@face("flButtonGridNewPortrait", BLUE)
def new_portrait_icon(s):
    sheet(s, 20, 12, 38, 56)
    plus_badge(s, 62, 18)


@face("flButtonGridNewLandscape", BLUE)
def new_landscape_icon(s):
    sheet(s, 8, 24, 58, 40)
    plus_badge(s, 63, 18)


@clip("flButtonGridClose")
def close_button():
    """96 x 96: a red sticker with a white cross."""
    s = Svg(96, 96)
    s.circle(48, 48, 42, RED)
    s.gloss(33, 26, 13, 6, opacity=0.45, rot=-30)
    ink_stroke(s, "M32,32 L64,64 M64,32 L32,64", width=9)
    return s


# ============================================================== backgrounds
# 1200 x 1200, scaled to cover the screen (the middle always shows): the
# paper of a comic page with a halftone that fades across it and a few
# doodles in the margins. Drawn flat and pale, so the cells stand out.
BACK = 1200


def halftone(s, tint, step=40, r_max=9.5):
    """Dots on a diagonal grid, biggest in the top-left corner, gone by the far corner."""
    for row in range(BACK // step + 1):
        for col in range(BACK // step + 1):
            x = col * step + (step / 2 if row % 2 else 0)
            y = row * step
            t = (x + y) / (2 * BACK)
            r = r_max * max(0.0, 1 - 1.35 * t)
            # Whole dots only: the picture is the box.
            if r > 1.2 and r <= x <= BACK - r and r <= y <= BACK - r:
                s.circle(x, y, r, tint, stroke=None, flat=True)


def doodles(s, kinds, tint):
    """Outline doodles scattered where a grid rarely covers them."""
    spots = ((120, 1040, 0.9), (1050, 160, 1.1), (980, 1010, 0.8), (180, 260, 0.7), (620, 1120, 0.6))
    for (x, y, k), kind in zip(spots, kinds):
        with s.group(f"translate({num(x)} {num(y)}) scale({num(k)})"):
            if kind == "star":
                s.polygon(star_points(0, 0, 46, 20, 5), None, stroke=tint, sw=6)
            elif kind == "burst":
                s.polygon(star_points(0, 0, 56, 34, 11), None, stroke=tint, sw=6)
            elif kind == "heart":
                s.path("M0,30 C-50,-4 -30,-44 0,-18 C30,-44 50,-4 0,30Z", None, stroke=tint, sw=6)
            elif kind == "frame":
                s.rect(-52, -40, 104, 80, None, rx=8, stroke=tint, sw=6)
                s.path("M-40,28 L-12,-6 L8,14 L22,2 L40,28", None, stroke=tint, sw=5)
            elif kind == "figure":
                s.circle(0, -38, 16, None, stroke=tint, sw=6)
                s.stroke_path("M0,-22 L0,18 M0,18 L-18,50 M0,18 L18,50 M0,-10 L-26,8 M0,-10 L26,-22",
                              stroke=tint, sw=6)


def background(paper, dots, doodle_tint, kinds):
    s = Svg(BACK, BACK)
    s.rect(0, 0, BACK, BACK, paper, stroke=None, flat=True)
    halftone(s, dots)
    doodles(s, kinds, doodle_tint)
    return s


@clip("flSfondoMarionette")
def puppet_background():
    """The puppet picker: sky-blue dots and little figures."""
    return background(CREAM, mix(CREAM, BLUE, 0.16), mix(CREAM, BLUE, 0.22),
                      ("figure", "star", "figure", "burst", "heart"))


@clip("flSfondoGalleria")
def gallery_background():
    """The gallery: warm dots and picture frames."""
    return background(CREAM, mix(CREAM, ORANGE, 0.16), mix(CREAM, ORANGE, 0.24),
                      ("frame", "star", "frame", "heart", "burst"))


@clip("flSfondoSfondi")
def backgrounds_background():
    """The background picker: green dots and little framed landscapes."""
    return background(CREAM, mix(CREAM, GREEN, 0.18), mix(CREAM, GREEN, 0.26),
                      ("frame", "star", "frame", "burst", "frame"))


@clip("flSfondoOggetti")
def objects_background():
    """The object picker: purple dots, stars and bursts."""
    return background(CREAM, mix(CREAM, PURPLE, 0.14), mix(CREAM, PURPLE, 0.22),
                      ("star", "heart", "burst", "star", "heart"))


if __name__ == "__main__":
    write_clips(CLIPS, "grid clips")
