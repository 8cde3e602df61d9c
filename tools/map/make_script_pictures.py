#!/usr/bin/env python3
"""Pictures of the first map's scripts: the decoration kinds of their objects (chests, doors,
traps, notes, the dig spot, the cooking sites), whose timelines hold every frame range the
scripts play on them, and the backgrounds of the inspect tips and the notes.

The kinds show a picture per frame range: a timeline holds each key frame's picture until the
next one. The tip backgrounds have ".jpg" names and hold PNG data, which the decoders read by
content. Run from anywhere; the output is checked in.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from assetlib import draw, png  # noqa: E402

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
CELL = 66
CLEAR = (0, 0, 0, 0)


def out(name):
    path = os.path.join(ASSETS, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def box(x0, y0, x1, y1, fill, edge, x, y, border=3):
    if not (x0 <= x < x1 and y0 <= y < y1):
        return None
    inner = x0 + border <= x < x1 - border and y0 + border <= y < y1 - border
    return fill if inner else edge


def chest(opened):
    def pixel(x, y):
        if opened:
            lid = box(10, 6, 56, 20, (70, 44, 22, 255), (40, 26, 14, 255), x, y)
            if lid:
                return lid
            gold = box(14, 22, 52, 30, (226, 188, 70, 255), (150, 110, 40, 255), x, y, 2)
            if gold:
                return gold
        else:
            lid = box(10, 18, 56, 34, (128, 80, 40, 255), (60, 38, 20, 255), x, y)
            if lid:
                return (200, 170, 80, 255) if abs(x - 33) < 4 and 26 <= y < 34 else lid
        body = box(10, 30, 56, 58, (112, 70, 34, 255), (60, 38, 20, 255), x, y)
        if body:
            return (90, 90, 96, 255) if y in (40, 41, 48, 49) else body
        return CLEAR
    return pixel


def door(opened):
    def pixel(x, y):
        frame = box(2, 0, 64, 66, (72, 62, 52, 255), (40, 34, 30, 255), x, y, 6)
        if not frame:
            return CLEAR
        if 8 <= x < 58 and 6 <= y:
            if opened:
                return (20, 16, 14, 255) if x > 16 else (96, 60, 30, 255)
            plank = (x - 8) % 12 in (0, 1)
            studs = (x - 14) % 12 == 0 and y % 14 == 7
            return (60, 60, 64, 255) if studs else (84, 52, 24, 255) if plank else (130, 86, 42, 255)
        return frame
    return pixel


def trap(sprung):
    def pixel(x, y):
        plate = box(8, 8, 58, 58, (100, 94, 84, 255), (70, 64, 58, 255), x, y)
        if not plate:
            return CLEAR
        if sprung and (x + y) % 10 < 2 and 14 <= x < 52 and 14 <= y < 52:
            return (190, 190, 200, 255)
        return (92 + 12 * draw.noise(x, y), 86, 76, 255) if not sprung else (60, 40, 36, 255)
    return pixel


def note(x, y):
    paper = box(16, 20, 50, 46, (232, 220, 186, 255), (170, 150, 110, 255), x, y, 2)
    if paper:
        return (110, 90, 70, 255) if y % 5 == 0 and 20 <= x < 46 and 24 <= y < 42 else paper
    return CLEAR


def dig(hole):
    def pixel(x, y):
        r = math.hypot(x - 33, (y - 36) * 1.4)
        if hole:
            return (24, 18, 12, 255) if r < 16 else (96, 72, 48, 255) if r < 22 else CLEAR
        return (124 - r * 2, 96 - r * 2, 62, 255) if r < 24 else CLEAR
    return pixel


def cooking(lit):
    size = 2 * CELL

    def pixel(x, y):
        ring = math.hypot(x - size / 2, y - size / 2)
        if lit and ring < 30:
            heat = 1 - ring / 30
            return (255, int(110 + 130 * heat), int(30 + 60 * heat), 255)
        if ring < 34:
            return (40, 34, 30, 255)
        if ring < 48 and int(math.degrees(math.atan2(y - 66, x - 66)) // 30) % 2:
            return (120, 112, 100, 255)
        return (96, 90, 80, 255) if ring < 48 else CLEAR
    return pixel, size


LAYOUT = """<?xml version="1.0" encoding="UTF-8"?>
<layout version="1">
  <node type="Node" name="%(name)s" size="%(size)d,%(size)d">
    <node type="Sprite" name="face" position="%(half)d,%(half)d">
      <picture role="normal" path="%(first)s"/>
    </node>
  </node>
  <timeline frameRate="30" duration="%(duration)d">
    <track node="face" property="picture">
%(frames)s
    </track>
  </timeline>
</layout>
"""


def kind(name, size, keys, duration):
    """Writes donghua/script_<name>.csb: from each key frame on, its picture."""
    frames = "\n".join('      <frame index="%d" value="%s"/>' % (index, picture) for index, picture in keys)
    with open(out("donghua/script_%s.csb" % name), "w", encoding="utf-8") as f:
        f.write(LAYOUT % {"name": name, "size": size, "half": size // 2, "first": keys[0][1], "duration": duration,
                          "frames": frames})


def kinds():
    pictures = "donghua/script/%s.png"
    for name, pixel in [("chest_shut", chest(False)), ("chest_open", chest(True)), ("door_shut", door(False)),
                        ("door_open", door(True)), ("trap_hidden", trap(False)), ("trap_sprung", trap(True)),
                        ("note", note), ("note_taken", lambda x, y: CLEAR), ("dig_mound", dig(False)),
                        ("dig_hole", dig(True))]:
        png.write(out(pictures % name), CELL, CELL, pixel)
    for name, lit in (("cooking_cold", False), ("cooking_lit", True)):
        pixel, size = cooking(lit)
        png.write(out(pictures % name), size, size, pixel)
    p = lambda name: pictures % name  # noqa: E731
    # Chests open on 6 to 8 and 12 to 13; doors open on 549 to 550 and 1799 to 1800 and stay shut
    # on 1 to 3; traps spring on 6 to 8 and 7 to 8; notes go on 7 to 8; the dig spot opens on 8000;
    # cooking sites light on 7 to 8.
    kind("chest", CELL, [(0, p("chest_shut")), (6, p("chest_open"))], 13)
    kind("door", CELL, [(0, p("door_shut")), (549, p("door_open")), (551, p("door_shut")), (1799, p("door_open"))],
         1800)
    kind("trap", CELL, [(0, p("trap_hidden")), (6, p("trap_sprung"))], 8)
    kind("note", CELL, [(0, p("note")), (7, p("note_taken"))], 8)
    kind("dig", CELL, [(0, p("dig_mound")), (8000, p("dig_hole"))], 8000)
    kind("cooking", 2 * CELL, [(0, p("cooking_cold")), (7, p("cooking_lit"))], 8)


def background(motif):
    """A tip background of 600 by 800: a dark panel with a frame and a faint motif."""
    w, h = 600, 800

    def pixel(x, y):
        edge = min(x, y, w - 1 - x, h - 1 - y)
        if edge < 6:
            return (150, 120, 70, 255)
        if edge < 10:
            return (40, 30, 20, 255)
        base = 34 + 10 * draw.noise(x // 3, y // 3)
        shade = motif(x - w / 2, y - h / 2)
        return (base + shade, base + shade * 0.8, base * 0.9 + shade * 0.5, 255)
    return w, h, pixel


def ground(dx, dy):
    return 18 if int((dy + 400) / 40) % 2 == 0 and abs(math.sin(dx / 25.0)) > 0.7 else 0


def cauldron(dx, dy):
    r = math.hypot(dx, (dy - 40) * 1.3)
    return 22 if 150 < r < 170 or (abs(dx) < 120 and abs(dy + 120) < 8) else 0


def stone_table(dx, dy):
    return 20 if (abs(dy) < 12 and abs(dx) < 220) or (abs(abs(dx) - 180) < 14 and 0 < dy < 200) else 0


def paper(dx, dy):
    inside = abs(dx) < 230 and abs(dy) < 330
    return (60 if inside else 0) - (14 if inside and int(dy) % 40 == 0 else 0)


def backgrounds():
    for name, motif in (("di", ground), ("ding", cauldron), ("shizhuo", stone_table), ("zitiao", paper)):
        w, h, pixel = background(motif)
        png.write(out("map/event/special_tips_bg/special_tips_bg_%s.jpg" % name), w, h, pixel)


if __name__ == "__main__":
    kinds()
    backgrounds()
