#!/usr/bin/env python3
"""Writes the clips of the help screen: assets/clips/<ClassName>.svg.

The home button's face (flButtonHelpHome), the footer band (flHelpFooter)
and the backing of the page dots (flHelpDotsStrip); the close button is the
pickers' (flButtonGridClose). Also the marks the help-picture tool lays on
the app's screens (tools/help/*.svg): the pointing hand, the tap ring, the
drag arrow and the device frame. They use the palette, outline and helpers
of the item menu (tools/gen_ui_clips.py), so the help reads as the rest of
the interface; docs/ui-clips.md lists their parts and sizes. Rerunning
rewrites the same files byte for byte.

    python3 tools/gen_help_clips.py [assets-dir]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cartoon_svg import INK, Svg, darker, lighter, mix, num, star_points  # noqa: E402
from gen_ui_clips import (ORANGE, WHITE, YELLOW, face_tile, ink_stroke, write_clips)  # noqa: E402

HELP_GREEN = "#3fc121"  # the help screen's background
FOOTER_GREEN = mix(HELP_GREEN, INK, 0.28)
GRASS = lighter(HELP_GREEN, 0.18)

CLIPS = []   # app clips, into assets/clips
MARKS = []   # the tool's marks, into tools/help


def clip(name, into=CLIPS):
    def register(fn):
        into.append((name, fn))
        return fn
    return register


# ============================================================ home button
@clip("flButtonHelpHome")
def home_face():
    """80 x 80, as the item-menu faces: an orange tile with a white house."""
    s = Svg(80, 80)
    face_tile(s, ORANGE)
    s.path("M40,16 L66,38 L58,38 L58,64 L22,64 L22,38 L14,38Z", WHITE, flat=True, sw=4)
    s.rect(34, 46, 12, 18, darker(ORANGE, 0.15), rx=3, flat=True, sw=3)
    return s


# ================================================================= footer
# 1600 x 160, scaled by the footer's height (so it covers any portrait
# width up to ten times that height) and centred: a darker band whose top
# edge is a row of grassy hills, with a few flowers.
FOOT_W, FOOT_H = 1600, 160


@clip("flHelpFooter")
def footer():
    s = Svg(FOOT_W, FOOT_H)
    def hills(left, right):
        n = 16
        step = (right - left) / n
        d = f"M{num(left)},26"
        for i in range(n):
            x0, x1 = left + i * step, left + (i + 1) * step
            lift = 18 if i % 2 else 8
            d += f" Q{num((x0 + x1) / 2)},{num(26 - lift)} {num(x1)},26"
        return d
    s.path(hills(0, FOOT_W) + f" L{FOOT_W},{FOOT_H} L0,{FOOT_H}Z", GRASS, stroke=None, flat=True)
    # The outline along the hills only, its round ends inside the box.
    s.stroke_path(hills(3, FOOT_W - 3), sw=5)
    s.rect(0, 40, FOOT_W, FOOT_H - 40, FOOTER_GREEN, stroke=None, flat=True)
    s.line(2, 40, FOOT_W - 2, 40, stroke=darker(FOOTER_GREEN, 0.25), sw=3)
    for i, x in enumerate((60, 330, 610, 990, 1270, 1540)):
        y = 30 if i % 2 else 24
        color = YELLOW if i % 2 else WHITE
        s.polygon(star_points(x, y, 9, 5, 5, rot=-90 + i * 12), color, sw=2.5)
        s.circle(x, y, 3, ORANGE, stroke=None, flat=True)
    return s


# ============================================================= dots strip
# The backing of the page dots, 32 units high: the code stretches `centro`
# (100 wide) between the caps `capSx` (0..16) and `capDx` (116..132).
STRIP_H, CAP, MIDDLE = 32, 16, 100
TRACK = darker(FOOTER_GREEN, 0.3)


@clip("flHelpDotsStrip")
def dots_strip():
    s = Svg(2 * CAP + MIDDLE, STRIP_H)
    r = STRIP_H / 2
    with s.part("capSx"):
        s.path(f"M{CAP},2 A{num(r - 2)},{num(r - 2)} 0 0 0 {CAP},{STRIP_H - 2}Z", TRACK, stroke=None, flat=True)
        s.stroke_path(f"M{CAP},2 A{num(r - 2)},{num(r - 2)} 0 0 0 {CAP},{STRIP_H - 2}", stroke=INK, sw=3)
    with s.part("centro", f"translate({CAP} 0)"):
        s.rect(0, 2, MIDDLE, STRIP_H - 4, TRACK, stroke=None, flat=True)
        s.line(0, 2, MIDDLE, 2, stroke=INK, sw=3)
        s.line(0, STRIP_H - 2, MIDDLE, STRIP_H - 2, stroke=INK, sw=3)
    with s.part("capDx", f"translate({CAP + MIDDLE} 0)"):
        s.path(f"M0,2 A{num(r - 2)},{num(r - 2)} 0 0 1 0,{STRIP_H - 2}Z", TRACK, stroke=None, flat=True)
        s.stroke_path(f"M0,2 A{num(r - 2)},{num(r - 2)} 0 0 1 0,{STRIP_H - 2}", stroke=INK, sw=3)
    return s


# ====================================================== the tool's marks
# Drawn for a screen of 768 x 1024 units; the tool scales them with the
# screen picture.

@clip("finger", MARKS)
def finger():
    """A pointing hand, 120 x 150; its fingertip is at (34, 6), the origin
    the tool puts on the point the page shows."""
    s = Svg(120, 150)
    skin = "#ffd9b3"
    sleeve = lighter("#4a90d9", 0.1)
    s.path("M22,30 Q22,4 34,4 Q46,4 46,30 L46,62 Q52,54 62,56 Q70,50 80,54 Q90,50 98,58 "
           "Q106,64 104,84 L100,112 Q96,128 80,130 L50,130 Q34,128 28,112 L16,84 Q10,70 22,66Z", skin)
    s.stroke_path("M62,56 L62,76 M80,54 L80,78", stroke=darker(skin, 0.35), sw=3)
    s.gloss(30, 16, 5, 9, opacity=0.7, rot=-5)
    s.rect(40, 126, 66, 22, sleeve, rx=8)
    return s


@clip("tapRing", MARKS)
def tap_ring():
    """Where a finger taps: two rings round the point, 100 x 100, centred on (50, 50)."""
    s = Svg(100, 100)
    s.circle(50, 50, 44, None, stroke=WHITE, sw=9)
    s.circle(50, 50, 44, None, stroke=ORANGE, sw=5)
    s.circle(50, 50, 24, YELLOW, stroke=None, flat=True, opacity=0.3)
    return s


@clip("dragArrow", MARKS)
def drag_arrow():
    """A fat arrow along +x, 200 x 60, tail at (0, 30) and tip at (200, 30):
    the tool turns and stretches it from where a drag starts to where it ends."""
    s = Svg(200, 60)
    s.polygon([(0, 20), (150, 20), (150, 4), (200, 30), (150, 56), (150, 40), (0, 40)], YELLOW, sw=5)
    s.gloss(70, 26, 50, 3, opacity=0.6)
    return s


@clip("deviceFrame", MARKS)
def device_frame():
    """The tablet round the screen: 840 x 1100 with the screen's window at
    (36, 38) 768 x 1024, a camera dot above it and a shadow below."""
    s = Svg(840, 1100)
    s.rect(10, 16, 830, 1084, darker(HELP_GREEN, 0.35), rx=60, stroke=None, flat=True, opacity=0.45)
    s.rect(4, 4, 832, 1086, "#3a3f4a", rx=58, sw=6)
    s.rect(30, 32, 780, 1036, "#1f232b", rx=16, stroke=None, flat=True)
    s.circle(420, 18, 6, "#6b7280", stroke=None, flat=True)
    return s


@clip("pageBackdrop", MARKS)
def page_backdrop():
    """A page, 768 x 1024: the help's green with a soft halftone. No ground of
    its own: on a screen of the page's shape the help's footer lies over the
    page's lower edge, and on a taller one (a phone) the page stands above the
    footer, where a second band of grass would show."""
    s = Svg(768, 1024)
    s.rect(0, 0, 768, 1024, HELP_GREEN, stroke=None, flat=True)
    dots = lighter(HELP_GREEN, 0.16)
    for row in range(0, 1024 // 32 + 1):
        for col in range(0, 768 // 32 + 2):
            x = col * 32 + (16 if row % 2 else 0)
            y = row * 32
            r = 7 * max(0.0, 1 - (x + 1.4 * y) / 1500)
            if r > 1:
                s.circle(x, y, r, dots, stroke=None, flat=True)
    return s


def main():
    write_clips(CLIPS, "help clips")
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "help")
    os.makedirs(folder, exist_ok=True)
    for name, draw in MARKS:
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(draw().text())
    print(f"{len(MARKS)} help marks in {folder}")


if __name__ == "__main__":
    main()
