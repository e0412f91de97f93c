#!/usr/bin/env python3
"""Writes the clips of the background-position, photo-source and share menus:
assets/clips/<ClassName>.svg.

The background-position box (flEditBackgroundBox: the caption, six hold
buttons and Ok), the photo-source panel (flMenuNewPhoto: camera or library),
the two share panels (flMenuShareScena with Facebook and Twitter,
flMenuShareScena_android with the share sheet) and the close button they
share (flBtMenuClose). Same house style as the main menu and the item-menu
faces (tools/gen_ui_clips.py, tools/gen_screen_clips.py), whose helpers it
uses; docs/ui-clips.md lists parts and sizes. Rerunning rewrites the same
files byte for byte.

    python3 tools/gen_menu_clips.py [assets-dir]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cartoon_svg import INK, Svg, darker, lighter, num  # noqa: E402
from gen_grid_clips import camera  # noqa: E402
from gen_screen_clips import two_prints  # noqa: E402
from gen_ui_clips import (BLUE, CREAM, GREEN, NAVY, ORANGE, RED, TEAL, WHITE, YELLOW,  # noqa: E402
                          arrow_head, clip_registry, face_tile, ink_stroke, magnifier, panel_fill, write_clips)

CLIPS, clip = clip_registry()


def hit_area(s, w, h):
    """An invisible fill over the whole cell: a press anywhere on it lands on the button."""
    s.rect(0, 0, w, h, WHITE, stroke=None, flat=True, fill_opacity=0)


def panel(s, w, h):
    """The cream panel every bottom menu stands on, with a dotted inner border."""
    s.rect(2, 2, w - 4, h - 4, panel_fill(s), rx=28)
    s.rect(12, 12, w - 24, h - 24, None, rx=20, stroke=darker(CREAM, 0.14), sw=3, stroke_dasharray="1 9")


# ============================================================= close button
CLOSE = 72


@clip("flBtMenuClose")
def menu_close():
    """72 x 72: a red sticker with a white cross; the whole square takes presses."""
    s = Svg(CLOSE, CLOSE)
    hit_area(s, CLOSE, CLOSE)
    c = CLOSE / 2
    s.circle(c, c, 31, RED)
    s.gloss(c - 11, c - 16, 10, 5, opacity=0.45, rot=-30)
    ink_stroke(s, f"M{num(c - 12)},{num(c - 12)} L{num(c + 12)},{num(c + 12)} "
                  f"M{num(c + 12)},{num(c - 12)} L{num(c - 12)},{num(c + 12)}", width=7)
    return s


def close_button(s, x, y):
    """The shared close button, as a symbol instance at (x, y)."""
    s.raw(f'<g id="btClose" data-class="flBtMenuClose" transform="translate({num(x)} {num(y)})"/>')


# ======================================================= background position
# One row under a two-line caption, so the box covers little of the picture
# being framed: four arrows, the two magnifiers, then Ok.
EB_W, EB_H = 660, 176
EB_CELL = 76
EB_Y = 82
EB_BUTTONS = [  # (part, x, tile colour, icon)
    ("btMoveLeft", 20, BLUE, ("arrow", (-1, 0))),
    ("btMoveUp", 102, BLUE, ("arrow", (0, -1))),
    ("btMoveDown", 184, BLUE, ("arrow", (0, 1))),
    ("btMoveRight", 266, BLUE, ("arrow", (1, 0))),
    ("btZoomOut", 370, TEAL, ("zoom", "-")),
    ("btZoomIn", 452, TEAL, ("zoom", "+")),
    ("btOk", 564, GREEN, ("ok", None)),
]


def fat_arrow(s, direction):
    dx, dy = direction
    c = 40
    ink_stroke(s, f"M{num(c - dx * 18)},{num(c - dy * 18)} L{num(c + dx * 2)},{num(c + dy * 2)}", width=10)
    arrow_head(s, (c + dx * 2, c + dy * 2), (dx, dy), 18)


def tick(s):
    ink_stroke(s, "M18,42 L33,57 L62,25", width=10)


@clip("flEditBackgroundBox")
def edit_background_box():
    s = Svg(EB_W, EB_H)
    panel(s, EB_W, EB_H)
    # Dividers between the arrows, the magnifiers and Ok.
    for x in (354, 548):
        s.line(x, EB_Y + 8, x, EB_Y + EB_CELL - 8, stroke=darker(CREAM, 0.2), sw=3, stroke_dasharray="1 7")
    s.text_field("titolo", 24, 14, EB_W - 48, 58, 19, multiline=True, wrap=True,
                 text="DRAG THE BACKGROUND TO FRAME THE RIGHT AREA. USE TWO FINGERS OR THE BUTTONS BELOW.")
    k = EB_CELL / 80
    for name, x, colour, (kind, arg) in EB_BUTTONS:
        with s.part(name, f"translate({num(x)} {EB_Y})"):
            hit_area(s, EB_CELL, EB_CELL)
            with s.group(f"scale({num(k)})"):
                face_tile(s, colour)
                if kind == "arrow":
                    fat_arrow(s, arg)
                elif kind == "zoom":
                    magnifier(s, arg)
                else:
                    tick(s)
    return s


# ================================================================ choice cards
# A card is the whole button: its hit area, a white card, an icon tile and
# the caption field inside it (a caption above the card would catch presses).
TILE = 88


def card(s, name, x, y, w, h, colour, icon, caption_name, caption_size, placeholder):
    with s.part(name, f"translate({num(x)} {num(y)})"):
        hit_area(s, w, h)
        s.rect(3, 5, w - 6, h - 6, darker(CREAM, 0.3), rx=22, stroke=None, flat=True, opacity=0.5)
        s.rect(2, 2, w - 6, h - 6, WHITE, rx=22)
        k = TILE / 80
        with s.group(f"translate({num((w - TILE) / 2)} 12) scale({num(k)})"):
            face_tile(s, colour)
            icon(s)
        top = 12 + TILE + 6
        s.text_field(caption_name, 8, top, w - 20, h - top - 12, caption_size, multiline=True, wrap=True,
                     text=placeholder)


def library_icon(s):
    # Photos from the library.
    two_prints(s, lighter(GREEN, 0.55))


def save_icon(s):
    # The picture going down into the device's library.
    s.rect(12, 12, 36, 28, WHITE, rx=4, flat=True, sw=3.5)
    s.path("M15,37 L25,25 L32,32 L38,27 L45,37Z", lighter(GREEN, 0.25), flat=True, sw=2.5)
    ink_stroke(s, "M14,50 L14,64 L66,64 L66,50", width=6)
    ink_stroke(s, "M58,14 L58,40", width=6)
    arrow_head(s, (58, 40), (0, 1), 11)


def mail_icon(s):
    s.rect(12, 22, 56, 38, WHITE, rx=5, flat=True, sw=3.5)
    s.polyline([(14, 25), (40, 45), (66, 25)], sw=3.5)
    s.polyline([(14, 58), (32, 40)], sw=3)
    s.polyline([(66, 58), (48, 40)], sw=3)


def post_icon(s):
    # A post with a heart: a speech bubble that others will like.
    s.path("M14,20 Q14,14 20,14 L60,14 Q66,14 66,20 L66,48 Q66,54 60,54 L34,54 L22,66 L24,54 L20,54 "
           "Q14,54 14,48Z", WHITE, flat=True, sw=3.5)
    s.path("M40,46 C26,37 28,24 36,26 Q39,27 40,31 Q41,27 44,26 C52,24 54,37 40,46Z", RED, flat=True, sw=3)


def bird_icon(s):
    # A round cartoon bird in mid-song.
    s.path("M18,58 Q14,40 30,30 Q44,20 56,30 Q64,38 58,52 Q50,64 32,62 Q24,62 18,58Z", WHITE, flat=True, sw=3.5)
    s.path("M30,44 Q38,36 46,44 Q38,50 30,44Z", lighter(BLUE, 0.5), flat=True, sw=3)
    s.polygon([(57, 34), (70, 36), (58, 42)], YELLOW, flat=True, sw=3)
    s.eye(50, 34, 3.2)
    s.stroke_path("M18,58 L8,54 M18,58 L10,62", sw=3.5)


def share_sheet_icon(s):
    # Three friends joined: the system's share sheet.
    for a, b in (((24, 40), (54, 22)), ((24, 40), (54, 58))):
        s.line(a[0], a[1], b[0], b[1], stroke=INK, sw=9)
        s.line(a[0], a[1], b[0], b[1], stroke=WHITE, sw=4)
    for cx, cy in ((24, 40), (54, 22), (54, 58)):
        s.circle(cx, cy, 9, WHITE, flat=True, sw=3.5)


def camera_icon(s):
    camera(s, 40, 44, 1.05)


def title(s, w, size, text):
    """The caption, centred on the panel between the margin and the close button's room."""
    s.text_field("titolo", 100, 20, w - 200, 60, size, multiline=True, wrap=True, text=text)


# ============================================================ photo source
NP_W, NP_H = 620, 300


@clip("flMenuNewPhoto")
def menu_new_photo():
    s = Svg(NP_W, NP_H)
    panel(s, NP_W, NP_H)
    title(s, NP_W, 20, "TO CREATE A NEW PUPPET YOU NEED A PHOTO OF A FACE.")
    cw, ch, y = 276, 188, 92
    card(s, "btCamera", 24, y, cw, ch, ORANGE, camera_icon, "lbScattaFoto", 17, "TAKE A NEW PHOTO")
    card(s, "btGalleria", NP_W - 24 - cw, y, cw, ch, GREEN, library_icon, "lbScegliFoto", 17,
         "CHOOSE A PHOTO FROM THE LIBRARY")
    close_button(s, NP_W - 20 - CLOSE, 16)
    return s


# ==================================================================== share
SH_W, SH_H = 640, 300
SHARE_CARDS = {  # part: (caption field, tile colour, icon, placeholder)
    "btSalva": ("lbSalvaFoto", ORANGE, save_icon, "SAVE TO THE DEVICE'S PHOTO LIBRARY"),
    "btEmail": ("lbInviaEmail", RED, mail_icon, "SEND BY E-MAIL"),
    "btFacebook": ("lbFacebook", NAVY, post_icon, "POST ON FACEBOOK"),
    "btTwitter": ("lbTwitter", BLUE, bird_icon, "POST ON TWITTER"),
    "btShare": ("lbShare", GREEN, share_sheet_icon, "SHARE"),
}


def share_panel(names):
    s = Svg(SH_W, SH_H)
    panel(s, SH_W, SH_H)
    title(s, SH_W, 24, "SHARE YOUR PICTURE")
    gap, y, ch = 14, 92, 188
    cw = (SH_W - 2 * 24 - gap * (len(names) - 1)) / len(names)
    for i, name in enumerate(names):
        field, colour, icon, text = SHARE_CARDS[name]
        card(s, name, 24 + i * (cw + gap), y, cw, ch, colour, icon, field, 14 if len(names) > 3 else 17, text)
    close_button(s, SH_W - 20 - CLOSE, 16)
    return s


@clip("flMenuShareScena")
def menu_share():
    return share_panel(["btSalva", "btEmail", "btFacebook", "btTwitter"])


@clip("flMenuShareScena_android")
def menu_share_android():
    return share_panel(["btSalva", "btEmail", "btShare"])


if __name__ == "__main__":
    write_clips(CLIPS, "menu clips")
