#!/usr/bin/env python3
"""Writes the rig data files of the puppets whose geometry is our own.

Every built-in puppet has one file rigs/data/<className>.json (format: docs/rigs.md).
Files marked "numbers": "complete" hold measured joint tables and are never
written here. This script owns the files marked "numbers": "ours": it builds the
standard 19-joint humanoid from a few proportions per character, so that one art
style fits every puppet (torso pivot in the middle of the torso, the head's pivot
at the bottom centre of the face, limbs hanging straight down from their pivots,
toes pointing to +x).

Run from the repository root:  python3 tools/rig_generate.py
"""
import json
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'rigs', 'data')
TWO_PI = 2 * math.pi

# Commonest limits (degrees, relative to the parent, clockwise positive).
COMMON = {
    'neck': (-45, 45), 'elbow': (-110, 5), 'wrist': (-45, 45),
    'hip': (-100, 45), 'knee': (0, 110), 'ankle': (-45, 45),
}

# Base humanoid, in clip units (about 200 units from the head handle to the soles).
BASE = dict(
    torsoW=70, torsoH=90, neckY=-48, headW=56, headH=58, headTop=50,
    shoulderX=28, shoulderY=-38, upperArm=34, forearm=32, hand=18, armT=14,
    hipX=14, hipY=30, thigh=36, shin=34, toe=22, heel=8, legT=16,
)

DEFAULT_ORDER = ['head', 'left arm', 'right arm', 'left leg', 'right leg']


# serial numbers the class's generated part names (ikNode_<1000 + 20 serial + k>),
# so that they are unique over the puppets and stay as shipped; the class's
# category and place in the catalogue are rigs/PuppetClasses.cpp's.
def klass(name, serial, order=None, **kw):
    return dict(name=name, serial=serial, order=order or DEFAULT_ORDER, **kw)


# Proportions: h = height, w = width, head = head size, arm / leg = limb length,
# t = limb thickness (all multipliers of BASE). limits: per joint kind, one pair
# for both sides or {'left': pair, 'right': pair}; a pair may carry stored
# radians instead of degrees as ('rad', min, max). rest: rest angles in degrees,
# per joint kind and side ('elbow.right': -15.0).
CLASSES = [
    # Puppets whose child order and limits are fixed; the geometry is ours.
    klass('burattino', 0, ['left arm', 'left leg', 'right leg', 'head', 'right arm'],
          limits={'elbow': (-120, 120), 'hip': (-100, 100), 'knee': {'left': (-120, 0), 'right': (0, 120)}},
          rest={'knee.left': 0.0, 'knee.right': 0.0}),
    klass('burattina', 1, ['right arm', 'left arm', 'right leg', 'left leg', 'head'], w=0.95,
          limits={'elbow': (-120, 120), 'hip': (-45, 45), 'knee': {'left': (-110, 0), 'right': (0, 110)}},
          rest={'knee.left': 0.0, 'knee.right': 0.0}),
    klass('margot', 3, ['head', 'right arm', 'left arm', 'left leg', 'right leg'], w=0.9, h=1.02,
          limits={'elbow': {'left': (-101, 9), 'right': (-104, 6.01)}, 'hip': (-20, 20), 'knee': (0, 70)},
          rest={'elbow.right': 6.10},
          names={'handHandle.left': 'ikNode_249b', 'handHandle.right': 'ikNode_249c'}),
    klass('elfo', 5, ['head', 'left arm', 'right arm', 'left leg', 'right leg'], h=0.8, head=1.1,
          limits={'neck': (-20, 25), 'elbow': {'left': (-117, 0), 'right': (-121, -3)},
                  'knee': {'left': (0, 100), 'right': (6, 106)},
                  'ankle': {'left': (-45, 45), 'right': (-51.009, 39)}},
          rest={'hip.left': -36.0, 'hip.right': -43.0, 'knee.left': 72.8, 'knee.right': 87.3,
                'ankle.left': -45.0, 'ankle.right': -51.015, 'elbow.right': -8.4}),
    klass('cheer', 8, ['right arm', 'left arm', 'head', 'left leg', 'right leg'], w=0.9,
          limits={'hip': (-90, 80)}),
    klass('tennista', 9, ['head', 'left arm', 'right arm', 'left leg', 'right leg'],
          limits={'neck': (-30, 30), 'wrist': {'left': (63.6, 110), 'right': (-11, 59.9)}, 'hip': (-80, 60)},
          rest={'wrist.left': 91.3, 'wrist.right': 40.4}),
    klass('bodybuilder', 13, ['head', 'left arm', 'right arm', 'left leg', 'right leg'],
          w=1.35, head=0.9, t=1.6,
          limits={'neck': (-30, 30), 'wrist': (-30, 45), 'hip': (-60, 30)},
          rootBounds=(-45, 45)),
    klass('personaggi3', 16, ['right arm', 'left arm', 'head', 'left leg', 'right leg'],
          scale=3.4, hipY=211,
          limits={'elbow': {'left': (-110, 10), 'right': (-120, 0)},
                  'wrist': {'left': (-45, 45), 'right': (-45, 50)}, 'hip': (-120, 90), 'ankle': (-60, 80)},
          rest={'elbow.left': 10.005}),
    klass('personaggi6', 19, ['right arm', 'left arm', 'left leg', 'right leg', 'head'],
          limits={'elbow': (-100.9, 27.7), 'hip': {'left': (-90, 81), 'right': (-80, 80)},
                  'knee': {'left': (0, 121), 'right': (0, 111)}}),
    klass('politica7', 36, ['head', 'left arm', 'right arm', 'left leg', 'right leg'], w=1.1,
          limits={'neck': (-20, 25), 'elbow': {'left': (-38.7, 81), 'right': (-141, 0)},
                  'wrist': {'left': (-42, 48), 'right': (-51, 39)}, 'knee': (0, 100)},
          rest={'elbow.left': 75.1}),
    klass('politica8', 37, ['head', 'left arm', 'right arm', 'left leg', 'right leg'], w=1.05,
          limits={'neck': (-20, 25), 'elbow': {'left': (-100, 25), 'right': (-130, -6)},
                  'hip': {'left': (-100, 45), 'right': (-103, 42)}, 'knee': (0, 100)},
          rest={'elbow.right': -6.9}),
    klass('indiano', 40, ['right arm', 'left arm', 'left leg', 'right leg', 'head'],
          limits={'elbow': {'left': (-120, 0), 'right': ('rad', 3.931467, 6.025862)},
                  'wrist': {'left': (-45, 45), 'right': (-30.3, 59.7)}, 'hip': (-90, 80), 'knee': (0, 120)},
          rest={'elbow.right': -15.0}),
    klass('robot', 44, ['right arm', 'left arm', 'head', 'right leg', 'left leg'], w=1.15, t=1.3,
          limits={'neck': 'off', 'elbow': (-100, 0), 'wrist': 'free', 'hip': (-60, 60), 'knee': (0, 62.1)},
          neckBounds=(-20, 20)),
    klass('eva', 48, ['right arm', 'left arm', 'head', 'left leg', 'right leg'], w=0.9,
          limits={'elbow': {'left': (-110, 5), 'right': (-110, 80)},
                  'hip': {'left': (-87, 73), 'right': (-93, 67)},
                  'knee': {'left': (-3, 107), 'right': (3, 113)}},
          rest={'knee.right': 3.4}),
    # Open puppets: the child order of nine is fixed, everything else is ours.
    klass('base3', 2),
    klass('santaclaus', 4, ['head', 'left arm', 'right arm', 'right leg', 'left leg'],
          w=1.35, h=1.0, leg=0.85, t=1.3),
    klass('snowman', 6, w=1.5, head=1.15, arm=0.8, leg=0.55, t=1.2,
          limits={'hip': (-45, 45), 'knee': (0, 60)}),
    klass('basket', 7, h=1.2, w=0.95, arm=1.1, leg=1.1),
    klass('sumo', 11, ['head', 'left arm', 'right arm', 'left leg', 'right leg'],
          w=1.65, head=0.95, leg=0.8, t=1.7, limits={'hip': (-80, 60), 'knee': (0, 100)}),
    klass('personaggi2', 15),
    klass('personaggi4', 17, ['head', 'left arm', 'right arm', 'left leg', 'right leg']),
    klass('personaggi5', 18, ['right arm', 'left arm', 'head', 'left leg', 'right leg'], h=1.05),
    klass('ninja', 22, w=0.9, limits={'hip': (-120, 90), 'knee': (0, 130)}),
    klass('vampiro', 23, h=1.1, w=0.9),
    klass('strega', 24, h=1.05, w=0.85),
    klass('skeleton', 25, ['head', 'left arm', 'right arm', 'left leg', 'right leg'],
          w=0.75, t=0.5),
    klass('diavolo', 28, h=1.05),
    klass('personaggi16', 29),
    klass('politica1', 30, w=1.05),
    klass('politica2', 31, w=1.1),
    klass('politica3', 32, h=1.05),
    klass('medievalarmor', 38, ['right arm', 'left arm', 'right leg', 'left leg', 'head'],
          h=1.1, w=1.25, t=1.5, limits={'elbow': (-100, 0), 'hip': (-80, 40), 'knee': (0, 90)}),
    klass('cowboy', 39, ['right arm', 'left arm', 'left leg', 'right leg', 'head'], h=1.05),
    klass('mummy', 41, ['right arm', 'left arm', 'head', 'left leg', 'right leg'], t=1.2),
    klass('punk', 43, w=0.95),
    klass('frate', 49, w=1.2, leg=0.9),
    klass('priest', 50),
    klass('nun', 51, w=0.95),
    klass('boy', 52, h=0.78, head=1.1, w=0.85),
    klass('baby', 54, ['right arm', 'head', 'left arm', 'left leg', 'right leg'],
          h=0.55, w=1.1, head=1.35, arm=0.75, leg=0.7, t=1.1,
          limits={'hip': (-90, 60), 'knee': (0, 100)}),
]

ROLE = {'torso': 'torso', 'neck': 'head', 'headHandle': 'head handle', 'shoulder': 'upper arm',
        'elbow': 'forearm', 'wrist': 'hand', 'handHandle': 'hand handle', 'hip': 'thigh', 'knee': 'shin',
        'ankle': 'foot', 'footHandle': 'foot handle'}


def stored(deg):
    r = math.radians(deg) % TWO_PI
    return 0.0 if abs(r - TWO_PI) < 1e-15 else r


def r2(v):
    return round(v, 2) + 0.0


def build(c):
    s = c.get('scale', 1.0)
    h = c.get('h', 1.0) * s
    w = c.get('w', 1.0) * s
    hd = c.get('head', 1.0) * s
    arm = c.get('arm', 1.0) * h
    leg = c.get('leg', 1.0) * h
    t = c.get('t', 1.0) * s
    b = BASE
    limits = dict(COMMON)
    limits.update(c.get('limits', {}))
    rest = c.get('rest', {})
    names = c.get('names', {})
    counter = [1000 + 20 * c['serial']]

    def name_for(kind, side):
        key = kind + ('.' + side if side else '')
        if key in names:
            return names[key]
        counter[0] += 1
        return 'ikNode_%d' % counter[0]

    def rotation(kind, side):
        if kind == 'torso':
            return 'off', 0.0, 0.0, None
        lim = limits.get(kind)
        if isinstance(lim, dict):
            lim = lim[side]
        if lim is None or lim == 'free':
            return 'free', 0.0, 0.0, None
        if lim == 'off':
            return 'off', 0.0, 0.0, None
        if lim[0] == 'rad':
            return 'limited', lim[1], lim[2], lim
        return 'limited', stored(lim[0]), stored(lim[1]), lim

    def rest_angle(kind, side, default):
        key = kind + ('.' + side if side else '')
        if key in rest:
            return math.radians(rest[key])
        mode, mn, mx, deg = rotation(kind, side)
        if mode != 'limited':
            return math.radians(default)
        lo = math.degrees(mn) if deg[0] == 'rad' else deg[0]
        hi = math.degrees(mx) if deg[0] == 'rad' else deg[1]
        if lo > 180:
            lo -= 360
        if hi > 180:
            hi -= 360
        return math.radians(min(max(default, lo), hi) if lo <= hi else default)

    joints = []

    def joint(kind, side, parent, pivot, offset, angle, handle=False):
        mode, mn, mx, _ = rotation(kind, side) if not handle else ('free', 0.0, 0.0, None)
        j = dict(part=name_for(kind, side) if kind != 'neck' else 'testa', kind=kind, role=ROLE[kind],
                 side=side, parent=parent, children=[], pivot=[r2(pivot[0]), r2(pivot[1])],
                 restOffset=[r2(offset[0]), r2(offset[1])], restAngle=angle, rotation=mode,
                 min=mn, max=mx, handle=handle)
        joints.append(j)
        return j

    torsoW, torsoH = b['torsoW'] * w, b['torsoH'] * h
    headW, headH = b['headW'] * hd, b['headH'] * hd
    rootX = torsoW / 2 + 45 * w
    rootY = 10 + b['headTop'] * hd - b['neckY'] * h + headH * 0.0
    root = joint('torso', '', None, (torsoW / 2, torsoH / 2), (rootX, rootY), 0.0)
    if 'rootBounds' in c:
        root['min'], root['max'] = stored(c['rootBounds'][0]), stored(c['rootBounds'][1])
    armT, legT = b['armT'] * t, b['legT'] * t
    hipY = c.get('hipY', b['hipY'] * h)

    def head():
        j = joint('neck', '', root['part'], (headW / 2, headH - 2 * hd), (0, b['neckY'] * h), 0.0)
        if 'neckBounds' in c:
            j['min'], j['max'] = stored(c['neckBounds'][0]), stored(c['neckBounds'][1])
        joint('headHandle', '', j['part'], (0, 0), (0, -b['headTop'] * hd), 0.0, handle=True)
        return j

    def arm_chain(side):
        sx = -1 if side == 'left' else 1
        up = joint('shoulder', side, root['part'], (armT / 2, armT / 2),
                   (sx * b['shoulderX'] * w, b['shoulderY'] * h),
                   rest_angle('shoulder', side, 6.0 if side == 'left' else -6.0))
        fo = joint('elbow', side, up['part'], (armT * 0.45, armT * 0.4), (0, b['upperArm'] * arm),
                   rest_angle('elbow', side, -5.0))
        ha = joint('wrist', side, fo['part'], (armT * 0.5, 2 * t), (0, b['forearm'] * arm),
                   rest_angle('wrist', side, 0.0))
        joint('handHandle', side, ha['part'], (0, 0), (0, b['hand'] * arm * 0.85), 0.0, handle=True)
        return up

    def leg_chain(side):
        sx = -1 if side == 'left' else 1
        th = joint('hip', side, root['part'], (legT / 2, legT / 2), (sx * b['hipX'] * w, hipY),
                   rest_angle('hip', side, 0.0))
        sh = joint('knee', side, th['part'], (legT * 0.45, 3 * t), (0, b['thigh'] * leg),
                   rest_angle('knee', side, 0.0))
        fo = joint('ankle', side, sh['part'], (legT * 0.4, 3 * t), (0, b['shin'] * leg),
                   rest_angle('ankle', side, 0.0))
        joint('footHandle', side, fo['part'], (0, 0), (b['toe'] * max(w, leg), b['heel'] * leg), 0.0,
              handle=True)
        return th

    for piece in c['order']:
        if piece == 'head':
            first = head()
        else:
            side, limb = piece.split()
            first = arm_chain(side) if limb == 'arm' else leg_chain(side)
        root['children'].append(first['part'])
    by = {j['part']: j for j in joints}
    for j in joints:
        if j['parent'] and j['part'] not in by[j['parent']]['children']:
            by[j['parent']]['children'].append(j['part'])
    return joints


def fmt(v):
    if isinstance(v, float):
        text = repr(v)
        return text[:-2] if text.endswith('.0') else text
    return json.dumps(v)


def dump(doc):
    lines = ['{']
    for k, v in doc.items():
        if k != 'joints':
            lines.append('  %s: %s,' % (json.dumps(k), json.dumps(v)))
    lines.append('  "joints": [')
    rows = []
    for j in doc['joints']:
        fields = []
        for k in ['part', 'kind', 'role', 'side', 'parent', 'children', 'pivot', 'restOffset',
                  'restAngle', 'rotation', 'min', 'max', 'handle']:
            v = j[k]
            if isinstance(v, list) and v and isinstance(v[0], float):
                text = '[' + ', '.join(fmt(x) for x in v) + ']'
            else:
                text = fmt(v)
            fields.append('%s: %s' % (json.dumps(k), text))
        rows.append('    {' + ', '.join(fields) + '}')
    lines.append(',\n'.join(rows))
    lines += ['  ]', '}']
    return '\n'.join(lines) + '\n'


def main():
    for c in CLASSES:
        doc = {'className': 'puppet_' + c['name'], 'name': c['name'], 'numbers': 'ours', 'joints': build(c)}
        path = os.path.join(OUT, doc['className'] + '.json')
        if os.path.exists(path):
            with open(path) as f:
                if json.load(f).get('numbers') == 'complete':
                    raise SystemExit('refusing to overwrite measured data: ' + path)
        with open(path, 'w') as f:
            f.write(dump(doc))
    print('wrote %d files' % len(CLASSES))


if __name__ == '__main__':
    main()
