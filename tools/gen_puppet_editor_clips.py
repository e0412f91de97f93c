#!/usr/bin/env python3
"""Writes the clips of the custom-puppet editor: assets/clips/<ClassName>.svg.

The photo nudge box (BoxModificaMaschera) with its eight buttons, the
two-frame symmetry toggle (flBtSimmetria), the faces of the step buttons
(flBtCancel, flBtBack, flBtNext, flBtOk), the head bar (flButtonBarEditFace),
the faces of the accessory buttons (flBtAcc*) and the photo source screen's
waiting picture (imgCamera). Same house style as the item-menu
faces of tools/gen_ui_clips.py, whose drawing helpers it uses; docs/ui-clips.md
lists parts, frames and sizes. Rerunning rewrites the same files byte for byte.

    python3 tools/gen_puppet_editor_clips.py [assets-dir]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cartoon_svg import INK, Svg, darker, lighter, num  # noqa: E402
from gen_ui_clips import (clip_registry, BLUE, CREAM, FACE, GREEN, GREY, ORANGE, RED, TEAL, WHITE, YELLOW,  # noqa: E402
                          arrow_head, delete_icon, face_tile, flip_icon, ink_stroke, magnifier, move_down_icon,
                          move_up_icon, panel_fill, rotate_icon, write_clips)

CLIPS, clip = clip_registry()


# The face outline's design points (65 x 90), as the outline itself starts.
OUTLINE = [(32.5, 0), (70, 0), (63, 45), (68, 47), (61.5, 58), (55, 90),
           (32.5, 90), (10, 90), (3.5, 58), (-3, 47), (2, 45), (-5, 0)]


def outline_path(cx, top, height, half=None):
    """The face outline scaled to `height`, centred on x = cx. half="left"
    draws only the left half (from the bottom centre up to the top centre)."""
    k = height / 90.0

    def p(i):
        x, y = OUTLINE[i % 12]
        return f"{num(cx + (x - 32.5) * k)},{num(top + y * k)}"
    if half == "left":
        return f"M{p(6)} Q{p(7)} {p(8)} Q{p(9)} {p(10)} Q{p(11)} {p(0)}"
    return f"M{p(0)} Q{p(1)} {p(2)} Q{p(3)} {p(4)} Q{p(5)} {p(6)} Q{p(7)} {p(8)} Q{p(9)} {p(10)} Q{p(11)} {p(0)}Z"


def step_face(name, color, icon):
    """A step button: an 80 x 80 tile face like the item menu's."""
    def draw():
        s = Svg(FACE, FACE)
        face_tile(s, color)
        icon(s)
        return s
    CLIPS.append((name, draw))


def arrow(s, pointing_right):
    """A fat arrow: shaft and head in white with the house outline."""
    with s.group("" if pointing_right else "translate(80 0) scale(-1 1)"):
        ink_stroke(s, "M18,40 L46,40", width=10)
        arrow_head(s, (44, 40), (1, 0), 18)


step_face("flBtCancel", RED,
          lambda s: [ink_stroke(s, d, width=10) for d in ("M24,24 L56,56", "M56,24 L24,56")])
step_face("flBtBack", BLUE, lambda s: arrow(s, pointing_right=False))
step_face("flBtNext", GREEN, lambda s: arrow(s, pointing_right=True))


def ok_icon(s):
    # The last step saves the puppet: a tick with a small star for "done".
    ink_stroke(s, "M18,42 L33,57 L60,27", width=10)
    star = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        r = 9 if i % 2 == 0 else 4
        star.append((62 + r * math.cos(a), 60 + r * math.sin(a)))
    s.polygon(star, YELLOW, flat=True, sw=3)


step_face("flBtOk", GREEN, ok_icon)


@clip("flBtSimmetria")
def symmetry_toggle():
    """Frame 1: mirror editing on (a whole outline, its axis and a two-way
    arrow); frame 2: off (only the left half drawn, the axis struck out)."""
    s = Svg(FACE, FACE)
    s.root_attrs["data-frames"] = "2"
    with s.frame(1):
        face_tile(s, TEAL)
        s.path(outline_path(40, 14, 52), lighter(TEAL, 0.75), flat=True, sw=4)
        s.line(40, 8, 40, 72, stroke=INK, sw=3, stroke_dasharray="5 5")
        # Across the axis: what is drawn on one side is copied to the other.
        ink_stroke(s, "M27,42 L53,42", width=4)
        arrow_head(s, (28, 42), (-1, 0), 8)
        arrow_head(s, (52, 42), (1, 0), 8)
    with s.frame(2):
        face_tile(s, GREY)
        s.stroke_path(outline_path(40, 14, 52, half="left"), stroke=INK, sw=5)
        s.stroke_path(outline_path(40, 14, 52, half="left"), stroke=WHITE, sw=2)
        s.line(40, 8, 40, 72, stroke=darker(GREY, 0.3), sw=3, stroke_dasharray="5 5")
        ink_stroke(s, "M30,60 L50,20", width=4, color=RED)
    return s


# ============================================================ photo nudge box
BOX_W, BOX_H = 420, 200
PAD_CELL = 60
PAD_CENTRE = (110, 100)
PAD = {  # the cross of move buttons round the centre (top-left of each cell)
    "btUp": (PAD_CENTRE[0] - PAD_CELL / 2, PAD_CENTRE[1] - 3 * PAD_CELL / 2),
    "btDn": (PAD_CENTRE[0] - PAD_CELL / 2, PAD_CENTRE[1] + PAD_CELL / 2),
    "btSx": (PAD_CENTRE[0] - 3 * PAD_CELL / 2, PAD_CENTRE[1] - PAD_CELL / 2),
    "btDx": (PAD_CENTRE[0] + PAD_CELL / 2, PAD_CENTRE[1] - PAD_CELL / 2),
}
GRID_CELL = 80
GRID = {  # zoom and turn buttons, two by two
    "btPiu": (226, 12), "btMeno": (318, 12),
    "btRotateLeft": (226, 108), "btRotateRight": (318, 108),
}
DIRECTIONS = {"btUp": (0, -1), "btDn": (0, 1), "btSx": (-1, 0), "btDx": (1, 0)}


def hit_area(s, size):
    """An invisible fill over the whole cell, so a press anywhere on it lands on the button."""
    s.rect(0, 0, size, size, WHITE, stroke=None, flat=True, fill_opacity=0)


def pad_button(s, name):
    x, y = PAD[name]
    dx, dy = DIRECTIONS[name]
    with s.part(name, f"translate({num(x)} {num(y)})"):
        hit_area(s, PAD_CELL)
        s.rect(4, 4, PAD_CELL - 8, PAD_CELL - 8, BLUE, rx=14, sw=3)
        s.gloss(19, 13, 8, 3.5, opacity=0.45, rot=-12)
        c = PAD_CELL / 2
        ink_stroke(s, f"M{num(c - dx * 13)},{num(c - dy * 13)} L{num(c + dx * 1)},{num(c + dy * 1)}", width=7)
        arrow_head(s, (c + dx * 1, c + dy * 1), (dx, dy), 14)


def grid_button(s, name, icon):
    x, y = GRID[name]
    with s.part(name, f"translate({num(x)} {num(y)})"):
        hit_area(s, GRID_CELL)
        face_tile(s, BLUE)
        icon(s)


@clip("BoxModificaMaschera")
def nudge_box():
    """The photo step's box: a cross of move buttons and zoom and turn buttons
    on a cream panel; the panel itself is the clip's own unnamed drawing."""
    s = Svg(BOX_W, BOX_H)
    s.rect(2, 2, BOX_W - 4, BOX_H - 4, panel_fill(s), rx=28)
    s.rect(12, 12, BOX_W - 24, BOX_H - 24, None, rx=20, stroke=darker(CREAM, 0.14), sw=3, stroke_dasharray="1 9")
    # The hub of the cross: the photo being moved.
    s.circle(PAD_CENTRE[0], PAD_CENTRE[1], 16, ORANGE, sw=3)
    s.circle(PAD_CENTRE[0], PAD_CENTRE[1], 5, WHITE, flat=True, stroke=None)
    for name in ("btUp", "btDn", "btSx", "btDx"):
        pad_button(s, name)
    grid_button(s, "btPiu", lambda s: magnifier(s, "+"))
    grid_button(s, "btMeno", lambda s: magnifier(s, "-"))
    grid_button(s, "btRotateLeft", lambda s: rotate_icon(s, clockwise=False))
    grid_button(s, "btRotateRight", lambda s: rotate_icon(s, clockwise=True))
    return s


# ============================================================ head bar
BAR_CELL, BAR_GAP, BAR_PAD = 80, 12, 12
HEAD_BUTTONS = ("btZoomIn", "btZoomOut", "btMoveLeft", "btMoveRight", "btMoveUp", "btMoveDown")
BAR_W = BAR_PAD * 2 + len(HEAD_BUTTONS) * BAR_CELL + (len(HEAD_BUTTONS) - 1) * BAR_GAP
BAR_H = BAR_PAD * 2 + BAR_CELL


def move_icon(s, dx, dy):
    c = BAR_CELL / 2
    ink_stroke(s, f"M{num(c - dx * 18)},{num(c - dy * 18)} L{num(c + dx * 4)},{num(c + dy * 4)}", width=9)
    arrow_head(s, (c + dx * 4, c + dy * 4), (dx, dy), 17)


@clip("flButtonBarEditFace")
def head_bar():
    """The head step's bar: zoom the face in and out, move it left, right,
    up and down; each button an invisible cell under a blue tile."""
    s = Svg(BAR_W, BAR_H)
    s.rect(2, 2, BAR_W - 4, BAR_H - 4, panel_fill(s), rx=26)
    icons = {
        "btZoomIn": lambda s: magnifier(s, "+"),
        "btZoomOut": lambda s: magnifier(s, "-"),
        "btMoveLeft": lambda s: move_icon(s, -1, 0),
        "btMoveRight": lambda s: move_icon(s, 1, 0),
        "btMoveUp": lambda s: move_icon(s, 0, -1),
        "btMoveDown": lambda s: move_icon(s, 0, 1),
    }
    for i, name in enumerate(HEAD_BUTTONS):
        x = BAR_PAD + i * (BAR_CELL + BAR_GAP)
        with s.part(name, f"translate({num(x)} {num(BAR_PAD)})"):
            hit_area(s, BAR_CELL)
            face_tile(s, BLUE)
            icons[name](s)
    return s


# ============================================================ accessory buttons
step_face("flBtAccZoomPiu", BLUE, lambda s: magnifier(s, "+"))
step_face("flBtAccZoomMeno", BLUE, lambda s: magnifier(s, "-"))
step_face("flBtAccRotateLeft", BLUE, lambda s: rotate_icon(s, clockwise=False))
step_face("flBtAccRotateRight", BLUE, lambda s: rotate_icon(s, clockwise=True))
step_face("flBtAccFlip", TEAL, flip_icon)
step_face("flBtAccMoveUp", ORANGE, move_up_icon)
step_face("flBtAccMoveDown", ORANGE, move_down_icon)
step_face("flBtAccDelete", RED, delete_icon)


# ============================================================ waiting picture
@clip("imgCamera")
def camera_picture():
    """What the photo source screen shows on black while the camera or the
    library is open: a friendly camera, 200 x 200."""
    s = Svg(200, 200)
    s.circle(100, 100, 92, darker(BLUE, 0.55), flat=True, stroke=None)
    s.rect(58, 52, 42, 22, GREY, rx=8, sw=4)           # the top with the shutter hump
    s.rect(150, 58, 18, 12, RED, rx=4, sw=3)            # the shutter button
    s.rect(26, 66, 148, 96, lighter(GREY, 0.25), rx=20, sw=4)
    s.rect(26, 96, 148, 40, darker(GREY, 0.25), flat=True, stroke=None)
    s.rect(26, 66, 148, 96, None, rx=20, sw=4)
    s.circle(100, 114, 38, WHITE, sw=4)
    s.circle(100, 114, 28, BLUE, sw=4)
    s.circle(100, 114, 12, darker(BLUE, 0.5), flat=True, stroke=None)
    s.gloss(90, 104, 8, 5, opacity=0.7, rot=-30)
    s.rect(44, 78, 22, 12, YELLOW, rx=4, sw=3)          # the flash
    return s


def main():
    write_clips(CLIPS, "puppet-editor clips")


if __name__ == "__main__":
    main()
