#!/usr/bin/env python3
"""Draws every picture the game uses and writes them as SVG files under content/art.

Run from anywhere:  python3 content/art/make_art.py

The game loads these through SDL2_image, whose SVG rasteriser is small, so the drawings stick to
plain shapes (path, rect, circle, ellipse, line, polyline, polygon), groups with transforms,
flat fills and strokes, and linear/radial gradients declared in <defs>.  No text, filters,
masks, clip paths, CSS or <use>.

Cats face left (toward smaller x); the game mirrors them when they walk right.  Every cat frame
is a 256x256 canvas with the feet on the ground line y=240, centred on x=128.
"""

import json
import math
import os

ART = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(ART)
ANIM_DIR = os.path.join(CONTENT, "animations")

GROUND_Y = 240
CENTRE_X = 128
OUTLINE_W = 3.5          # width of the soft outline around every cat part

# --------------------------------------------------------------------------------------------
# SVG writing
# --------------------------------------------------------------------------------------------


def num(v):
    """Short decimal text for a coordinate."""
    if isinstance(v, int):
        return str(v)
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def _attrs(kw):
    parts = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = num(v)
        parts.append('%s="%s"' % (k, v))
    return " ".join(parts)


def el(tag, **kw):
    return "<%s %s/>" % (tag, _attrs(kw))


def path(d, **kw):
    return el("path", d=d, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=float(cx), cy=float(cy), r=float(r), **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), **kw)


def rect(x, y, w, h, **kw):
    return el("rect", x=float(x), y=float(y), width=float(w), height=float(h), **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2), **kw)


def polygon(pts, **kw):
    return el("polygon", points=" ".join("%s,%s" % (num(x), num(y)) for x, y in pts), **kw)


def group(items, transform=None, **kw):
    head = "<g %s>" % _attrs(dict(transform=transform, **kw)) if (transform or kw) else "<g>"
    return head + "\n" + "\n".join(items) + "\n</g>"


def stroke_only(colour, width, **kw):
    """Paint keywords for an unfilled round-ended line."""
    return dict(fill="none", stroke=colour, stroke_width=float(width), stroke_linecap="round",
                stroke_linejoin="round", **kw)


def outlined(fill, colour, width=OUTLINE_W, **kw):
    return dict(fill=fill, stroke=colour, stroke_width=float(width), stroke_linejoin="round",
                stroke_linecap="round", **kw)


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.items = []
        self._ids = set()

    def _new_id(self, base):
        i, name = 0, base
        while name in self._ids:
            i += 1
            name = "%s%d" % (base, i)
        self._ids.add(name)
        return name

    # Gradients are always in user space: the small rasteriser misplaces bounding-box
    # gradients on shapes inside transformed groups.
    def linear(self, base, stops, x1, y1, x2, y2):
        gid = self._new_id(base)
        body = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            num(o), c, (' stop-opacity="%s"' % num(a)) if a != 1 else "") for o, c, a in _stops(stops))
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, num(x1), num(y1), num(x2), num(y2), body))
        return "url(#%s)" % gid

    def radial(self, base, stops, cx, cy, r, fx=None, fy=None):
        gid = self._new_id(base)
        body = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            num(o), c, (' stop-opacity="%s"' % num(a)) if a != 1 else "") for o, c, a in _stops(stops))
        focus = ""
        if fx is not None:
            focus = ' fx="%s" fy="%s"' % (num(fx), num(fy))
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                         % (gid, num(cx), num(cy), num(r), focus, body))
        return "url(#%s)" % gid

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            elif it:
                self.items.append(it)

    def text(self):
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
               % (self.w, self.h, self.w, self.h)]
        if self.defs:
            out.append("<defs>")
            out.extend(self.defs)
            out.append("</defs>")
        out.extend(self.items)
        out.append("</svg>")
        return "\n".join(out) + "\n"

    def save(self, rel):
        full = os.path.join(ART, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as fh:
            fh.write(self.text())
        WRITTEN.append(full)


WRITTEN = []


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], 1
        else:
            yield s

# --------------------------------------------------------------------------------------------
# Geometry helpers
# --------------------------------------------------------------------------------------------


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def mul(a, k):
    return (a[0] * k, a[1] * k)


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def norm(a):
    d = math.hypot(a[0], a[1]) or 1.0
    return (a[0] / d, a[1] / d)


def perp(a):
    return (-a[1], a[0])


def rot(p, deg, about=(0.0, 0.0)):
    a = math.radians(deg)
    x, y = p[0] - about[0], p[1] - about[1]
    return (about[0] + x * math.cos(a) - y * math.sin(a), about[1] + x * math.sin(a) + y * math.cos(a))


def mix(c1, c2, t):
    """Blend two #rrggbb colours."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def P(p):
    return "%s,%s" % (num(p[0]), num(p[1]))


def smooth_closed(pts, tension=1.0):
    """Closed Catmull-Rom curve through the points, as path data."""
    n = len(pts)
    d = ["M" + P(pts[0])]
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = add(p1, mul(sub(p2, p0), tension / 6.0))
        c2 = sub(p2, mul(sub(p3, p1), tension / 6.0))
        d.append("C%s %s %s" % (P(c1), P(c2), P(p2)))
    return " ".join(d) + "Z"


def smooth_open(pts, tension=1.0):
    n = len(pts)
    d = ["M" + P(pts[0])]
    for i in range(n - 1):
        p0 = pts[i - 1] if i > 0 else pts[0]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[i + 2] if i + 2 < n else pts[-1]
        c1 = add(p1, mul(sub(p2, p0), tension / 6.0))
        c2 = sub(p2, mul(sub(p3, p1), tension / 6.0))
        d.append("C%s %s %s" % (P(c1), P(c2), P(p2)))
    return " ".join(d)


def sample_open(pts, per_seg=10):
    """Dense points along the same Catmull-Rom curve smooth_open draws."""
    n = len(pts)
    out = []
    for i in range(n - 1):
        p0 = pts[i - 1] if i > 0 else pts[0]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[i + 2] if i + 2 < n else pts[-1]
        c1 = add(p1, mul(sub(p2, p0), 1 / 6.0))
        c2 = sub(p2, mul(sub(p3, p1), 1 / 6.0))
        for k in range(per_seg):
            t = k / per_seg
            a = (1 - t) ** 3
            b = 3 * (1 - t) ** 2 * t
            c = 3 * (1 - t) * t * t
            e = t ** 3
            out.append((a * p1[0] + b * c1[0] + c * c2[0] + e * p2[0],
                        a * p1[1] + b * c1[1] + c * c2[1] + e * p2[1]))
    out.append(pts[-1])
    return out


def poly_d(pts, closed=False):
    d = "M" + " L".join(P(p) for p in pts)
    return d + ("Z" if closed else "")


def star_pts(cx, cy, r, inner=0.45, n=5, turn=-90.0):
    pts = []
    for i in range(n * 2):
        a = math.radians(turn + i * 180.0 / n)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def heart_d(cx, cy, s):
    """A plump heart of half-width s centred on (cx, cy)."""
    raw = [("M", [(0, 0.95)]),
           ("C", [(-0.45, 0.62), (-1.0, 0.22), (-1.0, -0.33)]),
           ("C", [(-1.0, -0.8), (-0.52, -1.02), (-0.22, -0.88)]),
           ("C", [(-0.08, -0.82), (0, -0.7), (0, -0.58)]),
           ("C", [(0, -0.7), (0.08, -0.82), (0.22, -0.88)]),
           ("C", [(0.52, -1.02), (1.0, -0.8), (1.0, -0.33)]),
           ("C", [(1.0, 0.22), (0.45, 0.62), (0, 0.95)])]
    out = []
    for cmd, pts in raw:
        out.append(cmd + " ".join(P((cx + x * s, cy + y * s)) for x, y in pts))
    return " ".join(out) + "Z"


def sparkle_d(cx, cy, r, thin=0.22):
    """Four-pointed twinkle."""
    pts = []
    for i in range(8):
        a = math.radians(-90 + i * 45)
        rr = r if i % 2 == 0 else r * thin
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = ["M" + P(pts[0])]
    for i in range(0, 8, 2):
        mid = pts[i + 1]
        nxt = pts[(i + 2) % 8]
        d.append("Q%s %s" % (P(lerp(mid, (cx, cy), 0.5)), P(nxt)))
    return " ".join(d) + "Z"


def resample(pts, n, closed=False):
    """n points spread evenly by length along a polyline, so curves drawn through them
    do not overshoot where the source points bunch up or jump."""
    seq = pts + [pts[0]] if closed else list(pts)
    lens = [0.0]
    for a, b in zip(seq, seq[1:]):
        lens.append(lens[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    total = lens[-1] or 1.0
    out = []
    count = n if closed else n - 1
    j = 0
    for i in range(n):
        target = total * i / count
        while j < len(lens) - 2 and lens[j + 1] < target:
            j += 1
        seg = (lens[j + 1] - lens[j]) or 1.0
        out.append(lerp(seq[j], seq[j + 1], (target - lens[j]) / seg))
    return out


class Shape:
    """A closed outline given as a function of an angle-like parameter t (0 = right,
    pi/2 = down, pi = left, 3pi/2 = up)."""

    def at(self, t):
        raise NotImplementedError

    def normal(self, t):
        a, b = self.at(t - 1e-3), self.at(t + 1e-3)
        tx, ty = norm(sub(b, a))
        return (ty, -tx)

    def outline(self, n=48):
        dense = [self.at(2 * math.pi * k / 720) for k in range(720)]
        return resample(dense, n, closed=True)

    def d(self, n=48):
        return smooth_closed(self.outline(n))


class Hull(Shape):
    """Convex hull of a few circles: chest, haunch, and (when arched) a raised middle."""

    def __init__(self, circles):
        self.circles = circles
        self.centre = (sum(c[0] for c in circles) / len(circles), sum(c[1] for c in circles) / len(circles))

    def at(self, t):
        u = (math.cos(t), math.sin(t))
        c = max(self.circles, key=lambda c: c[0] * u[0] + c[1] * u[1] + c[2])
        return (c[0] + c[2] * u[0], c[1] + c[2] * u[1])

    def normal(self, t):
        return (math.cos(t), math.sin(t))


class Blob(Shape):
    """A superellipse, optionally wider at the bottom (cat cheeks) or flatter at the base."""

    def __init__(self, cx, cy, a, b, p=2.4, jowl=0.0, flat=0.0):
        self.cx, self.cy, self.a, self.b, self.p, self.jowl, self.flat = cx, cy, a, b, p, jowl, flat
        self.centre = (cx, cy)

    def at(self, t):
        c, s = math.cos(t), math.sin(t)
        e = 2.0 / self.p
        x = math.copysign(abs(c) ** e, c)
        y = math.copysign(abs(s) ** e, s)
        if s > 0:
            x *= 1.0 + self.jowl * s
            y *= 1.0 - self.flat * s * s
        return (self.cx + self.a * x, self.cy + self.b * y)


def boundary_patch(shape, t1, t2, depth, n=16, wobble=0.0, waves=3, inset=0.6):
    """A marking that hugs the shape's edge between t1 and t2 and reaches `depth` px inward.
    The shape's outline stroke, drawn afterwards, hides the outer edge."""
    m = 240
    edge = resample([shape.at(t1 + (t2 - t1) * k / m) for k in range(m + 1)], n + 1)
    normals = []
    for k in range(n + 1):
        a, b = edge[max(0, k - 1)], edge[min(n, k + 1)]
        tx, ty = norm(sub(b, a))
        normals.append((ty, -tx))
    outer = [sub(p, mul(nv, inset)) for p, nv in zip(edge, normals)]
    inner = []
    for k in range(1, n):
        s = k / n
        dd = depth * (math.sin(math.pi * s) ** 0.55) * (1.0 + wobble * math.sin(waves * math.pi * s * 2))
        inner.append(sub(edge[k], mul(normals[k], dd)))
    return smooth_closed(outer + inner[::-1], tension=0.8)


def stripe(shape, t, length, width, bend=0.0):
    """A tapered tabby stripe growing inward from the edge at t."""
    p = shape.at(t)
    nv = shape.normal(t)
    tang = perp(nv)
    base = add(p, mul(nv, 1.2))
    bl = add(base, mul(tang, width / 2))
    br = sub(base, mul(tang, width / 2))
    tip = add(sub(p, mul(nv, length)), mul(tang, bend))
    ml = add(lerp(bl, tip, 0.5), mul(tang, width * 0.15))
    mr = sub(lerp(br, tip, 0.5), mul(tang, width * 0.15))
    return "M%s Q%s %s Q%s %sZ" % (P(bl), P(ml), P(tip), P(mr), P(br))


def ray_polygon(inside, shapes_r, n=120):
    """Boundary of the intersection of convex regions seen from a common interior point.
    shapes_r is a list of functions giving the distance to each region's edge along a ray."""
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n
        r = min(f(a) for f in shapes_r)
        pts.append((inside[0] + r * math.cos(a), inside[1] + r * math.sin(a)))
    return pts


def ray_to_ellipse(o, c, rx, ry):
    """Distance function from o to the edge of an axis-aligned ellipse (o inside it)."""
    def f(a):
        dx, dy = math.cos(a), math.sin(a)
        ox, oy = (o[0] - c[0]) / rx, (o[1] - c[1]) / ry
        ddx, ddy = dx / rx, dy / ry
        A = ddx * ddx + ddy * ddy
        B = 2 * (ox * ddx + oy * ddy)
        C = ox * ox + oy * oy - 1
        return (-B + math.sqrt(max(0.0, B * B - 4 * A * C))) / (2 * A)
    return f


# --------------------------------------------------------------------------------------------
# The cats
# --------------------------------------------------------------------------------------------

KIND_ORDER = ["normCat1", "normCat2", "normCat3", "normCat4", "normCat5",
              "frogCat", "komiCat", "loafCat", "momoCat", "skyCat", "witchCat"]

BASE = dict(nose="#E98B93", mouth="#7A3B3B", blush="#FF8FA3", blush_amt=0.45, eye_scale=1.0,
            whisker=None, belly=None, bib=False, muzzle=False, socks=False, pattern=None,
            accessory=None, body_scale=1.0, head_scale=1.0, ear_spread=0.0, tail_tip=None,
            tail_colour=None, ear_fill=None, pupil="#2B2233")

KINDS = {
    # Orange tabby: stripes on the back, forehead and tail, cream chest.
    "normCat1": dict(fur="#F5A553", fur_top="#FBC684", dark="#DE8A3E", outline="#8E4B1F",
                     belly="#FFEBCF", ear="#F6B3A6", eye="#86C766", bib=True, muzzle=True,
                     pattern="tabby", mark="#D9772E", badge="#FFD9A8"),
    # Black cat with yellow eyes.
    "normCat2": dict(fur="#3D3846", fur_top="#5E566B", dark="#2B2632", outline="#15111A",
                     ear="#B87F90", eye="#F3D84A", nose="#9B6674", whisker="#D9D2E3", mouth="#D9D2E3",
                     badge="#C9C1E0", blush_amt=0.3),
    # Grey with a white chest, muzzle and socks.
    "normCat3": dict(fur="#A3ACB8", fur_top="#C4CBD4", dark="#858E9D", outline="#4C5462",
                     belly="#F8F9FB", ear="#F1B0B8", eye="#8FD4C4", bib=True, muzzle=True, socks=True,
                     pattern="forehead", mark="#88919F", badge="#CFE0EE"),
    # Calico: white with orange and black patches.
    "normCat4": dict(fur="#FFF8EE", fur_top="#FFFFFF", dark="#EADFD1", outline="#7B5B4A",
                     ear="#F4B0A8", eye="#EBB544", pattern="calico", patch1="#F2A04E", patch2="#4A3F46",
                     tail_colour="#F2A04E", badge="#FCE3C2"),
    # White with taupe patches on the head, back and tail.
    "normCat5": dict(fur="#FFFDF9", fur_top="#FFFFFF", dark="#E9E4DE", outline="#6F625C",
                     ear="#F3B3B3", eye="#79B9EC", pattern="van", patch1="#938279", tail_colour="#938279",
                     ear_fill="#938279", badge="#E0E8F2"),
    # Green-tinted cat in a frog hood.
    "frogCat": dict(fur="#CDE3A2", fur_top="#E3F0C3", dark="#AECB83", outline="#486A32",
                    belly="#F4F9DF", ear="#F2B7A9", eye="#F1C23F", bib=True, muzzle=True,
                    pattern="frogspots", mark="#B5D288", accessory="frog", hood="#74C060",
                    hood_top="#A3DC8A", hood_line="#3B772F", badge="#D6F0C0"),
    # Shy mocha cat: big eyes, rosy cheeks, striped scarf.
    "komiCat": dict(fur="#BC957E", fur_top="#D7B6A1", dark="#9F7A66", outline="#5B3D30",
                    belly="#F7E8DC", ear="#F1A9A2", eye="#5DB9AB", bib=True, muzzle=True,
                    eye_scale=1.38, blush_amt=0.75, shy_look=(-0.7, 0.45), accessory="scarf", scarf="#E3566F", scarf_stripe="#FFE3E8",
                    ear_spread=14.0, body_scale=0.95, badge="#F6D3DA"),
    # The starter: a round, bread-loaf cat, crusty on top and soft cream below.
    "loafCat": dict(fur="#F4D6A3", fur_top="#DB9B55", dark="#E3BB80", outline="#8A5A2C",
                    belly="#FFF3DB", ear="#F4AE9C", eye="#8A5A34", bib=True, muzzle=True,
                    pattern="crust", mark="#FCE7C1", body_scale=1.06, loafy=True, head_top=0.32, body_top=0.45, head_scale=1.04, badge="#FBE2B6"),
    # Peach-pink cat with a peach on its head.
    "momoCat": dict(fur="#F7BBB3", fur_top="#FCDAD4", dark="#E89C95", outline="#A34F5A",
                    belly="#FFF2EE", ear="#F58DA1", eye="#9A4F77", bib=True, muzzle=True,
                    pattern="heart", mark="#FDE3DF", accessory="peach", blush_amt=0.6, fx_lift=8.0, badge="#FFD9D2"),
    # Pale sky-blue cat with clouds, a halo and a star on its forehead.
    "skyCat": dict(fur="#B9D7F3", fur_top="#DDEDFB", dark="#9ABFE5", outline="#4A6D98",
                   belly="#FFFFFF", ear="#F6C4D7", eye="#F3C24D", pupil="#2F3A66", bib=True,
                   pattern="clouds", accessory="halo", fx_lift=10.0, tail_tip="#FFFFFF", badge="#D7ECFF"),
    # Dark purple cat in a witch hat.
    "witchCat": dict(fur="#6E5B98", fur_top="#8D7AB6", dark="#56467A", outline="#281D40",
                     ear="#C98BB9", eye="#CBEF5E", nose="#C98BB9", whisker="#D8CCEE", mouth="#E8DDF7",
                     pattern="stars", mark="#A996D4", accessory="witch", hat="#2F2650", hat_top="#4A3D78",
                     hat_band="#B36CDB", buckle="#FFD45C", ear_spread=20.0, fx_lift=22.0, badge="#DCCCF2"),
}


def kind_style(name):
    k = dict(BASE)
    k.update(KINDS[name])
    k["name"] = name
    if k["whisker"] is None:
        k["whisker"] = k["outline"]
    if k["belly"] is None:
        k["belly"] = k["fur"]
    return k


class Ctx:
    """Everything one cat picture needs while drawing: the SVG, the kind and its gradients."""

    def __init__(self, svg, kind):
        self.svg = svg
        self.k = kind
        k = kind

    def fur_for(self, pts, base="fur", mid=0.62):
        """The fur gradient laid over a part's vertical extent: lighter on top."""
        k = self.k
        top = min(p[1] for p in pts)
        bottom = max(p[1] for p in pts)
        return self.svg.linear(base, [(0, k["fur_top"]), (mid, k["fur"]), (1, k["fur"])], 0, top, 0, bottom)


# ---- parts ---------------------------------------------------------------------------------


def draw_limb(c, pts, colour, width, sock=None):
    """A leg or arm: a thick round-ended stroke with an outline behind it."""
    k = c.k
    d = poly_d(pts)
    out = [path(d, **stroke_only(k["outline"], width + OUTLINE_W)),
           path(d, **stroke_only(colour, width))]
    if sock:
        end = pts[-1]
        prev = pts[-2]
        a = lerp(end, prev, min(0.9, 12.0 / max(1.0, math.hypot(*sub(prev, end)))))
        out.append(path(poly_d([a, end]), **stroke_only(sock, width)))
    return out


def draw_tail(c, T):
    k = c.k
    pts = T["pts"]
    w = T.get("width", 13.0)
    colour = k["tail_colour"] or k["fur"]
    out = []
    if T.get("puff"):
        dense = sample_open(pts, 8)
        left, right = [], []
        for i, p in enumerate(dense):
            q = dense[min(i + 1, len(dense) - 1)] if i < len(dense) - 1 else dense[i - 1]
            tang = norm(sub(q, p)) if i < len(dense) - 1 else norm(sub(p, q))
            nv = perp(tang)
            s = i / (len(dense) - 1)
            half = w / 2 * (0.75 + 0.5 * math.sin(math.pi * min(1.0, s * 1.3)))
            zig = 3.5 if (i % 4) < 2 else 0.0
            left.append(add(p, mul(nv, half + zig)))
            right.append(sub(p, mul(nv, half + zig)))
        end = dense[-1]
        tipdir = norm(sub(dense[-1], dense[-2]))
        cap = [add(end, mul(rot(tipdir, a), w * 0.55)) for a in (-60, -25, 0, 25, 60)]
        shape = left + cap[::-1] + right[::-1]
        shape = left + [add(end, mul(tipdir, w * 0.5))] + right[::-1]
        out.append(path(smooth_closed(shape, 0.6), **outlined(colour, k["outline"])))
        return out
    d = smooth_open(pts)
    out.append(path(d, **stroke_only(k["outline"], w + OUTLINE_W)))
    out.append(path(d, **stroke_only(colour, w)))
    dense = sample_open(pts, 12)
    if k["tail_tip"]:
        tip = dense[int(len(dense) * 0.72):]
        out.append(path(poly_d(tip), **stroke_only(k["tail_tip"], w)))
    if k["pattern"] == "tabby":
        # A few rings across the tail.
        for f in (0.3, 0.52, 0.74, 0.92):
            i = int((len(dense) - 1) * f)
            p = dense[i]
            tang = norm(sub(dense[min(i + 1, len(dense) - 1)], dense[max(i - 1, 0)]))
            nv = perp(tang)
            a = add(p, mul(nv, w / 2 - 1.2))
            b = sub(p, mul(nv, w / 2 - 1.2))
            out.append(path(poly_d([a, b]), **stroke_only(k["mark"], 4.5)))
    if k["pattern"] == "calico":
        for f in (0.45, 0.8):
            i = int((len(dense) - 1) * f)
            p = dense[i]
            tang = norm(sub(dense[min(i + 1, len(dense) - 1)], dense[max(i - 1, 0)]))
            nv = perp(tang)
            out.append(path(poly_d([add(p, mul(nv, w / 2 - 1.2)), sub(p, mul(nv, w / 2 - 1.2))]),
                            **stroke_only(k["patch2"], 6)))
    return out


def cloud_d(cx, cy, s):
    """A small puffy cloud from overlapping bumps, as one outline."""
    bumps = [(-0.9, 0.15, 0.5), (-0.4, -0.25, 0.62), (0.25, -0.35, 0.7), (0.85, 0.05, 0.5), (0.0, 0.25, 0.55)]
    pts = []
    n = 36
    for i in range(n):
        a = 2 * math.pi * i / n
        u = (math.cos(a), math.sin(a))
        best = max(bx * u[0] + by * u[1] + br for bx, by, br in bumps)
        pts.append((cx + s * best * u[0] * 1.0, cy + s * best * u[1] * 0.8))
    return smooth_closed(pts, 0.9)


def body_anchor(shape):
    """A point and size on the rear of the body where small markings sit safely inside."""
    if isinstance(shape, Hull):
        x, y, r = max(shape.circles, key=lambda c: c[0])
        return (x + r * 0.05, y - r * 0.1), r * 0.62
    return (shape.cx + shape.a * 0.4, shape.cy - shape.b * 0.05), shape.b * 0.6


def draw_body(c, B):
    """Body fill, markings, then the outline on top."""
    k = c.k
    shape = B["shape"]
    d = shape.d(56)
    c.body_fill = c.fur_for(shape.outline(48), "fur", k.get("body_top", 0.62))
    out = [path(d, fill=c.body_fill)]
    pat = k["pattern"]
    up = 1.5 * math.pi
    if isinstance(shape, Hull):
        top_from, top_to = math.pi + 0.35, 2 * math.pi - 0.25
    else:
        top_from, top_to = math.pi + 0.45, 2 * math.pi - 0.45
    # Belly/bib colour underneath.
    if k["bib"]:
        out.append(path(boundary_patch(shape, 0.45, math.pi - 0.2, 13, n=14), fill=k["belly"]))
    if pat == "tabby":
        for i in range(5):
            t = top_from + 0.25 + (top_to - top_from - 0.4) * i / 4.0
            out.append(path(stripe(shape, t, 19, 10, bend=-3), fill=k["mark"]))
    elif pat == "calico":
        out.append(path(boundary_patch(shape, top_from, up + 0.25, 24, wobble=0.25), fill=k["patch1"]))
        out.append(path(boundary_patch(shape, up + 0.55, 2 * math.pi + 0.3, 22, wobble=0.3), fill=k["patch2"]))
        (ax, ay), r = body_anchor(shape)
        out.append(ellipse(ax - r * 1.3, ay + r * 0.55, r * 0.35, r * 0.25, fill=k["patch1"]))
    elif pat == "van":
        (ax, ay), r = body_anchor(shape)
        out.append(path(boundary_patch(shape, up - 0.25, up + 0.75, 20, wobble=0.3), fill=k["patch1"]))
    elif pat == "frogspots":
        (ax, ay), r = body_anchor(shape)
        for ox, oy, rr in ((-0.4, -0.45, 0.24), (0.3, -0.2, 0.18), (-0.9, 0.05, 0.16), (0.05, 0.4, 0.13)):
            out.append(circle(ax + ox * r, ay + oy * r, rr * r, fill=k["mark"]))
    elif pat == "crust":
        # Baker's score marks along the top of the loaf.
        for i in range(3):
            t = top_from + 0.55 + (top_to - top_from - 1.0) * i / 2.0
            p = shape.at(t)
            nv = shape.normal(t)
            a = sub(p, mul(nv, 7))
            tang = perp(nv)
            s0 = add(a, mul(tang, 9))
            s1 = sub(sub(a, mul(tang, 9)), mul(nv, 6))
            out.append(path("M%s Q%s %s" % (P(s0), P(sub(lerp(s0, s1, 0.5), mul(nv, -3))), P(s1)),
                            **stroke_only(k["mark"], 4.5)))
    elif pat == "heart":
        (ax, ay), r = body_anchor(shape)
        out.append(path(heart_d(ax, ay - r * 0.05, r * 0.45), fill=k["mark"]))
    elif pat == "clouds":
        (ax, ay), r = body_anchor(shape)
        out.append(path(cloud_d(ax - r * 0.05, ay - r * 0.2, r * 0.5), fill="#FFFFFF", opacity=0.95))
        out.append(path(cloud_d(ax - r * 1.55, ay - r * 0.55, r * 0.36), fill="#FFFFFF", opacity=0.9))
    elif pat == "stars":
        (ax, ay), r = body_anchor(shape)
        out.append(polygon(star_pts(ax, ay - r * 0.15, r * 0.36), fill=k["mark"], stroke=k["mark"],
                           stroke_width=2.0, stroke_linejoin="round"))
        out.append(polygon(star_pts(ax - r * 0.8, ay - r * 0.7, r * 0.2), fill=k["mark"], stroke=k["mark"],
                           stroke_width=1.5, stroke_linejoin="round"))
    out.append(path(d, fill="none", stroke=k["outline"], stroke_width=OUTLINE_W, stroke_linejoin="round"))
    return out


def draw_ear(c, base_l, base_r, tip, colour, inner, outline):
    tl = lerp(tip, base_l, 0.2)
    tr = lerp(tip, base_r, 0.2)
    d = "M%s L%s Q%s %s L%sZ" % (P(base_l), P(tl), P(tip), P(tr), P(base_r))
    out = [path(d, **outlined(colour, outline))]
    if inner:
        mid = lerp(base_l, base_r, 0.5)
        il = lerp(base_l, mid, 0.3)
        ir = lerp(base_r, mid, 0.3)
        it = lerp(tip, mid, 0.3)
        il, ir, it = (add(q, mul(norm(sub(mid, tip)), -2)) for q in (il, ir, it))
        itl = lerp(it, il, 0.25)
        itr = lerp(it, ir, 0.25)
        out.append(path("M%s L%s Q%s %s L%sZ" % (P(il), P(itl), P(it), P(itr), P(ir)), fill=inner))
    return out


def draw_eye(c, x, y, r, style, look, side):
    k = c.k
    o = k["outline"]
    out = []
    lx, ly = look
    if style in ("blink", "sleep"):
        dy = r * 0.2 if style == "sleep" else 0
        out.append(path("M%s Q%s %s" % (P((x - r, y + dy)), P((x, y + r * 0.95 + dy)), P((x + r, y + dy))),
                        **stroke_only(o, 3.2)))
        return out
    if style == "happy":
        out.append(path("M%s Q%s %s" % (P((x - r, y + r * 0.4)), P((x, y - r * 0.95)), P((x + r, y + r * 0.4))),
                        **stroke_only(o, 3.4)))
        return out
    ry = r * 1.18
    if style == "angry":
        ry = r * 0.82
    out.append(ellipse(x, y, r, ry, **outlined(k["eye"], o, 2.4)))
    if style == "angry":
        out.append(ellipse(x + lx * r * 0.2, y, r * 0.24, ry * 0.78, fill=k["pupil"]))
        out.append(circle(x - r * 0.35, y - ry * 0.35, r * 0.2, fill="#FFFFFF"))
        return out
    pr = 0.7 if style == "sparkle" else 0.6
    px, py = x + lx * r * 0.22, y + ly * r * 0.22
    out.append(ellipse(px, py, r * pr, ry * pr * 1.08, fill=k["pupil"]))
    hl = 0.4 if style == "sparkle" else 0.34
    out.append(circle(px - r * 0.32, py - ry * 0.38, r * hl, fill="#FFFFFF"))
    out.append(circle(px + r * 0.3, py + ry * 0.32, r * 0.15, fill="#FFFFFF"))
    if style == "sparkle":
        out.append(path(sparkle_d(px + r * 0.22, py - ry * 0.55, r * 0.34, 0.3), fill="#FFFFFF"))
    if style == "sad":
        # A wet shine along the lower lid.
        out.append(path("M%s Q%s %s" % (P((x - r * 0.7, y + ry * 0.55)), P((x, y + ry * 0.95)),
                                        P((x + r * 0.7, y + ry * 0.55))), **stroke_only("#FFFFFF", 2.0, opacity=0.8)))
    return out


def draw_head(c, H):
    """Ears, head, face and hat-like accessories.  H holds the head's centre, radii, tilt and
    expression."""
    k = c.k
    hx, hy = H["pos"]
    rx, ry = H["rx"], H["ry"]
    s = rx / 50.0
    face = H.get("face", -1.0)           # -1: three-quarter view looking left, 0: at the viewer
    fx = hx + face * 0.26 * rx
    head = Blob(hx, hy, rx, ry, p=2.3, jowl=0.12, flat=0.06)
    o = k["outline"]
    acc = k["accessory"]
    out = []
    # --- behind the head
    if acc == "frog":
        shell = Blob(hx + face * 0.04 * rx, hy - ry * 0.06, rx * 1.13, ry * 1.13, p=2.3, jowl=0.02, flat=0.1)
        c.svg_hood = c.svg.linear("hood", [(0, k["hood_top"]), (1, k["hood"])], 0, hy - ry * 1.4, 0, hy + ry)
        out.append(path(shell.d(), **outlined(c.svg_hood, k["hood_line"])))
    else:
        spread = H.get("ear_spread", 0.0) + k["ear_spread"]
        escale = H.get("ear_scale", 1.0)
        for side in (-1, 1):
            t = 1.5 * math.pi + side * 0.58 + face * 0.12
            base = head.at(t)
            nv = head.normal(t)
            ax = rot(nv, side * (spread - 2.0) + side * 8)
            ax = norm(lerp(ax, (0, -1), 0.35))
            ax = rot(ax, side * spread * 0.6)
            length = 0.62 * rx * escale * (1.0 if side < 0 else 0.98)
            width = 0.62 * rx
            tang = perp(ax)
            centre = sub(base, mul(nv, 6 * s))
            bl = add(centre, mul(tang, width / 2))
            br = sub(centre, mul(tang, width / 2))
            tip = add(base, mul(ax, length))
            fill = k["ear_fill"] or k["fur"]
            if side > 0 and k["pattern"] == "calico":
                fill = k["patch2"]
            if side < 0 and k["pattern"] == "calico":
                fill = k["patch1"]
            if k["name"] == "normCat5" and side > 0:
                fill = k["fur"]
            out += draw_ear(c, bl, br, tip, fill, k["ear"], o)
    # --- head itself
    hd = head.d(56)
    out.append(path(hd, fill=c.fur_for(head.outline(48), "head", k.get("head_top", 0.7))))
    pat = k["pattern"]
    up = 1.5 * math.pi
    if pat == "tabby":
        for i, dt in enumerate((-0.32, 0.0, 0.32)):
            out.append(path(stripe(head, up + dt + face * 0.12, 15 * s if i == 1 else 11 * s, 6.5 * s), fill=k["mark"]))
        for dt in (-0.12, 0.12):
            out.append(path(stripe(head, math.pi + dt, 12 * s, 5 * s), fill=k["mark"]))
            out.append(path(stripe(head, dt, 12 * s, 5 * s), fill=k["mark"]))
    elif pat == "forehead":
        for dt in (-0.22, 0.0, 0.22):
            out.append(path(stripe(head, up + dt + face * 0.12, 11 * s, 5 * s), fill=k["mark"]))
    elif pat == "calico":
        out.append(path(boundary_patch(head, math.pi + 0.15, up - 0.05, 20 * s, wobble=0.2), fill=k["patch1"]))
        out.append(path(boundary_patch(head, up + 0.35, 2 * math.pi - 0.25, 17 * s, wobble=0.2), fill=k["patch2"]))
    elif pat == "van":
        out.append(path(boundary_patch(head, up - 1.05, up - 0.12, 19 * s, wobble=0.15), fill=k["patch1"]))
        out.append(path(boundary_patch(head, up + 0.12, up + 1.0, 19 * s, wobble=0.15), fill=k["patch1"]))
    if acc == "frog":
        # The hood's front rim over the forehead.
        out.append(path(boundary_patch(head, math.pi + 0.05, 2 * math.pi - 0.05, ry * 0.42, n=20, inset=-0.5),
                        **outlined(c.svg_hood, k["hood_line"])))
    if acc == "scarf_back":
        pass
    out.append(path(hd, fill="none", stroke=o, stroke_width=OUTLINE_W, stroke_linejoin="round"))
    # --- face
    eye_r = 0.165 * rx * k["eye_scale"]
    gap = 0.36 * rx * (1.0 + 0.08 * (k["eye_scale"] - 1.0))
    ey = hy + 0.02 * ry
    ny = hy + 0.26 * ry + (0.04 * ry if k["eye_scale"] > 1.2 else 0)
    eyes = H.get("eyes", "open")
    # a shy cat glances down and away unless the pose says where to look
    look = H.get("look", k.get("shy_look", (face * 0.6, 0.0)))
    if k["muzzle"]:
        for side in (-1, 1):
            out.append(ellipse(fx + side * 0.13 * rx, ny + 0.12 * ry, 0.17 * rx, 0.13 * rx, fill=k["belly"]))
    if acc == "halo":
        out.append(polygon(star_pts(fx, hy - 0.55 * ry, 0.11 * rx), fill=k["accent"] if "accent" in k else "#FFD75E",
                           stroke="#E9A93A", stroke_width=1.5, stroke_linejoin="round"))
    blush = H.get("blush", 1.0) * k["blush_amt"]
    for side in (-1, 1):
        ex = fx + side * gap
        if blush > 0:
            out.append(ellipse(ex + side * eye_r * 0.25, ey + eye_r * 1.55, eye_r * 0.85, eye_r * 0.45,
                               fill=k["blush"], opacity=min(0.9, blush)))
        out += draw_eye(c, ex, ey, eye_r, eyes, look, side)
        brows = H.get("brows")
        if brows:
            by = ey - eye_r * 1.75
            a = eye_r * 0.45
            inner_up = -a if brows == "sad" else a
            # inner end is the end nearer the nose
            p_in = (ex - side * eye_r * 0.7, by + inner_up)
            p_out = (ex + side * eye_r * 0.9, by - inner_up * 0.6)
            out.append(path(poly_d([p_in, p_out]), **stroke_only(o, 3.2)))
    # nose and mouth
    n = s * (1.0 if k["eye_scale"] < 1.2 else 0.8)
    nx = fx
    out.append(path("M%s Q%s %s Q%s %s Q%s %sZ" % (
        P((nx - 4.5 * n, ny - 2 * n)), P((nx, ny - 4.5 * n)), P((nx + 4.5 * n, ny - 2 * n)),
        P((nx + 1.5 * n, ny + 3 * n)), P((nx, ny + 3.2 * n)), P((nx - 1.5 * n, ny + 3 * n)),
        P((nx - 4.5 * n, ny - 2 * n))), fill=k["nose"], stroke=o, stroke_width=1.2, stroke_linejoin="round"))
    mouth = H.get("mouth", "w")
    mc = k["mouth"] if k["mouth"] != BASE["mouth"] else o
    my = ny + 3 * n
    if mouth in ("w", "lick", "tiny"):
        m = n * (0.7 if mouth == "tiny" else 1.0)
        out.append(path("M%s L%s M%s Q%s %s Q%s %s" % (
            P((nx, ny + 2.5 * n)), P((nx, my + 1.5 * m)),
            P((nx - 7 * m, my + 0.5 * m)), P((nx - 3.5 * m, my + 6 * m)), P((nx, my + 1.5 * m)),
            P((nx + 3.5 * m, my + 6 * m)), P((nx + 7 * m, my + 0.5 * m))), **stroke_only(mc, 2.2)))
        if mouth == "lick":
            out.append(path("M%s Q%s %s Q%s %sZ" % (P((nx - 4 * n, my + 3.5 * n)), P((nx - 4.5 * n, my + 10 * n)),
                                                   P((nx - 0.5 * n, my + 10 * n)), P((nx + 0.5 * n, my + 5 * n)),
                                                   P((nx + 1 * n, my + 3.5 * n))),
                            fill="#F47C8E", stroke=o, stroke_width=1.5, stroke_linejoin="round"))
    elif mouth in ("open", "hiss"):
        w = 8 * n if mouth == "open" else 10 * n
        h = 11 * n if mouth == "open" else 10 * n
        d = "M%s Q%s %s Q%s %s Q%s %sZ" % (P((nx - w, my)), P((nx, my - 2 * n)), P((nx + w, my)),
                                           P((nx + w * 0.9, my + h)), P((nx, my + h)),
                                           P((nx - w * 0.9, my + h)), P((nx - w, my)))
        out.append(path(d, fill="#B4404E", stroke=o, stroke_width=2.0, stroke_linejoin="round"))
        if mouth == "open":
            out.append(ellipse(nx, my + h * 0.72, w * 0.5, h * 0.25, fill="#F47C8E"))
        else:
            for side in (-1, 1):
                fxp = nx + side * w * 0.55
                out.append(polygon([(fxp - 2.2 * n, my - 0.3 * n), (fxp + 2.2 * n, my - 0.3 * n), (fxp, my + 4.8 * n)],
                                   fill="#FFFFFF", stroke=o, stroke_width=1.0, stroke_linejoin="round"))
    elif mouth == "frown":
        out.append(path("M%s Q%s %s" % (P((nx - 6 * n, my + 6 * n)), P((nx, my - 0.5 * n)), P((nx + 6 * n, my + 6 * n))),
                        **stroke_only(mc, 2.2)))
    # whiskers
    wk = k["whisker"]
    for side in (-1, 1):
        root = (fx + side * 0.3 * rx, ny + 0.1 * ry)
        for j, ang in enumerate((-12, 2, 16)):
            dirx = side * math.cos(math.radians(ang))
            diry = math.sin(math.radians(ang)) * 1.0
            a = add(root, (dirx * 0.18 * rx, diry * 0.18 * rx))
            b = add(root, (dirx * 0.62 * rx, diry * 0.62 * rx))
            out.append(path(poly_d([a, b]), **stroke_only(wk, 1.6, opacity=0.55)))
    # --- on top of the head
    if acc == "frog":
        for side, off in ((-1, -0.5), (1, 0.36)):
            ex = hx + off * rx + face * 0.1 * rx
            eyy = hy - ry * 1.02
            r = 0.25 * rx
            out.append(circle(ex, eyy, r, **outlined(c.svg_hood, k["hood_line"])))
            out.append(circle(ex, eyy - r * 0.08, r * 0.68, fill="#FFFFFF", stroke=k["hood_line"], stroke_width=1.5))
            out.append(circle(ex - r * 0.12, eyy - r * 0.02, r * 0.36, fill="#2B2233"))
            out.append(circle(ex - r * 0.25, eyy - r * 0.18, r * 0.13, fill="#FFFFFF"))
        # little pink cheeks on the hood
    elif acc == "peach":
        px, py = hx + 0.12 * rx + face * 0.05 * rx, hy - ry * 1.0
        r = 0.3 * rx
        c.svg_peach = c.svg.radial("peach", [(0, "#FFE1C2"), (0.55, "#FFB08C"), (1, "#FF7F86")],
                                   px - r * 0.25, py - r * 0.3, r * 1.5)
        d = ("M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %sZ" % (
            P((px, py - r * 0.75)),
            P((px + r * 0.5, py - r * 1.15)), P((px + r * 1.1, py - r * 0.5)), P((px + r * 0.95, py + r * 0.2)),
            P((px + r * 0.8, py + r * 0.85)), P((px + r * 0.25, py + r * 1.0)), P((px, py + r * 0.9)),
            P((px - r * 0.25, py + r * 1.0)), P((px - r * 0.8, py + r * 0.85)), P((px - r * 0.95, py + r * 0.2)),
            P((px - r * 1.1, py - r * 0.5)), P((px - r * 0.5, py - r * 1.15)), P((px, py - r * 0.75))))
        out.append(path(d, **outlined(c.svg_peach, "#C0535C")))
        out.append(path("M%s Q%s %s" % (P((px, py - r * 0.7)), P((px + r * 0.3, py + r * 0.1)), P((px + r * 0.05, py + r * 0.85))),
                        **stroke_only("#E06B6B", 2.0, opacity=0.7)))
        out.append(ellipse(px - r * 0.45, py - r * 0.2, r * 0.2, r * 0.3, fill="#FFFFFF", opacity=0.55,
                           transform="rotate(-20 %s %s)" % (num(px - r * 0.45), num(py - r * 0.2))))
        lx, ly = px + r * 0.15, py - r * 0.95
        out.append(path("M%s Q%s %s Q%s %sZ" % (P((lx, ly)), P((lx + r * 0.6, ly - r * 0.7)), P((lx + r * 1.2, ly - r * 0.35)),
                                               P((lx + r * 0.6, ly + r * 0.15)), P((lx, ly))),
                        **outlined("#74C05E", "#3E7A34", 2.2)))
        out.append(path(poly_d([(lx + r * 0.1, ly - r * 0.05), (lx + r * 0.9, ly - r * 0.35)]), **stroke_only("#3E7A34", 1.5)))
    elif acc == "halo":
        hy2 = hy - ry - 0.72 * rx
        out.append(ellipse(hx + face * 0.05 * rx, hy2, 0.48 * rx, 0.13 * rx, **stroke_only("#E9A93A", 8.5 * s)))
        out.append(ellipse(hx + face * 0.05 * rx, hy2, 0.48 * rx, 0.13 * rx, **stroke_only("#FFE27A", 5.0 * s)))
        out.append(path(sparkle_d(hx + face * 0.05 * rx + 0.42 * rx, hy2 - 0.12 * rx, 0.12 * rx), fill="#FFFFFF"))
    elif acc == "witch":
        hat_h = H.get("hat_h", 1.0)
        bx, by = hx + 0.04 * rx + face * 0.06 * rx, hy - ry * 0.74
        tilt = -10
        c.svg_hat = c.svg.linear("hat", [(0, k["hat_top"]), (1, k["hat"])], 0, by - 1.2 * rx * hat_h, 0, by + 0.2 * rx)
        brim = ellipse(bx, by, 0.98 * rx, 0.2 * rx, **outlined(c.svg_hat, o),
                       transform="rotate(%s %s %s)" % (tilt, num(bx), num(by)))
        out.append(brim)
        base_l = rot((bx - 0.52 * rx, by - 0.02 * rx), tilt, (bx, by))
        base_r = rot((bx + 0.5 * rx, by - 0.02 * rx), tilt, (bx, by))
        top = (bx + 0.05 * rx, by - (0.95 * rx) * hat_h)
        tip = (bx + 0.55 * rx, by - 1.05 * rx * hat_h)
        d = "M%s Q%s %s Q%s %s Q%s %s Q%s %sZ" % (
            P(base_l), P((bx - 0.35 * rx, by - 0.55 * rx * hat_h)), P(top),
            P((bx + 0.25 * rx, by - 1.2 * rx * hat_h)), P(tip),
            P((bx + 0.18 * rx, by - 0.85 * rx * hat_h)), P((bx + 0.2 * rx, by - 0.6 * rx * hat_h)),
            P((bx + 0.35 * rx, by - 0.25 * rx)), P(base_r))
        out.append(path(d, **outlined(c.svg_hat, o)))
        # band and buckle
        bl2 = lerp(base_l, (bx - 0.35 * rx, by - 0.55 * rx * hat_h), 0.28)
        br2 = lerp(base_r, (bx + 0.28 * rx, by - 0.45 * rx * hat_h), 0.28)
        band = "M%s L%s L%s Q%s %s Q%s %sZ" % (P(base_l), P(bl2), P(br2), P(lerp(br2, base_r, 0.5)), P(base_r),
                                               P(((base_l[0] + base_r[0]) / 2, (base_l[1] + base_r[1]) / 2 + 0.06 * rx)), P(base_l))
        out.append(path(band, **outlined(k["hat_band"], o, 2.5)))
        cxb, cyb = lerp(lerp(base_l, base_r, 0.45), lerp(bl2, br2, 0.45), 0.5)
        out.append(polygon(star_pts(cxb, cyb, 0.11 * rx), fill=k["buckle"], stroke="#C9962A", stroke_width=1.2,
                           stroke_linejoin="round"))
    tilt = H.get("tilt", 0.0)
    if tilt:
        return [group(out, transform="rotate(%s %s %s)" % (num(float(tilt)), num(hx), num(hy)))]
    return out


def draw_scarf(c, H):
    k = c.k
    hx, hy = H["pos"]
    rx, ry = H["rx"], H["ry"]
    face = H.get("face", -1.0)
    o = k["outline"]
    out = []
    a = (hx - 0.6 * rx, hy + 0.74 * ry)
    b = (hx + 0.64 * rx, hy + 0.76 * ry)
    mid = (hx, hy + 1.22 * ry)
    d = "M%s Q%s %s" % (P(a), P(mid), P(b))
    w = 0.3 * rx
    out.append(path(d, **stroke_only(o, w + OUTLINE_W)))
    out.append(path(d, **stroke_only(k["scarf"], w)))
    # the loose end hanging down in front of the chest
    ex = hx + (0.3 + 0.15 * face) * rx
    top = hy + 0.98 * ry
    sway = H.get("scarf_sway", 0.0)
    tail = [(ex - 0.18 * rx, top), (ex + 0.17 * rx, top), (ex + 0.2 * rx + sway, top + 0.58 * rx),
            (ex - 0.15 * rx + sway, top + 0.62 * rx)]
    out.append(polygon(tail, **outlined(k["scarf"], o, 3.0)))
    for f in (0.25, 0.45):
        l = lerp(tail[0], tail[3], f)
        r = lerp(tail[1], tail[2], f)
        out.append(path(poly_d([l, r]), **stroke_only(k["scarf_stripe"], 3.0)))
    for f in (0.2, 0.5, 0.8):
        p = lerp(tail[3], tail[2], f)
        out.append(path(poly_d([p, add(p, (sway * 0.2, 0.1 * rx))]), **stroke_only(o, 2.2)))
    # stripes on the band
    for f in (0.3, 0.62):
        p = lerp(lerp(a, mid, f), lerp(mid, b, f), f)
        out.append(path(poly_d([add(p, (0, -w * 0.45)), add(p, (0, w * 0.45))]), **stroke_only(k["scarf_stripe"], 3.0)))
    return out


# ---- effects -------------------------------------------------------------------------------


def fx_sparkle(x, y, s, colour="#FFE566"):
    return [path(sparkle_d(x, y, s), fill=colour, stroke="#E3A52B", stroke_width=1.6, stroke_linejoin="round")]


def fx_heart(x, y, s, colour="#FF5C7C", tilt=0.0):
    items = [path(heart_d(x, y, s), **outlined(colour, "#B8304F", 2.2)),
             ellipse(x - s * 0.45, y - s * 0.4, s * 0.18, s * 0.26, fill="#FFFFFF", opacity=0.7)]
    if tilt:
        return [group(items, transform="rotate(%s %s %s)" % (num(tilt), num(x), num(y)))]
    return items


def fx_star(x, y, s, colour="#FFD84A"):
    return [polygon(star_pts(x, y, s), fill=colour, stroke="#D9912A", stroke_width=2.0, stroke_linejoin="round"),
            circle(x - s * 0.15, y - s * 0.15, s * 0.14, fill="#FFFFFF", opacity=0.8)]


def fx_anger(x, y, s):
    out = []
    g = s * 0.22
    L = s
    for sx in (-1, 1):
        for sy in (-1, 1):
            d = "M%s Q%s %s" % (P((x + sx * g, y + sy * L)), P((x + sx * g * 1.1, y + sy * g * 1.1)), P((x + sx * L, y + sy * g)))
            out.append(path(d, **stroke_only("#E0303E", s * 0.34)))
    return out


def fx_tear(x, y, s):
    d = "M%s Q%s %s Q%s %s Q%s %sZ" % (P((x, y - s)), P((x + s * 0.9, y + s * 0.3)), P((x, y + s * 0.75)),
                                       P((x - s * 0.9, y + s * 0.3)), P((x, y - s)), P((x, y - s)), P((x, y - s)))
    return [path(d, **outlined("#8FD0FF", "#3E86C6", 1.8)),
            ellipse(x - s * 0.2, y + s * 0.1, s * 0.15, s * 0.25, fill="#FFFFFF", opacity=0.8)]


def fx_puff(x, y, s):
    """Little motion puffs for the jump take-off."""
    return [circle(x, y, s, fill="#FFFFFF", stroke="#C9BBA8", stroke_width=2, opacity=0.9),
            circle(x + s * 1.3, y + s * 0.3, s * 0.7, fill="#FFFFFF", stroke="#C9BBA8", stroke_width=2, opacity=0.9)]


def fx_droop(x, y, s):
    """Gloom lines above a sad head."""
    return [path(poly_d([(x + i * s * 0.6, y), (x + i * s * 0.6, y + s)]), **stroke_only("#7C8FB5", 3.0, opacity=0.7))
            for i in (-1, 0, 1)]


EFFECTS = dict(sparkle=fx_sparkle, heart=fx_heart, star=fx_star, anger=fx_anger, tear=fx_tear,
               puff=fx_puff, droop=fx_droop)


# ---- one cat picture -----------------------------------------------------------------------


def scale_head(k, H):
    H = dict(H)
    H["rx"] = H.get("rx", 50.0) * k["head_scale"]
    H["ry"] = H.get("ry", 44.0) * k["head_scale"]
    return H


def build_body_shape(k, B):
    bs = k["body_scale"]
    if "circles" in B and k.get("loafy"):
        # Bread-shaped: the rounded box around the pose's circles.
        cs = B["circles"]
        x0 = min(x - r for x, y, r in cs)
        x1 = max(x + r for x, y, r in cs)
        y0 = min(y - r for x, y, r in cs)
        y1 = max(y + r for x, y, r in cs)
        a = (x1 - x0) / 2 * 1.02 * bs
        b = (y1 - y0) / 2 * 1.0 * bs
        return Blob((x0 + x1) / 2, y1 + 2.0 - b, a, b, p=2.7, flat=0.0)
    if "circles" in B:
        circles = []
        for x, y, r in B["circles"]:
            # Grow or shrink around the circle's bottom so the cat stays on its feet.
            r2 = r * bs
            circles.append((x, y - (r2 - r) * 0.35, r2))
        return Hull(circles)
    cx, cy, a, b = B["loaf"]
    return Blob(cx, cy - (b * bs - b) * 0.9, a * bs, b * bs, p=2.6, flat=0.0)


def draw_cat(svg, kind, pose):
    """Draws one frame of a cat.  pose: dict with body, head, legs, tail, extras (see poses)."""
    k = kind_style(kind)
    c = Ctx(svg, k)
    lift = pose.get("lift", 0.0)
    items = []
    # Soft ground shadow, smaller while airborne.
    sw = pose.get("shadow", 68.0) * (1.0 - min(0.5, lift / 120.0))
    items.append(ellipse(pose.get("shadow_x", 0.0), -1.5, sw, 7.0 * (1.0 - min(0.4, lift / 120.0)),
                         fill="#3A2A20", opacity=0.16))
    body = []
    shape = build_body_shape(k, pose["body"])
    H = scale_head(k, pose["head"])
    T = pose.get("tail")
    legs = pose.get("legs", [])
    lw = pose.get("leg_w", 17.0)
    sock = k["belly"] if k["socks"] else None
    if T and not T.get("front"):
        body += draw_tail(c, T)
    for L in legs:
        if L.get("layer", "back") == "back" and L.get("far"):
            body += draw_limb(c, L["pts"], k["dark"], L.get("w", lw), sock)
    for L in legs:
        if L.get("layer", "back") == "back" and not L.get("far"):
            body += draw_limb(c, L["pts"], k["fur"], L.get("w", lw), sock)
    if pose.get("tufts"):
        # Bristling fur along the back, tucked under the body's edge.
        for i in range(7):
            t = math.pi + 0.55 + (math.pi - 0.9) * i / 6.0
            p = shape.at(t)
            nv = shape.normal(t)
            tang = perp(nv)
            tip = add(p, mul(nv, 9))
            body.append(polygon([sub(add(p, mul(tang, 6)), mul(nv, 4)), tip, sub(sub(p, mul(tang, 6)), mul(nv, 4))],
                                **outlined(k["fur_top"], k["outline"], 3.0)))
    body += draw_body(c, dict(shape=shape))
    if pose.get("thigh"):
        x, y, rx, ry = pose["thigh"]
        paw = pose.get("hind_paw")
        if paw:
            body.append(ellipse(paw[0], paw[1], paw[2], paw[3], **outlined(k["belly"] if k["socks"] else k["fur"], k["outline"])))
        body.append(ellipse(x, y, rx, ry, fill=c.body_fill, stroke=k["outline"], stroke_width=OUTLINE_W,
                            transform="rotate(-20 %s %s)" % (num(x), num(y))))
    for L in legs:
        if L.get("layer") == "front":
            body += draw_limb(c, L["pts"], k["dark"] if L.get("far") else k["fur"], L.get("w", lw), sock)
    if pose.get("chest_cover"):
        x, y, rx, ry = pose["chest_cover"]
        cover = k["belly"] if k["bib"] else c.body_fill
        body.append(ellipse(x, y, rx, ry, fill=cover))
    if T and T.get("front"):
        body += draw_tail(c, T)
    if k["accessory"] == "scarf":
        body += draw_scarf(c, H)
    body += draw_head(c, H)
    for L in legs:
        if L.get("layer") == "top":
            body += draw_limb(c, L["pts"], k["fur"], L.get("w", lw), k["belly"] if (k["socks"] or k["bib"]) else None)
    fx = []
    above = H["pos"][1] - H["ry"] * 0.8 - lift
    for e in pose.get("effects", []):
        name, x, y = e[0], e[1], e[2]
        if y < above:
            # keep clear of hats, halos and peaches
            y = max(y - k.get("fx_lift", 0.0), -230.0)
        fx += EFFECTS[name](x, y, *e[3:])
    dx = pose.get("dx", 0.0)
    items.append(group(body, transform="translate(%s %s)" % (num(float(dx)), num(-float(lift)))))
    items += fx
    svg.add(group(items, transform="translate(%d %d)" % (CENTRE_X, GROUND_Y)))


# --------------------------------------------------------------------------------------------
# Poses.  Local coordinates: ground at y=0 (up is negative), feet centred on x=0, facing left.
# --------------------------------------------------------------------------------------------

FOOT = -(17.0 + OUTLINE_W) / 2.0    # centre height of a paw resting on the ground


def leg(hip, foot, far=False, knee=None, layer="back", w=None):
    pts = [hip] + ([knee] if knee else []) + [foot]
    L = dict(pts=pts, far=far, layer=layer)
    if w:
        L["w"] = w
    return L


def stand(fl=0.0, ff=0.0, bl=0.0, bf=0.0, lift_fl=0.0, lift_ff=0.0, lift_bl=0.0, lift_bf=0.0,
          bob=0.0, breath=0.0, tail_sway=0.0, head_dy=0.0, **head):
    """Standing on four paws. fl/ff/bl/bf shift the near-front, far-front, near-back and far-back
    feet horizontally; lift_* raise them."""
    y = bob
    H = dict(pos=(-50.0, -112.0 + y + head_dy), rx=50.0, ry=44.0, face=-1.0)
    H.update(head)
    return dict(
        body=dict(circles=[(-26.0, -62.0 + y, 32.0 + breath), (28.0, -60.0 + y, 33.0 + breath * 0.6)]),
        head=H,
        legs=[leg((-14.0, -56.0 + y), (-16.0 + ff, FOOT - lift_ff), far=True),
              leg((38.0, -54.0 + y), (36.0 + bf, FOOT - lift_bf), far=True),
              leg((-30.0, -54.0 + y), (-34.0 + fl, FOOT - lift_fl)),
              leg((22.0, -52.0 + y), (20.0 + bl, FOOT - lift_bl))],
        tail=dict(pts=[(52.0, -72.0 + y), (72.0 + tail_sway * 0.3, -92.0 + y), (78.0 + tail_sway * 0.7, -122.0 + y),
                       (68.0 + tail_sway, -142.0 + y)], width=13.0),
    )


def sit(breath=0.0, tail_flick=0.0, **head):
    """Sitting upright: round haunch behind, front legs straight down, tail wrapped round the paws."""
    H = dict(pos=(-24.0, -134.0 - breath * 0.5), rx=50.0, ry=44.0, face=-0.7)
    H.update(head)
    return dict(
        body=dict(circles=[(24.0, -38.0, 36.0 + breath * 0.5), (-4.0, -32.0, 29.0),
                           (-12.0, -82.0 - breath * 0.3, 26.0 + breath)]),
        head=H,
        legs=[leg((-2.0, -62.0), (-4.0, FOOT), far=True, layer="front"),
              leg((-18.0, -64.0), (-22.0, FOOT), layer="front")],
        thigh=(32.0, -34.0, 26.0, 22.0),
        hind_paw=(8.0, -7.5, 13.0, 8.0),
        chest_cover=(-11.0, -72.0, 16.0, 12.0),
        tail=dict(pts=[(58.0, -24.0), (70.0, -10.0), (48.0, -7.5), (12.0, -7.0), (-40.0 + tail_flick * 0.4, -9.0),
                       (-54.0 + tail_flick, -18.0 - tail_flick * 0.5)], width=12.0, front=True),
        shadow=62.0,
    )


def loaf(breath=0.0, **head):
    H = dict(pos=(-42.0, -98.0 - breath * 0.6), rx=50.0, ry=43.0, face=-0.8, eyes="sleep", mouth="w")
    H.update(head)
    return dict(
        body=dict(loaf=(6.0, -40.0 - breath * 0.5, 64.0 + breath * 0.5, 38.0 + breath)),
        head=H,
        legs=[],
        tail=dict(pts=[(68.0, -22.0), (62.0, -8.0), (30.0, -7.5), (-12.0, -7.5), (-38.0, -10.0), (-48.0, -16.0)],
                  width=12.0, front=True),
        shadow=74.0,
    )


def bow(tail_sway=0.0, rear=0.0, **head):
    H = dict(pos=(-62.0, -78.0), rx=50.0, ry=44.0, face=-1.0, tilt=-6.0)
    H.update(head)
    return dict(
        body=dict(circles=[(-30.0, -42.0, 26.0), (28.0, -74.0 - rear, 32.0)]),
        head=H,
        legs=[leg((-24.0, -34.0), (-62.0, FOOT), far=True),
              leg((-32.0, -32.0), (-80.0, FOOT)),
              leg((36.0, -64.0 - rear), (40.0, FOOT), far=True),
              leg((20.0, -62.0 - rear), (18.0, FOOT))],
        tail=dict(pts=[(56.0, -88.0 - rear), (70.0 + tail_sway * 0.3, -112.0), (62.0 + tail_sway * 0.6, -138.0),
                       (76.0 + tail_sway, -160.0)], width=13.0),
        dx=14.0, shadow=76.0,
    )


def arch(shake=0.0, **head):
    H = dict(pos=(-60.0 + shake, -104.0), rx=50.0, ry=44.0, face=-1.0, eyes="angry", brows="angry",
             mouth="hiss", ear_spread=58.0, ear_scale=0.75, blush=0.0)
    H.update(head)
    return dict(
        body=dict(circles=[(-24.0 + shake, -78.0, 27.0), (2.0 + shake, -96.0, 28.0), (28.0 + shake, -78.0, 28.0)]),
        head=H,
        legs=[leg((-14.0 + shake, -70.0), (-16.0, FOOT), far=True, w=15.0),
              leg((38.0 + shake, -70.0), (38.0, FOOT), far=True, w=15.0),
              leg((-30.0 + shake, -68.0), (-34.0, FOOT), w=15.0),
              leg((22.0 + shake, -68.0), (22.0, FOOT), w=15.0)],
        tail=dict(pts=[(52.0 + shake, -90.0), (66.0 + shake, -118.0), (62.0 + shake * 2, -150.0), (70.0 + shake * 2, -170.0)],
                  width=24.0, puff=True),
        tufts=True,
    )


def crouch(**head):
    H = dict(pos=(-52.0, -94.0), rx=50.0, ry=44.0, face=-1.0, eyes="happy", mouth="w")
    H.update(head)
    return dict(
        body=dict(circles=[(-26.0, -46.0, 31.0), (28.0, -44.0, 33.0)]),
        head=H,
        legs=[leg((-14.0, -40.0), (-18.0, FOOT), far=True, w=16.0),
              leg((38.0, -38.0), (38.0, FOOT), far=True, w=16.0),
              leg((-30.0, -38.0), (-36.0, FOOT), w=16.0),
              leg((22.0, -36.0), (20.0, FOOT), w=16.0)],
        tail=dict(pts=[(54.0, -52.0), (76.0, -60.0), (90.0, -80.0), (86.0, -98.0)], width=13.0),
    )


def jump(lift=28.0, **head):
    H = dict(pos=(-52.0, -118.0), rx=50.0, ry=44.0, face=-0.6, eyes="happy", mouth="open", tilt=-8.0)
    H.update(head)
    return dict(
        body=dict(circles=[(-24.0, -70.0, 31.0), (28.0, -62.0, 32.0)]),
        head=H,
        legs=[leg((-16.0, -64.0), (-44.0, -80.0), far=True),
              leg((38.0, -54.0), (58.0, -30.0), far=True),
              leg((-30.0, -60.0), (-62.0, -64.0)),
              leg((22.0, -50.0), (34.0, -22.0))],
        tail=dict(pts=[(54.0, -72.0), (74.0, -96.0), (72.0, -124.0), (84.0, -144.0)], width=13.0),
        lift=lift,
    )


def proud(**head):
    P_ = stand(eyes="happy", mouth="open", face=-0.5, tilt=-6.0, head_dy=-4.0, **head)
    P_["tail"] = dict(pts=[(52.0, -72.0), (70.0, -100.0), (64.0, -132.0), (80.0, -150.0)], width=13.0)
    return P_


# ---- the animations ------------------------------------------------------------------------


def anim_idle():
    frames = []
    for i, (breath, sway, eyes) in enumerate([(0.0, 0.0, "open"), (1.2, 5.0, "open"),
                                               (1.6, 9.0, "open"), (0.6, 4.0, "blink")]):
        frames.append(stand(breath=breath, tail_sway=sway, eyes=eyes, head_dy=-breath * 0.5))
    return frames


def anim_walk():
    frames = []
    for i in range(4):
        p = i * math.pi / 2
        a = -9.0 * math.cos(p)          # near-front and far-back move together
        b = -a
        lift_a = 7.0 * max(0.0, -math.sin(p))
        lift_b = 7.0 * max(0.0, math.sin(p))
        bob = -2.5 * abs(math.sin(p))
        frames.append(stand(fl=a, bf=a, ff=b, bl=b, lift_fl=lift_a, lift_bf=lift_a, lift_ff=lift_b, lift_bl=lift_b,
                            bob=bob, tail_sway=4.0 * math.sin(p), head_dy=-bob * 0.4, look=(-0.6, 0.0)))
    return frames


def anim_pose1():
    """Sitting up washing a paw."""
    frames = []
    for i, (paw, tilt) in enumerate([((-58.0, -104.0), -8.0), ((-54.0, -116.0), -14.0)]):
        p = sit(eyes="sleep", mouth="lick", tilt=tilt, blush=1.2)
        # the near front paw comes up to the mouth
        p["legs"] = [leg((-4.0, -70.0), (-6.0, FOOT), far=True, layer="front"),
                     leg((-20.0, -84.0), (-34.0, -88.0), knee=None, layer="top", w=16.0)]
        p["legs"][1]["pts"] = [(-18.0, -80.0), (-40.0, -96.0), paw]
        frames.append(p)
    return frames


def anim_pose2():
    """Playful bow: front down, rear up, tail waving."""
    return [bow(tail_sway=-6.0, eyes="open", mouth="w", look=(-0.7, -0.2)),
            bow(tail_sway=10.0, rear=3.0, eyes="open", mouth="open", tilt=-2.0, look=(-0.7, -0.3))]


def anim_loaf():
    return [loaf(breath=0.0), loaf(breath=1.8)]


def anim_selected():
    base = dict(face=0.0, eyes="sparkle", mouth="open", ear_spread=-6.0, ear_scale=1.1, blush=1.3, look=(0.0, 0.0))
    f0 = stand(tilt=-4.0, **base)
    f0["effects"] = [("sparkle", -104.0, -176.0, 12.0), ("sparkle", 2.0, -168.0, 7.0)]
    f1 = stand(tilt=3.0, head_dy=-2.0, tail_sway=6.0, **base)
    f1["effects"] = [("sparkle", -110.0, -160.0, 7.0), ("sparkle", 8.0, -182.0, 13.0)]
    return [f0, f1]


def anim_angry():
    f0 = arch(shake=0.0)
    f0["effects"] = [("anger", -12.0, -168.0, 12.0)]
    f1 = arch(shake=-2.5, mouth="hiss")
    f1["effects"] = [("anger", -10.0, -170.0, 15.0)]
    return [f0, f1]


def anim_happy():
    frames = []
    hearts = [[(-94.0, -160.0, 9.0), (46.0, -176.0, 11.0)],
              [(-98.0, -176.0, 11.0), (52.0, -194.0, 9.0), (-22.0, -214.0, 7.0)],
              [(-92.0, -194.0, 8.0), (44.0, -160.0, 10.0), (-32.0, -222.0, 9.0)]]
    for i in range(3):
        p = sit(eyes="happy", mouth="open" if i != 1 else "w", tilt=(-6.0, 4.0, -2.0)[i], blush=1.4,
                tail_flick=(0.0, 8.0, 4.0)[i])
        p["effects"] = [("heart", x, y, s, "#FF6F8E", (-12.0 if j % 2 else 10.0)) for j, (x, y, s) in enumerate(hearts[i])]
        frames.append(p)
    return frames


def anim_win():
    f0 = crouch()
    f0["effects"] = [("star", -96.0, -150.0, 8.0), ("sparkle", 20.0, -140.0, 7.0)]
    f1 = jump()
    f1["effects"] = [("star", -110.0, -190.0, 12.0), ("star", 20.0, -206.0, 14.0), ("sparkle", -40.0, -224.0, 10.0),
                     ("puff", -40.0, -8.0, 6.0), ("puff", 40.0, -8.0, 5.0)]
    f2 = proud()
    f2["effects"] = [("star", -106.0, -176.0, 13.0), ("star", 18.0, -190.0, 15.0), ("star", -52.0, -208.0, 9.0),
                     ("sparkle", 62.0, -170.0, 9.0), ("sparkle", -114.0, -132.0, 7.0)]
    return [f0, f1, f2]


def anim_lose():
    f0 = stand(eyes="sad", brows="sad", mouth="frown", tilt=10.0, head_dy=14.0, ear_spread=40.0, ear_scale=0.85,
               look=(-0.3, 0.7), blush=0.3)
    f0["tail"] = dict(pts=[(52.0, -66.0), (74.0, -54.0), (86.0, -30.0), (100.0, -14.0)], width=13.0)
    f1 = sit(eyes="sad", brows="sad", mouth="frown", tilt=12.0, ear_spread=42.0, ear_scale=0.85,
             look=(-0.2, 0.8), blush=0.3)
    f1["head"]["pos"] = (-28.0, -120.0)
    f1["tail"] = dict(pts=[(56.0, -22.0), (74.0, -9.0), (96.0, -8.0), (112.0, -8.5)], width=12.0)
    hx, hy = f1["head"]["pos"]
    f1["effects"] = [("tear", hx - 28.0, hy + 20.0, 6.5), ("droop", hx - 8.0, hy - 76.0, 12.0)]
    f0["effects"] = [("droop", -44.0, -168.0, 12.0), ("tear", -84.0, -80.0, 5.5)]
    return [f0, f1]


ANIMATIONS = [
    # name, frame builder, frames per second, loops
    ("idle", anim_idle, 3, True),
    ("walk", anim_walk, 8, True),
    ("pose1", anim_pose1, 3, True),
    ("pose2", anim_pose2, 3, True),
    ("loaf", anim_loaf, 2, True),
    ("selected", anim_selected, 4, True),
    ("angry", anim_angry, 6, True),
    ("happy", anim_happy, 5, True),
    ("win", anim_win, 6, False),
    ("lose", anim_lose, 3, False),
]


def write_cats():
    table = {}
    for name, build, fps, loops in ANIMATIONS:
        frames = build()
        table[name] = dict(frames=len(frames), fps=fps, loop=loops)
        for kind in KIND_ORDER:
            for i, pose in enumerate(frames):
                svg = Svg(256, 256)
                draw_cat(svg, kind, pose)
                svg.save("cats/%s/%s_%d.svg" % (kind, name, i))
    os.makedirs(ANIM_DIR, exist_ok=True)
    doc = {
        "frame_path": "art/cats/{kind}/{animation}_{frame}.svg",
        "first_frame": 0,
        "canvas": {"width": 256, "height": 256, "ground_y": GROUND_Y, "centre_x": CENTRE_X},
        "faces": "left",
        "kinds": KIND_ORDER,
        "animations": table,
    }
    full = os.path.join(ANIM_DIR, "cat_animations.json")
    with open(full, "w", encoding="utf-8") as fh:
        json.dump(doc, fh, indent=2)
        fh.write("\n")
    WRITTEN.append(full)


def write_sitting():
    for kind in KIND_ORDER:
        svg = Svg(256, 256)
        draw_cat(svg, kind, sit(eyes="open", mouth="w", look=(-0.4, 0.1)))
        svg.save("sitting/%s.svg" % kind)



# --------------------------------------------------------------------------------------------
# Portraits: head and shoulders on a round badge
# --------------------------------------------------------------------------------------------


def badge(svg, cx, cy, r, colour, ring="#FFFFFF"):
    fill = svg.radial("badge", [(0, mix(colour, "#FFFFFF", 0.55)), (0.7, colour), (1, mix(colour, "#000000", 0.06))],
                      cx - r * 0.25, cy - r * 0.3, r * 1.3)
    return [circle(cx, cy, r + 3, fill=mix(colour, "#000000", 0.18), opacity=0.35),
            circle(cx, cy, r, fill=fill, stroke=ring, stroke_width=6)]


def shoulders_pts(cx, cy, rx, ry, bcx, bcy, br, inside):
    """Outline of an ellipse cut off by the badge circle."""
    return ray_polygon(inside, [ray_to_ellipse(inside, (cx, cy), rx, ry), ray_to_ellipse(inside, (bcx, bcy), br, br)])


def write_portraits():
    for kind in KIND_ORDER:
        draw_portrait(kind).save("portraits/%s.svg" % kind)


def draw_portrait(kind):
    """The kind's head and shoulders on its round badge; the badge is the first two items."""
    k = kind_style(kind)
    svg = Svg(256, 256)
    c = Ctx(svg, k)
    svg.add(badge(svg, 128, 128, 118, k["badge"]))
    sh = shoulders_pts(132, 262, 92, 74, 128, 128, 115, (130, 228))
    fill = c.fur_for(sh, "fur")
    c.body_fill = fill
    svg.add(path(smooth_closed(resample(sh, 90), 0.5), fill=fill, stroke=k["outline"], stroke_width=OUTLINE_W,
                 stroke_linejoin="round"))
    if k["bib"]:
        bib = shoulders_pts(118, 248, 36, 46, 128, 128, 112, (118, 232))
        svg.add(path(smooth_closed(resample(bib, 60), 0.5), fill=k["belly"]))
    tall = k["accessory"] in ("witch", "halo")
    size = 0.9 if tall else 1.0
    H = dict(pos=(124.0, 134.0 + (12 if tall else 0)), rx=68.0 * size, ry=60.0 * size,
             face=-0.35, eyes="open", mouth="w", look=(-0.2, 0.0), hat_h=0.72)
    if k["accessory"] == "scarf":
        svg.add(draw_scarf(c, H))
    svg.add(draw_head(c, H))
    return svg


# --------------------------------------------------------------------------------------------
# Relationship levels
# --------------------------------------------------------------------------------------------


def heart_pts(cx, cy, half_w, n=72):
    """The classic parametric heart, half_w wide on each side."""
    s = half_w / 16.0
    out = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        out.append((cx + x * s, cy + (y + 2.5) * s))
    return out


def shiny_heart(svg, cx, cy, half_w, colour, line):
    fill = svg.radial("heart", [(0, mix(colour, "#FFFFFF", 0.45)), (0.6, colour), (1, mix(colour, "#000000", 0.12))],
                      cx - half_w * 0.35, cy - half_w * 0.35, half_w * 1.5)
    pts = heart_pts(cx, cy, half_w)
    s = half_w / 16.0
    return [path(poly_d(pts, True), **outlined(fill, line, 4.0)),
            ellipse(cx - 8 * s, cy - 6 * s, 3.2 * s, 4.6 * s, fill="#FFFFFF", opacity=0.75,
                    transform="rotate(-30 %s %s)" % (num(cx - 8 * s), num(cy - 6 * s))),
            circle(cx - 3.5 * s, cy - 9.5 * s, 1.3 * s, fill="#FFFFFF", opacity=0.75)]


def write_relationship():
    # 0: broken heart
    svg = Svg(128, 128)
    pts = heart_pts(64, 62, 46, n=96)
    zig = [(64, 62 - 5 * 46 / 16.0 + 2.5 * 46 / 16.0)]
    top_y = 62 + (-5 + 2.5) * 46 / 16.0
    bot_y = 62 + (17 + 2.5) * 46 / 16.0
    zig = []
    steps = 6
    for i in range(steps + 1):
        y = top_y + (bot_y - top_y) * i / steps
        zig.append((64 + (6 if i % 2 else -6) * (1 if 0 < i < steps else 0), y))
    left = [p for p in pts if p[0] <= 64.01]
    right = [p for p in pts if p[0] >= 63.99]
    # parametric order: t=0 top notch, increasing t runs down the right side to the tip, then up the left
    half = len(pts) // 2
    right_side = pts[:half + 1]
    left_side = pts[half:] + [pts[0]]
    fill = "#A98497"
    line = "#6E4A5C"
    lpoly = left_side + zig[1:-1]
    rpoly = right_side + zig[::-1][1:-1]
    svg.add(ellipse(64, 118, 34, 5, fill="#3A2A20", opacity=0.12))
    svg.add(group([path(poly_d(lpoly, True), **outlined(fill, line, 4.0)),
                   ellipse(40, 40, 5, 7, fill="#FFFFFF", opacity=0.5, transform="rotate(-30 40 40)")],
                  transform="rotate(-8 64 100) translate(-5 0)"))
    svg.add(group([path(poly_d(rpoly, True), **outlined(fill, line, 4.0))], transform="rotate(8 64 100) translate(5 0)"))
    svg.save("relationship/relationship_0.svg")
    # 1..4
    levels = [(28, "#B9B2BE", "#7E7684", 0), (38, "#FF9DB8", "#C9577A", 0), (48, "#F2465F", "#A52038", 0),
              (46, "#F2465F", "#A52038", 1)]
    for i, (w, colour, line, sparkles) in enumerate(levels, start=1):
        svg = Svg(128, 128)
        cy = 66 if not sparkles else 70
        svg.add(ellipse(64, 118, w * 0.7, 5, fill="#3A2A20", opacity=0.12))
        svg.add(shiny_heart(svg, 64 if not sparkles else 62, cy, w, colour, line))
        if sparkles:
            svg.add(fx_sparkle(108, 22, 13))
            svg.add(fx_sparkle(18, 30, 9))
            svg.add(fx_sparkle(112, 92, 8))
        svg.save("relationship/relationship_%d.svg" % i)


# --------------------------------------------------------------------------------------------
# Interface pieces
# --------------------------------------------------------------------------------------------

UI_LINE = "#8A6A4E"
CREAM = "#FFF7E8"


# Button faces by name: gradient top, gradient base, rim and lip.
BUTTON_FACES = {
    "button": ("#FFC58F", "#F39A55", "#B8612C"),
    "button_green": ("#B8E6A0", "#72C25A", "#3F8A33"),
    "button_blue": ("#B5DDF8", "#64AEE6", "#2F6FA8"),
    "button_rose": ("#FFC2C8", "#EF7D8C", "#B04556"),
    "button_store": ("#A9D4F5", "#6FA8DC", "#3F6E9A"),      # the cat roams: press to store it
    "button_takeout": ("#B5E6A0", "#7CC466", "#46803A"),    # the cat is stored: press to take it out
    "button_rehome": ("#9FE0C4", "#5DBB95", "#2F7A5C"),     # an owner waiting for a cat
    "button_rehomed": ("#FFE08A", "#F5B942", "#A8741C"),    # an owner who took the cat
}


def write_button_face(name, top, base, line, pressed=False, shine=None):
    """A 256x96 pill button.  Raised, it stands on a lip of its rim colour; pressed, it sits
    6 px lower with no lip, so the label moves down with it."""
    svg = Svg(256, 96)
    y0 = 10 if pressed else 4
    if not pressed:
        svg.add(rect(4, 12, 248, 80, rx=30, fill=line))
    fill = svg.linear("btn", [(0, top), (1, base)], 0, y0, 0, y0 + 76)
    svg.add(rect(4, y0, 248, 76, rx=30, fill=fill, stroke=line, stroke_width=4))
    if shine is None:
        shine = 0.18 if pressed else 0.35
    svg.add(rect(22, y0 + 9, 212, 18, rx=9, fill="#FFFFFF", opacity=shine))
    svg.save("ui/%s.svg" % name)
    return svg


def write_ui():
    # Panel: cream, rounded, with a soft border and a faint drop shadow.
    svg = Svg(512, 512)
    svg.add(rect(10, 16, 492, 490, rx=50, fill="#5A3E2A", opacity=0.16))
    fill = svg.linear("panel", [(0, "#FFFBF2"), (1, "#FBEBD2")], 0, 6, 0, 500)
    svg.add(rect(6, 6, 500, 494, rx=48, fill=fill, stroke="#E0C39E", stroke_width=8))
    svg.add(rect(22, 22, 468, 462, rx=36, fill="none", stroke="#FFFFFF", stroke_width=4, opacity=0.8))
    svg.save("ui/panel.svg")

    write_button_face("button", *BUTTON_FACES["button"])
    write_button_face("button_pressed", "#F2A466", "#DC8240", "#A3521F", pressed=True)
    write_button_face("button_disabled", "#E4DDD5", "#C9C0B6", "#9A9086")

    svg = Svg(256, 256)
    svg.add(circle(128, 128, 127, fill="#FFFFFF"))
    svg.save("ui/circle.svg")

    svg = Svg(256, 256)
    svg.add(circle(128, 128, 114, fill="none", stroke="#FFFFFF", stroke_width=22))
    svg.save("ui/ring.svg")

    svg = Svg(16, 16)
    svg.add(rect(0, 0, 16, 16, fill="#FFFFFF"))
    svg.save("ui/pixel.svg")

    svg = Svg(256, 256)
    draw_thought_bubble(svg)
    svg.save("ui/thought_bubble.svg")

    svg = Svg(128, 128)
    svg.add(icon_badge(svg, "#7CCB6B"))
    tick = "M36,66 L55,85 L93,43"
    svg.add(path(tick, **stroke_only("#3E7F33", 20)))
    svg.add(path(tick, **stroke_only("#FFFFFF", 12)))
    svg.save("ui/check.svg")

    write_icons()
    write_foods()


def draw_thought_bubble(svg):
    """A cloud with two little puffs trailing to the lower left, on a 256x256 canvas."""
    bumps = [(-62, 8, 40), (-30, -30, 46), (22, -36, 50), (64, -6, 40), (40, 32, 40), (-14, 36, 42)]
    pts = []
    n = 120
    for i in range(n):
        a = 2 * math.pi * i / n
        u = (math.cos(a), math.sin(a))
        best = max(bx * u[0] + by * u[1] + math.sqrt(max(0.0, br * br - (bx * u[1] - by * u[0]) ** 2)) for bx, by, br in bumps)
        pts.append((140 + best * u[0], 104 + best * u[1] * 0.92))
    for cx, cy, r in ((58, 196, 18), (30, 230, 10)):
        svg.add(circle(cx, cy + 4, r, fill="#5A3E2A", opacity=0.12))
    svg.add(path(poly_d(pts, True), fill="#5A3E2A", opacity=0.12, transform="translate(0 5)"))
    for cx, cy, r in ((58, 196, 18), (30, 230, 10)):
        svg.add(circle(cx, cy, r, fill="#FFFFFF", stroke="#C9B49C", stroke_width=5))
    svg.add(path(poly_d(pts, True), fill="#FFFFFF", stroke="#C9B49C", stroke_width=5, stroke_linejoin="round"))


def icon_badge(svg, colour):
    fill = svg.radial("icon", [(0, mix(colour, "#FFFFFF", 0.35)), (1, colour)], 48, 40, 80)
    return [circle(64, 67, 58, fill=mix(colour, "#000000", 0.35), opacity=0.3),
            circle(64, 64, 58, fill=fill, stroke="#FFFFFF", stroke_width=5)]


def paw_print(cx, cy, s, fill, line=None):
    out = []
    kw = dict(fill=fill)
    if line:
        kw = outlined(fill, line, 2.5)
    out.append(ellipse(cx, cy + 3 * s, 7 * s, 6 * s, **kw))
    for ox, oy in ((-8, -5), (-3, -10), (3, -10), (8, -5)):
        out.append(ellipse(cx + ox * s, cy + oy * s, 2.6 * s, 3.3 * s, **kw))
    return out


def write_icons():
    dark = "#5B4636"
    # discover: a magnifying glass over a paw print
    svg = Svg(128, 128)
    svg.add(icon_badge(svg, "#F6B85A"))
    svg.add(path(poly_d([(74, 74), (98, 98)]), **stroke_only(dark, 17)))
    svg.add(path(poly_d([(74, 74), (98, 98)]), **stroke_only("#B9774A", 10)))
    svg.add(circle(56, 56, 27, fill="#DDF1FF", stroke=dark, stroke_width=12))
    svg.add(circle(56, 56, 27, fill="none", stroke="#FFFFFF", stroke_width=6))
    svg.add(paw_print(56, 58, 1.3, "#F08C6A"))
    svg.save("ui/icon_discover.svg")

    # storage: a cardboard box with a paw sticker
    svg = Svg(128, 128)
    svg.add(icon_badge(svg, "#9CC6E8"))
    svg.add(polygon([(30, 50), (64, 40), (98, 50), (64, 60)], **outlined("#C9925A", dark, 3.5)))
    svg.add(polygon([(30, 50), (64, 60), (64, 100), (30, 88)], **outlined("#E7B377", dark, 3.5)))
    svg.add(polygon([(64, 60), (98, 50), (98, 88), (64, 100)], **outlined("#D39C5F", dark, 3.5)))
    svg.add(polygon([(30, 50), (64, 60), (54, 72), (20, 62)], **outlined("#F0C48E", dark, 3.5)))
    svg.add(polygon([(98, 50), (64, 60), (74, 72), (108, 62)], **outlined("#E2AE72", dark, 3.5)))
    svg.add(paw_print(47, 82, 0.8, "#FFFFFF"))
    svg.save("ui/icon_storage.svg")

    # id: home, a little house with a paw on it
    svg = Svg(128, 128)
    svg.add(icon_badge(svg, "#F29A9A"))
    svg.add(rect(38, 58, 52, 42, rx=4, **outlined("#FFF3E2", dark, 4)))
    svg.add(path("M28,62 L64,30 L100,62", **stroke_only(dark, 14)))
    svg.add(path("M28,62 L64,30 L100,62", **stroke_only("#E05A5A", 8)))
    svg.add(rect(76, 32, 10, 18, **outlined("#E05A5A", dark, 3)))
    svg.add(paw_print(64, 82, 1.05, "#E58A6A"))
    svg.save("ui/icon_id.svg")

    # settings: a gear
    svg = Svg(128, 128)
    col = "#B7A6D9"
    svg.add(icon_badge(svg, col))
    pts = []
    teeth = 8
    for i in range(teeth * 4):
        a = 2 * math.pi * (i + 0.5) / (teeth * 4)
        r = 37 if (i % 4) in (1, 2) else 28
        pts.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
    svg.add(polygon(pts, **outlined("#FFFFFF", dark, 4)))
    svg.add(circle(64, 64, 12, fill=mix(col, "#FFFFFF", 0.2), stroke=dark, stroke_width=4))
    svg.save("ui/icon_settings.svg")

    # rehome: a heart heading off with an arrow
    svg = Svg(128, 128)
    svg.add(icon_badge(svg, "#8FD3B4"))
    svg.add(path(poly_d(heart_pts(54, 62, 28), True), **outlined("#FF7C96", dark, 4)))
    svg.add(ellipse(44, 52, 4, 6, fill="#FFFFFF", opacity=0.7, transform="rotate(-30 44 52)"))
    arrow = "M70,90 Q92,88 100,66"
    svg.add(path(arrow, **stroke_only(dark, 12)))
    svg.add(path(arrow, **stroke_only("#FFFFFF", 6)))
    head = [(90, 66), (102, 52), (110, 70)]
    svg.add(polygon(head, **outlined("#FFFFFF", dark, 3.5)))
    svg.save("ui/icon_rehome.svg")

    # close: an X
    svg = Svg(128, 128)
    svg.add(icon_badge(svg, "#F08080"))
    for a, b in (((42, 42), (86, 86)), ((86, 42), (42, 86))):
        svg.add(path(poly_d([a, b]), **stroke_only(dark, 20)))
    for a, b in (((42, 42), (86, 86)), ((86, 42), (42, 86))):
        svg.add(path(poly_d([a, b]), **stroke_only("#FFFFFF", 12)))
    svg.save("ui/icon_close.svg")

    # tray: an arrow pointing left (mirror it for the other way)
    svg = Svg(128, 128)
    svg.add(icon_badge(svg, "#F3C987"))
    shaft = "M92,64 L40,64"
    tip = "M60,42 L38,64 L60,86"
    for w, colr in ((20, dark), (12, "#FFFFFF")):
        svg.add(path(shaft, **stroke_only(colr, w)))
        svg.add(path(tip, **stroke_only(colr, w)))
    svg.save("ui/icon_tray.svg")


FOOD_LINE = "#6B3B2A"


def draw_shrimp(svg, shadow=True):
    """A body of shell segments curled into a C, a fan tail and feelers, on a 192x192 canvas."""
    line = FOOD_LINE
    if shadow:
        svg.add(ellipse(96, 172, 60, 8, fill="#3A2A20", opacity=0.13))
    cx, cy, R = 84, 104, 42
    segs = []
    n = 7
    for i in range(n):
        a = math.radians(62 + i * 38)            # head at the upper right, round the left, tail at the lower right
        segs.append((cx + R * math.cos(a), cy - R * math.sin(a), 27 - i * 2.3))
    body = svg.linear("shell", [(0, "#FFC2A0"), (1, "#FF7F5C")], 0, 40, 0, 150)
    ex, ey = cx + R * math.cos(math.radians(62 + n * 38 - 14)), cy - R * math.sin(math.radians(62 + n * 38 - 14))
    dirn = norm(sub((ex, ey), segs[-1][:2]))
    for ang in (-34, 0, 34):
        u1 = rot(dirn, ang - 13)
        u2 = rot(dirn, ang + 13)
        svg.add(polygon([(ex, ey), add((ex, ey), mul(u1, 34)), add((ex, ey), mul(rot(dirn, ang), 38)), add((ex, ey), mul(u2, 34))],
                        **outlined("#FF9470", line, 3)))
    for x, y, r in segs[1:5]:
        inward = norm(sub((cx, cy), (x, y)))
        a_ = add((x, y), mul(inward, r * 0.7))
        b_ = add(a_, mul(rot(inward, 25), 14))
        svg.add(path(poly_d([a_, b_]), **stroke_only(line, 3)))
    for x, y, r in reversed(segs):
        svg.add(circle(x, y, r, **outlined(body, line, 3.5)))
        svg.add(path("M%s Q%s %s" % (P((x - r * 0.6, y - r * 0.55)), P((x, y - r * 0.95)), P((x + r * 0.6, y - r * 0.55))),
                      **stroke_only("#FFE3D2", 3.0, opacity=0.8)))
    hx, hy, hr = segs[0]
    svg.add(path("M%s Q%s %s" % (P((hx + 12, hy - 18)), P((hx + 40, hy - 44)), P((hx + 84, hy - 34))), **stroke_only(line, 3)))
    svg.add(path("M%s Q%s %s" % (P((hx + 18, hy - 12)), P((hx + 52, hy - 26)), P((hx + 86, hy - 8))), **stroke_only(line, 3)))
    svg.add(circle(hx + 9, hy - 6, 5.5, fill="#2B2233"))
    svg.add(circle(hx + 7.5, hy - 7.5, 2, fill="#FFFFFF"))


def draw_beef(svg, shadow=True):
    """A steak with a fat rim and marbling."""
    line = FOOD_LINE
    if shadow:
        svg.add(ellipse(96, 168, 68, 9, fill="#3A2A20", opacity=0.13))
    steak = [(30, 96), (44, 56), (86, 38), (134, 44), (164, 74), (160, 118), (130, 146), (80, 150), (42, 132)]
    svg.add(path(smooth_closed(steak), **outlined("#FFE6D4", line, 4)))
    inner = [lerp(p, (100, 94), 0.17) for p in steak]
    meat = svg.radial("meat", [(0, "#F07C7C"), (0.7, "#D9484E"), (1, "#B8333C")], 84, 80, 90)
    svg.add(path(smooth_closed(inner), fill=meat, stroke="#A8343C", stroke_width=2))
    for d in ("M60,84 Q80,74 96,88 Q110,98 132,86", "M70,118 Q92,108 118,120", "M100,58 Q112,66 126,60"):
        svg.add(path(d, **stroke_only("#FFD9CC", 4, opacity=0.9)))
    svg.add(ellipse(136, 96, 10, 13, **outlined("#FFF4E6", "#C8A88A", 3)))
    svg.add(ellipse(70, 66, 12, 6, fill="#FFFFFF", opacity=0.35, transform="rotate(-20 70 66)"))


def draw_chicken(svg, shadow=True):
    """A drumstick."""
    line = FOOD_LINE
    if shadow:
        svg.add(ellipse(96, 168, 62, 9, fill="#3A2A20", opacity=0.13))
    bone = "#FFF6E8"
    svg.add(path(poly_d([(104, 104), (140, 140)]), **stroke_only(line, 20)))
    svg.add(path(poly_d([(104, 104), (140, 140)]), **stroke_only(bone, 13)))
    for ox, oy in ((150, 134), (134, 150)):
        svg.add(circle(ox, oy, 12, **outlined(bone, line, 3.5)))
    svg.add(path(poly_d([(126, 126), (142, 142)]), **stroke_only(bone, 13)))
    leg = [(40, 70), (62, 38), (100, 34), (126, 58), (128, 94), (112, 118), (80, 122), (50, 106)]
    meat = svg.radial("drum", [(0, "#F7C27A"), (0.6, "#E2913F"), (1, "#C06E2A")], 74, 60, 80)
    svg.add(path(smooth_closed(leg), **outlined(meat, line, 4)))
    svg.add(ellipse(70, 58, 16, 9, fill="#FFFFFF", opacity=0.35, transform="rotate(-30 70 58)"))
    for x, y in ((92, 82), (70, 96), (104, 60)):
        svg.add(circle(x, y, 3, fill="#B8692C", opacity=0.5))


FOODS = [("shrimp", draw_shrimp), ("meat", draw_beef), ("chicken", draw_chicken)]
FOOD_FILES = dict(shrimp="food_shrimp", meat="food_beef", chicken="food_chicken")


def write_foods():
    for name, draw in FOODS:
        svg = Svg(192, 192)
        draw(svg)
        svg.save("ui/%s.svg" % FOOD_FILES[name])


# --------------------------------------------------------------------------------------------
# Owners: friendly people on round badges
# --------------------------------------------------------------------------------------------

OWNERS = [
    dict(bg="#CFE6F5", skin="#F6D3B8", hair="#5A3A24", shirt="#F28C6B", style="short", brow="#5A3A24"),
    dict(bg="#F9D8E0", skin="#E8B48F", hair="#2E2230", shirt="#7CB7A4", style="long", earrings=True),
    dict(bg="#E2F0CF", skin="#FBE0CB", hair="#D98A4A", shirt="#8B9BD8", style="bun", freckles=True),
    dict(bg="#FBE7C4", skin="#A86F4C", hair="#1F1A1C", shirt="#F2C94C", style="curly"),
    dict(bg="#E4DDF4", skin="#F3CBA6", hair="#F1D27A", shirt="#E77A8E", style="bob", glasses=True),
    dict(bg="#D8EEE6", skin="#E2AE88", hair="#C9C3BE", shirt="#6C8FC7", style="beard", glasses=True),
    dict(bg="#FCE0CF", skin="#7E5238", hair="#3A2418", shirt="#9BD07A", style="ponytail", earrings=True),
    dict(bg="#DCE8F8", skin="#F7D9C2", hair="#7A4A2C", shirt="#C98BD8", style="cap", cap="#F28C6B"),
]


def write_owners():
    for i, o in enumerate(OWNERS):
        svg = Svg(256, 256)
        line = mix(o["skin"], "#3A2418", 0.65)
        svg.add(badge(svg, 128, 128, 118, o["bg"]))
        cx, cy = 128, 118
        # hair that falls behind the head and shoulders
        if o["style"] == "long":
            svg.add(path("M70,120 Q66,60 128,52 Q190,60 186,120 L192,214 Q128,230 64,214Z", **outlined(o["hair"], line)))
        if o["style"] == "ponytail":
            svg.add(path("M176,86 Q214,96 204,150 Q198,180 182,186 Q192,150 172,110Z", **outlined(o["hair"], line)))
            svg.add(circle(178, 92, 9, **outlined("#F28C6B", line, 3)))
        if o["style"] == "bun":
            svg.add(circle(cx, 48, 24, **outlined(o["hair"], line)))
        if o["style"] == "curly":
            for a in range(0, 360, 30):
                x = cx + 60 * math.cos(math.radians(a))
                y = cy - 10 + 56 * math.sin(math.radians(a)) * 0.95
                if y < cy + 30:
                    svg.add(circle(x, y, 22, **outlined(o["hair"], line)))
        sh = shoulders_pts(128, 262, 96, 72, 128, 128, 115, (128, 230))
        svg.add(path(smooth_closed(resample(sh, 90), 0.5), **outlined(o["shirt"], line)))
        svg.add(path("M104,196 Q128,222 152,196", fill="none", stroke=mix(o["shirt"], "#FFFFFF", 0.4), stroke_width=6,
                     stroke_linecap="round"))
        svg.add(rect(112, 160, 32, 36, rx=12, **outlined(o["skin"], line)))
        for side in (-1, 1):
            svg.add(ellipse(cx + side * 50, cy + 6, 10, 14, **outlined(o["skin"], line)))
            if o.get("earrings"):
                svg.add(circle(cx + side * 51, cy + 24, 4.5, fill="#FFD45C", stroke="#C9962A", stroke_width=1.5))
        face = svg.linear("skin", [(0, mix(o["skin"], "#FFFFFF", 0.15)), (1, o["skin"])], 0, cy - 56, 0, cy + 56)
        svg.add(ellipse(cx, cy, 50, 56, **outlined(face, line)))
        # hair on top
        st = o["style"]
        if st in ("short", "cap", "beard"):
            svg.add(path("M78,108 Q74,62 124,58 Q176,56 180,104 Q168,84 150,82 Q140,94 122,86 Q102,96 88,92Z",
                         **outlined(o["hair"], line)))
        elif st in ("long", "ponytail", "bun"):
            svg.add(path("M78,112 Q76,62 128,60 Q180,62 178,112 Q170,90 150,84 Q128,100 96,92 Q84,100 78,112Z",
                         **outlined(o["hair"], line)))
        elif st == "bob":
            svg.add(path("M70,150 Q60,60 128,58 Q196,60 186,150 Q176,160 170,146 L170,100 Q150,92 128,96 Q100,92 86,100 L86,146 Q80,160 70,150Z",
                         **outlined(o["hair"], line)))
        elif st == "curly":
            for x in range(86, 176, 18):
                svg.add(circle(x, 74 + abs(x - 128) * 0.25, 16, **outlined(o["hair"], line)))
        if st == "cap":
            svg.add(path("M76,96 Q78,52 128,50 Q178,52 180,96Z", **outlined(o["cap"], line)))
            svg.add(path("M70,96 Q128,86 186,96 Q150,112 70,96Z", **outlined(mix(o["cap"], "#000000", 0.15), line)))
            svg.add(circle(128, 52, 5, fill=mix(o["cap"], "#FFFFFF", 0.3)))
        if st == "beard":
            svg.add(path("M80,120 Q84,176 128,178 Q172,176 176,120 Q166,148 150,146 Q128,136 106,146 Q90,148 80,120Z",
                         **outlined(o["hair"], line)))
        # face
        ey = cy + 8
        for side in (-1, 1):
            ex = cx + side * 20
            svg.add(ellipse(ex, ey, 6, 8, fill="#2E2230"))
            svg.add(circle(ex - 2, ey - 3, 2.4, fill="#FFFFFF"))
            bx = ex
            svg.add(path("M%s Q%s %s" % (P((bx - 9, ey - 16)), P((bx, ey - 21)), P((bx + 9, ey - 16))),
                         **stroke_only(o.get("brow", mix(o["hair"], "#000000", 0.3)), 3.5)))
            svg.add(ellipse(cx + side * 33, cy + 28, 9, 5, fill="#FF8FA3", opacity=0.45))
            if o.get("freckles"):
                for fx_, fy_ in ((-4, 0), (2, 3), (6, -2)):
                    svg.add(circle(cx + side * (33 + fx_), cy + 20 + fy_, 1.5, fill="#B8693A", opacity=0.7))
        if o.get("glasses"):
            for side in (-1, 1):
                svg.add(circle(cx + side * 20, ey, 14, fill="#FFFFFF", fill_opacity=0.2, stroke="#4A3A40", stroke_width=3.5))
            svg.add(path("M122,%s Q128,%s 134,%s" % (num(ey - 2), num(ey - 6), num(ey - 2)), **stroke_only("#4A3A40", 3.5)))
        svg.add(path("M124,%s Q128,%s 132,%s" % (num(cy + 24), num(cy + 28), num(cy + 24)), **stroke_only(line, 3)))
        if st == "beard":
            svg.add(path("M112,150 Q128,162 144,150", **stroke_only("#FFFFFF", 4)))
        else:
            svg.add(path("M110,%s Q128,%s 146,%s Q128,%s 110,%sZ" % (num(cy + 34), num(cy + 52), num(cy + 34), num(cy + 40), num(cy + 34)),
                         fill="#B4404E", stroke=line, stroke_width=2.5, stroke_linejoin="round"))
        svg.save("owners/owner_%d.svg" % i)


# --------------------------------------------------------------------------------------------
# The main scene's room: 1920x1080, 120 px per world unit, origin in the middle.
# Cats walk between world y=-4 and y=1, i.e. pixel rows 420..1020, so the floor starts at 400.
# --------------------------------------------------------------------------------------------

FLOOR_Y = 400


def write_background():
    W, H = 1920, 1080
    svg = Svg(W, H)
    wall = svg.linear("wall", [(0, "#F7E6CF"), (1, "#F1D8BA")], 0, 0, 0, FLOOR_Y)
    svg.add(rect(0, 0, W, FLOOR_Y, fill=wall))
    for x in range(0, W, 96):
        svg.add(rect(x + 30, 0, 36, FLOOR_Y - 90, fill="#FFFFFF", opacity=0.16))
    for x in range(78, W, 96):
        for y in range(40, FLOOR_Y - 100, 90):
            svg.add(circle(x, y + (x // 96 % 2) * 45, 4, fill="#E7C7A4", opacity=0.55))
    # wainscoting and skirting
    svg.add(rect(0, FLOOR_Y - 92, W, 92, fill="#E9CDAA"))
    for x in range(20, W, 160):
        svg.add(rect(x, FLOOR_Y - 76, 120, 54, rx=8, fill="none", stroke="#DDBB93", stroke_width=4))
    svg.add(rect(0, FLOOR_Y - 100, W, 12, fill="#D8AF84"))
    svg.add(rect(0, FLOOR_Y - 18, W, 22, fill="#C8976A"))

    # floor boards, the gaps widening toward the viewer
    floor = svg.linear("floor", [(0, "#E2BE92"), (1, "#EBCBA3")], 0, FLOOR_Y, 0, H)
    svg.add(rect(0, FLOOR_Y, W, H - FLOOR_Y, fill=floor))
    svg.add(rect(0, FLOOR_Y, W, 14, fill="#B98A5E", opacity=0.35))
    y = FLOOR_Y + 4
    gap = 26.0
    row = 0
    while y < H:
        y2 = y + gap
        svg.add(line(0, y2, W, y2, stroke="#CFA477", stroke_width=2 + gap * 0.03, opacity=0.6))
        off = (row * 257) % 400
        for x in range(off - 400, W, 400):
            svg.add(line(x, y, x, y2, stroke="#CFA477", stroke_width=2, opacity=0.5))
        y = y2
        gap *= 1.16
        row += 1
    # window light on the floor
    svg.add(polygon([(600, FLOOR_Y), (1000, FLOOR_Y), (1240, 760), (620, 760)], fill="#FFF8E0", opacity=0.2))

    # window with sky, hills and a tree
    wx, wy, ww, wh = 590, 58, 400, 250
    sky = svg.linear("sky", [(0, "#9ED3F0"), (1, "#E4F5FB")], 0, wy, 0, wy + wh)
    svg.add(rect(wx - 22, wy - 22, ww + 44, wh + 44, rx=12, fill="#D5AD82"))
    svg.add(rect(wx, wy, ww, wh, fill=sky))
    svg.add(path(cloud_d(wx + 110, wy + 70, 38), fill="#FFFFFF", opacity=0.9))
    svg.add(path(cloud_d(wx + 300, wy + 50, 28), fill="#FFFFFF", opacity=0.85))
    svg.add(path("M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d L%d,%d L%d,%dZ" % (
        wx, wy + 190, wx + 120, wy + 140, wx + 230, wy + 180, wx + 320, wy + 150, wx + ww, wy + 175,
        wx + ww, wy + wh, wx, wy + wh), fill="#A9D69A"))
    svg.add(path("M%d,%d Q%d,%d %d,%d L%d,%d L%d,%dZ" % (
        wx, wy + 215, wx + 200, wy + 185, wx + ww, wy + 220, wx + ww, wy + wh, wx, wy + wh), fill="#8CC47E"))
    svg.add(rect(wx + 84, wy + 150, 12, 50, fill="#9A6B47"))
    svg.add(circle(wx + 90, wy + 140, 30, fill="#6FB36A"))
    svg.add(circle(wx + 72, wy + 152, 20, fill="#79BD72"))
    svg.add(rect(wx + ww / 2 - 7, wy, 14, wh, fill="#E9CBA6"))
    svg.add(rect(wx, wy + wh / 2 - 7, ww, 14, fill="#E9CBA6"))
    svg.add(rect(wx, wy, ww, wh, fill="none", stroke="#E9CBA6", stroke_width=10))
    svg.add(polygon([(wx + 30, wy + 20), (wx + 80, wy + 20), (wx + 30, wy + 80)], fill="#FFFFFF", opacity=0.3))
    # sill with a little plant
    svg.add(rect(wx - 40, wy + wh + 14, ww + 80, 18, rx=6, fill="#C99C6E"))
    svg.add(path("M%d,%d L%d,%d L%d,%d L%d,%dZ" % (wx + 300, wy + wh - 18, wx + 344, wy + wh - 18, wx + 338,
                                                 wy + wh + 14, wx + 306, wy + wh + 14), fill="#D9825A"))
    for a in (-50, -20, 10, 40):
        lx = wx + 322 + 26 * math.sin(math.radians(a))
        ly = wy + wh - 18 - 26 * math.cos(math.radians(a))
        svg.add(ellipse(lx, ly, 8, 16, fill="#6DB36A", transform="rotate(%d %s %s)" % (a, num(lx), num(ly))))
    # curtains
    for side in (-1, 1):
        x0 = wx - 40 if side < 0 else wx + ww + 40
        xi = wx + 46 if side < 0 else wx + ww - 46
        d = "M%d,%d L%d,%d Q%d,%d %d,%d L%d,%d Q%d,%d %d,%dZ" % (
            x0 - side * 30, wy - 40, xi, wy - 40, xi + side * 10, wy + 110, x0 + side * 8, wy + 160,
            x0 + side * 12, wy + wh + 40, x0 - side * 20, wy + wh + 50, x0 - side * 40, wy + wh + 40)
        svg.add(path(d, fill="#F1B9A2", stroke="#D8957C", stroke_width=4, stroke_linejoin="round"))
        for f in (0.3, 0.6):
            fxp = x0 - side * 30 + (xi - (x0 - side * 30)) * f
            svg.add(path("M%s,%d Q%s,%d %s,%d" % (num(fxp), wy - 30, num(fxp - side * 8), wy + 120, num(fxp - side * 30), wy + wh + 30),
                         **stroke_only("#E4A28A", 4, opacity=0.7)))
        svg.add(rect(x0 - side * 4 - 14, wy + 150, 28, 12, rx=6, fill="#C98C74"))
    svg.add(rect(wx - 110, wy - 50, ww + 220, 12, rx=6, fill="#A87B56"))

    # shelves with books, a plant and a framed paw print
    for sy in (150, 262):
        svg.add(rect(1300, sy, 380, 16, rx=4, fill="#C39267"))
        svg.add(rect(1300, sy + 16, 380, 6, fill="#9E7150", opacity=0.6))
    books = [(1320, 34, 78, "#E38F7B"), (1356, 26, 64, "#8CB8D8"), (1384, 30, 84, "#F1CF7A"), (1416, 22, 70, "#A4C98C")]
    for x, bw, bh, colr in books:
        svg.add(rect(x, 150 - bh, bw, bh, rx=4, fill=colr, stroke="#8A6A4E", stroke_width=2))
        svg.add(rect(x + 4, 150 - bh + 12, bw - 8, 6, fill="#FFFFFF", opacity=0.35))
    svg.add(rect(1450, 100, 76, 50, rx=4, fill="#D8C1E4", stroke="#8A6A4E", stroke_width=2, transform="rotate(-12 1450 150)"))
    svg.add(path("M1590,150 L1600,110 L1650,110 L1660,150Z", fill="#E6B8A0", stroke="#B98470", stroke_width=3))
    for a in (-60, -30, 0, 30, 60):
        lx = 1625 + 34 * math.sin(math.radians(a))
        ly = 104 - 30 * math.cos(math.radians(a))
        svg.add(ellipse(lx, ly, 11, 24, fill="#7FBF78", transform="rotate(%d %s %s)" % (a, num(lx), num(ly))))
    for i in range(5):
        svg.add(ellipse(1600 - i * 4, 176 + i * 20, 8, 12, fill="#7FBF78" if i % 2 else "#6DB36A"))
    svg.add(rect(1340, 190, 100, 72, rx=6, fill="#FFF7E8", stroke="#B98A5E", stroke_width=8))
    svg.add(paw_print(1390, 230, 1.6, "#F0A48A"))
    svg.add(path(smooth_closed([(1480, 262), (1486, 226), (1520, 214), (1552, 226), (1560, 262)]), fill="#A9C7E8",
                 stroke="#7E9CC0", stroke_width=3))
    svg.add(circle(1500, 240, 4, fill="#FFFFFF", opacity=0.6))

    # cat tree on the left, standing against the wall
    post = "#D9C2A0"
    pad = "#C9A4C8"
    svg.add(ellipse(250, FLOOR_Y + 118, 170, 24, fill="#5A3E2A", opacity=0.13))
    svg.add(rect(100, FLOOR_Y + 70, 300, 40, rx=16, fill=pad, stroke="#9C7A9B", stroke_width=5))
    svg.add(rect(196, 150, 40, FLOOR_Y - 80, fill=post, stroke="#A88C6A", stroke_width=4))
    svg.add(rect(296, 60, 36, FLOOR_Y + 20, fill=post, stroke="#A88C6A", stroke_width=4))
    for y_ in range(170, FLOOR_Y + 70, 16):
        svg.add(line(198, y_, 234, y_ + 6, stroke="#BFA37E", stroke_width=3))
    for y_ in range(80, FLOOR_Y + 70, 16):
        svg.add(line(298, y_, 330, y_ + 6, stroke="#BFA37E", stroke_width=3))
    svg.add(rect(120, 250, 150, 84, rx=26, fill=pad, stroke="#9C7A9B", stroke_width=5))
    svg.add(ellipse(182, 300, 34, 24, fill="#8E6E8E"))
    svg.add(rect(150, 140, 130, 26, rx=12, fill=pad, stroke="#9C7A9B", stroke_width=5))
    svg.add(rect(250, 46, 130, 26, rx=12, fill=pad, stroke="#9C7A9B", stroke_width=5))
    svg.add(path("M360,72 Q366,110 352,128", **stroke_only("#9C7A9B", 3)))
    svg.add(circle(352, 134, 9, fill="#F2C94C", stroke="#C9962A", stroke_width=2))

    # a tall plant in the right corner
    svg.add(ellipse(1790, FLOOR_Y + 150, 90, 18, fill="#5A3E2A", opacity=0.13))
    leaves = [(-70, 150, 30, 70), (-35, 170, 28, 78), (0, 190, 30, 84), (35, 172, 28, 76), (70, 150, 30, 66),
              (-20, 110, 24, 60), (25, 112, 24, 60)]
    for ang, ln, lw_, lh in leaves:
        bx, by = 1790, FLOOR_Y + 60
        lx = bx + ln * math.sin(math.radians(ang)) * 0.9
        ly = by - ln * math.cos(math.radians(ang))
        svg.add(line(bx, by, lx, ly, stroke="#5E9A58", stroke_width=5))
        svg.add(ellipse(lx, ly, lw_, lh, fill="#79BC70", stroke="#5E9A58", stroke_width=4,
                        transform="rotate(%d %s %s)" % (ang, num(lx), num(ly))))
        svg.add(line(lx, ly + lh * 0.7, lx, ly - lh * 0.7, stroke="#5E9A58", stroke_width=2.5,
                     transform="rotate(%d %s %s)" % (ang, num(lx), num(ly))))
    svg.add(path("M1730,%d L1850,%d L1836,%d L1744,%dZ" % (FLOOR_Y + 50, FLOOR_Y + 50, FLOOR_Y + 150, FLOOR_Y + 150),
                 fill="#DA8A62", stroke="#AE6644", stroke_width=5, stroke_linejoin="round"))
    svg.add(rect(1722, FLOOR_Y + 40, 136, 20, rx=8, fill="#E59C74", stroke="#AE6644", stroke_width=5))

    # the big soft rug where cats play
    rug_c = (960, 760)
    svg.add(ellipse(rug_c[0], rug_c[1] + 12, 800, 236, fill="#5A3E2A", opacity=0.1))
    rug = svg.radial("rug", [(0, "#F6DCCB"), (0.75, "#EDC6B2"), (1, "#E3B49E")], rug_c[0], rug_c[1], 800)
    svg.add(ellipse(rug_c[0], rug_c[1], 800, 230, fill=rug, stroke="#D9A48C", stroke_width=6))
    svg.add(ellipse(rug_c[0], rug_c[1], 740, 196, fill="none", stroke="#FFF1E6", stroke_width=6, opacity=0.8))
    svg.add(ellipse(rug_c[0], rug_c[1], 560, 140, fill="none", stroke="#E8BBA6", stroke_width=4, opacity=0.7))
    for i in range(24):
        a = 2 * math.pi * i / 24
        x = rug_c[0] + 650 * math.cos(a)
        y_ = rug_c[1] + 168 * math.sin(a)
        svg.add(circle(x, y_, 7, fill="#FFF1E6", opacity=0.7))
    # a ball of yarn and a toy mouse resting at the edges
    svg.add(circle(1560, 930, 30, fill="#8FC1E3", stroke="#5F8FB5", stroke_width=4))
    for d in ("M1536,918 Q1560,900 1584,922", "M1534,936 Q1560,916 1588,940", "M1544,954 Q1566,936 1584,956"):
        svg.add(path(d, **stroke_only("#CFE6F6", 3)))
    svg.add(path("M1590,944 Q1640,980 1700,950", **stroke_only("#5F8FB5", 3)))
    svg.add(path("M300,960 Q300,930 336,928 Q372,930 376,962Z", fill="#C3B5C9", stroke="#8E7E94", stroke_width=4))
    svg.add(circle(314, 934, 8, fill="#E6B8C8", stroke="#8E7E94", stroke_width=3))
    svg.add(path("M376,960 Q410,966 420,944", **stroke_only("#8E7E94", 3)))
    # soft vignette so the middle reads brightest
    vig = svg.radial("vignette", [(0, "#000000", 0), (0.7, "#000000", 0), (1, "#3A2418", 0.22)], W / 2, H / 2, 1150)
    svg.add(rect(0, 0, W, H, fill=vig))
    svg.save("background/main.svg")

# --------------------------------------------------------------------------------------------
# The minigames
# --------------------------------------------------------------------------------------------


def embed(svg, draw, transform, **kw):
    """Draws `draw(svg, **kw)` inside a transformed group (gradients stay in user space)."""
    saved = svg.items
    svg.items = []
    draw(svg, **kw)
    inner = svg.items
    svg.items = saved
    svg.add(group(inner, transform=transform))


def food_in_bubble(svg, draw, k=0.6, dx=0.0, dy=0.0, rot_deg=0.0):
    cx, cy = 140 + dx, 100 + dy
    t = "translate(%s %s) rotate(%s) scale(%s) translate(-96 -96)" % (num(cx), num(cy), num(rot_deg), num(k))
    embed(svg, draw, t, shadow=False)


def bite(svg, cx, cy, r):
    """Bites out of a food: scallops in the bubble's white."""
    for i, (ox, oy) in enumerate(((0, 0), (r * 0.9, r * 0.8), (-r * 0.5, r * 1.1))):
        svg.add(circle(cx + ox, cy + oy, r * (1.0 - 0.12 * i), fill="#FFFFFF"))


def write_feeding_frames():
    """The thought bubble over the cat: thinking of a food, eating it, refusing it."""
    table = {}
    for name, draw in FOODS:
        for frame, dy in enumerate((0.0, -6.0)):
            svg = Svg(256, 256)
            draw_thought_bubble(svg)
            food_in_bubble(svg, draw, dy=dy)
            if frame == 1:
                svg.add(fx_sparkle(196, 62, 10))
            else:
                svg.add(fx_sparkle(86, 60, 8))
            svg.save("feeding/food_think_%s_%d.svg" % (name, frame))
        table["food_think_" + name] = dict(frames=2, fps=2.5, loop=True)

        for frame in range(3):
            svg = Svg(256, 256)
            draw_thought_bubble(svg)
            if frame < 2:
                food_in_bubble(svg, draw, k=0.6 - 0.06 * frame, rot_deg=-8 * frame)
            if frame >= 1:
                bite(svg, 176, 72 + 8 * frame, 17 + 6 * frame)
            if frame == 2:
                for x, y in ((112, 120), (128, 132), (150, 124), (168, 134), (136, 114)):
                    svg.add(circle(x, y, 4.5, fill="#E2A65C", stroke=FOOD_LINE, stroke_width=1.5))
                svg.add(fx_heart(140, 84, 30))
            svg.add(fx_heart(98 - 6 * frame, 54 - 6 * frame, 11 + 2 * frame, tilt=-15))
            svg.add(fx_heart(200 + 4 * frame, 132 - 8 * frame, 9 + 2 * frame, colour="#FF8FA3", tilt=20))
            svg.save("feeding/food_eat_%s_%d.svg" % (name, frame))
        table["food_eat_" + name] = dict(frames=3, fps=3, loop=False)

        for frame, dx in enumerate((-5.0, 5.0)):
            svg = Svg(256, 256)
            draw_thought_bubble(svg)
            food_in_bubble(svg, draw, k=0.56, dx=dx)
            # a red "no" badge on the food's lower right
            bx, by = 178 + dx, 128
            svg.add(circle(bx, by + 2, 24, fill="#7A1E26", opacity=0.25))
            svg.add(circle(bx, by, 24, **outlined("#E0303E", "#FFFFFF", 4)))
            for a, b in (((-9, -9), (9, 9)), ((9, -9), (-9, 9))):
                svg.add(path(poly_d([(bx + a[0], by + a[1]), (bx + b[0], by + b[1])]), **stroke_only("#FFFFFF", 6)))
            svg.add(fx_anger(204, 50, 13 + 2 * frame))
            svg.save("feeding/food_wrong_%s_%d.svg" % (name, frame))
        table["food_wrong_" + name] = dict(frames=2, fps=6, loop=True)
    full = os.path.join(ANIM_DIR, "feeding_animations.json")
    with open(full, "w", encoding="utf-8") as fh:
        json.dump({"animations": table}, fh, indent=2)
        fh.write("\n")
    WRITTEN.append(full)


def kitchen_tiles(svg, W, top, bottom):
    wall = svg.linear("kwall", [(0, "#EAF4EE"), (1, "#DCEBE2")], 0, top, 0, bottom)
    svg.add(rect(0, top, W, bottom - top, fill=wall))
    size = 80
    for row, y in enumerate(range(top, bottom, size)):
        for x in range(-(row % 2) * size // 2, W, size):
            svg.add(rect(x + 3, y + 3, size - 6, size - 6, rx=10, fill="#FFFFFF", opacity=0.35))
            if (x // size + row) % 5 == 0:
                svg.add(paw_print(x + size / 2, y + size / 2, 1.0, "#BFDCCB"))


def write_feeding_background():
    """The kitchen: tiled wall, a window, a wooden counter with three plates on the left and
    a round cushion on the right where the cat sits. 1920x1080 at 120 px per world unit."""
    W, H = 1920, 1080
    floor_y = 600
    svg = Svg(W, H)
    kitchen_tiles(svg, W, 0, floor_y)
    svg.add(rect(0, floor_y - 24, W, 24, fill="#9FC7B0"))
    floor = svg.linear("kfloor", [(0, "#E9C79C"), (1, "#F2D6AE")], 0, floor_y, 0, H)
    svg.add(rect(0, floor_y, W, H - floor_y, fill=floor))
    for i, y in enumerate(range(floor_y, H, 60)):
        for x in range(-(i % 2) * 60, W, 120):
            svg.add(rect(x, y, 60, 60, fill="#E0B888", opacity=0.35))
    # the window, with a little sky, a pot of herbs and a striped curtain valance
    wx, wy, ww, wh = 1080, 70, 420, 260
    sky = svg.linear("ksky", [(0, "#9ED3F0"), (1, "#E4F5FB")], 0, wy, 0, wy + wh)
    svg.add(rect(wx - 20, wy - 20, ww + 40, wh + 40, rx=14, fill="#FFFFFF", stroke="#B9D4C4", stroke_width=6))
    svg.add(rect(wx, wy, ww, wh, fill=sky))
    svg.add(path(cloud_d(wx + 120, wy + 80, 40), fill="#FFFFFF", opacity=0.9))
    svg.add(path(cloud_d(wx + 320, wy + 60, 28), fill="#FFFFFF", opacity=0.85))
    svg.add(path("M%d,%d Q%d,%d %d,%d L%d,%d L%d,%dZ" % (wx, wy + 210, wx + 210, wy + 170, wx + ww, wy + 205,
                                                        wx + ww, wy + wh, wx, wy + wh), fill="#A9D69A"))
    svg.add(rect(wx + ww / 2 - 6, wy, 12, wh, fill="#FFFFFF"))
    for i in range(7):
        colr = "#F29A8E" if i % 2 == 0 else "#FFF3EC"
        svg.add(path("M%d,%d L%d,%d L%d,%d Q%d,%d %d,%dZ" % (
            wx - 30 + i * (ww + 60) / 7, wy - 40, wx - 30 + (i + 1) * (ww + 60) / 7, wy - 40,
            wx - 30 + (i + 1) * (ww + 60) / 7, wy + 20, wx - 30 + (i + 0.5) * (ww + 60) / 7, wy + 44,
            wx - 30 + i * (ww + 60) / 7, wy + 20), fill=colr, stroke="#D97C70", stroke_width=2))
    svg.add(rect(wx - 30, wy + wh + 16, ww + 60, 18, rx=6, fill="#C99C6E"))
    for px_, leaf in ((wx + 60, "#6DB36A"), (wx + 340, "#7FBF78")):
        svg.add(path("M%d,%d L%d,%d L%d,%d L%d,%dZ" % (px_ - 24, wy + wh - 16, px_ + 24, wy + wh - 16, px_ + 18,
                                                     wy + wh + 16, px_ - 18, wy + wh + 16), fill="#D9825A"))
        for a in (-40, -10, 20, 45):
            lx = px_ + 24 * math.sin(math.radians(a))
            ly = wy + wh - 18 - 24 * math.cos(math.radians(a))
            svg.add(ellipse(lx, ly, 7, 15, fill=leaf, transform="rotate(%d %s %s)" % (a, num(lx), num(ly))))
    # a shelf with jars and a hanging utensil rail on the left
    svg.add(rect(120, 150, 520, 16, rx=4, fill="#C39267"))
    svg.add(rect(120, 166, 520, 6, fill="#9E7150", opacity=0.6))
    jars = [(150, 70, 80, "#F6D28B"), (240, 60, 96, "#F4A9A0"), (320, 70, 70, "#B9DDF0"), (410, 56, 88, "#C8E3B2")]
    for x, jw, jh, colr in jars:
        svg.add(rect(x, 150 - jh, jw, jh, rx=14, fill=colr, stroke="#8A6A4E", stroke_width=3))
        svg.add(rect(x - 4, 150 - jh - 12, jw + 8, 16, rx=5, fill="#D9A66C", stroke="#8A6A4E", stroke_width=3))
        svg.add(rect(x + 10, 150 - jh + 14, 10, jh - 28, rx=5, fill="#FFFFFF", opacity=0.45))
    svg.add(paw_print(275, 100, 1.2, "#FFFFFF"))
    svg.add(rect(500, 96, 110, 54, rx=8, fill="#FFF7E8", stroke="#B98A5E", stroke_width=5))
    svg.add(fx_heart(555, 122, 16))
    svg.add(rect(120, 250, 420, 10, rx=5, fill="#A0A7AD"))
    for i, x in enumerate(range(160, 520, 90)):
        svg.add(line(x, 255, x, 300, stroke="#A0A7AD", stroke_width=4))
        if i % 2 == 0:
            svg.add(ellipse(x, 330, 20, 30, fill="#F3C27C", stroke="#8A6A4E", stroke_width=3))
        else:
            svg.add(rect(x - 8, 300, 16, 70, rx=8, fill="#E6A5A5", stroke="#8A6A4E", stroke_width=3))
    # the counter with three plates, left of the middle (foods rest at world y = -2.3)
    top_y = 820
    svg.add(ellipse(576, H - 20, 620, 30, fill="#5A3E2A", opacity=0.12))
    svg.add(rect(40, top_y + 40, 1072, H - top_y - 40, rx=18, fill="#C98F5E", stroke="#8E5E3A", stroke_width=6))
    for x in range(60, 1100, 260):
        svg.add(rect(x + 10, top_y + 70, 220, H - top_y - 90, rx=14, fill="none", stroke="#B07A4C", stroke_width=5))
        svg.add(circle(x + 120, top_y + 120, 8, fill="#F2D8B8", stroke="#8E5E3A", stroke_width=3))
    top = svg.linear("counter", [(0, "#E8B985"), (1, "#D9A26D")], 0, top_y - 40, 0, top_y + 50)
    svg.add(rect(20, top_y - 40, 1112, 90, rx=24, fill=top, stroke="#8E5E3A", stroke_width=6))
    svg.add(rect(40, top_y - 30, 1072, 14, rx=7, fill="#FFFFFF", opacity=0.3))
    for px_ in (288, 576, 864):
        svg.add(ellipse(px_, top_y + 4, 128, 30, fill="#5A3E2A", opacity=0.15))
        svg.add(ellipse(px_, top_y - 6, 124, 34, fill="#FFFFFF", stroke="#B9CBD4", stroke_width=5))
        svg.add(ellipse(px_, top_y - 8, 86, 20, fill="none", stroke="#D7E5EC", stroke_width=5))
    # the cat's cushion on the right (the cat's feet at world (4.2, -3.1))
    cx, cy = 1464, 918
    svg.add(ellipse(cx, cy + 40, 300, 48, fill="#5A3E2A", opacity=0.14))
    cushion = svg.radial("cushion", [(0, "#FFC2D1"), (0.8, "#F59AB3"), (1, "#E07C98")], cx, cy - 20, 300)
    svg.add(ellipse(cx, cy, 290, 80, fill=cushion, stroke="#C46682", stroke_width=6))
    svg.add(ellipse(cx, cy - 10, 220, 50, fill="none", stroke="#FFE0E8", stroke_width=5, opacity=0.8))
    for a in range(0, 360, 45):
        x = cx + 250 * math.cos(math.radians(a))
        y = cy + 64 * math.sin(math.radians(a))
        svg.add(circle(x, y, 8, fill="#FFE0E8", stroke="#C46682", stroke_width=2))
    # a water bowl beside the cushion
    svg.add(ellipse(1810, 1010, 80, 22, fill="#5A3E2A", opacity=0.15))
    svg.add(path("M1730,980 L1890,980 L1872,1010 Q1810,1030 1748,1010Z", fill="#8FC1E3", stroke="#5F8FB5", stroke_width=5))
    svg.add(ellipse(1810, 980, 80, 16, fill="#CFE6F6", stroke="#5F8FB5", stroke_width=5))
    vig = svg.radial("kvig", [(0, "#000000", 0), (0.7, "#000000", 0), (1, "#3A2418", 0.2)], W / 2, H / 2, 1150)
    svg.add(rect(0, 0, W, H, fill=vig))
    svg.save("background/feeding.svg")


def write_petting_background():
    """A sunny garden lawn behind a low fence; the cat stands in the middle on the grass.
    The camera sits 2.3 world units up, so the cat's feet (world y 0) are at pixel row 816."""
    W, H = 1920, 1080
    svg = Svg(W, H)
    sky = svg.linear("psky", [(0, "#8ECDF0"), (1, "#DFF3FB")], 0, 0, 0, 560)
    svg.add(rect(0, 0, W, 600, fill=sky))
    svg.add(circle(1500, 330, 90, fill="#FFE98A", opacity=0.5))
    svg.add(circle(1500, 330, 64, fill="#FFE066"))
    for x, y, sc in ((300, 220, 60), (760, 170, 44), (1180, 250, 52), (1720, 300, 36)):
        svg.add(path(cloud_d(x, y, sc), fill="#FFFFFF", opacity=0.92))
    svg.add(path("M0,520 Q300,420 620,500 Q960,400 1300,490 Q1640,420 1920,500 L1920,640 L0,640Z", fill="#A9D69A"))
    svg.add(path("M0,580 Q400,520 800,570 Q1200,510 1920,570 L1920,660 L0,660Z", fill="#93CB86"))
    for x in range(60, W, 300):
        svg.add(rect(x + 60, 470, 14, 90, fill="#9A6B47"))
        svg.add(circle(x + 67, 450, 48, fill="#6FB36A"))
        svg.add(circle(x + 40, 470, 32, fill="#79BD72"))
        svg.add(circle(x + 96, 468, 34, fill="#66AA62"))
    # a low white fence
    for x in range(0, W, 70):
        svg.add(path("M%d,660 L%d,560 L%d,540 L%d,560 L%d,660Z" % (x + 10, x + 10, x + 30, x + 50, x + 50),
                     fill="#FFFDF7", stroke="#C9B8A0", stroke_width=3))
    svg.add(rect(0, 584, W, 16, fill="#FFFDF7", stroke="#C9B8A0", stroke_width=3))
    svg.add(rect(0, 630, W, 16, fill="#FFFDF7", stroke="#C9B8A0", stroke_width=3))
    lawn = svg.linear("lawn", [(0, "#8FD27E"), (1, "#B8E59E")], 0, 650, 0, H)
    svg.add(rect(0, 650, W, H - 650, fill=lawn))
    for i in range(160):
        x = (i * 137) % W
        y = 680 + (i * 71) % (H - 690)
        svg.add(path("M%d,%d q4,-14 8,0 q4,-12 8,0" % (x, y), **stroke_only("#6FBF63", 3, opacity=0.7)))
    for x, y, colr in ((220, 760, "#FF9AB0"), (400, 980, "#FFE066"), (1600, 820, "#FFFFFF"), (1760, 1000, "#FF9AB0"),
                       (150, 1020, "#FFFFFF"), (1420, 1040, "#FFE066"), (560, 700, "#FFFFFF"), (1300, 720, "#FF9AB0")):
        for a in range(0, 360, 72):
            svg.add(circle(x + 9 * math.cos(math.radians(a)), y + 9 * math.sin(math.radians(a)), 7, fill=colr,
                           stroke="#D9A0A0", stroke_width=1.5))
        svg.add(circle(x, y, 6, fill="#F2B541"))
    # the picnic blanket the cat stands on
    svg.add(ellipse(960, 830, 420, 90, fill="#5A3E2A", opacity=0.12))
    svg.add(ellipse(960, 820, 410, 86, fill="#F7C6B8", stroke="#D98C7A", stroke_width=6))
    for k in range(-3, 4):
        svg.add(line(960 + k * 100, 740, 960 + k * 100 + 40, 900, stroke="#FFFFFF", stroke_width=10, opacity=0.45))
    vig = svg.radial("pvig", [(0, "#000000", 0), (0.7, "#000000", 0), (1, "#23401E", 0.2)], W / 2, H / 2, 1150)
    svg.add(rect(0, 0, W, H, fill=vig))
    svg.save("background/petting.svg")


def cat_face(svg, cx, cy, r, colour, mood):
    """A round cat face badge for the strike slots: content or cross."""
    svg.add(circle(cx, cy + 4, r, fill="#5A3E2A", opacity=0.2))
    for sx in (-1, 1):
        svg.add(polygon([(cx + sx * r * 0.85, cy - r * 0.2), (cx + sx * r * 0.8, cy - r * 1.15), (cx + sx * r * 0.2, cy - r * 0.75)],
                        **outlined(colour, "#5B4636", 4)))
        svg.add(polygon([(cx + sx * r * 0.72, cy - r * 0.35), (cx + sx * r * 0.7, cy - r * 0.92), (cx + sx * r * 0.35, cy - r * 0.68)],
                        fill="#FFB3C1"))
    svg.add(circle(cx, cy, r, **outlined(colour, "#5B4636", 4)))
    ink = "#3B2A22"
    if mood == "happy":
        for sx in (-1, 1):
            svg.add(path("M%s Q%s %s" % (P((cx + sx * r * 0.55, cy - r * 0.05)), P((cx + sx * r * 0.35, cy - r * 0.35)),
                                          P((cx + sx * r * 0.15, cy - r * 0.05))), **stroke_only(ink, 5)))
            svg.add(ellipse(cx + sx * r * 0.55, cy + r * 0.3, r * 0.16, r * 0.1, fill="#FF8FA3", opacity=0.7))
        svg.add(path("M%s Q%s %s Q%s %s" % (P((cx - r * 0.3, cy + r * 0.3)), P((cx - r * 0.15, cy + r * 0.5)), P((cx, cy + r * 0.3)),
                                             P((cx + r * 0.15, cy + r * 0.5)), P((cx + r * 0.3, cy + r * 0.3))), **stroke_only(ink, 4)))
    else:
        for sx in (-1, 1):
            x0 = cx + sx * r * 0.38
            svg.add(path(poly_d([(x0 - r * 0.14, cy - r * 0.22), (x0 + r * 0.14, cy + r * 0.06)]), **stroke_only(ink, 5)))
            svg.add(path(poly_d([(x0 + r * 0.14, cy - r * 0.22), (x0 - r * 0.14, cy + r * 0.06)]), **stroke_only(ink, 5)))
        svg.add(path("M%s Q%s %s" % (P((cx - r * 0.28, cy + r * 0.48)), P((cx, cy + r * 0.25)), P((cx + r * 0.28, cy + r * 0.48))),
                     **stroke_only(ink, 4)))
        svg.add(fx_anger(cx + r * 0.85, cy - r * 0.8, r * 0.3))
    svg.add(ellipse(cx, cy + r * 0.12, r * 0.08, r * 0.06, fill="#E98B93"))


def write_petting_ui():
    # the target: a soft pink pad with a white paw print; the closing ring is drawn over it
    svg = Svg(256, 256)
    svg.add(circle(128, 134, 92, fill="#5A3E2A", opacity=0.18))
    pad = svg.radial("pad", [(0, "#FFD3DE"), (0.75, "#FF9DB6"), (1, "#F07A9A")], 110, 104, 110)
    svg.add(circle(128, 128, 92, fill=pad, stroke="#FFFFFF", stroke_width=8))
    svg.add(paw_print(128, 134, 4.2, "#FFFFFF"))
    svg.add(ellipse(96, 84, 20, 12, fill="#FFFFFF", opacity=0.45, transform="rotate(-35 96 84)"))
    svg.save("petting/target.svg")

    for mood, colour in (("happy", "#FFD39A"), ("mad", "#F2A0A0")):
        svg = Svg(128, 128)
        cat_face(svg, 64, 72, 44, colour, mood)
        svg.save("petting/strike_%s.svg" % mood)

    # pass: a big heart badge with a tick; fail: a grey badge with a cross
    svg = Svg(384, 384)
    svg.add(circle(192, 200, 170, fill="#3E7F33", opacity=0.25))
    fill = svg.radial("pass", [(0, "#B6E8A6"), (1, "#6CC35A")], 160, 150, 200)
    svg.add(circle(192, 192, 170, fill=fill, stroke="#FFFFFF", stroke_width=14))
    svg.add(path(poly_d(heart_pts(192, 196, 96), True), **outlined("#FF7C96", "#B8304F", 6)))
    tick = "M140,200 L180,240 L250,160"
    svg.add(path(tick, **stroke_only("#B8304F", 34)))
    svg.add(path(tick, **stroke_only("#FFFFFF", 22)))
    for x, y in ((70, 90), (320, 110), (300, 320)):
        svg.add(fx_sparkle(x, y, 22))
    svg.save("petting/pass.svg")

    svg = Svg(384, 384)
    svg.add(circle(192, 200, 170, fill="#5A3E2A", opacity=0.25))
    fill = svg.radial("fail", [(0, "#D9D2E4"), (1, "#A79BB8")], 160, 150, 200)
    svg.add(circle(192, 192, 170, fill=fill, stroke="#FFFFFF", stroke_width=14))
    for a, b in (((120, 120), (264, 264)), ((264, 120), (120, 264))):
        svg.add(path(poly_d([a, b]), **stroke_only("#5B4636", 44)))
        svg.add(path(poly_d([a, b]), **stroke_only("#F08080", 30)))
    svg.add(fx_tear(96, 260, 20))
    svg.save("petting/fail.svg")

    # the progress bar: a cream track with a rim, and a warm fill of the same shape
    svg = Svg(640, 64)
    svg.add(rect(4, 8, 632, 52, rx=26, fill="#5A3E2A", opacity=0.18))
    svg.add(rect(4, 4, 632, 52, rx=26, fill="#FFF7E8", stroke="#C9A27A", stroke_width=6))
    svg.save("petting/bar_track.svg")
    svg = Svg(640, 64)
    fill = svg.linear("bar", [(0, "#FFB0C4"), (1, "#FF7C9C")], 0, 0, 0, 64)
    svg.add(rect(10, 10, 620, 40, rx=20, fill=fill))
    svg.add(rect(24, 16, 592, 10, rx=5, fill="#FFFFFF", opacity=0.45))
    svg.save("petting/bar_fill.svg")
    svg = Svg(128, 128)
    svg.add(icon_badge(svg, "#FF9DB6"))
    svg.add(path(poly_d(heart_pts(64, 66, 30), True), **outlined("#FFFFFF", "#B8304F", 4)))
    svg.save("petting/heart_badge.svg")


def write_minigames():
    write_feeding_frames()
    write_feeding_background()
    write_petting_background()
    write_petting_ui()


# --------------------------------------------------------------------------------------------
# Main scene windows: panels cut to each window's size, stat bars, tray and window icons
# --------------------------------------------------------------------------------------------

# Window sizes in canvas pixels (the interface is laid out on a 1280x720 canvas); the
# pictures are drawn at twice that so they stay crisp on large screens.
MAIN_PANELS = {
    "popup": (420, 660),
    "box": (360, 206),
    "tray": (184, 588),
    "id": (600, 480),
    "tutorial": (720, 520),
}


def panel_items(svg, w, h, radius=34):
    """A cream window w x h canvas pixels, to be drawn in a group scaled by 2."""
    items = []
    items.append(rect(4, 9, w - 8, h - 11, rx=radius + 2, fill="#5A3E2A", opacity=0.18))
    fill = svg.linear("panel", [(0, "#FFFBF2"), (1, "#FBEBD2")], 0, 4, 0, 2 * (h - 6))
    items.append(rect(3, 3, w - 6, h - 10, rx=radius, fill=fill, stroke="#E0C39E", stroke_width=4))
    items.append(rect(11, 11, w - 22, h - 26, rx=radius - 8, fill="none", stroke="#FFFFFF", stroke_width=2.5, opacity=0.85))
    return items


def write_panel(name, w, h, radius=34):
    svg = Svg(2 * w, 2 * h)
    # gradients are in user space, so the group scales them with the shapes
    svg.add(group(panel_items(svg, w, h, radius), transform="scale(2)"))
    svg.save("ui/panel_%s.svg" % name)


def write_bars():
    w, h = 300, 34
    svg = Svg(2 * w, 2 * h)
    svg.add(group([rect(1, 1, w - 2, h - 2, rx=h / 2 - 1, fill="#EADBC6", stroke="#C9B49C", stroke_width=2),
                   rect(6, 6, w - 12, h / 2 - 6, rx=6, fill="#D9C8B0", opacity=0.6)], transform="scale(2)"))
    svg.save("ui/bar_track.svg")
    for name, top, base, line in (("food", "#FFD08F", "#F39A45", "#C96E26"), ("fun", "#A9DBFF", "#5CA9E8", "#2F76B8")):
        svg = Svg(2 * w, 2 * h)
        fill = svg.linear("bar", [(0, top), (1, base)], 0, 4, 0, 2 * (h - 4))
        svg.add(group([rect(3, 3, w - 6, h - 6, rx=h / 2 - 3, fill=fill, stroke=line, stroke_width=2),
                       rect(12, 7, w - 24, 7, rx=3.5, fill="#FFFFFF", opacity=0.45)], transform="scale(2)"))
        svg.save("ui/bar_fill_%s.svg" % name)


def write_coloured_buttons():
    for name in ("button_green", "button_blue", "button_rose"):
        write_button_face(name, *BUTTON_FACES[name])


def food_bowl(dark="#5B4636"):
    """A bowl heaped with kibble, centred on (64, 64) of a 128 px icon."""
    items = [circle(cx, cy, 9, **outlined("#B8743E", dark, 3))
             for cx, cy in ((50, 58), (64, 52), (78, 58), (57, 62), (71, 62))]
    items.append(path("M26,64 L102,64 Q98,96 64,96 Q30,96 26,64 Z", **outlined("#F07C6C", dark, 4)))
    items.append(path("M36,74 L92,74", **stroke_only("#FFFFFF", 4)))
    return items


def yarn_ball(dark="#5B4636"):
    """A ball of yarn with a loose end, centred on (64, 64) of a 128 px icon."""
    items = [circle(62, 62, 30, **outlined("#B58BE0", dark, 4))]
    for d in ("M40,46 Q62,60 86,48", "M34,64 Q62,80 90,64", "M42,84 Q60,70 80,86", "M56,34 Q46,62 58,92"):
        items.append(path(d, **stroke_only("#8C62BF", 3.5)))
    items.append(path("M88,78 Q104,88 98,104", **stroke_only(dark, 4)))
    return items


def write_window_icons():
    dark = "#5B4636"
    # home: a little house with a heart door
    svg = Svg(128, 128)
    svg.add(icon_badge(svg, "#F6C177"))
    svg.add(rect(38, 58, 52, 42, rx=4, **outlined("#FFF3E2", dark, 4)))
    svg.add(path("M28,62 L64,30 L100,62", **stroke_only(dark, 14)))
    svg.add(path("M28,62 L64,30 L100,62", **stroke_only("#D9734E", 8)))
    svg.add(path(poly_d(heart_pts(64, 80, 11), True), **outlined("#F08C6A", dark, 3)))
    svg.save("ui/icon_home.svg")

    # ID: a card with a cat face and two lines
    svg = Svg(128, 128)
    svg.add(icon_badge(svg, "#F29A9A"))
    svg.add(rect(24, 38, 80, 54, rx=8, **outlined("#FFF7EC", dark, 4)))
    svg.add(circle(46, 64, 12, **outlined("#F3B27A", dark, 3)))
    svg.add(polygon([(36, 57), (38, 46), (45, 53)], **outlined("#F3B27A", dark, 2.5)))
    svg.add(polygon([(56, 57), (54, 46), (47, 53)], **outlined("#F3B27A", dark, 2.5)))
    for y, w in ((56, 30), (68, 24), (80, 28)):
        svg.add(path("M66,%d L%d,%d" % (y, 66 + w, y), **stroke_only("#C9A98A", 5)))
    svg.save("ui/icon_idcard.svg")

    # help: a speech bubble with a question mark drawn as strokes
    svg = Svg(128, 128)
    svg.add(icon_badge(svg, "#9FD8C8"))
    q = "M48,50 Q48,34 64,34 Q80,34 80,49 Q80,60 68,64 Q64,66 64,74"
    svg.add(path(q, **stroke_only(dark, 15)))
    svg.add(path(q, **stroke_only("#FFFFFF", 8)))
    svg.add(circle(64, 92, 8, **outlined("#FFFFFF", dark, 3.5)))
    svg.save("ui/icon_help.svg")

    # back: a hooked arrow turning home to the left (a minigame's way back to the room)
    svg = Svg(128, 128)
    svg.add(icon_badge(svg, "#F3C987"))
    hook = "M86,92 L86,66 Q86,46 66,46 L44,46"
    tip = "M58,30 L40,46 L58,62"
    for w, colr in ((19, dark), (11, "#FFFFFF")):
        svg.add(path(hook, **stroke_only(colr, w)))
        svg.add(path(tip, **stroke_only(colr, w)))
    svg.save("ui/icon_back.svg")

    # fullness: a bowl of food
    svg = Svg(128, 128)
    svg.add(icon_badge(svg, "#F6B85A"))
    svg.add(food_bowl())
    svg.save("ui/icon_food.svg")

    # entertainment: a ball of yarn
    svg = Svg(128, 128)
    svg.add(icon_badge(svg, "#8EC5F0"))
    svg.add(yarn_ball())
    svg.save("ui/icon_yarn.svg")

    # relationship: a heart
    svg = Svg(128, 128)
    svg.add(icon_badge(svg, "#F7A8B8"))
    svg.add(path(poly_d(heart_pts(64, 66, 30), True), **outlined("#FF6F8E", dark, 4)))
    svg.add(ellipse(52, 56, 5, 8, fill="#FFFFFF", opacity=0.7, transform="rotate(-30 52 56)"))
    svg.save("ui/icon_heart.svg")

    # star: the special-cat badge
    svg = Svg(128, 128)
    svg.add(icon_badge(svg, "#C7A8F0"))
    svg.add(polygon(star_pts(64, 66, 36), **outlined("#FFD95A", dark, 4)))
    svg.save("ui/icon_star.svg")

    # the tray's pull tab: a rounded tab open on its left side
    svg = Svg(128, 240)
    svg.add(path("M0,10 L84,10 Q118,10 118,44 L118,196 Q118,230 84,230 L0,230 Z", fill="#5A3E2A", opacity=0.16))
    fill = svg.linear("tab", [(0, "#FFFBF2"), (1, "#FBEBD2")], 0, 4, 0, 226)
    svg.add(path("M0,4 L82,4 Q114,4 114,36 L114,190 Q114,222 82,222 L0,222 Z", fill=fill, stroke="#E0C39E", stroke_width=6))
    # a paw and three grip lines: something to pull
    svg.add(paw_print(62, 70, 1.6, "#E9A27C"))
    for y in (130, 150, 170):
        svg.add(path("M44,%d L80,%d" % (y, y), **stroke_only("#D2B08C", 7)))
    svg.save("ui/tray_tab.svg")


def write_main_interface():
    for name, (w, h) in MAIN_PANELS.items():
        write_panel(name, w, h)
    write_bars()
    write_coloured_buttons()
    write_window_icons()


# --------------------------------------------------------------------------------------------
# Boards and lists: panels cut to their windows, card backs, the store / take-out and
# rehome button faces, and the neutral portrait shown for an owner the portraits do not cover
# --------------------------------------------------------------------------------------------

BOARD_PANELS = {
    "discover": (1100, 620),
    "storage": (1060, 640),
    "rehome": (1120, 640),
    "history": (900, 640),
}


def write_board_art():
    for name, (w, h) in BOARD_PANELS.items():
        write_panel(name, w, h, radius=40)

    def card(name, w, h, top, base, border):
        svg = Svg(2 * w, 2 * h)
        items = [rect(3, 5, w - 6, h - 7, rx=16, fill="#5A3E2A", opacity=0.14)]
        fill = svg.linear("card", [(0, top), (1, base)], 0, 4, 0, 2 * (h - 6))
        items.append(rect(2, 2, w - 4, h - 6, rx=15, fill=fill, stroke=border, stroke_width=3))
        items.append(rect(8, 8, w - 16, h - 18, rx=10, fill="none", stroke="#FFFFFF", stroke_width=2, opacity=0.7))
        svg.add(group(items, transform="scale(2)"))
        svg.save("ui/%s.svg" % name)

    card("card_wide", 1000, 150, "#FFFFFF", "#FFF4E3", "#E8CFAE")   # storage cards
    card("card_row", 840, 116, "#FFFFFF", "#FFF4E3", "#E8CFAE")     # history cards
    card("card_tall", 240, 400, "#FFFFFF", "#FFF4E3", "#E8CFAE")    # discover and owner cards

    for name in ("button_store", "button_takeout", "button_rehome", "button_rehomed"):
        write_button_face(name, *BUTTON_FACES[name])

    # An owner nobody drew: a soft grey-blue badge with a plain silhouette and a heart.
    svg = Svg(256, 256)
    line = "#6E7A8A"
    svg.add(badge(svg, 128, 128, 118, "#E3E8EF"))
    sh = shoulders_pts(128, 262, 96, 72, 128, 128, 115, (128, 230))
    svg.add(path(smooth_closed(resample(sh, 90), 0.5), **outlined("#B9C3D0", line)))
    svg.add(ellipse(128, 112, 48, 54, **outlined("#CBD3DE", line)))
    svg.add(path(poly_d(heart_pts(128, 112, 20), True), fill="#FF8FA3", stroke=line, stroke_width=3))
    svg.save("owners/owner_unknown.svg")


# --------------------------------------------------------------------------------------------
# The application icon: the orange tabby under a roof, a heart at its shoulder, on a warm
# rounded square.  Installed in the desktop's icon theme, not read by the game.
# --------------------------------------------------------------------------------------------

APP_ID = "org.catfoster.CatFoster"
ICON_DIR = os.path.join(os.path.dirname(CONTENT), "dist", "icons")


def write_app_icon():
    k = kind_style("normCat1")
    svg = Svg(256, 256)
    c = Ctx(svg, k)
    square = dict(x=16.0, y=16.0, width=224.0, height=224.0, rx=52.0)
    svg.add(el("rect", fill="#8A4B2A", opacity=0.25, **dict(square, y=20.0)))
    fill = svg.linear("tile", [(0, "#FFF1DC"), (0.55, "#FFD3A8"), (1, "#F6A77E")], 0, 16, 0, 240)
    svg.add(el("rect", fill=fill, **square))
    # the roof of the foster home, the cat sheltered under it
    svg.add(path("M154,52 L154,34 L174,34 L174,68", **outlined("#E08A5A", "#8A4B2A", 5)))
    svg.add(path("M36,122 L128,46 L220,122", **stroke_only("#8A4B2A", 22)))
    svg.add(path("M36,122 L128,46 L220,122", **stroke_only("#E8734A", 13)))
    # shoulders down to the tile's bottom edge
    pts = [p for p in (ellipse_pt((128, 262), 70, 64, a) for a in range(0, 360, 4)) if p[1] <= 240]
    pts = sorted(pts, key=lambda p: math.atan2(p[1] - 262, p[0] - 128))
    sh = [(pts[0][0], 240.0)] + pts + [(pts[-1][0], 240.0)]
    c.body_fill = c.fur_for(sh, "fur")
    svg.add(path(poly_d(sh, True), fill=c.body_fill, stroke=k["outline"], stroke_width=OUTLINE_W,
                 stroke_linejoin="round"))
    H = dict(pos=(128.0, 150.0), rx=64.0, ry=56.0, face=-0.2, eyes="open", mouth="w", look=(0.0, 0.0), hat_h=0.72)
    svg.add(draw_head(c, H))
    # a heart at the shoulder: this cat is cared for
    svg.add(path(poly_d(heart_pts(196, 204, 27), True), fill="#FFFFFF"))
    svg.add(path(poly_d(heart_pts(196, 204, 21), True), **outlined("#FF6F8E", "#A8324F", 3.5)))
    svg.add(ellipse(187, 195, 4, 6.5, fill="#FFFFFF", opacity=0.7, transform="rotate(-30 187 195)"))
    os.makedirs(ICON_DIR, exist_ok=True)
    full = os.path.join(ICON_DIR, APP_ID + ".svg")
    with open(full, "w", encoding="utf-8") as fh:
        fh.write(svg.text())
    WRITTEN.append(full)


def ellipse_pt(centre, rx, ry, degrees):
    a = math.radians(degrees)
    return (centre[0] + rx * math.cos(a), centre[1] + ry * math.sin(a))


def main():
    write_cats()
    write_sitting()
    write_portraits()
    write_relationship()
    write_ui()
    write_main_interface()
    write_owners()
    write_board_art()
    write_background()
    write_minigames()
    write_app_icon()
    print("wrote %d files" % len(WRITTEN))


if __name__ == "__main__":
    main()
