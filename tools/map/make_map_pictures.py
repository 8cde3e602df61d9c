#!/usr/bin/env python3
"""Plain but readable pictures of the map scene: the first map's tile sheet, fog quarters, the
direction pad, the top bar, the light, the lead and the decorations of the demo level."""
import math
import os

import plist
import png

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
CELL = 66


def out(name):
    path = os.path.join(ASSETS, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def floor(x, y):
    grout = x % 33 in (0, 1) or y % 33 in (0, 1)
    shade = 92 + ((x * 7 + y * 13) % 9)
    return (60, 54, 46, 255) if grout else (shade, shade - 10, shade - 24, 255)


def wall(x, y):
    row = y // 16
    brick_edge = y % 16 in (0, 1) or (x + (row % 2) * 16) % 32 in (0, 1)
    return (40, 36, 34, 255) if brick_edge else (118, 104, 90, 255)


def door(x, y):
    frame = x < 6 or x > 59 or y < 6
    plank = x % 12 in (0, 1)
    if frame:
        return (70, 60, 50, 255)
    return (80, 50, 24, 255) if plank else (128, 84, 40, 255)


def rubble(x, y):
    base = floor(x, y)
    for cx, cy, r in ((20, 24, 12), (44, 40, 14), (30, 50, 8)):
        if (x - cx) ** 2 + (y - cy) ** 2 < r * r:
            return (96, 92, 88, 255)
    return base


TILES = [("m1_floor", floor), ("m1_wall", wall), ("m1_door", door), ("m1_rubble", rubble)]


def tile_sheet():
    width = CELL * len(TILES)

    def pixel(x, y):
        return TILES[x // CELL][1](x % CELL, y)

    png.write(out("map/map1.png"), width, CELL, pixel)
    frames = {}
    for i, (name, _) in enumerate(TILES):
        frames[name + ".png"] = {"frame": "{{%d,0},{%d,%d}}" % (i * CELL, CELL, CELL), "offset": "{0,0}",
                                 "rotated": False, "sourceSize": "{%d,%d}" % (CELL, CELL)}
    plist.write(out("map/map1.plist"), {"frames": frames,
                                         "metadata": {"format": 2, "textureFileName": "map1.png",
                                                      "size": "{%d,%d}" % (width, CELL)}})


def fog():
    # Bit 1 upper right, 2 upper left, 4 lower right, 8 lower left: a set bit is a clear quarter.
    for n in range(15):
        def pixel(x, y, n=n):
            bit = (1 if x >= 33 else 2) if y < 33 else (4 if x >= 33 else 8)
            return (0, 0, 0, 0) if n & bit else (0, 0, 0, 235)

        png.write(out("map/fog/fog_%d.png" % n), CELL, CELL, pixel)


def arrow(direction):
    def pixel(x, y):
        u, v = x - 60, y - 60
        if direction == "down":
            v = -v
        elif direction == "left":
            u, v = v, u
        elif direction == "right":
            u, v = v, -u
        inside = -44 < v < 0 and abs(u) < (v + 44) * 0.8
        stem = 0 <= v < 34 and abs(u) < 12
        ring = abs(math.hypot(x - 60, y - 60) - 56) < 3
        if inside or stem:
            return (230, 210, 170, 255)
        if ring:
            return (150, 130, 100, 255)
        return (30, 26, 22, 150) if math.hypot(x - 60, y - 60) < 56 else (0, 0, 0, 0)

    png.write(out("map/information/key_%s.png" % direction), 120, 120, pixel)


def bars():
    png.write(out("map/information/top_bg.png"), 720, 80,
              lambda x, y: (48, 40, 32, 255) if y < 76 else (150, 120, 80, 255))
    png.write(out("map/information/information_top_bg_bg.png"), 1, 150, lambda x, y: (24, 20, 18, 230))
    png.write(out("map/information/blood_bg2.png"), 111, 14,
              lambda x, y: (30, 22, 20, 255) if 2 <= y < 12 and 2 <= x < 109 else (120, 100, 70, 255))
    png.write(out("map/information/blood_black_ps.png"), 107, 10, lambda x, y: (0, 0, 0, 70 if y < 3 else 0))
    png.write(out("map/information/blood_red_ps.png"), 107, 10, lambda x, y: (200, 40, 40, 255))
    png.write(out("map/information/blood_bg1.png"), 107, 10, lambda x, y: (120, 30, 30, 255))
    png.write(out("map/information/name_bg.png"), 96, 24, lambda x, y: (30, 24, 20, 200))

    def button(colour, mark):
        def pixel(x, y):
            d = math.hypot(x - 40, y - 40)
            if d > 38:
                return (0, 0, 0, 0)
            if mark(x - 40, y - 40):
                return (240, 225, 190, 255)
            return colour + (255,) if d < 35 else (150, 120, 80, 255)
        return pixel

    png.write(out("map/information/top_btn_shop.png"), 80, 80,
              button((90, 60, 30), lambda u, v: abs(u) < 16 and -4 < v < 16 or (abs(u) < 10 and -14 < v < -4)))
    png.write(out("map/information/top_btn_honor.png"), 80, 80,
              button((110, 80, 20), lambda u, v: math.hypot(u, v + 4) < 13 or (abs(u) < 5 and 8 < v < 20)))
    png.write(out("map/information/top_btn_sound_1.png"), 80, 80,
              button((50, 60, 80), lambda u, v: (-18 < u < -6 and abs(v) < 7) or (-6 <= u < 8 and abs(v) < u + 14)))
    png.write(out("battle/people_img/people_img_null.png"), 104, 104,
              lambda x, y: (60, 52, 44, 255) if 3 <= x < 101 and 3 <= y < 101 else (140, 120, 90, 255))


def light():
    def glow(x, y):
        d = math.hypot(x - 220, y - 220) / 220
        a = int(max(0.0, 1 - d) * 90)
        return (255, 190, 110, a)

    png.write(out("huoba.png"), 440, 440, glow)
    png.write(out("huoba2.png"), 160, 160, lambda x, y: (255, 220, 140, int(max(0.0, 1 - math.hypot(x - 80, y - 80) / 80) * 255)))
    png.write(out("shadow_bg.png"), 8, 8, lambda x, y: (0, 0, 0, 255))


def lead():
    def pixel(x, y):
        d = math.hypot(x - 30, y - 34)
        if d < 18:
            return (70, 110, 150, 255)
        if abs(x - 30) < 8 and 4 <= y < 18:
            return (230, 200, 160, 255)  # the head points up, the way the lead faces
        return (0, 0, 0, 0)

    png.write(out("renwudongzuo/lead.png"), 60, 60, pixel)


def decorations():
    def round_thing(colour, radius):
        return lambda x, y: colour + (255,) if math.hypot(x - 33, y - 33) < radius else (0, 0, 0, 0)

    png.write(out("map/deco/urn.png"), CELL, CELL, round_thing((150, 90, 50), 20))
    png.write(out("map/deco/pillar.png"), CELL, CELL, round_thing((170, 170, 160), 26))
    png.write(out("map/deco/lamp.png"), CELL, CELL, round_thing((255, 230, 160), 10))
    png.write(out("map/deco/coffin.png"), CELL, CELL,
              lambda x, y: (90, 60, 40, 255) if 16 <= x < 50 and 4 <= y < 62 else (0, 0, 0, 0))
    png.write(out("map/deco/bones.png"), CELL, CELL,
              lambda x, y: (220, 215, 200, 255) if abs((x - 33) - (y - 33)) < 4 and 10 < x < 56 else (0, 0, 0, 0))
    png.write(out("map/deco/moss.png"), CELL, CELL,
              lambda x, y: (60, 110, 50, 160) if (x * 31 + y * 17) % 11 < 3 else (0, 0, 0, 0))
    # Wall cracks, one per set of open sides (1 up, 2 right, 4 down, 8 left).
    for mask in range(16):
        def crack(x, y, mask=mask):
            hits = [(mask & 1) and y < 20, (mask & 2) and x > 46, (mask & 4) and y > 46, (mask & 8) and x < 20]
            jag = abs((x - 33) - 6 * math.sin(y / 6.0)) < 2 or abs((y - 33) - 6 * math.sin(x / 6.0)) < 2
            return (20, 16, 14, 255) if jag and any(hits) else (0, 0, 0, 0)

        png.write(out("donghua/qiangkuai/a00%02d.png" % mask), CELL, CELL, crack)


def main():
    tile_sheet()
    fog()
    for direction in ("up", "down", "left", "right"):
        arrow(direction)
    bars()
    light()
    lead()
    decorations()


if __name__ == "__main__":
    main()
