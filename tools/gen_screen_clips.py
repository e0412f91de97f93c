#!/usr/bin/env python3
"""Writes the clips of the editor screen: assets/clips/<ClassName>.svg.

The main menu's panel (flMenuMain: the tab that shows while it is parked,
seven items and the info line) and the busy overlay's card (flWorking).
They use the faces and colours of the item menu (tools/gen_ui_clips.py), so
the screen reads as one interface; docs/ui-clips.md lists their parts and
sizes. Also the backdrops of the splash picture and the app icon
(tools/splash/*.svg), which tools/make_splash.cpp fills with real puppets.
Rerunning rewrites the same files byte for byte.

    python3 tools/gen_screen_clips.py [assets-dir]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cartoon_svg import GLYPHS, INK, Svg, cloud_path, darker, lighter, num, star_points, word_width  # noqa: E402
from gen_ui_clips import (clip_registry, BLUE, CREAM, GREEN, NAVY, ORANGE, PURPLE, RED, TEAL, WHITE, YELLOW,  # noqa: E402
                          arrow_head, ellipse_path, face_tile, ink_stroke, panel_fill)

CLIPS, clip = clip_registry()


# ================================================================ main menu
# Design rectangle 544 x 113 (the code scales the menu by it); the tab above
# it is all that shows while the menu is parked below the screen's edge.
MENU_W, MENU_H = 544, 113
TAB_W, TAB_H = 136, 46          # the tab's visible part, centred above the rectangle
CELL_W = MENU_W / 7
BUTTON = 48                     # the items' faces: the item-menu tiles at 0.6
CAPTION_Y, CAPTION_H = 56, 38   # three lines of 9.5-unit capitals
INFO_Y, INFO_H = 95, 15


def plus_badge(s, cx=64, cy=16):
    """A small yellow badge with a plus: the item adds something."""
    s.circle(cx, cy, 13, YELLOW, flat=True, sw=3.5)
    s.line(cx - 6, cy, cx + 6, cy, sw=4)
    s.line(cx, cy - 6, cx, cy + 6, sw=4)


def add_object_icon(s):
    s.polygon(star_points(38, 44, 24, 11, 5), WHITE, flat=True)
    plus_badge(s)


def add_puppet_icon(s):
    # The jointed figure of the pose button, standing up.
    limb = lighter(YELLOW, 0.5)
    for d in ("M38,38 L27,48 L22,58", "M38,38 L49,46 L54,56", "M38,52 L30,62 L28,70", "M38,52 L46,62 L48,70"):
        ink_stroke(s, d, width=6, color=limb)
    ink_stroke(s, "M38,32 L38,52", width=9, color=limb)
    s.circle(38, 22, 10, limb, flat=True)
    plus_badge(s)


def add_text_icon(s):
    s.path(ellipse_path(25, 17), WHITE, flat=True, transform="translate(36 40)")
    s.polygon([(24, 51), (18, 66), (36, 55)], WHITE, flat=True, stroke=None)
    s.polyline([(24.5, 54), (18, 66), (33.5, 57.2)], sw=4)
    for y in (35, 44):
        s.line(23, y, 49 - (y - 35), y, stroke=lighter(INK, 0.45), sw=3)
    plus_badge(s)


def background_icon(s):
    # A little landscape in a frame: hills and a sun.
    s.rect(14, 20, 52, 42, lighter(BLUE, 0.55), rx=5, flat=True)
    s.circle(52, 32, 6, YELLOW, flat=True, sw=3)
    s.path("M16,60 L30,38 L40,50 L48,42 L64,60Z", lighter(GREEN, 0.3), flat=True, sw=3)
    s.rect(14, 20, 52, 42, None, rx=5)


def help_icon(s):
    # A question mark drawn as a stroke, the same as the message box's.
    ink_stroke(s, "M29,30 Q29,16 40,16 Q52,16 52,28 Q52,36 44,40 Q40,42 40,50", width=8)
    s.circle(40, 62, 5.5, WHITE, flat=True, sw=3.5)


def two_prints(s, back):
    """Two pictures, one behind the other (tinted `back`), the front one a landscape."""
    s.rect(24, 14, 42, 36, back, rx=4, flat=True, sw=3.5, transform="rotate(8 45 32)")
    s.rect(14, 26, 44, 38, WHITE, rx=4, flat=True, sw=3.5)
    s.path("M18,60 L30,44 L38,52 L44,46 L54,60Z", lighter(GREEN, 0.3), flat=True, sw=3)
    s.circle(47, 35, 4, YELLOW, flat=True, sw=2.5)


def gallery_icon(s):
    # Two saved pictures.
    two_prints(s, lighter(NAVY, 0.55))


def share_icon(s):
    # An arrow leaving an open tray.
    ink_stroke(s, "M18,44 L18,62 L62,62 L62,44", width=6)
    ink_stroke(s, "M40,52 L40,24", width=7)
    arrow_head(s, (40, 26), (0, -1), 14)


ITEMS = [  # (part, tile colour, icon, placeholder caption)
    ("btAddObject", ORANGE, add_object_icon, "ADD OBJECT"),
    ("btAddPuppet", BLUE, add_puppet_icon, "ADD PUPPET"),
    ("btAddText", PURPLE, add_text_icon, "ADD SPEECH BUBBLE"),
    ("btChangeBackground", GREEN, background_icon, "CHANGE BACKGROUND"),
    ("btInfo", TEAL, help_icon, "HOW TO USE IT"),
    ("btSave", NAVY, gallery_icon, "GALLERY"),
    ("btShare", RED, share_icon, "SHARE"),
]


def tab(s):
    """The parked menu's handle: an orange tab with an up arrow, under the panel's top edge."""
    x0, x1 = (MENU_W - TAB_W) / 2, (MENU_W + TAB_W) / 2
    r = 20
    s.path(f"M{num(x0)},12 L{num(x0)},{num(-TAB_H + r)} Q{num(x0)},{-TAB_H} {num(x0 + r)},{-TAB_H} "
           f"L{num(x1 - r)},{-TAB_H} Q{num(x1)},{-TAB_H} {num(x1)},{num(-TAB_H + r)} L{num(x1)},12Z", ORANGE)
    s.gloss(x0 + 30, -TAB_H + 10, 16, 4, opacity=0.45)
    cx = MENU_W / 2
    ink_stroke(s, f"M{num(cx - 16)},-14 L{num(cx)},-30 L{num(cx + 16)},-14", width=7)


@clip("flMenuMain")
def menu_main():
    s = Svg(MENU_W, MENU_H + TAB_H, y0=-TAB_H)
    tab(s)
    s.rect(2, 2, MENU_W - 4, MENU_H - 4, panel_fill(s), rx=22)
    for k in range(1, 7):
        x = k * CELL_W
        s.line(x, 14, x, CAPTION_Y + CAPTION_H - 4, stroke=darker(CREAM, 0.16), sw=2, stroke_dasharray="1 6")
    for k, (name, colour, icon, caption) in enumerate(ITEMS):
        with s.part(name, f"translate({num(k * CELL_W)} 0)"):
            # The whole cell takes presses, not only the face.
            s.rect(0, 4, CELL_W, INFO_Y - 4, WHITE, stroke=None, flat=True, fill_opacity=0)
            with s.part("bottone", f"translate({num((CELL_W - BUTTON) / 2)} 6) scale(0.6)"):
                face_tile(s, colour)
                icon(s)
            s.text_field("titolo", 2, CAPTION_Y, CELL_W - 4, CAPTION_H, 9.5, multiline=True, wrap=True, text=caption)
    s.line(18, INFO_Y - 1, MENU_W - 18, INFO_Y - 1, stroke=darker(CREAM, 0.12), sw=1.5)
    s.text_field("info", 10, INFO_Y, MENU_W - 20, INFO_H, 8.5, fill=lighter(INK, 0.35), bold=False,
                 text="VER. 1.0.5")
    return s


# ============================================================ busy overlay
# A thought cloud: the app is thinking. The code puts its busy indicator on
# the cloud's middle, (120, 96), 96 units wide.
@clip("flWorking")
def working():
    s = Svg(250, 232)
    s.circle(38, 204, 12, CREAM, flat=True)
    s.circle(18, 224, 7, CREAM, flat=True)
    s.path(cloud_path(8, 14, 224, 172), panel_fill(s))
    s.gloss(132, 40, 26, 7, opacity=0.6, rot=-8)
    s.circle(120, 96, 58, lighter(YELLOW, 0.55), flat=True, stroke=None)
    return s


# ========================================================= splash and icon
# Backdrops only: tools/make_splash.cpp draws the puppets over them with the
# app's renderer. The splash is 2048 x 2048 and shown zoomed to cover the
# screen, so a portrait screen sees its middle 3/4 of the width and a
# landscape one its middle 3/4 of the height: everything that matters lies
# inside (256, 256)..(1792, 1792), the title at the top, the hill where the
# puppets stand below it.
SPLASH = 2048
SKY_TOP, SKY_BOTTOM = "#74c6f2", "#dff4ff"
GRASS = "#8ed36b"
TITLE_FILL = ORANGE


def title_lettering(s, text, cx, top, height, fill, ink_width):
    """Comic capitals centred on cx: a wide ink stroke under the coloured one."""
    w = word_width(text) * height
    x = cx - w / 2
    with s.group(f"translate({num(x)} {num(top)}) scale({num(height)})"):
        for stroke, width in ((INK, 0.2 + ink_width / height), (fill, 0.2)):
            pos = 0.0
            for c in text:
                gw, d = GLYPHS[c]
                with s.group(f"translate({num(pos)} 0)"):
                    s.stroke_path(d, stroke=stroke, sw=width)
                pos += gw + 0.2


def sky_and_rays(s, size, centre):
    s.rect(0, 0, size, size, s.linear("sky", [(0, SKY_TOP), (1, SKY_BOTTOM)]), stroke=None)
    cx, cy = centre
    r = size * 1.5
    for k in range(0, 24, 2):  # every other wedge of 24 is a faint light ray
        a0, a1 = math.radians(k * 15 - 90), math.radians((k + 1) * 15 - 90)
        s.polygon([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
                   (cx + r * math.cos(a1), cy + r * math.sin(a1))], WHITE, stroke=None, flat=True, opacity=0.16)


@clip("splash/backdrop")
def splash_backdrop():
    s = Svg(SPLASH, SPLASH, outline=10)
    sky_and_rays(s, SPLASH, (1024, 620))
    for x, y, w, h in ((150, 980, 420, 190), (1540, 1060, 380, 170), (1680, 300, 300, 140), (60, 330, 260, 120)):
        s.path(cloud_path(x, y, w, h), WHITE, flat=True, sw=8)
    # Two hills: the far one darker, the near one where the puppets stand.
    s.path("M0,1470 Q520,1340 1100,1420 Q1640,1490 2048,1380 L2048,2048 L0,2048Z", darker(GRASS, 0.12), sw=10)
    s.path("M0,1600 Q700,1500 1300,1560 Q1750,1600 2048,1540 L2048,2048 L0,2048Z", GRASS, sw=10)
    for x, y in ((330, 1760), (760, 1860), (1500, 1800), (1820, 1900), (1120, 1940)):
        s.path(f"M{x},{y} q12,-34 24,0 q12,-30 24,0", None, stroke=darker(GRASS, 0.3), sw=7)
    # The title in a speech balloon that one of the puppets says.
    s.path("M690,760 L560,1120 L900,790Z", WHITE, sw=12)
    s.ellipse(1024, 560, 720, 290, WHITE, sw=12)
    s.polygon([(692, 770), (575, 1090), (890, 800)], WHITE, stroke=None, flat=True)
    s.gloss(760, 380, 150, 34, opacity=0.9, rot=-12)
    title_lettering(s, "VORLANI", 1024, 450, 220, TITLE_FILL, 34)
    return s


ICON = 512


@clip("splash/icon_backdrop")
def icon_backdrop():
    s = Svg(ICON, ICON, outline=10)
    s.rect(16, 16, ICON - 32, ICON - 32, s.linear("iconSky", [(0, SKY_TOP), (1, SKY_BOTTOM)]), rx=96, sw=12)
    s.path("M22,372 Q250,330 490,368 L490,400 Q490,490 400,490 L112,490 Q22,490 22,400Z", GRASS, sw=10)
    # A speech balloon with the app's initial, top left; the puppet goes right.
    s.path("M150,222 L128,292 L196,226Z", WHITE, sw=10)
    s.ellipse(160, 150, 118, 92, WHITE, sw=10)
    s.polygon([(152, 226), (134, 282), (190, 230)], WHITE, stroke=None, flat=True)
    title_lettering(s, "V", 160, 92, 112, TITLE_FILL, 22)
    return s


def main():
    out_root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    folder = os.path.join(os.path.abspath(out_root), "clips")
    os.makedirs(folder, exist_ok=True)
    tools = os.path.dirname(os.path.abspath(__file__))
    os.makedirs(os.path.join(tools, "splash"), exist_ok=True)
    for name, draw in CLIPS:
        # Backdrops are the splash tool's sources, not clips of the app.
        path = os.path.join(tools, name + ".svg") if name.startswith("splash/") else os.path.join(folder, name + ".svg")
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(draw().text())
    print(f"{len(CLIPS)} screen clips and backdrops written")


if __name__ == "__main__":
    main()
