#!/usr/bin/env python3
"""Draws the pictures that tell the player what happened and what to do next, and the
widget kit's extra states, as SVG files under content/art; then writes content/art/assets.json,
the list of these pictures with their pixel sizes and the named points a layout needs
(where a portrait sits on a card, where a pointer's tip is).

Run from anywhere:  python3 content/art/make_feedback_art.py

It shares the drawing helpers and the palette of make_art.py and keeps to the same plain SVG
subset; README.md in this folder says what each picture is for.
"""

import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_art as art  # noqa: E402
from make_art import (Svg, circle, ellipse, group, mix, outlined, path, polygon, poly_d, rect,  # noqa: E402
                      stroke_only)

DARK = "#5B4636"        # the icons' outline brown
RIM = "#E0C39E"         # the panels' border
SHADOW = "#5A3E2A"      # every drop shadow, at low opacity
GOLD, GOLD_LINE = "#FFD95A", "#A8741C"

LISTED = []             # (file, svg, points) in the order drawn


def save(svg, rel, **points):
    """Saves the picture and lists it with its named points, in the picture's own pixels
    (x from the left, y from the top)."""
    svg.save(rel)
    LISTED.append((rel, svg, points))


def darker(colour, amount):
    return mix(colour, "#000000", amount)


def lighter(colour, amount):
    return mix(colour, "#FFFFFF", amount)


# --------------------------------------------------------------------------------------------
# Marks over cats and cards
# --------------------------------------------------------------------------------------------


def star_badge():
    # Bold shapes only: it must still read as a gold star at 24 px, on a card or in the room.
    svg = Svg(96, 96)
    pts = art.star_pts(48, 51, 42, inner=0.5)
    svg.add(path(poly_d(pts, True), fill=SHADOW, opacity=0.22, transform="translate(0 3)"))
    svg.add(path(poly_d(pts, True), fill="none", stroke="#FFFFFF", stroke_width=14, stroke_linejoin="round"))
    fill = svg.radial("star", [(0, "#FFF4B8"), (0.55, GOLD), (1, "#F5B942")], 40, 36, 52)
    svg.add(path(poly_d(pts, True), **outlined(fill, GOLD_LINE, 5)))
    svg.add(ellipse(38, 38, 6, 9, fill="#FFFFFF", opacity=0.7, transform="rotate(-35 38 38)"))
    save(svg, "ui/badge_star.svg")


def need_bubble(name, content):
    # A thought cloud over the cat's head, its two puffs trailing down to the cat; the
    # picture's pivot is the lowest puff, which sits just above the head.
    svg = Svg(160, 176)
    cx, cy = 84.0, 70.0
    bumps = [(-40, 6, 28), (-20, -22, 32), (16, -26, 34), (42, -2, 28), (26, 24, 28), (-12, 26, 30)]
    pts = []
    for i in range(120):
        a = 2 * math.pi * i / 120
        u = (math.cos(a), math.sin(a))
        best = max(bx * u[0] + by * u[1] + math.sqrt(max(0.0, br * br - (bx * u[1] - by * u[0]) ** 2))
                   for bx, by, br in bumps)
        pts.append((cx + best * u[0], cy + best * u[1] * 0.92))
    puffs = ((66, 134, 11), (56, 158, 7))
    for px, py, r in puffs:
        svg.add(circle(px, py + 3, r, fill=SHADOW, opacity=0.12))
    svg.add(path(poly_d(pts, True), fill=SHADOW, opacity=0.12, transform="translate(0 4)"))
    for px, py, r in puffs:
        svg.add(circle(px, py, r, fill="#FFFFFF", stroke="#C9B49C", stroke_width=4))
    svg.add(path(poly_d(pts, True), fill="#FFFFFF", stroke="#C9B49C", stroke_width=4, stroke_linejoin="round"))
    # the 128 px icon drawing, shrunk into the cloud
    svg.add(group(content(), transform="translate(%s %s) scale(0.84)" % (art.num(cx - 54.0), art.num(cy - 54.0))))
    save(svg, "ui/%s.svg" % name, tip=(56, 165), centre=(cx, cy))


def new_bond_heart():
    # The lowest bond level of a cat new to the player: a small heart, whole but not yet
    # filled with colour (the grey heart of the next level is a step up from it), beside the
    # broken heart that stays for a bond that fell. Same frame, shadow and shine as the
    # relationship hearts of make_art.py.
    svg = Svg(128, 128)
    svg.add(ellipse(64, 118, 18, 5, fill=SHADOW, opacity=0.12))
    svg.add(art.shiny_heart(svg, 64, 68, 26, "#FFF3EA", "#C9A89C"))
    save(svg, "relationship/relationship_new.svg")


# --------------------------------------------------------------------------------------------
# First-minute hints
# --------------------------------------------------------------------------------------------


def hint_paw():
    # An orange tabby's foreleg reaching down from above, its paw pressing on what to tap.
    k = art.kind_style("normCat1")
    svg = Svg(160, 200)
    line = k["outline"]
    leg = "M64,0 C62,40 66,84 70,122 L118,122 C122,84 126,40 124,0 Z"
    svg.add(path(leg, fill=SHADOW, opacity=0.16, transform="translate(6 5)"))
    svg.add(ellipse(100, 147, 41, 36, fill=SHADOW, opacity=0.16))
    fur = svg.linear("leg", [(0, k["fur"]), (0.45, k["fur_top"]), (1, k["dark"])], 62, 0, 126, 0)
    svg.add(path(leg, fill=fur))
    # stripes across the leg, drawn before its outline so their ends tuck under it
    for i, y in enumerate((20, 46, 72, 98)):
        inset = 6 * y / 122.0            # the leg narrows toward the wrist
        left, right = 64 + inset + 5, 124 - inset - 5
        if i % 2 == 0:
            d = "M%s,%d Q%s,%d %s,%d" % (art.num(left), y, art.num(left + 18), y + 7, art.num(left + 34), y + 4)
        else:
            d = "M%s,%d Q%s,%d %s,%d" % (art.num(right), y, art.num(right - 18), y + 7, art.num(right - 34), y + 4)
        svg.add(path(d, **stroke_only(k["mark"], 7)))
    svg.add(path(leg, fill="none", stroke=line, stroke_width=4, stroke_linejoin="round"))
    # the paw: a round cream foot with pink beans facing the player
    svg.add(ellipse(94, 142, 40, 36, **outlined(k["belly"], line, 4)))
    svg.add(ellipse(94, 134, 17, 13, fill="#F6A5A5"))
    for bx, by in ((70, 154), (84, 164), (104, 164), (118, 154)):
        svg.add(ellipse(bx, by, 7, 7.5, fill="#F6A5A5"))
    svg.add(ellipse(80, 128, 9, 5, fill="#FFFFFF", opacity=0.6, transform="rotate(-20 80 128)"))
    save(svg, "ui/hint_paw.svg", tip=(94, 178))


def hint_ring():
    # A soft warm glow around one crisp ring; the hint grows and fades it in a loop.
    svg = Svg(256, 256)
    glow = svg.radial("glow", [(0, "#FFE7A0", 0), (0.6, "#FFE7A0", 0), (0.76, "#FFD77A", 0.75),
                               (0.86, "#FFD77A", 0.35), (1, "#FFD77A", 0)], 128, 128, 128)
    svg.add(circle(128, 128, 128, fill=glow))
    svg.add(circle(128, 128, 98, fill="none", stroke="#F39A55", stroke_width=12))
    svg.add(circle(128, 128, 98, fill="none", stroke="#FFFFFF", stroke_width=6))
    save(svg, "ui/hint_ring.svg", centre=(128, 128))


# --------------------------------------------------------------------------------------------
# The widget kit: slider handle, dropdown arrow, hover and pressed button faces
# --------------------------------------------------------------------------------------------


def slider_handle():
    svg = Svg(64, 64)
    svg.add(circle(32, 35, 27, fill=SHADOW, opacity=0.22))
    fill = svg.radial("knob", [(0, "#FFFFFF"), (0.7, "#FFF4E3"), (1, "#F6DDBE")], 26, 24, 34)
    svg.add(circle(32, 32, 27, fill=fill, stroke="#B8612C", stroke_width=4))
    svg.add(art.paw_print(32, 33, 1.35, "#F39A55"))
    save(svg, "ui/slider_handle.svg", centre=(32, 32))


def dropdown_arrow():
    svg = Svg(64, 64)
    top, base, line = art.BUTTON_FACES["button"]
    svg.add(circle(32, 34, 28, fill=line))
    fill = svg.linear("arrow", [(0, top), (1, base)], 0, 4, 0, 60)
    svg.add(circle(32, 31, 28, fill=fill, stroke=line, stroke_width=3))
    chevron = "M20,26 L32,38 L44,26"
    svg.add(path(chevron, **stroke_only(DARK, 11)))
    svg.add(path(chevron, **stroke_only("#FFFFFF", 5)))
    save(svg, "ui/dropdown_arrow.svg")


def button_states():
    # Hover lifts the face toward white; pressed sinks it and darkens it, as the orange
    # button's own pressed face (drawn by make_art.py) does.
    for name, (top, base, line) in art.BUTTON_FACES.items():
        hover = art.write_button_face(name + "_hover", lighter(top, 0.35), lighter(base, 0.22), line, shine=0.5)
        LISTED.append(("ui/%s_hover.svg" % name, hover, {}))
        if name == "button":
            continue
        pressed = art.write_button_face(name + "_pressed", darker(mix(top, base, 0.55), 0.04), darker(base, 0.08),
                                        darker(line, 0.1), pressed=True)
        LISTED.append(("ui/%s_pressed.svg" % name, pressed, {}))


# --------------------------------------------------------------------------------------------
# Cards and dialogs: drawn at twice their canvas size, like the other windows
# --------------------------------------------------------------------------------------------


def flat(items):
    for it in items:
        if isinstance(it, (list, tuple)):
            yield from flat(it)
        elif it:
            yield it


def scaled(svg, items):
    svg.add(group(list(flat(items)), transform="scale(2)"))


def window(w, h, radius=34):
    svg = Svg(2 * w, 2 * h)
    return svg, art.panel_items(svg, w, h, radius)


def photo_frame(svg, cx, cy, r, colour):
    """A round frame a portrait is laid into: a coloured mat and a white rim."""
    mat = svg.radial("mat", [(0, lighter(colour, 0.5)), (1, colour)], cx - r * 0.3, cy - r * 0.3, r * 1.4)
    return [circle(cx, cy + 3, r + 8, fill=SHADOW, opacity=0.14),
            circle(cx, cy, r + 6, fill=mat, stroke=darker(colour, 0.2), stroke_width=3),
            circle(cx, cy, r, fill="#FFFFFF", opacity=0.55)]


def small_heart(cx, cy, w, colour="#FF8FA3", line="#C9577A"):
    return path(poly_d(art.heart_pts(cx, cy, w), True), **outlined(colour, line, 2.5))


def confirm_dialog():
    # One small window for every question the game asks: a question, then two buttons.
    w, h = 560, 300
    svg, items = window(w, h, radius=30)
    items.append(path("M40,%d L%d,%d" % (h - 104, w - 40, h - 104), **stroke_only("#EAD6BA", 3)))
    items.extend(art.paw_print(w - 62, 58, 1.6, "#F3DDC0"))
    scaled(svg, items)
    save(svg, "ui/panel_dialog.svg", buttonsTop=(2 * w / 2, 2 * (h - 104)))


def goodbye_card():
    # The cat and its new owner side by side, a heart between them, and the owner's words in
    # a speech bubble below; the scene lays the two portraits into the round frames.
    w, h = 760, 480
    svg, items = window(w, h, radius=38)
    cat, owner, r = (250, 190), (510, 190), 104
    for x, y, s in ((120, 70, 9), (646, 84, 12), (380, 60, 8), (92, 300, 7), (676, 300, 8)):
        items.append(art.fx_sparkle(x, y, s))
    items.extend(photo_frame(svg, cat[0], cat[1], r, "#FFD9A8"))
    items.extend(photo_frame(svg, owner[0], owner[1], r, "#CFE6F5"))
    items.append(path(poly_d(art.heart_pts(380, 194, 38), True), fill="#FFFFFF", opacity=0.95))
    items.extend(art.shiny_heart(svg, 380, 194, 30, "#F2465F", "#A52038"))
    # the speech bubble, its tail rising toward the owner
    bubble = (110, 334, 540, 96)
    items.append(rect(bubble[0], bubble[1] + 4, bubble[2], bubble[3], rx=30, fill=SHADOW, opacity=0.1))
    items.append(polygon([(470, bubble[1] + 2), (500, 302), (520, bubble[1] + 2)], fill="#FFFFFF", stroke="#E8CFAE",
                         stroke_width=3, stroke_linejoin="round"))
    items.append(rect(*bubble, rx=30, fill="#FFFFFF", stroke="#E8CFAE", stroke_width=3))
    items.append(rect(466, bubble[1] - 1, 58, 8, fill="#FFFFFF"))
    scaled(svg, items)
    badge = (cat[0] - r * 0.72, cat[1] - r * 0.72)
    save(svg, "ui/card_goodbye.svg", catCentre=(2 * cat[0], 2 * cat[1]), ownerCentre=(2 * owner[0], 2 * owner[1]),
         catBadgeCentre=(2 * badge[0], 2 * badge[1]),
         portraitRadius=(2 * r, 2 * r), lineTopLeft=(2 * bubble[0], 2 * bubble[1]),
         lineBottomRight=(2 * (bubble[0] + bubble[2]), 2 * (bubble[1] + bubble[3])))


def crescent(c, r, bite, br):
    """The part of circle (c, r) outside circle (bite, br), as a path of two arcs."""
    dx, dy = bite[0] - c[0], bite[1] - c[1]
    d = math.hypot(dx, dy)
    a = (r * r - br * br + d * d) / (2 * d)
    h = math.sqrt(r * r - a * a)
    mx, my = c[0] + a * dx / d, c[1] + a * dy / d
    p1 = (mx + h * dy / d, my - h * dx / d)
    p2 = (mx - h * dy / d, my + h * dx / d)
    n = art.num
    return "M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 0 1 %s,%s Z" % (
        n(p1[0]), n(p1[1]), n(r), n(r), n(p2[0]), n(p2[1]), n(br), n(br), n(p1[0]), n(p1[1]))


def away_card():
    # The card the room opens with after a long absence: a night sky with a moon over the
    # top, where the time away is written, and plain paper below for a line per cat.
    w, h = 640, 440
    svg, items = window(w, h, radius=34)
    band = 120
    sky = svg.linear("sky", [(0, "#3E4C7A"), (1, "#7A86B8")], 0, 0, 0, band)
    items.append(path("M3,%d L3,37 Q3,3 37,3 L%d,3 Q%d,3 %d,37 L%d,%d Z"
                      % (band, w - 37, w - 3, w - 3, w - 3, band), fill=sky, stroke=RIM, stroke_width=4))
    items.append(path("M3,%d L%d,%d" % (band, w - 3, band), **stroke_only(RIM, 4)))
    items.append(path(crescent((w - 92, 60), 32, (w - 76, 50), 28), fill="#FFF1B8"))
    # The sparkles keep to the band's ends: the title and the time away are written across
    # its middle (the bold title from about x 77 to 482), the moon at its right.
    for x, y, s in ((24, 32, 5), (52, 58, 5), (502, 22, 5), (500, 102, 5), (w - 28, 30, 5), (w - 36, 100, 6)):
        items.append(art.fx_sparkle(x, y, s, colour="#FFF1B8"))
    # "z z z" drawn as strokes, drifting up from the lower left
    for i, (x, y, s) in enumerate(((40, 104, 9), (60, 88, 11), (84, 70, 13))):
        items.append(path("M%d,%d L%d,%d L%d,%d L%d,%d" % (x, y, x + s, y, x, y + s, x + s, y + s),
                          **stroke_only("#FFFFFF", 3, opacity=0.55 + 0.15 * i)))
    items.extend(art.paw_print(w - 58, h - 56, 1.5, "#F3DDC0"))
    scaled(svg, items)
    save(svg, "ui/card_away.svg", headerBottom=(w, 2 * band))


def book_page():
    # The open collection book: a leather cover around two cream pages and the spine.
    w, h = 1120, 640
    svg = Svg(2 * w, 2 * h)
    items = [rect(6, 12, w - 12, h - 14, rx=30, fill=SHADOW, opacity=0.2)]
    cover = svg.linear("cover", [(0, "#C98A5A"), (1, "#A76A3E")], 0, 0, 0, 2 * h)
    items.append(rect(4, 4, w - 8, h - 12, rx=28, fill=cover, stroke="#7E4A26", stroke_width=4))
    mid = w / 2
    pages = (24, 22, w - 48, h - 52)
    for side, x0, x1 in (("left", pages[0], mid), ("right", mid, pages[0] + pages[2])):
        shade_to = x1 if side == "left" else x0
        # the paper darkens toward the spine (in the group's own units: the group scales it)
        paper = svg.linear("paper", [(0, "#FFFBF2"), (0.85, "#FBEBD2"), (1, "#EAD3B2")],
                           x0 if side == "left" else x1, 0, shade_to, 0)
        items.append(rect(x0, pages[1], x1 - x0, pages[3], rx=12, fill=paper))
    items.append(rect(pages[0], pages[1], pages[2], pages[3], rx=12, fill="none", stroke="#E0C39E", stroke_width=3))
    items.append(path("M%s,%d L%s,%d" % (art.num(mid), pages[1], art.num(mid), pages[1] + pages[3]),
                      **stroke_only("#C9A47A", 4)))
    # a ribbon bookmark hanging from the top of the right page
    rx0 = mid + 120
    items.append(polygon([(rx0, 14), (rx0 + 28, 14), (rx0 + 28, 96), (rx0 + 14, 84), (rx0, 96)],
                         **outlined("#EF7D8C", "#B04556", 3)))
    scaled(svg, items)
    left = (2 * (pages[0] + 20), 2 * (pages[1] + 20))
    right = (2 * (pages[0] + pages[2] - 20), 2 * (pages[1] + pages[3] - 20))
    save(svg, "ui/book_page.svg", pagesTopLeft=left, pagesBottomRight=right, spineX=(2 * mid, 2 * pages[1]))


CARD_W, CARD_H = 200, 260
CARD_PORTRAIT = (100, 100, 72)      # centre and radius of the portrait window
CARD_NAME = (18, 196, 164, 46)      # the name plate


def book_card(name, top, base, border, mat, plate, plate_line):
    svg = Svg(2 * CARD_W, 2 * CARD_H)
    items = [rect(3, 6, CARD_W - 6, CARD_H - 8, rx=18, fill=SHADOW, opacity=0.14)]
    fill = svg.linear("card", [(0, top), (1, base)], 0, 4, 0, 2 * (CARD_H - 6))
    items.append(rect(2, 2, CARD_W - 4, CARD_H - 6, rx=17, fill=fill, stroke=border, stroke_width=3))
    items.append(rect(8, 8, CARD_W - 16, CARD_H - 18, rx=12, fill="none", stroke="#FFFFFF", stroke_width=2, opacity=0.7))
    cx, cy, r = CARD_PORTRAIT
    items.extend(photo_frame(svg, cx, cy, r, mat))
    x, y, pw, ph = CARD_NAME
    items.append(rect(x, y, pw, ph, rx=ph / 2, fill=plate, stroke=plate_line, stroke_width=2.5))
    scaled(svg, items)
    badge = (cx + r * 0.72, cy - r * 0.72)     # a special kind's star sits on the frame's shoulder
    save(svg, "ui/%s.svg" % name, portraitCentre=(2 * cx, 2 * cy), portraitRadius=(2 * r, 2 * r),
         badgeCentre=(2 * badge[0], 2 * badge[1]),
         nameTopLeft=(2 * x, 2 * y), nameBottomRight=(2 * (x + pw), 2 * (y + ph)))


# --------------------------------------------------------------------------------------------
# Silhouettes: each kind's portrait with the cat filled in one flat colour, for kinds the
# player has not found yet; the outline is the kind's own, so it is a fair hint.
# --------------------------------------------------------------------------------------------

SILHOUETTE_BADGE = "#E3E8EF"
SILHOUETTE_CAT = "#8C97A8"
_PAINT = re.compile(r'(fill|stroke)="(?!none")[^"]*"')


def silhouettes():
    for kind in art.KIND_ORDER:
        svg = art.draw_portrait(kind)
        cat = svg.items[2:]         # the first two items are the badge
        svg.items = art.badge(svg, 128, 128, 118, SILHOUETTE_BADGE)
        svg.items += [_PAINT.sub(lambda m: '%s="%s"' % (m.group(1), SILHOUETTE_CAT), item) for item in cat]
        save(svg, "silhouettes/%s.svg" % kind)


def write_list():
    pictures = []
    for rel, svg, points in LISTED:
        entry = {"file": rel, "width": svg.w, "height": svg.h}
        if points:
            entry["points"] = {k: [round(v[0], 2), round(v[1], 2)] for k, v in points.items()}
        pictures.append(entry)
    full = os.path.join(art.ART, "assets.json")
    with open(full, "w", encoding="utf-8") as fh:
        json.dump({"pictures": pictures}, fh, indent=2)
        fh.write("\n")
    art.WRITTEN.append(full)


def main():
    star_badge()
    need_bubble("need_food", art.food_bowl)
    need_bubble("need_yarn", art.yarn_ball)
    new_bond_heart()
    hint_paw()
    hint_ring()
    slider_handle()
    dropdown_arrow()
    button_states()
    confirm_dialog()
    goodbye_card()
    away_card()
    book_page()
    book_card("book_card", "#FFFFFF", "#FFF4E3", "#E8CFAE", "#FFD9A8", "#FFE8C8", "#E8B98A")
    book_card("book_card_unknown", "#F7F8FA", "#E9ECF1", "#C9D0DA", SILHOUETTE_BADGE, "#E9ECF1", "#B9C3D0")
    silhouettes()
    write_list()
    print("wrote %d files" % len(art.WRITTEN))


if __name__ == "__main__":
    main()
