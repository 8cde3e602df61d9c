#!/usr/bin/env python3
"""Pictures of the first map's scripts: the decoration kinds of their objects (chests, doors,
traps, notes, the dig spot, the cooking sites, the story's gates, coffins and statues), whose
timelines hold every frame range the scripts play on them, the backgrounds of the tips and the
notes, and the speakers' portraits.

The kinds show a picture per frame range: a timeline holds each key frame's picture until the
next one. The tip backgrounds have ".jpg" names and hold JPEG data. Run from anywhere; the output is
checked in.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from assetlib import draw, png  # noqa: E402
from assetlib.portraits import speaker_portrait  # noqa: E402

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


def coffin(opened):
    def pixel(x, y):
        body = box(8, 14, 58, 60, (70, 52, 40, 255), (36, 26, 20, 255), x, y)
        if opened and body and 14 <= x < 52 and 20 <= y < 54:
            return (20, 16, 14, 255)
        lid = not opened and box(6, 10, 60, 24, (96, 72, 52, 255), (36, 26, 20, 255), x, y)
        return lid or body or CLEAR
    return pixel


def pile(scattered):
    def pixel(x, y):
        stones = ((33, 44, 16), (20, 50, 10), (46, 50, 10), (33, 26, 11)) if not scattered else \
            ((14, 54, 8), (52, 52, 9), (30, 58, 6), (44, 38, 5))
        for cx, cy, r in stones:
            d = math.hypot(x - cx, y - cy)
            if d < r:
                return (120 - d * 2, 116 - d * 2, 106 - d * 2, 255) if d < r - 2 else (60, 56, 52, 255)
        return CLEAR
    return pixel


def slab(opened):
    def pixel(x, y):
        if opened:
            return (22, 18, 16, 255) if 10 <= x < 56 and 6 <= y else CLEAR
        return (104 + 8 * draw.noise(x // 4, y // 4), 96, 86, 255) if (x + 2 * y) % 23 else (64, 58, 52, 255)
    return pixel


def statue(x, y):
    head = (x - 33) ** 2 + (y - 16) ** 2 < 81
    body = box(20, 24, 46, 62, (140, 138, 130, 255), (80, 78, 74, 255), x, y)
    return (150, 148, 140, 255) if head else body or CLEAR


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


def frame_kind(name, ranges):
    """donghua/script_<name>.csb for a map's scripts: shut at each (first, last) range's first
    frame, open at its last."""
    keys = {0: "door_shut"}
    for first, last in ranges:
        keys.setdefault(first, "door_shut")
        keys[last] = "door_open"
    kind(name, CELL, [(index, "donghua/script/%s.png" % picture) for index, picture in sorted(keys.items())],
         max(last for _, last in ranges))


def kinds():
    pictures = "donghua/script/%s.png"
    for name, pixel in [("chest_shut", chest(False)), ("chest_open", chest(True)), ("door_shut", door(False)),
                        ("door_open", door(True)), ("trap_hidden", trap(False)), ("trap_sprung", trap(True)),
                        ("note", note), ("note_taken", lambda x, y: CLEAR), ("dig_mound", dig(False)),
                        ("dig_hole", dig(True))]:
        png.write(out(pictures % name), CELL, CELL, pixel)
    for name, pixel in [("coffin_shut", coffin(False)), ("coffin_open", coffin(True)), ("statue", statue),
                        ("pile", pile(False)), ("pile_scattered", pile(True)), ("slab_shut", slab(False)),
                        ("slab_open", slab(True))]:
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
    # Story gates shut on 0 to 3 and 1 to 3, swing on 178 to 179 and open on 549 to 550, 800 to 801,
    # 860 to 862, 1000 to 1003 and 1799 to 1800; coffins, spots and figures change on every range
    # up to 862; statues only turn.
    kind("gate", CELL, [(0, p("door_shut")), (178, p("door_open")), (549, p("door_open")), (551, p("door_shut")),
                        (800, p("door_open"))], 1800)
    kind("coffin", CELL, [(0, p("coffin_shut")), (6, p("coffin_open"))], 862)
    kind("statue", CELL, [(0, p("statue"))], 1)
    # The second map's stone piles scatter on 20 to 80, its plate sinks on 11 to 24, its hidden
    # stone door opens on 6 to 8; the companion's places hold nothing until the figure stands there.
    kind("pile", CELL, [(0, p("pile")), (20, p("pile_scattered"))], 80)
    kind("plate", CELL, [(0, p("trap_hidden")), (11, p("trap_sprung"))], 24)
    kind("slab", CELL, [(0, p("slab_shut")), (6, p("slab_open"))], 8)
    kind("figure", CELL, [(0, p("note_taken"))], 1)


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


def coffin_lid(dx, dy):
    return 24 if abs(dx) < 140 and abs(dy) < 300 and (abs(abs(dx) - 130) < 10 or abs(abs(dy) - 290) < 10) else 0


def door_arch(dx, dy):
    inside = abs(dx) < 170 and -260 < dy < 300
    return 22 if inside and (abs(abs(dx) - 160) < 10 or abs(dy + 250) < 10 or abs(dx) < 6) else 0


def ivory_box(dx, dy):
    inside = abs(dx) < 200 and abs(dy) < 120
    return 26 if inside and (abs(abs(dx) - 190) < 10 or abs(abs(dy) - 110) < 10 or abs(dy + 40) < 5) else 0


def statue_outline(dx, dy):
    head = math.hypot(dx, dy + 200) < 60
    body = abs(dx) < 90 - (dy + 140) * 0.1 and -140 < dy < 260
    return 20 if head or (body and abs(abs(dx) - 80) < 14) else 0


def chair(dx, dy):
    return 20 if (abs(dx + 90) < 10 and -250 < dy < 200) or (abs(dx - 90) < 10 and 0 < dy < 200) or (
        abs(dy) < 10 and abs(dx) < 100) else 0


def table_top(dx, dy):
    return 20 if (abs(dy + 40) < 14 and abs(dx) < 250) or (abs(abs(dx) - 220) < 10 and -40 < dy < 220) else 0


def bed(dx, dy):
    return 20 if (abs(abs(dy) - 120) < 10 and abs(dx) < 260) or (abs(abs(dx) - 250) < 10 and abs(dy) < 130) else 0


# --- The third map's tips.
def iron_door(dx, dy):
    inside = abs(dx) < 180 and abs(dy) < 300
    return 24 if inside and (abs(abs(dx) - 170) < 10 or int(dy + 300) % 60 < 8 or abs(dx) < 6) else 0


def folding_screen(dx, dy):
    inside = abs(dx) < 240 and abs(dy) < 260
    return 22 if inside and (int(dx + 240) % 120 < 8 or abs(abs(dy) - 250) < 10) else 0


def coiled_dragon(dx, dy):
    r = math.hypot(dx, dy)
    return 24 if r < 260 and abs(math.sin(r / 30.0 + math.atan2(dy, dx))) > 0.92 else 0


def boulder(dx, dy):
    r = math.hypot(dx * 0.9, dy * 1.2)
    return 24 if 200 < r < 220 or (r < 200 and abs(dx + dy * 0.5) < 6) else 0


def winding_path(dx, dy):
    return 22 if abs(dx - 120 * math.sin(dy / 90.0)) < 14 and abs(dy) < 330 else 0


def octagon(dx, dy):
    r = max(abs(dx), abs(dy), (abs(dx) + abs(dy)) / 1.414)
    return 24 if 200 < r < 216 or 90 < r < 100 else 0


def altar(dx, dy):
    return 22 if (abs(dy - 60) < 12 and abs(dx) < 200) or (abs(abs(dx) - 150) < 12 and 60 < dy < 260) or (
        math.hypot(dx, dy + 60) < 40) else 0


def mechanism_disc(dx, dy):
    r = math.hypot(dx, dy)
    return 24 if 210 < r < 224 or (r < 210 and abs(math.sin(math.atan2(dy, dx) * 4)) < 0.08) else 0


def kneeling_figure(dx, dy):
    head = math.hypot(dx, dy + 150) < 50
    return 20 if head or (abs(dx) < 110 and -100 < dy < 200 and abs(abs(dx) - 100) < 12) else 0


def skull(dx, dy):
    r = math.hypot(dx, dy * 0.9)
    eye = math.hypot(abs(dx) - 60, dy + 30) < 30
    return 24 if 170 < r < 186 or eye else 0


def stele(dx, dy):
    inside = abs(dx) < 150 and -320 < dy < 300
    return 20 if inside and (abs(abs(dx) - 140) < 10 or abs(dy + 310) < 10 or int(dy) % 50 < 4) else 0


def chariot(dx, dy):
    wheel = abs(math.hypot(dx + 120, dy - 120) - 90) < 10 or abs(math.hypot(dx - 120, dy - 120) - 90) < 10
    return 22 if wheel or (abs(dy + 20) < 10 and abs(dx) < 240) else 0


THIRD_MAP_BACKGROUNDS = (("tiemen", iron_door), ("pingfeng", folding_screen), ("longxingdiaoxiang", coiled_dragon),
                         ("jushi", boulder), ("xiandao", winding_path), ("bajiaopan", octagon),
                         ("heshizhutai", altar), ("xuanjipan", mechanism_disc), ("guirenyong", kneeling_figure),
                         ("tougu", skull), ("mubei", stele), ("chema", chariot))
# --- End of the third map's tips.


def backgrounds():
    for name, motif in (("di", ground), ("ding", cauldron), ("shizhuo", stone_table), ("zitiao", paper),
                        ("guancai", coffin_lid), ("men", door_arch),
                        # The second map's tips.
                        ("xiangyaxi", ivory_box), ("shixiang", statue_outline), ("yizi", chair), ("zhuozi", table_top),
                        ("chuang", bed)) + THIRD_MAP_BACKGROUNDS:
        w, h, pixel = background(motif)
        png.write(out("map/event/special_tips_bg/special_tips_bg_%s.jpg" % name), w, h, pixel)


# The speakers' portraits: a head and shoulders in each one's colour.
PORTRAITS = {"event_speak_baiyuan.png": (230, 230, 220), "event_speak_shiwang.jpg": (120, 90, 60),
             "heiying.png": (40, 40, 48), "baiying.png": (210, 214, 224), "event_speak_baihun.png": (190, 220, 240),
             "event_speak_xueshi.png": (110, 130, 90), "event_speak_honghou.png": (200, 70, 50),
             "event_speak_guaiying.png": (90, 60, 110), "belmorath.png": (150, 120, 160),
             # The second map's speakers.
             "event_speak_tandrel.jpg": (170, 140, 90), "event_speak_dorezez.jpg": (90, 110, 150),
             "event_speak_oskarn.jpg": (140, 60, 70),
             # The third map's speakers: its lord, the assassin and the guarded coffin's sleeper.
             "kaltheron_touxiang.jpg": (120, 100, 140), "teskor_touxiang.jpg": (70, 80, 70),
             "vorhal_touxiang.jpg": (160, 110, 80),
             # The fourth map's lords, its woman ghost and the gambler.
             "4_bagong_fendar.jpg": (150, 130, 80), "4_bagong_gilvan.jpg": (90, 140, 110),
             "4_bagong_hadrum.jpg": (160, 90, 60), "4_bagong_belvor.jpg": (100, 100, 150),
             "4_bagong_corsen.jpg": (140, 140, 140), "4_bagong_jorrick.jpg": (170, 110, 130),
             "nvgui_touxiang.jpg": (220, 220, 235), "dugui_touxiang.jpg": (120, 150, 70),
             # The woman at the lords' door, the old elder and the other lords who speak.
             "nvren_touxiang.jpg": (200, 150, 160), "laotou_touxiang.jpg": (170, 170, 150),
             "4_bagong_ostrel.jpg": (150, 130, 80),
             "4_bagong_brevan.jpg": (80, 130, 150), "4_bagong_corwick.jpg": (130, 80, 150),
             "4_bagong_dunmar.jpg": (90, 140, 90), "4_bagong_elwyth.jpg": (160, 100, 70)}


# The speech box puts a portrait's left edge 50 points in and its text 210 points in: a portrait
# wider than 160 points would lie over the start of every line.
PORTRAIT_SIZE = 150
# The speech panel's own fill, so that no square shows round a portrait.
SPEECH_MATTE = (40, 34, 28)
# Speakers drawn as the party's members are, with their names on the bust's plate.
NAMED_PORTRAITS = {"dravik_touxiang.jpg": "Dravik"}


def portraits():
    size = PORTRAIT_SIZE
    for name, (r, g, b) in PORTRAITS.items():
        def pixel(x, y):
            centre, unit = size / 2.0, size / 200.0
            head = (x - centre) ** 2 + (y - 70 * unit) ** 2 < (45 * unit) ** 2
            shoulders = y > 120 * unit and (x - centre) ** 2 / (90.0 * unit) ** 2 + (y - size) ** 2 / (75.0 * unit) ** 2 < 1
            return (r, g, b, 255) if head or shoulders else CLEAR
        # A ".jpg" portrait keeps no see-through background: it lies on the speech box's dark.
        png.write(out("map/event/speak/" + name), size, size, pixel, matte=SPEECH_MATTE)
    for name, speaker in NAMED_PORTRAITS.items():
        png.write(out("map/event/speak/" + name), size, size, speaker_portrait(speaker, size), matte=SPEECH_MATTE)


if __name__ == "__main__":
    kinds()
    backgrounds()
    portraits()
