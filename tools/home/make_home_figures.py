#!/usr/bin/env python3
"""Writes the 43 figure models of the home map under assets/renwudongzuo/: one timeline per model,
a person seen from above (facing up at rotation 0, the game turns it along its walk) whose feet,
body, head and pack move in each of the model's frame ranges: 0 walking, 1 working, 2 standing,
3 walking with a pack, 4 talking, 5 standing with a pack. The pictures are shared and tinted per
model. Deterministic: the looks come from a fixed seed."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from assetlib import png  # noqa: E402
from assetlib.layout import Timeline, Track, node, sprite, write  # noqa: E402
from assetlib.paths import asset  # noqa: E402

RESIDENT = [(30, 58), (170, 224), (60, 168), (0, 28)]
CHARACTER_8 = [(419, 447), (0, 53), (55, 184), (388, 417), (186, 255), (257, 386)]
SHARED = [(30, 58), (170, 224), (60, 168), (0, 28), (226, 254), (256, 300)]
# The old man's model, shared by characters 26 and 38 and the second merchant: its ranges 3 to 5
# are the merchant's frames, so the residents' work range lies past them.
OLD_MAN = [(30, 58), (603, 657), (60, 168), (526, 602), (186, 239), (241, 524)]
MERCHANT = [None, None, None, (0, 28), (30, 86), (88, 200)]

WALK, WORK, STAND, PACK_WALK, TALK, PACK_STAND = range(6)
WITH_PACK = (PACK_WALK, PACK_STAND)
PICTURES = "renwudongzuo/home_%s.png"

# The home story's fixed frames, beyond the models' ranges: character 10 walks in at the opening
# and in episode 2 (with a pack), character 0 works with its pack in episode 2, character 10
# picks up the epilogue's note.
STORY_FRAMES = {"renwu10": [(WALK, 342, 371), (PACK_WALK, 5810, 5841), (WORK, 1106, 1191)],
                "renwu0": [(WORK, 1022, 1056)]}


def models():
    """(file stem, ranges, look) of every model; characters 26 and 38 share the old man's."""
    rng = random.Random(26)
    robes = [(150, 70, 60), (70, 110, 150), (90, 130, 80), (160, 130, 70), (120, 90, 140), (170, 160, 140),
             (80, 80, 90), (180, 100, 50), (60, 130, 130)]
    hairs = [(40, 30, 25), (90, 60, 35), (20, 20, 20), (150, 110, 60), (110, 100, 95)]
    out = []
    for c in range(39):
        if c in (26, 38):
            continue
        look = {"robe": rng.choice(robes), "hair": rng.choice(hairs), "size": 1.0, "hat": None}
        out.append(("renwu%d" % c, CHARACTER_8 if c == 8 else RESIDENT, look))
    out.append(("laotou", OLD_MAN, {"robe": (120, 90, 60), "hair": (220, 220, 215), "size": 0.95, "hat": None}))
    out.append(("huangbaopangzi", MERCHANT, {"robe": (220, 180, 50), "hair": (40, 30, 25), "size": 1.25,
                                             "hat": (150, 40, 40)}))
    out.append(("lansejunren", MERCHANT, {"robe": (50, 80, 160), "hair": (30, 30, 30), "size": 1.05,
                                          "hat": (110, 110, 120)}))
    for extra, robe in zip((4, 5, 6), [(200, 200, 210), (120, 40, 40), (60, 60, 60)]):
        out.append(("juqing%d" % extra, SHARED, {"robe": robe, "hair": (60, 40, 30), "size": 0.8 if extra == 4 else 1.0,
                                                 "hat": None}))
    return out


class Keys:
    """Key frames per (node, property), set range by range."""

    def __init__(self):
        self.keys = {}

    def put(self, path, prop, index, value, tween=True):
        self.keys.setdefault((path, prop), {})[index] = (value, tween)

    def tracks(self):
        for (path, prop), frames in sorted(self.keys.items()):
            yield Track(path, prop, [(i, v, t) for i, (v, t) in sorted(frames.items())])


def pair(x, y):
    return "%g,%g" % (x, y)


def animate(keys, kind, first, last):
    """The motion of one range: at its ends everything is at rest, so ranges loop cleanly."""
    steps = max(1, (last - first) // 14)
    for name, x in (("foot_l", -6), ("foot_r", 6)):
        keys.put(name, "position", first, pair(x, 0))
        keys.put(name, "position", last, pair(x, 0))
    for prop, rest in (("rotation", "0"), ("scale", "1,1")):
        keys.put("body", prop, first, rest)
        keys.put("body", prop, last, rest)
    keys.put("head", "scale", first, "1,1")
    keys.put("head", "scale", last, "1,1")
    keys.put("pack", "visible", first, "true" if kind in WITH_PACK else "false", False)
    if kind in (WALK, PACK_WALK):
        mid = (first + last) // 2
        for name, x, stride in (("foot_l", -6, 7), ("foot_r", 6, -7)):
            keys.put(name, "position", (first + mid) // 2, pair(x, stride))
            keys.put(name, "position", (mid + last) // 2, pair(x, -stride))
        keys.put("body", "rotation", (first + mid) // 2, "-5")
        keys.put("body", "rotation", (mid + last) // 2, "5")
    elif kind == WORK:
        for s in range(steps):
            at = first + (last - first) * (2 * s + 1) // (2 * steps)
            keys.put("body", "rotation", at, "-14" if s % 2 else "14")
    elif kind == TALK:
        for s in range(1, 2 * steps):
            keys.put("head", "scale", first + (last - first) * s // (2 * steps), "1.12,1.12" if s % 2 else "1,1")
    else:
        keys.put("body", "scale", (first + last) // 2, "1.04,1.04")


def figure(stem, ranges, look):
    size = look["size"]
    parts = [
        sprite("shadow", PICTURES % "shadow", opacity=110),
        sprite("foot_l", PICTURES % "foot", position=(-6, 0)),
        sprite("foot_r", PICTURES % "foot", position=(6, 0)),
        sprite("body", PICTURES % "body", color=look["robe"], children=[
            sprite("pack", PICTURES % "pack", position=(15, 4), visible=False)]),
        sprite("head", PICTURES % "head", position=(0, 2), children=[
            sprite("hair", PICTURES % "hair", position=(8, 6), color=look["hair"])]),
    ]
    if look["hat"]:
        parts[-1].add(sprite("hat", PICTURES % "hat", position=(8, 8), color=look["hat"]))
    keys = Keys()
    for kind, span in enumerate(ranges):
        if span:
            animate(keys, kind, *span)
    for kind, first, last in STORY_FRAMES.get(stem, []):
        animate(keys, kind, first, last)
    duration = max([last for span in ranges if span for last in span[1:]] +
                   [last for _, _, last in STORY_FRAMES.get(stem, [])])
    # The game scales the root, so the model's own size sits on the node under it.
    tracks = [Track("figure/" + ("body/pack" if t.path == "pack" else t.path), t.prop, t.keys) for t in keys.tracks()]
    root = node("Node", stem, children=[node("Node", "figure", scale=(size, size), children=parts)])
    write(asset("renwudongzuo/%s.csb" % stem), root, Timeline(duration, tracks=tracks),
          "A home figure seen from above. Made by tools/home/make_home_figures.py.")


def ellipse(w, h, colour, edge, alpha=255):
    def pixel(x, y):
        d = ((x + 0.5 - w / 2) / (w / 2)) ** 2 + ((y + 0.5 - h / 2) / (h / 2)) ** 2
        if d > 1:
            return (0, 0, 0, 0)
        return (*(edge if d > 0.7 else colour), alpha)
    return pixel


def body(x, y):
    """Shoulders and arms from above, pale so that the model's tint gives the robe's colour."""
    d = ((x + 0.5 - 15) / 15) ** 2 + ((y + 0.5 - 11) / 10) ** 2
    if d > 1:
        return (0, 0, 0, 0)
    shade = 255 if y < 11 else 215
    if d > 0.75:
        shade = 150
    return (shade, shade, shade, 255)


def hair(x, y):
    """The back of the head: hair over the top half, leaving the face's edge at the front."""
    d = math.hypot(x + 0.5 - 8, y + 0.5 - 9)
    return (255, 255, 255, 255) if d < 7.5 and y > 4 else (0, 0, 0, 0)


def hat(x, y):
    d = math.hypot(x + 0.5 - 8, y + 0.5 - 8)
    return (0, 0, 0, 0) if d > 8 else (255, 255, 255, 255) if d > 3 else (200, 200, 200, 255)


def pack(x, y):
    if not (1 <= x < 13 and 1 <= y < 15):
        return (0, 0, 0, 0)
    strap = y in (5, 6)
    return (90, 60, 35, 255) if strap else (150, 110, 60, 255)


def pictures():
    png.write(asset(PICTURES % "shadow"), 34, 26, ellipse(34, 26, (0, 0, 0), (0, 0, 0), 150))
    png.write(asset(PICTURES % "foot"), 8, 10, ellipse(8, 10, (60, 45, 35), (40, 30, 20)))
    png.write(asset(PICTURES % "body"), 30, 22, body)
    png.write(asset(PICTURES % "head"), 16, 16, ellipse(16, 16, (230, 190, 150), (190, 150, 110)))
    png.write(asset(PICTURES % "hair"), 16, 16, hair)
    png.write(asset(PICTURES % "hat"), 16, 16, hat)
    png.write(asset(PICTURES % "pack"), 14, 16, pack)


def main():
    pictures()
    for stem, ranges, look in models():
        figure(stem, ranges, look)


if __name__ == "__main__":
    main()
