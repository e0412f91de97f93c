#!/usr/bin/env python3
"""Writes the clip files of the built-in puppets, assets/clips/puppet_<name>.svg.

Each puppet is assembled from its rig file (rigs/data/<class>.json) and its
entry in the design table (tools/puppet_designs.py). The rig fixes where every
joint is; the design says what the character looks like. Every part is drawn in
its own coordinates, around its pivot and reaching its child joints, and is
placed in the clip in the rig's rest pose, so the clip as loaded already shows
the rest pose and the IK service only turns parts about their pivots.

Usage: tools/gen_puppets.py [--rigs DIR] [--out DIR] [class ...]
Also writes the drag marker every puppet uses, Handle.svg. Output is
deterministic: rerunning rewrites the same bytes.
"""
import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import puppet_designs as designs  # noqa: E402
import puppet_designs_parts as parts  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# On screen a new puppet fills about half the screen; handles are scaled with
# the figure so that they come out finger-sized whatever the drawing's size.
HANDLE_SCREEN_FIGURE = 520.0


# --------------------------------------------------------------------------
# Rig data


class Joint:
    def __init__(self, name, parent, children, pivot, rest, angle, is_handle):
        self.name = name
        self.parent = parent
        self.children = children
        self.pivot = pivot
        self.rest = rest
        self.angle = angle
        self.is_handle = is_handle
        self.pos = (0.0, 0.0)   # rest position in the clip
        self.rot = 0.0          # accumulated rest rotation, radians clockwise


def _xy(v):
    if isinstance(v, dict):
        return (float(v.get("x", 0)), float(v.get("y", 0)))
    return (float(v[0]), float(v[1]))


def _first(d, *keys, default=None):
    for k in keys:
        if k in d:
            return d[k]
    return default


def load_rig(path):
    """Reads a rig file; returns (joints in file order, name -> Joint)."""
    with open(path, encoding="utf-8") as fh:
        data = json.load(fh)
    raw = _first(data, "joints", "nodes")
    joints = []
    for j in raw:
        name = _first(j, "part", "name", "joint")
        rest = j.get("rest", {})
        if isinstance(rest, dict) and "offset" in rest:
            rest_xy, angle = _xy(rest["offset"]), float(rest.get("angle", 0))
        elif isinstance(rest, dict) and ("x" in rest or "y" in rest):
            rest_xy, angle = _xy(rest), float(_first(rest, "angle", default=j.get("restAngle", 0)))
        else:
            rest_xy = _xy(_first(j, "rest", "restOffset", "offset"))
            angle = float(_first(j, "restAngle", "angle", default=0))
        if "handle" in j:
            is_handle = bool(j["handle"])
        else:
            is_handle = "handle" in str(_first(j, "kind", "role", default="")).lower()
        joints.append(Joint(name, _first(j, "parent"), list(_first(j, "children", default=[]) or []),
                            _xy(j["pivot"]), rest_xy, angle, is_handle))
    by_name = {j.name: j for j in joints}
    return joints, by_name


def rotate(v, a):
    c, s = math.cos(a), math.sin(a)
    return (v[0] * c - v[1] * s, v[0] * s + v[1] * c)


def rest_pose(joints, by_name):
    """Forward rule: position = parent position + parent rotation applied to
    the rest offset; rotation = parent rotation + rest angle."""
    root = next(j for j in joints if not j.parent)

    def walk(j, parent):
        if parent is None:
            j.pos, j.rot = j.rest, j.angle
        else:
            off = rotate(j.rest, parent.rot)
            j.pos = (parent.pos[0] + off[0], parent.pos[1] + off[1])
            j.rot = parent.rot + j.angle
        for c in j.children:
            walk(by_name[c], j)
    walk(root, None)
    return root


# --------------------------------------------------------------------------
# Body map: which joint is which body part


class Limb:
    """One arm or leg: its parts from the body outwards, and its handle."""
    def __init__(self, kind, side, chain, handle):
        self.kind, self.side, self.chain, self.handle = kind, side, chain, handle


class Body:
    pass


def map_body(joints, by_name, root):
    body = Body()
    body.torso = root
    body.head = by_name.get("testa")
    body.head_handle = next((by_name[c] for c in body.head.children if by_name[c].is_handle), None) \
        if body.head else None
    body.dress = body.skirt = None
    chains = []
    for c in root.children:
        j = by_name[c]
        if j is body.head:
            continue
        if len([k for k in j.children if not by_name[k].is_handle]) >= 2:
            deep = any(by_name[g].children and not by_name[by_name[g].children[0]].is_handle
                       for g in j.children)
            if deep:
                body.skirt = j
            else:
                body.dress = j
            continue
        chains.append(_chain(j, by_name))
    skirt_or_dress = body.skirt or body.dress
    below = [_chain(by_name[c], by_name) for c in skirt_or_dress.children] if skirt_or_dress else []
    if skirt_or_dress:
        arms, legs = chains, below
    else:
        chains.sort(key=lambda ch: ch[0][0].pos[1])
        arms, legs = chains[:2], chains[2:]
    body.arms = _sided("arm", arms)
    body.legs = _sided("leg", legs)
    return body


def _chain(j, by_name):
    parts_, handle = [], None
    while True:
        if j.is_handle:
            handle = j
            break
        parts_.append(j)
        kids = [by_name[c] for c in j.children]
        if not kids:
            break
        j = kids[0]
    return (parts_, handle)


def _sided(kind, chains):
    chains = sorted(chains, key=lambda ch: ch[0][0].pos[0])
    sides = ["left", "right"] if len(chains) == 2 else ["left"] * len(chains)
    return {s: Limb(kind, s, ch[0], ch[1]) for s, ch in zip(sides, chains)}


# --------------------------------------------------------------------------
# Assembly


def own(joint, point_in_clip):
    """A clip point in the joint's part coordinates."""
    d = (point_in_clip[0] - joint.pos[0], point_in_clip[1] - joint.pos[1])
    r = rotate(d, -joint.rot)
    return (joint.pivot[0] + r[0], joint.pivot[1] + r[1])


def placement(joint, scale=1.0):
    """The part's transform: its pivot on the joint's rest position, turned by its rotation."""
    r = rotate((joint.pivot[0] * scale, joint.pivot[1] * scale), joint.rot)
    tx, ty = joint.pos[0] - r[0], joint.pos[1] - r[1]
    t = "translate(%s,%s)" % (parts.n3(tx), parts.n3(ty))
    deg = math.degrees(joint.rot)
    if abs(deg) > 1e-7:
        t += " rotate(%s)" % parts.n3(deg)
    if scale != 1.0:
        t += " scale(%s)" % parts.n3(scale)
    return t


def figure_metrics(joints, body):
    ys = [j.pos[1] for j in joints]
    xs = [j.pos[0] for j in joints]
    head_h = 0.0
    if body.head and body.head_handle:
        head_h = abs(body.head_handle.pos[1] - body.head.pos[1])
    if head_h <= 0:
        head_h = (max(ys) - min(ys)) / 5.0
    return {"height": max(ys) - min(ys), "width": max(xs) - min(xs), "head": head_h}


def build_clip(cls, rig_path, design):
    joints, by_name = load_rig(rig_path)
    root = rest_pose(joints, by_name)
    body = map_body(joints, by_name, root)
    m = figure_metrics(joints, body)
    ctx = parts.Context(design, m, body, own)

    drawn = parts.draw_all(ctx)   # name -> (svg body, frames or None)
    order = parts.stacking_order(ctx)
    missing = [j.name for j in joints if not j.is_handle and j.name not in drawn]
    if missing:
        raise SystemExit("%s: no drawing for %s" % (cls, ", ".join(missing)))

    xs = [j.pos[0] for j in joints]
    ys = [j.pos[1] for j in joints]
    pad = m["head"] * 0.9
    vb = (min(xs) - pad, min(ys) - pad, max(xs) - min(xs) + 2 * pad, max(ys) - min(ys) + 2 * pad)
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Generated by tools/gen_puppets.py from rigs/data/%s.json; do not edit. -->' % cls,
           '<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s">' % " ".join(parts.n3(v) for v in vb)]
    for name in order:
        j = by_name[name]
        content = drawn[name]
        if isinstance(content, list):
            out.append('<g id="%s" transform="%s" data-frames="%d">' % (name, placement(j), len(content)))
            for k, (label, svg) in enumerate(content, 1):
                out.append('<g data-frame="%d" data-label="%s">%s</g>' % (k, label, svg))
            out.append('</g>')
        else:
            out.append('<g id="%s" transform="%s">%s</g>' % (name, placement(j), content))
    hs = m["height"] / HANDLE_SCREEN_FIGURE
    for j in joints:
        if j.is_handle:
            out.append('<g id="%s" data-class="Handle" transform="%s"/>' % (j.name, placement(j, hs)))
    out.append('</svg>')
    return "\n".join(out) + "\n"


def handle_clip():
    """The drag marker: a semi-transparent disc with a bold ring, 56 units across."""
    return "\n".join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!-- Generated by tools/gen_puppets.py; do not edit. -->',
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="-30 -30 60 60">',
        '<g id="handleRif">',
        '<circle cx="0" cy="0" r="25" fill="#ffd23f" fill-opacity="0.45" stroke="#2b2118" stroke-width="5"/>',
        '<circle cx="0" cy="0" r="20" fill="none" stroke="#ffffff" stroke-width="2.5" stroke-opacity="0.85"/>',
        '<circle cx="0" cy="0" r="5.5" fill="#2b2118" fill-opacity="0.8"/>',
        '<circle cx="0" cy="0" r="28" fill="#ffffff" fill-opacity="0"/>',
        '</g>',
        '</svg>']) + "\n"


def write_if_changed(path, text):
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as fh:
            old = fh.read()
    if old != text:
        with open(path, "w", encoding="utf-8", newline="\n") as fh:
            fh.write(text)
        return True
    return False


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--rigs", default=os.path.join(ROOT, "rigs", "data"))
    ap.add_argument("--out", default=os.path.join(ROOT, "assets", "clips"))
    ap.add_argument("classes", nargs="*")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    names = args.classes or sorted(f[:-5] for f in os.listdir(args.rigs) if f.endswith(".json"))
    changed = 0
    for cls in names:
        design = designs.design_for(cls)
        svg = build_clip(cls, os.path.join(args.rigs, cls + ".json"), design)
        changed += write_if_changed(os.path.join(args.out, cls + ".svg"), svg)
    changed += write_if_changed(os.path.join(args.out, "Handle.svg"), handle_clip())
    print("%d puppets, %d files changed" % (len(names), changed))


if __name__ == "__main__":
    main()
