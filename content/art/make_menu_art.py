#!/usr/bin/env python3
"""Draws the pictures of the main menu and the settings page as SVG files under content/art/menu.

Run from anywhere:  python3 content/art/make_menu_art.py

It shares the drawing helpers of make_art.py and keeps to the same plain SVG subset.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_art as art  # noqa: E402
from make_art import Svg, circle, ellipse, polygon, rect  # noqa: E402


def tab(name, top, base, line, raised):
    svg = Svg(256, 96)
    y0 = 4 if raised else 12
    fill = svg.linear("tab", [(0, top), (1, base)], 0, y0, 0, 96)
    svg.add(rect(4, y0, 248, 120 - y0, rx=28, fill=fill, stroke=line, stroke_width=4))
    svg.add(rect(24, y0 + 10, 208, 14, rx=7, fill="#FFFFFF", opacity=0.35 if raised else 0.2))
    svg.save("menu/%s.svg" % name)


def sunbeam():
    # A soft shaft of window light, brightest at the top, fading along its length.
    svg = Svg(512, 1024)
    glow = svg.linear("beam", [(0, "#FFF6D8", 0.55), (0.6, "#FFF1C8", 0.22), (1, "#FFF1C8", 0)], 0, 0, 0, 1024)
    svg.add(polygon([(150, 0), (330, 0), (512, 1024), (0, 1024)], fill=glow))
    core = svg.linear("core", [(0, "#FFFFFF", 0.35), (1, "#FFFFFF", 0)], 0, 0, 0, 900)
    svg.add(polygon([(200, 0), (280, 0), (360, 900), (120, 900)], fill=core))
    svg.save("menu/sunbeam.svg")


def mote():
    svg = Svg(64, 64)
    glow = svg.radial("mote", [(0, "#FFFFFF", 1), (0.3, "#FFE7A0", 0.95), (0.6, "#FFD77A", 0.45), (1, "#FFD77A", 0)],
                      32, 32, 32)
    svg.add(circle(32, 32, 32, fill=glow))
    svg.add(circle(32, 32, 7, fill="#FFFFFF"))
    svg.save("menu/mote.svg")


def paw_badge():
    # The title's emblem: a paw print in a round badge.
    svg = Svg(256, 256)
    svg.add(circle(128, 134, 112, fill="#5A3E2A", opacity=0.18))
    fill = svg.radial("badge", [(0, "#FFD9A8"), (1, "#F39A55")], 100, 90, 170)
    svg.add(circle(128, 124, 112, fill=fill, stroke="#FFFFFF", stroke_width=10))
    svg.add(art.paw_print(128, 140, 6.2, "#FFFFFF"))
    svg.save("menu/paw_badge.svg")


def key_cap():
    svg = Svg(160, 96)
    svg.add(rect(4, 12, 152, 80, rx=18, fill="#C9B49C"))
    fill = svg.linear("cap", [(0, "#FFFFFF"), (1, "#F1E6D6")], 0, 4, 0, 84)
    svg.add(rect(4, 4, 152, 80, rx=18, fill=fill, stroke="#C9B49C", stroke_width=4))
    svg.save("menu/key_cap.svg")


def veil():
    # A warm wash over the left of the menu, fading out to the right.
    svg = Svg(640, 64)
    wash = svg.linear("veil", [(0, "#FFF6EA", 0.78), (0.62, "#FFF6EA", 0.66), (1, "#FFF6EA", 0)], 0, 0, 640, 0)
    svg.add(rect(0, 0, 640, 64, fill=wash))
    svg.save("menu/veil.svg")


def focus_frame():
    # The ring drawn around whatever has the keyboard focus.
    svg = Svg(240, 96)
    svg.add(rect(4, 4, 232, 88, rx=22, fill="none", stroke="#FFFFFF", stroke_width=8, opacity=0.9))
    svg.add(rect(4, 4, 232, 88, rx=22, fill="none", stroke="#3F8CF0", stroke_width=5))
    svg.save("menu/focus_frame.svg")


def main():
    tab("tab_idle", "#F3E4CF", "#E8D2B4", "#C9A982", False)
    tab("tab_hover", "#FFE2C2", "#F8CB9C", "#D09060", False)
    tab("tab_active", "#FFC58F", "#F39A55", "#B8612C", True)
    sunbeam()
    mote()
    paw_badge()
    key_cap()
    veil()
    focus_frame()
    print("wrote %d files" % len(art.WRITTEN))


if __name__ == "__main__":
    main()
