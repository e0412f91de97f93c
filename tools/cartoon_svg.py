"""Small SVG writer shared by the object and background generators.

Everything it writes stays inside the clip convention of docs/assets.md:
plain shapes, groups with transforms, linear and radial gradients in <defs>,
opacity. One house style: a bold dark outline with rounded joins, flat
colours with one soft shade (a gradient that turns darker towards the
lower right of each shape), white gloss spots on round things.
"""

import math

INK = "#2b2118"
OUTLINE = 4


def num(v):
    """Numbers with at most two decimals and no trailing zeros, so output is stable."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def _rgb(hex_color):
    h = hex_color.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Colour a moved by t (0..1) towards colour b."""
    ra, rb = _rgb(a), _rgb(b)
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ra, rb))


def darker(c, t=0.22):
    return mix(c, INK, t)


def lighter(c, t=0.35):
    return mix(c, "#ffffff", t)


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def star_points(cx, cy, r_out, r_in, n, rot=-90.0, jitter=None):
    """Corners of a star or burst; jitter scales each outer radius in turn."""
    out = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        r = r_out if i % 2 == 0 else r_in
        if jitter and i % 2 == 0:
            r *= jitter[(i // 2) % len(jitter)]
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def crescent(cx, cy, r, dx, dy):
    """The part of circle (cx, cy, r) not covered by the same circle moved by (dx, dy):
    a shade or gloss on a round shape without needing a clip path."""
    d = math.hypot(dx, dy)
    if d <= 0 or d >= 2 * r:
        return ""
    ux, uy = dx / d, dy / d
    mx, my = cx + dx / 2, cy + dy / 2
    h = math.sqrt(r * r - (d / 2) ** 2)
    p1 = (mx - uy * h, my + ux * h)
    p2 = (mx + uy * h, my - ux * h)
    # Outer arc on the original circle away from the offset one, inner arc back along the moved one.
    return (f"M{num(p1[0])},{num(p1[1])} A{num(r)},{num(r)} 0 0 1 {num(p2[0])},{num(p2[1])} "
            f"A{num(r)},{num(r)} 0 0 0 {num(p1[0])},{num(p1[1])}Z")


def cloud_path(x, y, w, h):
    """A puffy cloud outline inside x..x+w, y..y+h."""
    def p(fx, fy):
        return f"{num(x + fx * w)},{num(y + fy * h)}"
    return (f"M{p(0.12, 1)} Q{p(0, 1)} {p(0, 0.78)} Q{p(0, 0.52)} {p(0.18, 0.5)} Q{p(0.18, 0.12)} {p(0.42, 0.16)} "
            f"Q{p(0.56, -0.04)} {p(0.72, 0.2)} Q{p(0.92, 0.16)} {p(0.92, 0.46)} Q{p(1, 0.58)} {p(1, 0.76)} "
            f"Q{p(1, 1)} {p(0.86, 1)}Z")


class Svg:
    """One SVG document: shapes are appended in stacking order (first is bottom)."""

    def __init__(self, width, height, outline=OUTLINE, flat=False, x0=0, y0=0):
        self.width = width
        self.height = height
        self.x0, self.y0 = x0, y0  # top-left of the viewBox: clips drawn round their origin start below 0
        self.root_attrs = {}  # extra attributes of the root <svg>, e.g. data-frames
        self.outline = outline  # default stroke width of outlines
        self.flat = flat  # default: flat fills instead of the soft shade
        self.defs = {}
        self.body = []
        self._indent = 1

    # ---- paint servers -------------------------------------------------
    def shade(self, color):
        """Fill reference for `color` with the house soft shade."""
        gid = "s" + color.lstrip("#")
        if gid not in self.defs:
            dark = darker(color, 0.2)
            self.defs[gid] = (
                f'<linearGradient id="{gid}" x1="0.2" y1="0.05" x2="0.75" y2="1">'
                f'<stop offset="0" stop-color="{color}"/><stop offset="0.55" stop-color="{color}"/>'
                f'<stop offset="0.9" stop-color="{dark}"/><stop offset="1" stop-color="{dark}"/>'
                f"</linearGradient>")
        return f"url(#{gid})"

    def linear(self, gid, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        """A named linear gradient; stops are (offset, colour[, opacity])."""
        u = f' gradientUnits="{units}"' if units else ""
        body = "".join(self._stop(s) for s in stops)
        self.defs[gid] = (f'<linearGradient id="{gid}" x1="{num(x1)}" y1="{num(y1)}" '
                          f'x2="{num(x2)}" y2="{num(y2)}"{u}>{body}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
        u = f' gradientUnits="{units}"' if units else ""
        f = ""
        if fx is not None:
            f = f' fx="{num(fx)}" fy="{num(fy)}"'
        body = "".join(self._stop(s) for s in stops)
        self.defs[gid] = (f'<radialGradient id="{gid}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{f}{u}>'
                          f"{body}</radialGradient>")
        return f"url(#{gid})"

    @staticmethod
    def _stop(s):
        op = f' stop-opacity="{num(s[2])}"' if len(s) > 2 else ""
        return f'<stop offset="{num(s[0])}" stop-color="{s[1]}"{op}/>'

    # ---- shapes ----------------------------------------------------------
    def _paint(self, fill, stroke, sw, flat, extra):
        if fill is None:
            f = "none"
        elif fill.startswith("url(") or (self.flat if flat is None else flat) or fill == "none":
            f = fill
        else:
            f = self.shade(fill)
        a = f'fill="{f}"'
        if stroke:
            a += (f' stroke="{stroke}" stroke-width="{num(sw)}" '
                  f'stroke-linejoin="round" stroke-linecap="round"')
        for k, v in extra.items():
            a += f' {k.replace("_", "-")}="{v if isinstance(v, str) else num(v)}"'
        return a

    def add(self, tag, geometry, fill, stroke=INK, sw=None, flat=None, **extra):
        sw = self.outline if sw is None else sw
        self.body.append("  " * self._indent +
                         f"<{tag} {geometry} {self._paint(fill, stroke, sw, flat, extra)}/>")

    def path(self, d, fill, **kw):
        self.add("path", f'd="{d}"', fill, **kw)

    def circle(self, cx, cy, r, fill, **kw):
        self.add("circle", f'cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"', fill, **kw)

    def ellipse(self, cx, cy, rx, ry, fill, **kw):
        self.add("ellipse", f'cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}"', fill, **kw)

    def rect(self, x, y, w, h, fill, rx=0, **kw):
        r = f' rx="{num(rx)}"' if rx else ""
        self.add("rect", f'x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{r}', fill, **kw)

    def polygon(self, points, fill, **kw):
        self.add("polygon", f'points="{pts(points)}"', fill, **kw)

    def polyline(self, points, stroke=INK, sw=None, **kw):
        self.add("polyline", f'points="{pts(points)}"', None, stroke=stroke, sw=sw, **kw)

    def line(self, x1, y1, x2, y2, stroke=INK, sw=None, **kw):
        self.add("line", f'x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}"',
                 None, stroke=stroke, sw=sw, **kw)

    def stroke_path(self, d, stroke=INK, sw=None, **kw):
        self.path(d, None, stroke=stroke, sw=sw, **kw)

    def gloss(self, cx, cy, rx, ry, opacity=0.6, rot=0):
        """A white highlight spot (no outline)."""
        t = f' transform="rotate({num(rot)} {num(cx)} {num(cy)})"' if rot else ""
        self.body.append("  " * self._indent +
                         f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}"{t} '
                         f'fill="#ffffff" opacity="{num(opacity)}"/>')

    def eye(self, cx, cy, r=7):
        """A friendly dot eye with a tiny highlight."""
        self.circle(cx, cy, r, INK, stroke=None, flat=True)
        self.circle(cx + r * 0.35, cy - r * 0.35, r * 0.32, "#ffffff", stroke=None, flat=True)

    def smile(self, cx, cy, w, depth=None, sw=None):
        d = depth if depth is not None else w * 0.45
        self.stroke_path(f"M{num(cx - w / 2)},{num(cy)} Q{num(cx)},{num(cy + d)} {num(cx + w / 2)},{num(cy)}", sw=sw)

    def group(self, transform="", opacity=None):
        svg = self

        class _G:
            def __enter__(self_inner):
                t = f' transform="{transform}"' if transform else ""
                o = f' opacity="{num(opacity)}"' if opacity is not None else ""
                svg.body.append("  " * svg._indent + f"<g{t}{o}>")
                svg._indent += 1

            def __exit__(self_inner, *exc):
                svg._indent -= 1
                svg.body.append("  " * svg._indent + "</g>")

        return _G()

    def _open(self, attrs):
        svg = self

        class _G:
            def __enter__(self_inner):
                a = "".join(f' {k}="{v}"' for k, v in attrs if v not in (None, ""))
                svg.body.append("  " * svg._indent + f"<g{a}>")
                svg._indent += 1

            def __exit__(self_inner, *exc):
                svg._indent -= 1
                svg.body.append("  " * svg._indent + "</g>")

        return _G()

    def part(self, name, transform="", frames=None):
        """A named part (or a named child when nested): <g id> with an optional
        frame count; its frames are written with frame()."""
        return self._open([("id", name), ("transform", transform),
                           ("data-frames", str(frames) if frames else None)])

    def frame(self, k, label=None):
        """Frame k (from 1) of the enclosing part, or of the root when the root has data-frames."""
        return self._open([("data-frame", str(k)), ("data-label", label)])

    def text_field(self, name, x, y, w, h, size, fill=INK, bold=True, anchor="middle",
                   multiline=False, wrap=False, text="", family="comic"):
        """A text field of the clip convention: (x, y) is the top-left of its box."""
        from xml.sax.saxutils import escape
        a = (f'<text id="{name}" x="{num(x)}" y="{num(y)}" data-width="{num(w)}" data-height="{num(h)}" '
             f'font-family="{family}" font-size="{num(size)}" font-weight="{"bold" if bold else "normal"}" '
             f'fill="{fill}" text-anchor="{anchor}"')
        if multiline:
            a += ' data-multiline="true"'
        if wrap:
            a += ' data-wrap="true"'
        self.body.append("  " * self._indent + a + f">{escape(text)}</text>")

    def raw(self, text):
        self.body.append("  " * self._indent + text)

    def text(self):
        w, h = num(self.width), num(self.height)
        extra = "".join(f' {k}="{v}"' for k, v in self.root_attrs.items())
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
               f'viewBox="{num(self.x0)} {num(self.y0)} {w} {h}"{extra}>']
        if self.defs:
            out.append("  <defs>")
            out.extend("    " + self.defs[k] for k in sorted(self.defs))
            out.append("  </defs>")
        out.extend(self.body)
        out.append("</svg>")
        return "\n".join(out) + "\n"


# ---- chunky comic lettering ------------------------------------------------
# Each glyph is a centre line in a box one unit high; words are drawn twice,
# a wide dark stroke first and a narrower coloured one on top, which gives the
# outlined hand-lettered look of sound effects without depending on a font.
GLYPHS = {
    "A": (0.74, "M0,1 L0.37,0 L0.74,1 M0.16,0.62 L0.58,0.62"),
    "B": (0.66, "M0,0.5 L0,0 L0.34,0 A0.25,0.25 0 0 1 0.34,0.5 L0,0.5 L0,1 L0.38,1 A0.25,0.25 0 0 0 0.38,0.5 L0.3,0.5"),
    "G": (0.72, "M0.68,0.2 A0.36,0.5 0 1 0 0.72,0.62 L0.72,0.58 L0.42,0.58"),
    "K": (0.66, "M0,0 L0,1 M0.62,0 L0.04,0.62 M0.24,0.42 L0.66,1"),
    "M": (0.84, "M0,1 L0,0 L0.42,0.62 L0.84,0 L0.84,1"),
    "N": (0.68, "M0,1 L0,0 L0.68,1 L0.68,0"),
    "O": (0.74, "M0.37,0 A0.37,0.5 0 1 1 0.37,1 A0.37,0.5 0 1 1 0.37,0Z"),
    "P": (0.62, "M0,1 L0,0 L0.32,0 A0.28,0.27 0 0 1 0.32,0.54 L0,0.54"),
    "S": (0.64, "M0.6,0.14 Q0.48,0 0.3,0 Q0.02,0 0.04,0.26 Q0.06,0.48 0.32,0.5 Q0.64,0.53 0.62,0.76 Q0.6,1 0.3,1 Q0.1,1 0,0.86"),
    "W": (0.96, "M0,0 L0.22,1 L0.48,0.34 L0.74,1 L0.96,0"),
    "Z": (0.64, "M0,0 L0.64,0 L0,1 L0.64,1"),
    "H": (0.64, "M0,0 L0,1 M0.64,0 L0.64,1 M0,0.5 L0.64,0.5"),
    "V": (0.72, "M0,0 L0.36,1 L0.72,0"),
    "R": (0.64, "M0,1 L0,0 L0.32,0 A0.26,0.26 0 0 1 0.32,0.52 L0,0.52 M0.24,0.52 L0.64,1"),
    "L": (0.54, "M0,0 L0,1 L0.54,1"),
    "I": (0.1, "M0.05,0 L0.05,1"),
    "!": (0.1, "M0.05,0 L0.05,0.62 M0.05,0.95 L0.05,0.96"),
}


def word_width(text, spacing=0.2):
    return sum(GLYPHS[c][0] for c in text) + spacing * (len(text) - 1)


def lettering(svg, text, x, y, height, fill="#ffffff", weight=0.2, rotate=0, spacing=0.2):
    """Draws `text` with its top-left at (x, y), letters `height` units tall."""
    w = word_width(text, spacing)
    cx, cy = x + w * height / 2, y + height / 2
    inner = weight
    outer = weight + 2 * OUTLINE / height
    with svg.group(f"rotate({num(rotate)} {num(cx)} {num(cy)}) translate({num(x)} {num(y)}) scale({num(height)})"):
        for stroke, width in ((INK, outer), (fill, inner)):
            pos = 0.0
            for c in text:
                gw, d = GLYPHS[c]
                with svg.group(f"translate({num(pos)} 0)"):
                    svg.stroke_path(d, stroke=stroke, sw=width)
                pos += gw + spacing
