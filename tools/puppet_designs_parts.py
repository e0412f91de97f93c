"""Drawing of the puppet parts, one function per kind of part.

Every function returns SVG text in the part's own coordinates. Geometry is
built in a small local frame (a `<g transform>` inside the part): limbs run
along +x from their pivot to their child joint, heads and torsos stand upright
on screen. Shapes are polygons sampled from smooth curves, so the few places
that need "clipping" (a shade, the trousers below a belt) are done here by
cutting polygons, not with SVG clip paths.

Style: fill, then one soft shade, then the bold dark outline on top.
"""
import math

OUTLINE = "#2b2118"


# --------------------------------------------------------------------------
# Numbers and colours


def n3(v):
    s = "%.3f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def n2(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(c1, c2, t):
    a, b = _rgb(c1), _rgb(c2)
    return "#%02x%02x%02x" % tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def shade(c, t=0.2):
    return mix(c, "#3a2a40", t)


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


# --------------------------------------------------------------------------
# Geometry


def ellipse_pts(cx, cy, rx, ry, n=40, a0=0.0, a1=2 * math.pi):
    return [(cx + rx * math.cos(a0 + (a1 - a0) * k / n), cy + ry * math.sin(a0 + (a1 - a0) * k / n))
            for k in range(n + (0 if a1 - a0 >= 2 * math.pi - 1e-9 else 1))]


def bezier(p0, p1, p2, p3, n=10):
    out = []
    for k in range(1, n + 1):
        t = k / n
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def capsule_pts(x0, x1, r0, r1, n=12):
    """A tapered rounded bar along the x axis from x0 to x1."""
    pts = [(x1 + r1 * math.cos(a), r1 * math.sin(a)) for a in
           [-math.pi / 2 + math.pi * k / n for k in range(n + 1)]]
    pts += [(x0 + r0 * math.cos(a), r0 * math.sin(a)) for a in
            [math.pi / 2 + math.pi * k / n for k in range(n + 1)]]
    return pts


def rounded_rect_pts(x0, y0, x1, y1, r, n=5):
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    pts = []
    for cx, cy, a in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        for k in range(n + 1):
            t = math.radians(a + 90 * k / n)
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def clip(poly, a, b, c):
    """Keeps the part of a polygon where a*x + b*y <= c."""
    out = []
    if not poly:
        return out
    prev = poly[-1]
    pin = a * prev[0] + b * prev[1] <= c
    for cur in poly:
        cin = a * cur[0] + b * cur[1] <= c
        if cin != pin:
            d0 = a * prev[0] + b * prev[1] - c
            d1 = a * cur[0] + b * cur[1] - c
            t = d0 / (d0 - d1)
            out.append((prev[0] + (cur[0] - prev[0]) * t, prev[1] + (cur[1] - prev[1]) * t))
        if cin:
            out.append(cur)
        prev, pin = cur, cin
    return out


def transform_pts(pts, sx=1.0, sy=1.0, dx=0.0, dy=0.0):
    return [(x * sx + dx, y * sy + dy) for x, y in pts]


def path_d(pts, closed=True):
    if not pts:
        return ""
    d = "M" + " L".join("%s,%s" % (n2(x), n2(y)) for x, y in pts)
    return d + ("Z" if closed else "")


# --------------------------------------------------------------------------
# SVG pieces


class Pen:
    """Writes shapes in the house style for one puppet (fixed stroke width)."""

    def __init__(self, sw):
        self.sw = sw

    def fill(self, pts, col, opacity=None):
        op = ' fill-opacity="%s"' % n2(opacity) if opacity is not None else ""
        return '<path d="%s" fill="%s"%s/>' % (path_d(pts), col, op)

    def outline(self, pts, width=None, closed=True, col=OUTLINE):
        w = self.sw if width is None else width
        return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"'
                ' stroke-linecap="round"/>' % (path_d(pts, closed), col, n2(w)))

    def shape(self, pts, col, shade_pts=None, shade_col=None, width=None):
        s = self.fill(pts, col)
        if shade_pts:
            s += self.fill(shade_pts, shade_col or shade(col))
        return s + self.outline(pts, width)

    def line(self, pts, width=None, col=OUTLINE):
        return self.outline(pts, width, closed=False, col=col)

    def dot(self, x, y, r, col=OUTLINE, opacity=None):
        op = ' fill-opacity="%s"' % n2(opacity) if opacity is not None else ""
        return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (n2(x), n2(y), n2(r), col, op)

    def ell(self, x, y, rx, ry, col, stroke=True, opacity=None):
        op = ' fill-opacity="%s"' % n2(opacity) if opacity is not None else ""
        st = ' stroke="%s" stroke-width="%s"' % (OUTLINE, n2(self.sw)) if stroke else ""
        return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>' % (
            n2(x), n2(y), n2(rx), n2(ry), col, op, st)


def group(transform, body):
    return '<g transform="%s">%s</g>' % (transform, body)


def frame_transform(origin, angle_rad, flip_y=False):
    t = "translate(%s,%s)" % (n2(origin[0]), n2(origin[1]))
    if abs(angle_rad) > 1e-9:
        t += " rotate(%s)" % n3(math.degrees(angle_rad))
    if flip_y:
        t += " scale(1,-1)"
    return t


def side_shade(pts, frac=0.3):
    """A shade band along the +y side of a shape laid along the x axis."""
    ys = [p[1] for p in pts]
    y1 = max(ys)
    return clip(pts, 0, -1, -(y1 - (y1 - min(ys)) * frac))


# --------------------------------------------------------------------------
# Context: one puppet being drawn


class Context:
    def __init__(self, design, metrics, body, own):
        self.d = design
        self.m = metrics
        self.body = body
        self.own = own
        self.U = metrics["head"]
        self.pen = Pen(max(2.2, metrics["height"] / 68.0))
        U = self.U
        self.r_upper = 0.155 * U * design["arm_w"]
        self.r_fore = 0.135 * U * design["arm_w"]
        self.r_thigh = 0.19 * U * design["leg_w"]
        self.r_shin = 0.16 * U * design["leg_w"]
        self.r_hand = 0.2 * U * design.get("hand_w", 1.0)
        self.shoe_h = 0.3 * U * design.get("shoe_w", 1.0)


def look_frames(ctx, group_name):
    """The looks of a part: one per frame of a 'vestito' group, else just one."""
    d = ctx.d
    if group_name == "vestito" and d.get("vestito"):
        looks = [("vestito", d)]
        for alt in d["vestito"]:
            look = dict(d)
            look.update(alt)
            looks.append((alt["label"], look))
        return looks
    return None


# --------------------------------------------------------------------------
# Segment helpers


def segment(ctx, joint, child=None, length=None, direction=None):
    """Local frame of a limb part: origin at its pivot, +x towards its child.

    Returns (transform, L, flip) where flip mirrors the frame so that local +y
    points to the screen's right-and-down side (where the shade falls)."""
    p = joint.pivot
    if child is not None:
        c = (p[0] + child.rest[0], p[1] + child.rest[1])
    else:
        c = (p[0] + direction[0] * length, p[1] + direction[1] * length)
    dx, dy = c[0] - p[0], c[1] - p[1]
    L = math.hypot(dx, dy)
    a = math.atan2(dy, dx)
    scr = joint.rot + a
    # screen direction of local +y
    ny = (-math.sin(scr), math.cos(scr))
    flip = (ny[0] * 1.0 + ny[1] * 0.35) < 0
    return frame_transform(p, a, flip), L, flip, a


# --------------------------------------------------------------------------
# Limbs


def _sleeve_col(look, part):
    if part == "upper":
        return look.get("sleeve_col") or look["top_col"]
    return look.get("cuff_col") or look.get("sleeve_col") or look["top_col"]


def draw_arm_segment(ctx, look, joint, child, which, fist_end=False):
    pen = ctx.pen
    tr, L, _, _ = segment(ctx, joint, child)
    r0 = ctx.r_upper if which == "upper" else ctx.r_fore
    r1 = ctx.r_fore if which == "upper" else ctx.r_fore * 0.9
    sleeves = look.get("sleeves", "long")
    body = ""
    skin = look.get("arm_skin") or look["skin"]
    cloth = _sleeve_col(look, which)
    bare = (sleeves == "none") or (sleeves == "short" and which == "fore")
    col = skin if bare else cloth
    end = L * (0.78 if fist_end else 1.0)
    pts = capsule_pts(0, end, r0, r1)
    body += pen.shape(pts, col, side_shade(pts))
    if sleeves == "short" and which == "upper":
        # skin below a short sleeve
        body = pen.shape(pts, skin, side_shade(pts))
        sl = clip(pts, 1, 0, L * 0.55)
        body += pen.fill(sl, cloth) + pen.fill(side_shade(sl), shade(cloth)) + pen.outline(pts)
        body += pen.line([(L * 0.55, -r0 * 0.98), (L * 0.55, r0 * 0.98)])
    if look.get("stripes_arm") and not bare:
        for k in range(1, 4):
            x = end * k / 4
            body += pen.line([(x, -r0 * 0.95), (x, r0 * 0.95)], pen.sw * 0.7, look["stripes_arm"])
    if which == "fore" and look.get("cuff") and not bare:
        cx = end - r1 * 0.6
        cuff = clip(clip(pts, -1, 0, -cx), 1, 0, end + r1)
        body += pen.shape(cuff, look["cuff"])
    if fist_end:
        body += draw_hand_shape(ctx, look, L * 0.8, ctx.r_hand * 1.1, "fist", None)
    return group(tr, body)


def draw_leg_segment(ctx, look, joint, child, which, length=None, direction=None):
    """Thigh, shin or a knee-less leg ('leg')."""
    pen = ctx.pen
    tr, L, _, _ = segment(ctx, joint, child, length, direction)
    r0 = ctx.r_thigh if which in ("thigh", "leg") else ctx.r_shin
    r1 = ctx.r_shin if which in ("thigh", "leg") else ctx.r_shin * 0.88
    skin = look.get("leg_skin") or look["skin"]
    pants = look["pants_col"]
    bottom = look.get("bottom", "long")
    pts = capsule_pts(0, L, r0, r1)
    if bottom in ("long", "robe"):
        body = pen.shape(pts, pants, side_shade(pts))
        if which in ("shin", "leg") and look.get("pants_hem"):
            hem = clip(pts, -1, 0, -(L - r1 * 1.2))
            body += pen.shape(hem, look["pants_hem"])
    elif bottom == "shorts":
        body = pen.shape(pts, skin, side_shade(pts))
        if which in ("thigh", "leg"):
            sh = clip(pts, 1, 0, L * 0.5)
            body += pen.fill(sh, pants) + pen.fill(side_shade(sh), shade(pants)) + pen.outline(pts)
            body += pen.line([(L * 0.5, -r0), (L * 0.5, r0)])
    else:  # bare or tights
        col = look.get("tights_col") or skin
        body = pen.shape(pts, col, side_shade(pts))
    if look.get("socks") and which in ("shin", "leg"):
        sock = clip(pts, -1, 0, -L * 0.62)
        body += pen.shape(sock, look["socks"])
        if look.get("sock_stripe"):
            body += pen.line([(L * 0.7, -r1), (L * 0.7, r1)], pen.sw * 1.4, look["sock_stripe"])
    if look.get("stripes_leg") and which in ("thigh", "shin", "leg"):
        for k in range(1, 4):
            x = L * k / 4
            body += pen.line([(x, -r0 * 0.9), (x, r0 * 0.9)], pen.sw * 0.7, look["stripes_leg"])
    if look.get("knee_patch") and which == "shin":
        body += pen.ell(r0 * 0.6, 0, r0 * 0.6, r0 * 0.7, look["knee_patch"])
    return group(tr, body)


def draw_peg_leg(ctx, look, joint, child):
    pen = ctx.pen
    tr, L, _, _ = segment(ctx, joint, child)
    pts = capsule_pts(0, L * 0.5, ctx.r_thigh, ctx.r_shin)
    wood = "#a0693a"
    peg = capsule_pts(L * 0.4, L * 0.98, ctx.r_shin * 0.55, ctx.r_shin * 0.38)
    body = pen.shape(peg, wood, side_shade(peg))
    body += pen.shape(pts, look["pants_col"], side_shade(pts))
    body += pen.shape(rounded_rect_pts(L * 0.47, -ctx.r_shin * 0.72, L * 0.56, ctx.r_shin * 0.72, ctx.r_shin * 0.2),
                      "#6b4a2e")
    return group(tr, body)


# --------------------------------------------------------------------------
# Hands


def draw_hand_shape(ctx, look, L, r, pose, prop, thumb=1, up=None):
    """A cartoon hand along +x from the wrist; `thumb` is the side (+1/-1) of the thumb.

    A held prop is drawn pointing along its own "up" (-thumb on y) and then
    turned so that it stands up on screen (`up`: the screen's up in this frame)."""
    pen = ctx.pen
    col = look.get("gloves") or look["skin"]
    out = ""
    cx = max(L * 0.5, r * 0.9)
    if prop:
        art = draw_prop(ctx, look, prop, cx, r, thumb)
        if up is not None:
            turn = math.atan2(up[1], up[0]) - math.atan2(-thumb, 0)
            art = group("translate(%s,0) rotate(%s) translate(%s,0)" % (n2(cx), n3(math.degrees(turn)), n2(-cx)), art)
        out += art
    if pose == "open":
        palm = ellipse_pts(cx, 0, max(L * 0.55, r * 1.05), r * 0.95)
        thumb_pts = capsule_pts(0, r * 0.95, r * 0.32, r * 0.28)
        thumb_pts = _place(thumb_pts, cx - r * 0.15, thumb * r * 0.55, thumb * 0.9)
        out += pen.shape(thumb_pts, col)
        out += pen.shape(palm, col, side_shade(palm, 0.25))
        tip = cx + max(L * 0.55, r * 1.05)
        for k in (-0.35, 0.0, 0.35):
            out += pen.line([(tip - r * 0.75, k * r), (tip - r * 0.05, k * r * 1.1)], pen.sw * 0.7)
    else:
        fist = ellipse_pts(cx, 0, r * 1.02, r * 0.95)
        out += pen.shape(fist, col, side_shade(fist, 0.25))
        for k in (-0.3, 0.3):
            out += pen.line([(cx + r * 0.35, k * r), (cx + r * 0.95, k * r)], pen.sw * 0.7)
        th = capsule_pts(0, r * 0.7, r * 0.3, r * 0.26)
        out += pen.shape(_place(th, cx - r * 0.3, thumb * r * 0.45, thumb * 0.2), col)
        if pose == "point":
            finger = capsule_pts(0, r * 1.5, r * 0.3, r * 0.26)
            out += pen.shape(_place(finger, cx + r * 0.5, -thumb * r * 0.35, -thumb * 0.12), col)
    if look.get("glove_cuff") and look.get("gloves"):
        cuff = rounded_rect_pts(-r * 0.15, -r * 0.8, r * 0.45, r * 0.8, r * 0.25)
        out += pen.shape(cuff, look["glove_cuff"])
    return out


def _place(pts, x, y, a):
    c, s = math.cos(a), math.sin(a)
    return [(x + px * c - py * s, y + px * s + py * c) for px, py in pts]


def draw_hand(ctx, look, joint, child, pose, prop, length=None, direction=None, thumb_in=1):
    tr, L, flip, a = segment(ctx, joint, child, length, direction)
    thumb = -thumb_in if flip else thumb_in
    r = ctx.r_hand
    L = min(max(L, r * 1.4), r * 3.2)
    up = _rot(_rot((0.0, -1.0), -joint.rot), -a)
    if flip:
        up = (up[0], -up[1])
    return group(tr, draw_hand_shape(ctx, look, L * 0.8, r, pose, prop, thumb, up))


# --------------------------------------------------------------------------
# Props held in a hand, drawn in the hand's frame (x along the fingers)


def draw_prop(ctx, look, prop, cx, r, thumb):
    pen = ctx.pen
    U = ctx.U
    # a stick across the fist, perpendicular to the fingers
    def stick(a, b, w, col):
        pts = [(cx - w, a), (cx + w, a), (cx + w, b), (cx - w, b)]
        pts = capsule_pts(a, b, w, w)
        pts = [(cx + y, x) for x, y in pts]
        return pen.shape(pts, col, None)
    t = thumb
    if prop == "bat":
        bat = capsule_pts(-r * 0.5, U * 1.1, r * 0.25, r * 0.55)
        return pen.shape(_place(bat, cx, r * 0.2 * t, -t * math.pi / 2), "#d9a066", None)
    if prop == "racket":
        s = pen.shape(_place(capsule_pts(0, U * 0.5, r * 0.2, r * 0.2), cx, 0, -t * math.pi / 2), "#3b3b3b")
        head = _place(ellipse_pts(0, 0, U * 0.32, U * 0.24), cx, -t * U * 0.75, 0)
        s += pen.shape(head, "#e74c3c")
        s += pen.fill(_place(ellipse_pts(0, 0, U * 0.24, U * 0.17), cx, -t * U * 0.75, 0), "#fdfdf0")
        for k in (-1, 0, 1):
            s += pen.line([(cx + k * U * 0.08, -t * U * 0.58), (cx + k * U * 0.08, -t * U * 0.92)], pen.sw * 0.4)
        return s
    if prop in ("pompom", "pompom2"):
        col = look.get("prop_col", "#e84393")
        s = ""
        for k in range(9):
            a = 2 * math.pi * k / 9
            s += pen.shape(ellipse_pts(cx + math.cos(a) * r * 0.9, math.sin(a) * r * 0.9, r * 0.75, r * 0.75, 16), col)
        s += pen.fill(ellipse_pts(cx, 0, r * 1.1, r * 1.1), col)
        return s
    if prop == "flower" or prop == "bouquet":
        s = pen.shape(_place(capsule_pts(0, U * 0.6, r * 0.12, r * 0.12), cx, 0, -t * math.pi / 2), "#3c9d4e")
        heads = [(0, -0.62)] if prop == "flower" else [(-0.2, -0.55), (0.2, -0.58), (0, -0.75), (-0.28, -0.8), (0.28, -0.82)]
        for hx, hy in heads:
            px, py = cx + hx * U, t * hy * U
            col = look.get("prop_col", "#ff6f91") if prop == "flower" else ["#ffffff", "#ffd1dc", "#fff3b0"][int(abs(hx) * 10) % 3]
            for k in range(5):
                a = 2 * math.pi * k / 5
                s += pen.shape(ellipse_pts(px + math.cos(a) * U * 0.07, py + math.sin(a) * U * 0.07, U * 0.07, U * 0.07, 12), col)
            s += pen.dot(px, py, U * 0.045, "#f6c90e")
        return s
    if prop == "mic":
        s = pen.shape(_place(capsule_pts(0, U * 0.35, r * 0.22, r * 0.3), cx, 0, -t * math.pi / 2), "#34495e")
        s += pen.shape(ellipse_pts(cx, -t * U * 0.42, r * 0.55, r * 0.55), "#95a5a6")
        return s
    if prop == "sword" or prop == "katana":
        blade_col = "#dfe6e9"
        s = pen.shape(_place(capsule_pts(0, U * (1.3 if prop == "sword" else 1.5), r * 0.2, r * 0.12), cx, 0, -t * math.pi / 2), blade_col)
        s += pen.shape(_place(rounded_rect_pts(-r * 0.9, -r * 0.18, r * 0.9, r * 0.18, r * 0.1), cx, -t * r * 0.8, 0),
                       "#c9a227" if prop == "sword" else "#2d3436")
        s += pen.shape(_place(capsule_pts(0, r * 0.9, r * 0.2, r * 0.2), cx, t * r * 0.2, t * math.pi / 2), "#6b4a2e")
        return s
    if prop == "wand":
        s = pen.shape(_place(capsule_pts(0, U * 0.55, r * 0.12, r * 0.1), cx, 0, -t * math.pi / 2), "#2d3436")
        s += _star(pen, cx, -t * U * 0.62, U * 0.13, "#f6e05e")
        return s
    if prop == "broom":
        s = pen.shape(_place(capsule_pts(-U * 0.4, U * 1.0, r * 0.17, r * 0.17), cx, 0, -t * math.pi / 2), "#8e5b34")
        bx = cx
        by = -t * U * 1.0
        s += pen.shape([(bx - U * 0.1, by), (bx + U * 0.1, by), (bx + U * 0.22, by - t * U * 0.45), (bx - U * 0.22, by - t * U * 0.45)],
                       "#e1b75a")
        return s
    if prop == "sceptre":
        s = pen.shape(_place(capsule_pts(-U * 0.15, U * 0.7, r * 0.16, r * 0.16), cx, 0, -t * math.pi / 2), "#e0b320")
        s += pen.shape(ellipse_pts(cx, -t * U * 0.78, U * 0.11, U * 0.11), "#e74c3c")
        return s
    if prop == "balloon":
        s = pen.line([(cx, 0), (cx + U * 0.1, -t * U * 0.5), (cx, -t * U * 0.9)], pen.sw * 0.5)
        s += pen.shape(ellipse_pts(cx, -t * U * 1.15, U * 0.26, U * 0.31), look.get("prop_col", "#e74c3c"))
        s += pen.fill(ellipse_pts(cx - U * 0.08, -t * U * 1.25, U * 0.06, U * 0.09), "#ffffff", ) 
        return s
    if prop == "bell":
        s = pen.shape(_place(capsule_pts(0, U * 0.2, r * 0.12, r * 0.12), cx, 0, -t * math.pi / 2), "#8e5b34")
        s += pen.shape([(cx - U * 0.05, -t * U * 0.2), (cx + U * 0.05, -t * U * 0.2), (cx + U * 0.16, -t * U * 0.45),
                        (cx - U * 0.16, -t * U * 0.45)], "#f1c40f")
        return s
    if prop == "gift":
        s = pen.shape(rounded_rect_pts(cx - U * 0.22, -U * 0.22, cx + U * 0.22, U * 0.22, U * 0.03), "#27ae60")
        s += pen.fill(rounded_rect_pts(cx - U * 0.04, -U * 0.22, cx + U * 0.04, U * 0.22, 0), "#f1c40f")
        return s
    if prop == "book":
        s = pen.shape(rounded_rect_pts(cx - U * 0.2, -U * 0.26, cx + U * 0.2, U * 0.26, U * 0.03), look.get("prop_col", "#2c3e50"))
        s += pen.line([(cx - U * 0.06, 0), (cx + U * 0.06, 0)], pen.sw * 0.8, "#f1c40f")
        s += pen.line([(cx, -U * 0.07), (cx, U * 0.07)], pen.sw * 0.8, "#f1c40f")
        return s
    if prop == "lantern":
        s = pen.line([(cx, 0), (cx, t * U * 0.25)], pen.sw * 0.6)
        s += pen.shape(rounded_rect_pts(cx - U * 0.13, t * U * 0.25 - U * 0.0, cx + U * 0.13, t * U * 0.25 + U * 0.35 * t, U * 0.04)
                       if t > 0 else rounded_rect_pts(cx - U * 0.13, -U * 0.6, cx + U * 0.13, -U * 0.25, U * 0.04), "#f9e79f")
        return s
    if prop == "lasso":
        s = pen.line(ellipse_pts(cx + U * 0.05, -t * U * 0.55, U * 0.3, U * 0.22, 30), pen.sw * 1.2, "#c49a6c")
        s += pen.line([(cx, 0), (cx + U * 0.05, -t * U * 0.33)], pen.sw * 1.2, "#c49a6c")
        return s
    if prop == "sack":
        return pen.shape(ellipse_pts(cx, t * U * 0.45, U * 0.42, U * 0.45), "#b5835a",
                         ellipse_pts(cx + U * 0.15, t * U * 0.5, U * 0.2, U * 0.3))
    if prop == "trident":
        s = pen.shape(_place(capsule_pts(-U * 0.3, U * 0.9, r * 0.14, r * 0.14), cx, 0, -t * math.pi / 2), "#c0392b")
        y = -t * U * 0.9
        s += pen.line([(cx - U * 0.18, y - t * U * 0.2), (cx - U * 0.18, y), (cx + U * 0.18, y), (cx + U * 0.18, y - t * U * 0.2)], pen.sw * 1.3, "#c0392b")
        s += pen.line([(cx, y), (cx, y - t * U * 0.25)], pen.sw * 1.3, "#c0392b")
        return s
    if prop == "ball":
        return pen.shape(ellipse_pts(cx + r * 0.3, -t * r * 1.2, U * 0.28, U * 0.28), "#e67e22") + \
            pen.line([(cx + r * 0.3 - U * 0.28, -t * r * 1.2), (cx + r * 0.3 + U * 0.28, -t * r * 1.2)], pen.sw * 0.6)
    if prop == "baseball":
        return pen.shape(ellipse_pts(cx + r * 0.4, -t * r * 0.9, U * 0.13, U * 0.13), "#fdfdf0")
    if prop == "dumbbell":
        s = pen.shape(_place(capsule_pts(-U * 0.25, U * 0.25, r * 0.14, r * 0.14), cx, 0, math.pi / 2), "#7f8c8d")
        for e in (-1, 1):
            s += pen.shape(rounded_rect_pts(cx - U * 0.09, e * U * 0.25 - U * 0.06, cx + U * 0.09, e * U * 0.25 + U * 0.06, U * 0.02), "#2d3436")
        return s
    if prop == "phone":
        s = pen.shape(rounded_rect_pts(cx - U * 0.1, -U * 0.18, cx + U * 0.1, U * 0.18, U * 0.03), "#2d3436")
        s += pen.fill(rounded_rect_pts(cx - U * 0.07, -U * 0.14, cx + U * 0.07, U * 0.12, U * 0.01), "#74b9ff")
        return s
    if prop == "rattle":
        s = pen.shape(_place(capsule_pts(0, U * 0.3, r * 0.13, r * 0.13), cx, 0, -t * math.pi / 2), "#fdcb6e")
        s += pen.shape(ellipse_pts(cx, -t * U * 0.4, U * 0.14, U * 0.14), "#74b9ff")
        return s
    if prop == "apple":
        return pen.shape(ellipse_pts(cx + r * 0.2, -t * r * 1.1, U * 0.16, U * 0.15), "#e74c3c") + \
            pen.line([(cx + r * 0.2, -t * (r * 1.1 + U * 0.13)), (cx + r * 0.3, -t * (r * 1.1 + U * 0.22))], pen.sw * 0.8)
    if prop == "bamboo":
        s = pen.shape(_place(capsule_pts(-U * 0.2, U * 0.7, r * 0.2, r * 0.2), cx, 0, -t * math.pi / 2), "#7cb342")
        for k in (0.1, 0.4):
            s += pen.line([(cx - r * 0.2, -t * U * k), (cx + r * 0.2, -t * U * k)], pen.sw * 0.7)
        s += pen.shape(_place(ellipse_pts(0, 0, U * 0.16, U * 0.06), cx + U * 0.13, -t * U * 0.6, -0.5), "#9ccc65")
        return s
    if prop == "guitar":
        s = pen.shape(_place(capsule_pts(0, U * 0.6, r * 0.16, r * 0.16), cx, 0, -t * math.pi / 2), "#6b4a2e")
        s += pen.shape(ellipse_pts(cx, t * U * 0.3, U * 0.25, U * 0.3), "#c0392b")
        s += pen.dot(cx, t * U * 0.3, U * 0.07)
        return s
    if prop == "shield":
        pts = [(cx - U * 0.3, -U * 0.35), (cx + U * 0.3, -U * 0.35), (cx + U * 0.3, U * 0.05), (cx, U * 0.4), (cx - U * 0.3, U * 0.05)]
        return pen.shape(pts, look.get("prop_col", "#2980b9")) + _star(pen, cx, -U * 0.02, U * 0.12, "#f1c40f")
    return ""


def _star(pen, x, y, r, col):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + math.pi * k / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    return pen.shape(pts, col)


# --------------------------------------------------------------------------
# Feet


def draw_foot(ctx, look, joint, child, length=None):
    """A shoe: heel round the ankle, toe towards the handle, sole kept nearly level."""
    pen = ctx.pen
    p = joint.pivot
    if child is not None:
        v = child.rest
    else:
        v = (length or ctx.U * 0.5, 0)
    # the handle's direction on screen, flattened towards horizontal
    scr = math.atan2(*reversed(_rot(v, joint.rot)))
    toward = 1 if math.cos(scr) >= 0 else -1
    L = max(min(math.hypot(*v), ctx.U * 0.75), ctx.U * 0.35) * look.get("foot_len", 1.0)
    flip = toward < 0
    h = ctx.shoe_h
    style = look.get("shoes", "shoe")
    col = look.get("shoe_col", "#5b3a29")
    if style in ("bare", "paw"):
        col = look.get("foot_skin") or look["skin"]
    heel = -h * 0.75
    top = -h * 0.7
    pts = [(heel, top)]
    pts += bezier((heel, top), (heel - h * 0.25, 0), (heel - h * 0.1, h * 0.55), (heel + h * 0.3, h * 0.55), 6)
    pts += [(L - h * 0.4, h * 0.55)]
    pts += bezier((L - h * 0.4, h * 0.55), (L + h * 0.15, h * 0.55), (L + h * 0.2, -h * 0.3), (L - h * 0.35, -h * 0.35), 8)
    pts += bezier((L - h * 0.35, -h * 0.35), (L * 0.55, -h * 0.45), (h * 0.6, -h * 0.6), (h * 0.45, -h * 0.95), 6)
    pts += [(heel + h * 0.1, -h * 0.95)]
    body = pen.fill(pts, col) + pen.fill(side_shade(pts, 0.28), shade(col, 0.25))
    if style in ("sneaker", "boot", "shoe", "heel"):
        sole_col = {"sneaker": "#ffffff", "boot": "#3b2a20", "shoe": "#3b2a20", "heel": shade(col, 0.4)}[style]
        sole = clip(pts, 0, -1, -h * 0.3)
        body += pen.fill(sole, sole_col)
    if style == "sneaker" and look.get("shoe_stripe"):
        body += pen.line([(h * 0.2, -h * 0.3), (L * 0.55, 0)], pen.sw * 1.1, look["shoe_stripe"])
    if style == "boot":
        body += pen.line([(heel - h * 0.05, -h * 0.55), (h * 0.55, -h * 0.7)], pen.sw * 0.8)
    if style == "paw":
        for k in (0.45, 0.7):
            body += pen.line([(L * k, h * 0.45), (L * k, h * 0.15)], pen.sw * 0.8)
    if style == "bare":
        for k in range(3):
            body += pen.dot(L - h * 0.2 - k * h * 0.28, -h * 0.2, h * 0.12, shade(col, 0.15))
    if style == "elf":
        body += pen.line([(L - h * 0.3, -h * 0.3), (L + h * 0.3, -h * 0.9)], pen.sw * 1.6, col)
        body += pen.dot(L + h * 0.32, -h * 0.95, h * 0.16, "#f1c40f")
    body += pen.outline(pts)
    # level on screen: undo the part's rest rotation; mirror when the toe points left
    return group(frame_transform(p, -joint.rot) + (" scale(-1,1)" if flip else ""), body)


def _rot(v, a):
    c, s = math.cos(a), math.sin(a)
    return (v[0] * c - v[1] * s, v[0] * s + v[1] * c)


# --------------------------------------------------------------------------
# Head: drawn upright with the chin on the pivot (the neck point), so that a
# face picture placed there by its bottom centre stands where the face was.

EXPRESSIONS = {
    # label: (brow tilt, brow lift, mouth, eye scale)
    "felice": (0.0, 0.0, "smile", 1.0),
    "sorpreso": (0.0, 0.06, "o", 1.2),
    "arrabbiato": (0.35, -0.03, "grit", 0.9),
    "triste": (-0.3, 0.02, "sad", 1.0),
}


def face_outline(shape_, H, w):
    if shape_ == "square":
        return rounded_rect_pts(-w / 2, -0.93 * H, w / 2, 0, 0.3 * H)
    if shape_ == "robot":
        return rounded_rect_pts(-w / 2, -0.92 * H, w / 2, 0, 0.12 * H)
    if shape_ == "skull":
        top = ellipse_pts(0, -0.55 * H, w / 2, 0.42 * H, 24, math.pi, 2 * math.pi)
        return top + bezier(top[-1], (w / 2, -0.2 * H), (w * 0.3, 0), (0, 0), 8) + \
            bezier((0, 0), (-w * 0.3, 0), (-w / 2, -0.2 * H), top[0], 8)[:-1]
    if shape_ == "oval":
        pts = ellipse_pts(0, -0.46 * H, w / 2, 0.46 * H, 48)
        return [(x * (0.88 if y > -0.46 * H else 1.0), y) for x, y in pts]
    return ellipse_pts(0, -0.46 * H, w / 2, 0.46 * H, 48)


def face_shade(pts, w):
    """A crescent on the face's right side."""
    inner = [(x - w * 0.1, y) for x, y in pts]
    right = [p for p in pts if p[0] > w * 0.18]
    if len(right) < 3:
        return None
    inner_r = [(x - w * 0.12, y) for x, y in reversed(right)]
    return right + inner_r if inner else None


def hair_cap(H, w, lower=-0.66, spikes=0, bumps=5, width=1.08, height=1.02):
    rx, ry = w / 2 * width, 0.5 * H * height
    cy = -0.47 * H
    # top arc from the left temple round the crown to the right temple
    a0 = math.pi + math.asin(min(0.99, max(-0.99, (lower * H - cy) / ry))) * -1
    arc = ellipse_pts(0, cy, rx, ry, 30, math.pi - 0.35, 2 * math.pi + 0.35)
    arc = [(x, min(y, lower * H + 0.12 * H)) for x, y in arc]
    if spikes:
        sp = []
        for k, (x, y) in enumerate(arc):
            if k % 3 == 1 and y < cy:
                d = math.hypot(x, y - cy)
                sp.append((x + x / d * H * 0.12 * spikes, y + (y - cy) / d * H * 0.12 * spikes))
            else:
                sp.append((x, y))
        arc = sp
    edge = []
    x1, x0 = arc[-1][0], arc[0][0]
    n = bumps * 4
    for k in range(n + 1):
        t = k / n
        x = x1 + (x0 - x1) * t
        y = lower * H + 0.05 * H * abs(math.sin(t * math.pi * bumps))
        edge.append((x, y))
    del a0
    return arc + edge


def draw_hair_back(ctx, look, H, w):
    pen = ctx.pen
    st = look.get("hair_style", "short")
    col = look["hair"]
    if st in ("long", "braids"):
        pts = rounded_rect_pts(-w * 0.6, -0.98 * H, w * 0.6, 0.12 * H, 0.45 * H)
        s = pen.shape(pts, shade(col, 0.15))
        if st == "braids":
            for e in (-1, 1):
                b = capsule_pts(0, 0.75 * H, 0.09 * H, 0.07 * H)
                s += pen.shape(_place(b, e * w * 0.47, -0.3 * H, math.pi / 2), col)
                s += pen.line([(e * w * 0.47 - 0.08 * H, 0.38 * H), (e * w * 0.47 + 0.08 * H, 0.38 * H)], pen.sw, "#c0392b")
        return s
    if st == "bob":
        return pen.shape(rounded_rect_pts(-w * 0.6, -0.98 * H, w * 0.6, -0.12 * H, 0.4 * H), shade(col, 0.12))
    if st == "ponytail":
        return pen.shape(_place(ellipse_pts(0, 0, 0.32 * H, 0.15 * H), w * 0.55, -0.55 * H, 1.1), col)
    if st == "pigtails":
        s = ""
        for e in (-1, 1):
            s += pen.shape(ellipse_pts(e * w * 0.62, -0.55 * H, 0.15 * H, 0.22 * H), col)
        return s
    if st == "afro":
        s = ""
        for k in range(12):
            a = math.pi * 2 * k / 12
            s += pen.shape(ellipse_pts(math.cos(a) * w * 0.55, -0.6 * H + math.sin(a) * 0.42 * H, 0.2 * H, 0.2 * H, 16), col)
        return s + pen.fill(ellipse_pts(0, -0.6 * H, w * 0.6, 0.45 * H), col)
    if st == "bun":
        return pen.shape(ellipse_pts(0, -1.0 * H, 0.18 * H, 0.15 * H), col)
    if st == "clown":
        s = ""
        for e in (-1, 1):
            for k in range(3):
                s += pen.shape(ellipse_pts(e * (w * 0.52 + k * 0.06 * H), -0.55 * H - k * 0.14 * H, 0.16 * H, 0.14 * H, 16),
                               [col, look.get("hair2", "#f39c12"), col][k])
        return s
    return ""


def draw_hair_front(ctx, look, H, w):
    pen = ctx.pen
    st = look.get("hair_style", "short")
    col = look["hair"]
    if st in ("none", "bald", "clown", "shaved"):
        if st == "bald":
            s = ""
            for e in (-1, 1):
                s += pen.shape(ellipse_pts(e * w * 0.47, -0.55 * H, 0.08 * H, 0.14 * H, 16), col)
            return s
        return ""
    if st == "mohawk":
        pts = [(-0.08 * H, -0.7 * H)]
        for k in range(7):
            t = k / 6
            a = math.pi * (1.15 - 0.3 * t)
            pts.append((-0.12 * H + 0.24 * H * t, -0.97 * H - (0.28 if k % 2 == 0 else 0.12) * H))
        pts.append((0.08 * H, -0.7 * H))
        return pen.shape(pts, col)
    if st == "baby":
        return pen.line(bezier((0, -0.9 * H), (0.12 * H, -1.05 * H), (0.16 * H, -0.88 * H), (0.04 * H, -0.86 * H), 10),
                        pen.sw * 1.3, col)
    if st == "spiky":
        pts = hair_cap(H, w, -0.7, spikes=1.0)
        return pen.shape(pts, col, None)
    if st == "slick":
        pts = hair_cap(H, w, -0.72, bumps=1)
        # widow's peak
        pts = [(x, y + (0.1 * H if abs(x) < 0.1 * H and y > -0.8 * H else 0)) for x, y in pts]
        return pen.shape(pts, col)
    if st == "curly":
        s = ""
        for k in range(9):
            a = math.pi * (1.05 + 0.9 * k / 8)
            s += pen.shape(ellipse_pts(math.cos(a) * w * 0.5, -0.5 * H + math.sin(a) * 0.45 * H, 0.13 * H, 0.13 * H, 14), col)
        return s
    lower = {"long": -0.68, "braids": -0.7, "bob": -0.62, "side": -0.66}.get(st, -0.7)
    pts = hair_cap(H, w, lower, bumps=3 if st in ("long", "bob", "braids") else 5)
    s = pen.shape(pts, col, None)
    if st in ("long", "bob", "braids", "ponytail", "pigtails", "bun"):
        s += pen.line([(0, -1.0 * H), (0.02 * H, -0.78 * H)], pen.sw * 0.7)
    return s


def draw_eyes(ctx, look, H, w, expr):
    pen = ctx.pen
    tilt, lift, mouth, es = EXPRESSIONS.get(expr, EXPRESSIONS["felice"])
    s = ""
    ey = -0.5 * H
    ex = w * 0.21
    style = look.get("eyes", "dot")
    for e in (-1, 1):
        x = e * ex
        if style == "screen":
            # No brows: the screen's top edge leans as a brow would, so a sad
            # or cross robot reads apart from a happy one.
            hw, hh = 0.09 * H * es, 0.07 * H * es
            pts = rounded_rect_pts(x - hw, ey - hh, x + hw, ey + hh, 0.03 * H)
            # inner ends lower when cross (tilt > 0), outer ends when sad
            pts = [(px, py + max(0.0, tilt * -e * (px - x) / hw) * hh * 3.0 if py < ey else py) for px, py in pts]
            s += pen.fill(pts, "#7fffd4")
            continue
        if style == "socket":
            s += pen.fill(ellipse_pts(x, ey, 0.12 * H, 0.13 * H), OUTLINE)
            s += pen.dot(x + 0.03 * H, ey - 0.03 * H, 0.03 * H * es, "#ffffff")
            continue
        if style == "patch" and e == 1:
            s += pen.line([(-w * 0.5, -0.72 * H), (w * 0.48, -0.4 * H)], pen.sw * 0.8)
            s += pen.shape(ellipse_pts(x, ey, 0.12 * H, 0.1 * H), OUTLINE)
            continue
        if style == "closed":
            s += pen.line(ellipse_pts(x, ey - 0.02 * H, 0.07 * H, 0.05 * H, 10, 0.2, math.pi - 0.2), pen.sw * 1.0)
            continue
        rx, ry = 0.065 * H * es, 0.085 * H * es
        if style == "big":
            s += pen.ell(x, ey, rx * 1.6, ry * 1.4, "#ffffff", stroke=True)
            s += pen.dot(x + 0.01 * H, ey + 0.01 * H, rx * 0.95)
        else:
            s += pen.fill(ellipse_pts(x, ey, rx, ry, 20), OUTLINE)
        s += pen.dot(x + rx * 0.35, ey - ry * 0.4, rx * 0.38, "#ffffff")
        if style == "lashes":
            for k in (-1, 0, 1):
                s += pen.line([(x + e * rx * 0.6 + k * rx * 0.5, ey - ry * 0.9), (x + e * rx * 1.0 + k * rx * 0.6, ey - ry * 1.5)], pen.sw * 0.6)
    if style == "mask":
        pass
    # brows (a mask over the brows has them drawn on it: draw_head)
    if look.get("veil") != "ninja":
        s += draw_brows(ctx, look, H, w, expr)
    if look.get("glasses"):
        for e in (-1, 1):
            s += pen.line(ellipse_pts(e * ex, ey, 0.12 * H, 0.1 * H, 24), pen.sw * 0.9, look["glasses"])
        s += pen.line([(-ex + 0.12 * H, ey), (ex - 0.12 * H, ey)], pen.sw * 0.9, look["glasses"])
    return s


def draw_brows(ctx, look, H, w, expr):
    pen = ctx.pen
    tilt, lift = EXPRESSIONS.get(expr, EXPRESSIONS["felice"])[:2]
    if not look.get("brows", True):
        return ""
    bc = look.get("brow_col") or shade(look["hair"], 0.1)
    ey, ex = -0.5 * H, w * 0.21
    s = ""
    for e in (-1, 1):
        x = e * ex
        y = ey - 0.15 * H - lift * H
        inner = (x - e * 0.08 * H, y + tilt * 0.1 * H)
        outer = (x + e * 0.08 * H, y - tilt * 0.04 * H - 0.015 * H)
        s += pen.line([inner, ((inner[0] + outer[0]) / 2, min(inner[1], outer[1]) - 0.02 * H), outer], pen.sw * 1.25, bc)
    return s


def draw_mouth(ctx, look, H, w, expr):
    pen = ctx.pen
    mouth = EXPRESSIONS.get(expr, EXPRESSIONS["felice"])[2]
    my = -0.2 * H
    mw = w * 0.2
    lip = look.get("lips")
    if look.get("mouth") == "stitch":
        s = pen.line([(-mw, my), (mw, my)], pen.sw * 0.8)
        for k in range(-2, 3):
            s += pen.line([(k * mw * 0.45, my - 0.03 * H), (k * mw * 0.45, my + 0.03 * H)], pen.sw * 0.6)
        return s
    if look.get("mouth") == "teeth":
        s = pen.shape(rounded_rect_pts(-mw * 1.1, my - 0.05 * H, mw * 1.1, my + 0.05 * H, 0.02 * H), "#fdfdf0")
        for k in range(-2, 3):
            s += pen.line([(k * mw * 0.4, my - 0.05 * H), (k * mw * 0.4, my + 0.05 * H)], pen.sw * 0.6)
        return s
    if mouth == "smile":
        pts = [(-mw, my - 0.02 * H)] + bezier((-mw, my - 0.02 * H), (-mw * 0.6, my + 0.13 * H), (mw * 0.6, my + 0.13 * H), (mw, my - 0.02 * H), 12)
        s = pen.fill(pts, "#7a2e2e")
        s += pen.fill(ellipse_pts(0, my + 0.07 * H, mw * 0.45, 0.03 * H), "#e8757a")
        s += pen.outline(pts, pen.sw * 0.9)
        if lip:
            s += pen.line(pts[:1] + bezier(pts[0], (-mw * 0.3, my - 0.03 * H), (mw * 0.3, my - 0.03 * H), (mw, my - 0.02 * H), 8), pen.sw * 0.9, lip)
        if look.get("fangs"):
            for e in (-1, 1):
                s += pen.shape([(e * mw * 0.55, my - 0.015 * H), (e * mw * 0.25, my - 0.015 * H), (e * mw * 0.4, my + 0.06 * H)], "#ffffff", width=pen.sw * 0.5)
        return s
    if mouth == "o":
        return pen.shape(ellipse_pts(0, my + 0.02 * H, mw * 0.45, 0.07 * H), "#7a2e2e", width=pen.sw * 0.9)
    if mouth == "grit":
        s = pen.shape(rounded_rect_pts(-mw * 0.9, my - 0.03 * H, mw * 0.9, my + 0.06 * H, 0.03 * H), "#fdfdf0", width=pen.sw * 0.9)
        s += pen.line([(-mw * 0.9, my + 0.015 * H), (mw * 0.9, my + 0.015 * H)], pen.sw * 0.5)
        return s
    # sad
    return pen.line(bezier((-mw * 0.8, my + 0.06 * H), (-mw * 0.3, my - 0.04 * H), (mw * 0.3, my - 0.04 * H), (mw * 0.8, my + 0.06 * H), 10)
                    , pen.sw * 1.2)


def draw_face_extras(ctx, look, H, w, skin):
    pen = ctx.pen
    s = ""
    nose = look.get("nose", "button")
    if nose == "button":
        s += pen.fill(ellipse_pts(0.01 * H, -0.34 * H, 0.055 * H, 0.045 * H), shade(skin, 0.22))
    elif nose == "red":
        s += pen.shape(ellipse_pts(0, -0.34 * H, 0.1 * H, 0.09 * H), "#e74c3c")
        s += pen.dot(-0.03 * H, -0.37 * H, 0.025 * H, "#ffffff")
    elif nose == "snout":
        s += pen.shape(ellipse_pts(0, -0.33 * H, 0.08 * H, 0.055 * H), OUTLINE)
    elif nose == "carrot":
        s += pen.shape([(0, -0.39 * H), (0.3 * H, -0.33 * H), (0, -0.29 * H)], "#f39c12")
    elif nose == "long":
        s += pen.line(bezier((0, -0.45 * H), (0.06 * H, -0.36 * H), (0.07 * H, -0.31 * H), (-0.01 * H, -0.3 * H), 8), pen.sw * 0.8)
    elif nose == "skull":
        s += pen.shape([(0, -0.38 * H), (0.04 * H, -0.3 * H), (-0.04 * H, -0.3 * H)], OUTLINE)
    if look.get("cheeks", True):
        for e in (-1, 1):
            s += pen.fill(ellipse_pts(e * w * 0.3, -0.3 * H, 0.07 * H, 0.045 * H), look.get("cheek_col", "#ff8a8a"), ) \
                .replace('"/>', '" fill-opacity="0.45"/>')
    if look.get("freckles"):
        for e in (-1, 1):
            for k in range(3):
                s += pen.dot(e * (w * 0.22 + k * 0.03 * H), -0.36 * H + (k % 2) * 0.025 * H, 0.012 * H, shade(skin, 0.4))
    if look.get("wrinkles"):
        for e in (-1, 1):
            s += pen.line([(e * w * 0.33, -0.55 * H), (e * w * 0.38, -0.5 * H)], pen.sw * 0.5)
        s += pen.line([(-0.1 * H, -0.78 * H), (0.1 * H, -0.78 * H)], pen.sw * 0.5)
    if look.get("stubble"):
        s += pen.fill(ellipse_pts(0, -0.12 * H, w * 0.36, 0.13 * H), look["stubble"], 0.35)
    if look.get("paint"):
        for e in (-1, 1):
            s += pen.line([(e * w * 0.22, -0.3 * H), (e * w * 0.36, -0.28 * H)], pen.sw * 1.1, look["paint"])
    return s


def draw_beard(ctx, look, H, w):
    pen = ctx.pen
    s = ""
    b = look.get("beard")
    col = look.get("beard_col") or look["hair"]
    if b == "full":
        pts = ellipse_pts(0, -0.18 * H, w * 0.5, 0.3 * H, 30, 0, math.pi)
        pts = [(-w * 0.5, -0.4 * H)] + pts[::-1][::-1] + [(w * 0.5, -0.4 * H)]
        pts = [(w * 0.5, -0.42 * H)] + ellipse_pts(0, -0.3 * H, w * 0.5, 0.32 * H, 30, 0, math.pi) + [(-w * 0.5, -0.42 * H)]
        s += pen.shape(pts, col)
    elif b == "long":
        pts = [(w * 0.5, -0.42 * H)] + bezier((w * 0.5, -0.42 * H), (w * 0.55, -0.05 * H), (w * 0.2, 0.3 * H), (0, 0.35 * H), 10) + \
            bezier((0, 0.35 * H), (-w * 0.2, 0.3 * H), (-w * 0.55, -0.05 * H), (-w * 0.5, -0.42 * H), 10)
        s += pen.shape(pts, col)
    elif b == "goatee":
        s += pen.shape(ellipse_pts(0, -0.05 * H, 0.08 * H, 0.1 * H), col)
    m = look.get("moustache")
    if m:
        mc = look.get("beard_col") or look["hair"]
        for e in (-1, 1):
            pts = bezier((0, -0.28 * H), (e * 0.08 * H, -0.33 * H), (e * 0.2 * H, -0.3 * H), (e * (0.24 if m == "big" else 0.17) * H, -0.22 * H), 8)
            pts += bezier(pts[-1], (e * 0.16 * H, -0.25 * H), (e * 0.06 * H, -0.22 * H), (0, -0.25 * H), 8)
            s += pen.shape([(0, -0.28 * H)] + pts, mc)
    if b in ("full", "long"):
        # the mouth shows through the beard
        pass
    return s


def draw_ears(ctx, look, H, w, skin):
    pen = ctx.pen
    e_ = look.get("ears", "human")
    s = ""
    if e_ == "human":
        for e in (-1, 1):
            s += pen.shape(ellipse_pts(e * w * 0.5, -0.45 * H, 0.09 * H, 0.12 * H, 20), skin)
            s += pen.fill(ellipse_pts(e * w * 0.5, -0.45 * H, 0.04 * H, 0.06 * H, 12), shade(skin, 0.25))
    elif e_ == "pointy":
        for e in (-1, 1):
            s += pen.shape([(e * w * 0.42, -0.55 * H), (e * w * 0.78, -0.72 * H), (e * w * 0.45, -0.32 * H)], skin)
    elif e_ == "bear":
        for e in (-1, 1):
            s += pen.shape(ellipse_pts(e * w * 0.42, -0.9 * H, 0.17 * H, 0.17 * H, 24), look.get("ear_col", OUTLINE))
    return s


def draw_hat(ctx, look, H, w, hat):
    pen = ctx.pen
    c1 = look.get("hat_col", "#c0392b")
    c2 = look.get("hat_col2", "#f4d03f")
    if hat == "cap":
        dome = ellipse_pts(0, -0.68 * H, w * 0.56, 0.36 * H, 30, math.pi, 2 * math.pi)
        s = pen.shape(dome + [(w * 0.56, -0.66 * H), (-w * 0.56, -0.66 * H)], c1, None)
        s += pen.shape(ellipse_pts(0, -0.66 * H, w * 0.62, 0.08 * H, 30, 0, math.pi) + [(-w * 0.62, -0.68 * H), (w * 0.62, -0.68 * H)], shade(c1, 0.2))
        s += pen.dot(0, -1.03 * H, 0.04 * H, c2)
        s += pen.shape(ellipse_pts(0, -0.82 * H, 0.1 * H, 0.08 * H), c2)
        return s
    if hat in ("crown", "tiara"):
        hh = 0.32 * H if hat == "crown" else 0.16 * H
        ww = w * (0.48 if hat == "crown" else 0.34)
        y0 = -0.86 * H
        pts = [(-ww, y0), (ww, y0)]
        n = 5 if hat == "crown" else 3
        for k in range(n * 2 + 1):
            x = ww - 2 * ww * k / (n * 2)
            pts.append((x, y0 - hh if k % 2 == 0 else y0 - hh * 0.45))
        s = pen.shape(pts, "#f4c430", clip(pts, 1, 0, -ww * 0.3) and side_shade(pts, 0.0) or None)
        for k in range(n + 1):
            x = ww - 2 * ww * k / n
            s += pen.dot(x, y0 - hh, 0.035 * H, "#f4c430")
        s += pen.shape(ellipse_pts(0, y0 - hh * 0.3, 0.05 * H, 0.05 * H), "#e74c3c")
        return s
    if hat == "witch":
        s = pen.shape(ellipse_pts(0, -0.8 * H, w * 0.95, 0.12 * H), c1)
        s += pen.shape([(-w * 0.42, -0.83 * H), (w * 0.42, -0.83 * H), (w * 0.25, -1.3 * H), (w * 0.55, -1.75 * H), (-w * 0.12, -1.35 * H)], c1)
        s += pen.shape([(-w * 0.41, -0.85 * H), (w * 0.41, -0.85 * H), (w * 0.37, -0.97 * H), (-w * 0.37, -0.97 * H)], c2)
        return s
    if hat in ("santa", "elf", "beanie"):
        if hat == "beanie":
            s = pen.shape(ellipse_pts(0, -0.75 * H, w * 0.55, 0.34 * H, 30, math.pi, 2 * math.pi) + [(w * 0.55, -0.72 * H), (-w * 0.55, -0.72 * H)], c1)
            s += pen.shape(rounded_rect_pts(-w * 0.57, -0.8 * H, w * 0.57, -0.66 * H, 0.05 * H), c2)
            s += pen.shape(ellipse_pts(0, -1.1 * H, 0.1 * H, 0.1 * H), c2)
            return s
        tip = (w * 0.75, -1.25 * H) if hat == "santa" else (w * 0.15, -1.65 * H)
        s = pen.shape([(-w * 0.52, -0.8 * H)] + bezier((-w * 0.52, -0.8 * H), (-w * 0.4, -1.2 * H), (0, -1.35 * H), tip, 10) +
                      bezier(tip, (w * 0.3, -1.1 * H), (w * 0.55, -1.0 * H), (w * 0.52, -0.8 * H), 10), c1)
        s += pen.shape(rounded_rect_pts(-w * 0.6, -0.9 * H, w * 0.6, -0.72 * H, 0.09 * H), c2)
        s += pen.shape(ellipse_pts(tip[0], tip[1], 0.11 * H, 0.11 * H), "#ffffff" if hat == "santa" else "#f1c40f")
        return s
    if hat == "cowboy":
        s = pen.shape([(-w * 0.38, -0.8 * H), (-w * 0.42, -1.2 * H), (-w * 0.1, -1.14 * H), (0, -1.2 * H), (w * 0.1, -1.14 * H),
                       (w * 0.42, -1.2 * H), (w * 0.38, -0.8 * H)], c1)
        s += pen.shape(rounded_rect_pts(-w * 0.4, -0.92 * H, w * 0.4, -0.82 * H, 0.02 * H), c2)
        s += pen.shape([(-w * 0.95, -0.9 * H)] + bezier((-w * 0.95, -0.9 * H), (-w * 0.6, -0.68 * H), (w * 0.6, -0.68 * H), (w * 0.95, -0.9 * H), 12) +
                       bezier((w * 0.95, -0.9 * H), (w * 0.6, -0.78 * H), (-w * 0.6, -0.78 * H), (-w * 0.95, -0.9 * H), 12), c1)
        return s
    if hat == "tricorn":
        s = pen.shape([(-w * 0.85, -0.78 * H), (-w * 0.5, -1.22 * H), (0, -1.12 * H), (w * 0.5, -1.22 * H), (w * 0.85, -0.78 * H),
                       (0, -0.9 * H)], c1)
        s += pen.line([(-w * 0.75, -0.83 * H), (0, -0.95 * H), (w * 0.75, -0.83 * H)], pen.sw * 1.2, c2)
        s += pen.fill(ellipse_pts(0, -1.02 * H, 0.08 * H, 0.07 * H), "#ffffff")
        return s
    if hat == "top":
        s = pen.shape(rounded_rect_pts(-w * 0.36, -1.35 * H, w * 0.36, -0.82 * H, 0.03 * H), c1)
        s += pen.shape(rounded_rect_pts(-w * 0.37, -0.98 * H, w * 0.37, -0.88 * H, 0.01 * H), c2)
        s += pen.shape(ellipse_pts(0, -0.82 * H, w * 0.62, 0.07 * H), c1)
        return s
    if hat == "helmet":
        s = pen.shape(ellipse_pts(0, -0.62 * H, w * 0.6, 0.46 * H, 40, math.pi * 0.92, math.pi * 2.08) +
                      [(w * 0.6, -0.1 * H), (w * 0.32, -0.1 * H), (w * 0.32, -0.72 * H), (-w * 0.32, -0.72 * H), (-w * 0.32, -0.1 * H), (-w * 0.6, -0.1 * H)],
                      "#b2bec3", None)
        s += pen.line([(0, -1.06 * H), (0, -0.72 * H)], pen.sw * 0.8)
        s += pen.shape([(0, -1.05 * H)] + bezier((0, -1.05 * H), (0.2 * H, -1.4 * H), (0.5 * H, -1.3 * H), (0.55 * H, -1.1 * H), 8) +
                       bezier((0.55 * H, -1.1 * H), (0.3 * H, -1.2 * H), (0.15 * H, -1.1 * H), (0.06 * H, -1.0 * H), 6), c1)
        return s
    if hat == "headband":
        s = pen.shape(_place(ellipse_pts(0, 0, 0.07 * H, 0.26 * H), w * 0.3, -1.02 * H, 0.35), "#ffffff")
        s += pen.fill(_place(ellipse_pts(0, 0, 0.07 * H, 0.1 * H), w * 0.38 + 0.04 * H, -1.18 * H, 0.35), OUTLINE)
        s += pen.shape(rounded_rect_pts(-w * 0.52, -0.8 * H, w * 0.52, -0.7 * H, 0.04 * H), c1)
        for k in (-2, -1, 0, 1, 2):
            s += pen.dot(k * w * 0.18, -0.75 * H, 0.022 * H, c2)
        return s
    if hat == "bandana":
        s = pen.shape(ellipse_pts(0, -0.7 * H, w * 0.56, 0.32 * H, 30, math.pi, 2 * math.pi) + [(w * 0.56, -0.68 * H), (-w * 0.56, -0.68 * H)], c1)
        s += pen.shape([(w * 0.5, -0.74 * H), (w * 0.85, -0.6 * H), (w * 0.72, -0.9 * H)], c1)
        for k in range(5):
            s += pen.dot(-w * 0.35 + k * w * 0.17, -0.83 * H + (k % 2) * 0.06 * H, 0.025 * H, "#ffffff")
        return s
    if hat == "horns":
        s = ""
        for e in (-1, 1):
            s += pen.shape([(e * w * 0.18, -0.86 * H)] + bezier((e * w * 0.18, -0.86 * H), (e * w * 0.3, -1.1 * H), (e * w * 0.45, -1.15 * H), (e * w * 0.5, -1.25 * H), 8) +
                           bezier((e * w * 0.5, -1.25 * H), (e * w * 0.55, -1.05 * H), (e * w * 0.5, -0.9 * H), (e * w * 0.38, -0.8 * H), 8), c1)
        return s
    if hat == "bow":
        s = ""
        for e in (-1, 1):
            s += pen.shape([(w * 0.3, -0.92 * H), (w * 0.3 + e * 0.2 * H, -0.92 * H - 0.12 * H), (w * 0.3 + e * 0.2 * H, -0.92 * H + 0.12 * H)], c1)
        return s + pen.shape(ellipse_pts(w * 0.3, -0.92 * H, 0.05 * H, 0.05 * H), c1)
    if hat == "antenna":
        s = pen.line([(0, -0.92 * H), (0, -1.15 * H)], pen.sw * 1.2)
        return s + pen.shape(ellipse_pts(0, -1.18 * H, 0.07 * H, 0.07 * H), c1)
    if hat == "cap_police":
        s = pen.shape(rounded_rect_pts(-w * 0.5, -1.08 * H, w * 0.5, -0.78 * H, 0.08 * H), c1)
        s += pen.shape(rounded_rect_pts(-w * 0.52, -0.84 * H, w * 0.52, -0.72 * H, 0.03 * H), OUTLINE)
        return s + _star(pen, 0, -0.95 * H, 0.08 * H, c2)
    if hat == "flowers":
        s = ""
        for k in range(5):
            x = -w * 0.45 + k * w * 0.225
            y = -0.88 * H - 0.05 * H * math.sin(k * math.pi / 4)
            s += pen.shape(ellipse_pts(x, y, 0.07 * H, 0.07 * H, 14), ["#ffffff", "#ffd1dc"][k % 2])
            s += pen.dot(x, y, 0.025 * H, "#f6c90e")
        return s
    if hat == "leaf":
        return pen.shape(_place(ellipse_pts(0, 0, 0.16 * H, 0.07 * H), w * 0.25, -0.95 * H, -0.5), "#4caf50")
    return ""


def draw_head_covering_back(ctx, look, H, w):
    """Veils and hoods hang behind the head."""
    pen = ctx.pen
    c = look.get("veil")
    if not c:
        return ""
    if c == "bride":
        pts = [(-w * 0.5, -0.9 * H)] + bezier((-w * 0.5, -0.9 * H), (-w * 0.9, -0.4 * H), (-w * 1.0, 0.2 * H), (-w * 0.9, 0.5 * H), 10) + \
            [(w * 0.9, 0.5 * H)] + bezier((w * 0.9, 0.5 * H), (w * 1.0, 0.2 * H), (w * 0.9, -0.4 * H), (w * 0.5, -0.9 * H), 10)
        return pen.fill(pts, "#ffffff", 0.75) + pen.outline(pts, pen.sw * 0.6)
    if c in ("nun", "hood"):
        col = "#2d2d3a" if c == "nun" else look.get("hood_col", "#8d6e4a")
        pts = ellipse_pts(0, -0.5 * H, w * 0.66, 0.58 * H, 40, math.pi, 2 * math.pi) + \
            [(w * 0.7, 0.25 * H), (-w * 0.7, 0.25 * H)]
        return pen.shape(pts, col)
    if c == "ninja":
        return pen.shape(ellipse_pts(0, -0.48 * H, w * 0.58, 0.52 * H), look.get("hood_col", "#2d3436")) + \
            pen.shape([(w * 0.4, -0.7 * H), (w * 0.95, -0.55 * H), (w * 0.85, -0.75 * H)], look.get("hood_col", "#2d3436"))
    return ""


def draw_head_covering_front(ctx, look, H, w):
    pen = ctx.pen
    c = look.get("veil")
    if c == "nun":
        band = ellipse_pts(0, -0.47 * H, w * 0.56, 0.52 * H, 40, math.pi * 1.0, math.pi * 2.0)
        inner = ellipse_pts(0, -0.45 * H, w * 0.44, 0.4 * H, 40, math.pi * 2.0, math.pi * 1.0)
        return pen.shape(band + inner, "#ffffff")
    if c == "hood":
        band = ellipse_pts(0, -0.47 * H, w * 0.6, 0.55 * H, 40, math.pi * 1.0, math.pi * 2.0)
        inner = ellipse_pts(0, -0.45 * H, w * 0.46, 0.44 * H, 40, math.pi * 2.0, math.pi * 1.0)
        return pen.shape(band + inner, look.get("hood_col", "#8d6e4a"))
    if c == "ninja":
        # the mask leaves a band for the eyes
        top = clip(ellipse_pts(0, -0.48 * H, w * 0.55, 0.5 * H), 0, 1, -0.62 * H)
        low = clip(ellipse_pts(0, -0.48 * H, w * 0.55, 0.5 * H), 0, -1, 0.4 * H)
        col = look.get("hood_col", "#2d3436")
        return pen.shape(top, col) + pen.shape(low, col)
    if c == "mummy":
        s = ""
        for k in range(6):
            y = -0.86 * H + k * 0.16 * H
            if abs(y + 0.5 * H) < 0.06 * H:
                continue
            s += pen.line([(-w * 0.45, y), (w * 0.45, y + 0.05 * H)], pen.sw * 0.6, shade("#efe6d2", 0.35))
        return s
    return ""


def draw_head(ctx, look, joint, expr="felice", hat=True):
    pen = ctx.pen
    # cartoon heads are drawn a little larger than the neck-to-crown handle distance
    H = ctx.U * look.get("head_scale", 1.18)
    w = look.get("face_w", 0.84) * H
    skin = look.get("face_skin") or look["skin"]
    s = draw_head_covering_back(ctx, look, H, w)
    s += draw_hair_back(ctx, look, H, w)
    s += draw_ears(ctx, look, H, w, skin)
    fo = face_outline(look.get("face", "round"), H, w)
    s += pen.shape(fo, skin, face_shade(fo, w), shade(skin, 0.12))
    if look.get("face") == "panda":
        for e in (-1, 1):
            s += pen.fill(_place(ellipse_pts(0, 0, 0.13 * H, 0.1 * H), e * w * 0.21, -0.49 * H, e * 0.5), OUTLINE)
    s += draw_face_extras(ctx, look, H, w, skin)
    s += draw_eyes(ctx, look, H, w, expr)
    if look.get("beard") in ("full", "long"):
        s += draw_beard(ctx, look, H, w)
        s += draw_mouth(ctx, look, H * 0.95, w, expr)
    else:
        s += draw_mouth(ctx, look, H, w, expr)
        s += draw_beard(ctx, look, H, w)
    s += draw_head_covering_front(ctx, look, H, w)
    if look.get("veil") == "ninja":
        s += draw_brows(ctx, look, H, w, expr)  # on the mask, where the face shows its mood
    if not (hat and look.get("hat") and look.get("hat_hides_hair")):
        s += draw_hair_front(ctx, look, H, w)
    if hat and look.get("hat"):
        s += draw_hat(ctx, look, H, w, look["hat"])
    elif not hat and look.get("hat_alt"):
        s += draw_hat(ctx, look, H, w, look["hat_alt"])
    if look.get("face") == "robot":
        s += draw_hat(ctx, look, H, w, "antenna")
    return group(frame_transform(joint.pivot, -joint.rot), s)


# --------------------------------------------------------------------------
# Torso, dress and skirt: drawn upright on screen around the joints they carry


def torso_points(ctx):
    b = ctx.body
    t = b.torso

    def loc(j):
        return _rot(j.rest, t.rot)
    shoulders = sorted((loc(l.chain[0]) for l in b.arms.values()), key=lambda p: p[0])
    if b.dress or b.skirt:
        w = loc(b.dress or b.skirt)
        span = shoulders[-1][0] - shoulders[0][0] if len(shoulders) > 1 else ctx.U
        hips = [(w[0] - span * 0.22, w[1]), (w[0] + span * 0.22, w[1])]
    else:
        hips = sorted((loc(l.chain[0]) for l in b.legs.values()), key=lambda p: p[0])
    neck = loc(b.head) if b.head else (0, shoulders[0][1] - ctx.U * 0.3)
    if len(shoulders) == 1:
        shoulders = [shoulders[0], (2 * neck[0] - shoulders[0][0], shoulders[0][1])]
    if len(hips) == 1:
        hips = [hips[0], (2 * neck[0] - hips[0][0], hips[0][1])]
    return neck, shoulders, hips


def torso_outline(ctx, look, shoulders, hips):
    kind = look.get("body", "normal")
    ra, rt = ctx.r_upper, ctx.r_thigh
    top = min(shoulders[0][1], shoulders[1][1]) - ra * 0.9
    bottom = max(hips[0][1], hips[1][1]) + rt * 0.55
    sl = shoulders[0][0] - ra * 0.55
    sr = shoulders[1][0] + ra * 0.55
    hl = hips[0][0] - rt * 1.05
    hr = hips[1][0] + rt * 1.05
    if kind == "muscle":
        sl -= ra * 0.5
        sr += ra * 0.5
    hgt = bottom - top
    if kind == "ball":
        # a snowball: wide enough that every shoulder and hip lies well inside
        # (grown evenly on both axes: widening alone turns a shoulder near the
        # top into a flat disc many times wider than the figure)
        cx = (sl + sr + hl + hr) / 4
        cy, ry = (top + bottom) / 2, hgt / 2 * 1.02
        rx = max(sr - sl, hr - hl) / 2 * 1.05
        k = max([1.0] + [math.hypot((x - cx) / rx, (y - cy) / ry) / math.sqrt(0.8) for x, y in shoulders + hips])
        return ellipse_pts(cx, cy, rx * k, ry * k, 48)
    if kind == "box":
        return rounded_rect_pts(min(sl, hl), top, max(sr, hr), bottom, ra * 0.6)
    belly = look.get("belly", 0.0) * ctx.U
    c = ra * 0.9
    pts = [(sl, top + c)]
    pts += bezier((sl, top + c), (sl, top + c * 0.3), (sl + c * 0.3, top), (sl + c, top), 5)
    pts += [(sr - c, top)]
    pts += bezier((sr - c, top), (sr - c * 0.3, top), (sr, top + c * 0.3), (sr, top + c), 5)
    pts += bezier((sr, top + c), (sr + belly * 0.3, top + hgt * 0.45), (hr + belly, top + hgt * 0.7), (hr, bottom - rt * 0.6), 10)
    pts += bezier((hr, bottom - rt * 0.6), (hr, bottom), (hr - rt * 0.4, bottom), (hr - rt, bottom), 5)
    pts += [(hl + rt, bottom)]
    pts += bezier((hl + rt, bottom), (hl + rt * 0.4, bottom), (hl, bottom), (hl, bottom - rt * 0.6), 5)
    pts += bezier((hl, bottom - rt * 0.6), (hl - belly, top + hgt * 0.7), (sl - belly * 0.3, top + hgt * 0.45), (sl, top + c), 10)
    return pts


def draw_torso(ctx, look, joint):
    pen = ctx.pen
    U = ctx.U
    neck, shoulders, hips = torso_points(ctx)
    s = ""
    # the neck reaches up under the chin; the head is drawn over it
    if ctx.body.head and look.get("neck", True):
        top = min(shoulders[0][1], shoulders[1][1])
        nk = capsule_pts(0, max(neck[1] - top, 1) + 0.1 * U, 0.15 * U, 0.15 * U)
        nk = [(neck[0] + y, top + 0.05 * U - x + (neck[1] - top) + 0.05 * U) for x, y in nk]
        nk = [(x, y) for x, y in nk]
        s += pen.shape(nk, look.get("neck_col") or look["skin"], None)
    if look.get("cape"):
        cl = shoulders[0][0] - ctx.r_upper * 1.3
        cr = shoulders[1][0] + ctx.r_upper * 1.3
        ty = min(shoulders[0][1], shoulders[1][1]) - ctx.r_upper
        by = max(hips[0][1], hips[1][1]) + ctx.r_thigh * 2.5
        cape = [(cl + U * 0.1, ty), (cr - U * 0.1, ty), (cr + U * 0.3, by), (cl - U * 0.3, by)]
        s += pen.shape(cape, look["cape"], None)
    body = torso_outline(ctx, look, shoulders, hips)
    xs = [p[0] for p in body]
    ys = [p[1] for p in body]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    cx = (neck[0] + (x0 + x1) / 2) / 2
    col = look["top_col"]
    s += pen.fill(body, col)
    belt_y = max(hips[0][1], hips[1][1]) - ctx.r_thigh * 0.45
    top_style = look.get("top", "tshirt")
    lower_col = look.get("lower_col")
    if lower_col is None and not (ctx.body.dress or ctx.body.skirt) and look.get("bottom") not in ("robe", "bare"):
        lower_col = look["pants_col"] if top_style not in ("robe", "dress", "coat", "ball") else None
    if look.get("bottom") == "bare":
        lower_col = look.get("lower_col")
    if lower_col:
        low = clip(body, 0, -1, -belt_y)
        s += pen.fill(low, lower_col)
    # details by style
    if top_style in ("suit", "jacket"):
        shirt = look.get("shirt_col", "#ffffff")
        vy = y0 + (belt_y - y0) * 0.55
        s += pen.fill([(cx - U * 0.22, y0), (cx + U * 0.22, y0), (cx, vy)], shirt)
        tie = look.get("tie_col")
        if tie:
            s += pen.shape([(cx - U * 0.05, y0 + U * 0.04), (cx + U * 0.05, y0 + U * 0.04), (cx + U * 0.08, vy - U * 0.12),
                            (cx, vy), (cx - U * 0.08, vy - U * 0.12)], tie, width=pen.sw * 0.8)
        for e in (-1, 1):
            s += pen.line([(cx + e * U * 0.22, y0), (cx + e * U * 0.08, vy * 0.5 + y0 * 0.5), (cx, vy)], pen.sw * 0.8)
        s += pen.dot(cx + U * 0.03, vy + U * 0.1, U * 0.035)
        s += pen.dot(cx + U * 0.03, vy + U * 0.25, U * 0.035)
    elif top_style in ("tshirt", "jersey", "sweater", "tank", "dress"):
        s += pen.fill(ellipse_pts(neck[0], y0, U * 0.2, U * 0.11, 20, 0, math.pi), look.get("collar_col") or shade(col, 0.25))
        if top_style == "jersey" or look.get("stripe_col"):
            sc = look.get("stripe_col", "#ffffff")
            yy = y0 + (belt_y - y0) * 0.45
            band = clip(clip(body, 0, 1, yy + U * 0.06), 0, -1, -(yy - U * 0.06))
            s += pen.fill(band, sc)
    elif top_style == "coat":
        tc = look.get("trim_col", "#ffffff")
        s += pen.fill(clip(clip(body, 1, 0, cx + U * 0.08), -1, 0, -(cx - U * 0.08)), tc)
        s += pen.fill(clip(body, 0, -1, -(y1 - U * 0.1)), tc)
    elif top_style == "robe":
        s += pen.line([(cx, y0 + U * 0.1), (cx, y1)], pen.sw * 0.6, shade(col, 0.35))
    elif top_style == "armor":
        for k in range(1, 4):
            yy = y0 + (y1 - y0) * k / 4
            s += pen.line([(x0 + U * 0.05, yy), (x1 - U * 0.05, yy)], pen.sw * 0.6, shade(col, 0.35))
        s += _star(pen, cx, y0 + (y1 - y0) * 0.3, U * 0.12, look.get("emblem_col", "#c0392b"))
    elif top_style == "ribs":
        for k in range(4):
            yy = y0 + U * 0.12 + k * (belt_y - y0) * 0.2
            for e in (-1, 1):
                s += pen.line(bezier((cx, yy), (cx + e * U * 0.2, yy - U * 0.05), (cx + e * U * 0.32, yy + U * 0.02), (cx + e * U * 0.3, yy + U * 0.08), 6), pen.sw * 1.1, "#fdfdf0")
        s += pen.line([(cx, y0), (cx, belt_y)], pen.sw * 1.6, "#fdfdf0")
    elif top_style == "bandage":
        for k in range(1, 9):
            yy = y0 + (y1 - y0) * k / 9
            s += pen.line([(x0 + U * 0.02, yy), (x1 - U * 0.02, yy + U * 0.06)], pen.sw * 0.55, shade(col, 0.3))
    elif top_style == "muscle":
        for e in (-1, 1):
            s += pen.line(bezier((cx, y0 + U * 0.25), (cx + e * U * 0.15, y0 + U * 0.38), (cx + e * U * 0.32, y0 + U * 0.36), (cx + e * U * 0.36, y0 + U * 0.22), 6), pen.sw * 0.8)
        s += pen.line([(cx, y0 + U * 0.45), (cx, belt_y - U * 0.05)], pen.sw * 0.6)
    elif top_style == "ball":
        for k in range(3):
            s += pen.dot(cx, y0 + (y1 - y0) * (0.3 + k * 0.2), U * 0.06)
    elif top_style == "belly":
        s += pen.fill(ellipse_pts(cx, (y0 + belt_y) / 2 + U * 0.1, (x1 - x0) * 0.3, (belt_y - y0) * 0.4), look.get("belly_col", "#ffffff"))
    if look.get("overalls"):
        oc = look["overalls"]
        bib = clip(clip(clip(body, 1, 0, cx + U * 0.28), -1, 0, -(cx - U * 0.28)), 0, -1, -(y0 + (belt_y - y0) * 0.45))
        s += pen.fill(bib, oc) + pen.fill(clip(body, 0, -1, -belt_y), oc)
        for e in (-1, 1):
            s += pen.line([(cx + e * U * 0.25, y0 + (belt_y - y0) * 0.45), (cx + e * U * 0.35, y0)], pen.sw * 1.6, oc)
    if look.get("sash"):
        a = (x0 + U * 0.05, y0 + U * 0.05)
        b = (x1 - U * 0.05, belt_y - U * 0.05)
        w_ = U * 0.12
        band = [(a[0], a[1] - w_), (a[0] + w_ * 1.2, a[1] - w_), (b[0], b[1] - w_), (b[0], b[1] + w_), (b[0] - w_ * 1.2, b[1] + w_), (a[0], a[1] + w_)]
        band = [p for p in band]
        s += pen.shape(band, look["sash"][0], width=pen.sw * 0.7)
        s += pen.line([(a[0] + w_ * 0.5, a[1]), (b[0] - w_ * 0.5, b[1])], pen.sw * 1.2, look["sash"][1])
    if look.get("emblem"):
        ey = y0 + (belt_y - y0) * 0.35
        ex = cx + (x1 - cx) * 0.4
        if look["emblem"] == "star":
            s += _star(pen, ex, ey, U * 0.1, look.get("emblem_col", "#f1c40f"))
        elif look["emblem"] == "heart":
            s += pen.shape([(ex, ey + U * 0.08)] + bezier((ex, ey + U * 0.08), (ex - U * 0.14, ey - U * 0.02), (ex - U * 0.06, ey - U * 0.12), (ex, ey - U * 0.04), 6) +
                           bezier((ex, ey - U * 0.04), (ex + U * 0.06, ey - U * 0.12), (ex + U * 0.14, ey - U * 0.02), (ex, ey + U * 0.08), 6), look.get("emblem_col", "#e74c3c"))
        elif look["emblem"] == "badge":
            s += pen.shape(ellipse_pts(ex, ey, U * 0.08, U * 0.08), look.get("emblem_col", "#f1c40f"))
        elif look["emblem"] == "cross":
            s += pen.fill(rounded_rect_pts(cx - U * 0.03, ey - U * 0.12, cx + U * 0.03, ey + U * 0.12, U * 0.01), look.get("emblem_col", "#f1c40f"))
            s += pen.fill(rounded_rect_pts(cx - U * 0.08, ey - U * 0.06, cx + U * 0.08, ey - U * 0.01, U * 0.01), look.get("emblem_col", "#f1c40f"))
        elif look["emblem"] == "pendant":
            s += pen.line([(cx - U * 0.15, y0), (cx, ey), (cx + U * 0.15, y0)], pen.sw * 0.6)
            s += pen.shape(ellipse_pts(cx, ey, U * 0.06, U * 0.07), look.get("emblem_col", "#1abc9c"))
        elif look["emblem"] == "collar":
            s += pen.shape(rounded_rect_pts(cx - U * 0.07, y0 - U * 0.02, cx + U * 0.07, y0 + U * 0.07, U * 0.02), "#ffffff")
        elif look["emblem"] == "bowtie":
            s += pen.shape([(cx, y0 + U * 0.06), (cx - U * 0.14, y0 - U * 0.02), (cx - U * 0.14, y0 + U * 0.14)], look.get("emblem_col", "#c0392b"))
            s += pen.shape([(cx, y0 + U * 0.06), (cx + U * 0.14, y0 - U * 0.02), (cx + U * 0.14, y0 + U * 0.14)], look.get("emblem_col", "#c0392b"))
        elif look["emblem"] == "buttons":
            for k in range(3):
                s += pen.shape(ellipse_pts(cx, y0 + U * 0.15 + k * U * 0.17, U * 0.06, U * 0.06), look.get("emblem_col", "#f1c40f"))
        elif look["emblem"] == "fringe":
            for k in range(9):
                x = x0 + (x1 - x0) * (k + 0.5) / 9
                s += pen.line([(x, y0 + (belt_y - y0) * 0.35), (x, y0 + (belt_y - y0) * 0.35 + U * 0.1)], pen.sw * 0.6)
            s += pen.line([(x0, y0 + (belt_y - y0) * 0.35), (x1, y0 + (belt_y - y0) * 0.35)], pen.sw * 0.7)
        elif look["emblem"] == "scarf":
            s += pen.shape(rounded_rect_pts(x0 + U * 0.15, y0 - U * 0.05, x1 - U * 0.15, y0 + U * 0.12, U * 0.06), look.get("emblem_col", "#c0392b"))
            s += pen.shape(rounded_rect_pts(cx + U * 0.1, y0, cx + U * 0.28, y0 + U * 0.5, U * 0.04), look.get("emblem_col", "#c0392b"))
        elif look["emblem"] == "number":
            s += pen.shape(ellipse_pts(cx, ey + U * 0.08, U * 0.14, U * 0.14), "#ffffff")
            s += pen.line([(cx - U * 0.04, ey + U * 0.02), (cx + U * 0.01, ey - U * 0.02), (cx + U * 0.01, ey + U * 0.18)], pen.sw * 1.1, look.get("emblem_col", "#c0392b"))
    if look.get("belt"):
        s += pen.fill(clip(clip(body, 0, 1, belt_y + U * 0.05), 0, -1, -(belt_y - U * 0.05)), look["belt"])
        if look.get("buckle"):
            s += pen.shape(rounded_rect_pts(cx - U * 0.07, belt_y - U * 0.07, cx + U * 0.07, belt_y + U * 0.07, U * 0.02), look["buckle"], width=pen.sw * 0.7)
    sh = clip(body, -1, 0, -(x1 - (x1 - x0) * 0.22))
    s += pen.fill(sh, shade(col, 0.15), 0.55)
    s += pen.outline(body)
    return group(frame_transform(joint.pivot, -joint.rot), s)


def draw_dress(ctx, look, joint):
    """A long dress from the waist (pivot) down to just above the feet."""
    pen = ctx.pen
    U = ctx.U
    feet = [_rot(ctx.body_by_name[c].rest, joint.rot) for c in joint.children]
    ys = max(f[1] for f in feet)
    xs = sorted(f[0] for f in feet)
    hem = ys + U * 0.12
    ww = U * 0.38
    hl, hr = xs[0] - U * 0.55, xs[-1] + U * 0.55
    col = look.get("dress_col") or look["top_col"]
    pts = [(-ww, -U * 0.15), (ww, -U * 0.15)]
    pts += bezier((ww, -U * 0.15), (ww * 1.2, hem * 0.4), (hr, hem * 0.7), (hr, hem), 10)
    n = 7
    for k in range(1, n + 1):
        x0 = hr + (hl - hr) * (k - 1) / n
        x1 = hr + (hl - hr) * k / n
        pts += bezier((x0, hem), (x0, hem + U * 0.12), (x1, hem + U * 0.12), (x1, hem), 4)
    pts += bezier((hl, hem), (hl, hem * 0.7), (-ww * 1.2, hem * 0.4), (-ww, -U * 0.15), 10)
    s = pen.fill(pts, col)
    if look.get("dress_trim"):
        s += pen.fill(clip(pts, 0, -1, -(hem - U * 0.12)), look["dress_trim"])
    for k in (-1, 1):
        s += pen.line([(k * ww * 0.5, U * 0.2), (k * (hr - hl) * 0.22, hem - U * 0.2)], pen.sw * 0.5, shade(col, 0.25))
    s += pen.fill(clip(pts, -1, 0, -(hr - (hr - hl) * 0.22)), shade(col, 0.14), 0.6)
    s += pen.outline(pts)
    return group(frame_transform(joint.pivot, -joint.rot), s)


def draw_skirt(ctx, look, joint):
    pen = ctx.pen
    U = ctx.U
    knees = [_rot(ctx.body_by_name[c].rest, joint.rot) for c in joint.children]
    ys = max(k[1] for k in knees)
    xs = sorted(k[0] for k in knees)
    hem = ys + U * 0.35
    ww = (xs[-1] - xs[0]) * 0.42 + U * 0.1
    hl, hr = xs[0] - U * 0.32, xs[-1] + U * 0.32
    col = look.get("dress_col") or look["pants_col"]
    cx = (xs[0] + xs[-1]) / 2
    pts = [(cx - ww, -U * 0.1), (cx + ww, -U * 0.1), (hr, hem), (hl, hem)]
    pts = rounded_rect_pts(0, 0, 1, 1, 0)[:0] + pts
    s = pen.shape(pts, col, clip(pts, -1, 0, -(hr - (hr - hl) * 0.2)), shade(col, 0.15))
    s += pen.line([(cx, U * 0.1), (cx, hem)], pen.sw * 0.5, shade(col, 0.3))
    return group(frame_transform(joint.pivot, -joint.rot), s)


# --------------------------------------------------------------------------
# The whole puppet


def _frames(label_looks, fn):
    return [(label, fn(look)) for label, look in label_looks]


def draw_all(ctx):
    d = ctx.d
    b = ctx.body
    ctx.body_by_name = {}
    for j in _all_joints(b):
        ctx.body_by_name[j.name] = j
    variants = d.get("variants", [])
    vest = look_frames(ctx, "vestito") if "vestito" in variants else None
    out = {}

    def dressed(fn):
        return _frames(vest, fn) if vest else fn(d)

    out[b.torso.name] = dressed(lambda lk: draw_torso(ctx, lk, b.torso))
    if b.head:
        if "espressione" in variants:
            exprs = d.get("expressions", ["felice", "sorpreso", "arrabbiato", "triste"])
            out[b.head.name] = [("espressione" if k == 0 else e, draw_head(ctx, d, b.head, e))
                                for k, e in enumerate(exprs)]
        elif "testa" in variants:
            out[b.head.name] = [("testa", draw_head(ctx, d, b.head, "felice", True)),
                                (d.get("hat_alt_label", "senzacappello"), draw_head(ctx, d, b.head, "felice", False))]
        else:
            out[b.head.name] = draw_head(ctx, d, b.head, d.get("expression", "felice"))
    if b.dress:
        out[b.dress.name] = dressed(lambda lk: draw_dress(ctx, lk, b.dress))
    if b.skirt:
        out[b.skirt.name] = dressed(lambda lk: draw_skirt(ctx, lk, b.skirt))
    cx = b.torso.pos[0]
    for side, arm in b.arms.items():
        chain = arm.chain
        nxt = chain[1:] + [arm.handle]
        for k, j in enumerate(chain):
            child = nxt[k]
            if k == 0:
                out[j.name] = dressed(lambda lk, j=j, c=child: draw_arm_segment(ctx, lk, j, c, "upper"))
            elif k == 1 and len(chain) == 2 and arm.handle is not None:
                out[j.name] = dressed(lambda lk, j=j, c=child: draw_arm_segment(ctx, lk, j, c, "fore", fist_end=True))
            elif k == 1:
                out[j.name] = dressed(lambda lk, j=j, c=child: draw_arm_segment(ctx, lk, j, c, "fore"))
            else:
                out[j.name] = _hand_frames(ctx, side, j, child, chain[k - 1], cx)
    for side, leg in b.legs.items():
        chain = leg.chain
        nxt = chain[1:] + [leg.handle]
        under = b.dress or b.skirt
        for k, j in enumerate(chain):
            child = nxt[k]
            last = k == len(chain) - 1
            if last and len(chain) == 1 and not under:
                out[j.name] = dressed(lambda lk, j=j, c=child: draw_peg_leg(ctx, lk, j, c)) if d.get("peg") else \
                    dressed(lambda lk, j=j, c=child: draw_leg_segment(ctx, lk, j, c, "leg"))
            elif last:
                out[j.name] = draw_foot(ctx, d, j, child)
            elif under and b.skirt:
                out[j.name] = dressed(lambda lk, j=j, c=child: draw_leg_segment(ctx, lk, j, c, "shin"))
            elif len(chain) == 2:
                out[j.name] = dressed(lambda lk, j=j, c=child: draw_leg_segment(ctx, lk, j, c, "leg"))
            else:
                which = "thigh" if k == 0 else "shin"
                out[j.name] = dressed(lambda lk, j=j, c=child, w=which: draw_leg_segment(ctx, lk, j, c, w))
    return out


HAND_POSES = [("open", None), ("fist", None), ("point", None)]
POSE_LABELS = {"open": "aperta", "fist": "pugno", "point": "indica"}


def _hand_frames(ctx, side, j, child, forearm, cx):
    d = ctx.d
    group_name = "manodx" if side == "right" else "manosx"
    thumb_in = 1 if side == "left" else -1
    direction, length = None, None
    if child is None:
        # a hand without a handle continues its forearm
        v = _rot(j.rest, -j.angle)
        ln = math.hypot(*v) or 1.0
        direction, length = (v[0] / ln, v[1] / ln), ctx.r_hand * 2.4
    prop_key = "prop_dx" if side == "right" else "prop_sx"
    if group_name in d.get("variants", []):
        frames = []
        for k, (pose, _) in enumerate(HAND_POSES):
            label = group_name if k == 0 else POSE_LABELS[pose]
            frames.append((label, draw_hand(ctx, d, j, child, pose, None, length, direction, thumb_in)))
        props = d.get(prop_key + "_variants") or ([d[prop_key]] if d.get(prop_key) else [])
        for prop in props:
            frames.append((prop, draw_hand(ctx, d, j, child, "fist", prop, length, direction, thumb_in)))
        return frames
    pose = d.get("hand_pose", "open")
    prop = d.get(prop_key)
    return draw_hand(ctx, d, j, child, "fist" if prop else pose, prop, length, direction, thumb_in)


def _all_joints(b):
    js = [b.torso]
    if b.head:
        js.append(b.head)
    for grp in (b.arms, b.legs):
        for limb in grp.values():
            js += limb.chain
    for x in (b.dress, b.skirt):
        if x:
            js.append(x)
    return js


def stacking_order(ctx):
    """Bottom to top: far arm, far leg (or what hangs below a dress), torso,
    near leg, head, near arm; within a limb each part lies over the one before."""
    b = ctx.body
    near = ctx.d.get("near", "right")
    far = "left" if near == "right" else "right"
    order = []
    if far in b.arms:
        order += [j.name for j in b.arms[far].chain]
    under = b.dress or b.skirt
    if under:
        for leg in b.legs.values():
            order += [j.name for j in leg.chain]
        order.append(under.name)
    elif far in b.legs:
        order += [j.name for j in b.legs[far].chain]
    order.append(b.torso.name)
    if not under and near in b.legs:
        order += [j.name for j in b.legs[near].chain]
    if b.head:
        order.append(b.head.name)
    if near in b.arms:
        order += [j.name for j in b.arms[near].chain]
    return order
