#!/usr/bin/env python3
"""Writes the home map's pictures under assets/du_img/: the map itself with its roads, yard, pond
and wall, the buildings (their labels are the buttons' titles), construction sites, level
decorations, counters, popup frames, the progress ring, the speech bubble and the ring of light
round a newly revealed building ("du_img/guangquan.plist"). Deterministic."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from assetlib import particle, png  # noqa: E402
from assetlib.draw import noise, rounded_box, solid  # noqa: E402
from assetlib.paths import asset  # noqa: E402
from home_map import BUILDING_SIZE, BUILDINGS, TITLE_RISE, TRADE_POST_SIZE  # noqa: E402

W, H = 720, 1280
BUILDING = BUILDING_SIZE

# The residents' routes, drawn as the map's paths (design points).
PATHS = [
    [(567, 364), (422, 352), (309, 400), (209, 467)],
    [(588, 367), (411, 352), (321, 522), (230, 682)],
    [(567, 367), (411, 352), (476, 499), (560, 621)],
    [(549, 373), (476, 352), (406, 374), (395, 442), (391, 534), (394, 628), (392, 720), (386, 812), (445, 845),
     (514, 849)],
    [(386, 812), (343, 910), (297, 977), (247, 1063), (231, 1166), (228, 1280)],
    [(740, 883), (606, 881), (504, 879), (395, 856), (348, 755)],
    [(347, 839), (344, 745), (335, 646), (325, 552), (305, 447), (272, 365), (215, 297), (136, 276)],
    [(542, 1290), (535, 1204), (534, 1113), (550, 1024), (567, 943), (564, 859)],
]

# Roof colour and wall colour of each building picture.
BUILDING_LOOK = {
    "cangku": ((120, 80, 50), (170, 140, 100)), "zhizuo": ((90, 100, 120), (165, 150, 125)),
    "zhiyao": ((70, 120, 70), (170, 160, 120)), "pengren": ((150, 70, 50), (175, 150, 115)),
    "jia": ((140, 60, 60), (190, 170, 130)), "tansuo": ((60, 90, 130), (160, 145, 115)),
    "jishi": ((170, 130, 40), (185, 160, 120)), "xiamu": ((60, 60, 70), (130, 120, 110)),
    "suangua": ((110, 60, 130), (175, 150, 150)), "diaoyu": ((90, 70, 45), (150, 120, 85)),
}


def smooth_noise(u, v):
    """Noise blended between the corners of its cell, for soft patches of earth."""
    i, j = int(u), int(v)
    fu, fv = u - i, v - j
    fu, fv = fu * fu * (3 - 2 * fu), fv * fv * (3 - 2 * fv)
    top = noise(i, j) * (1 - fu) + noise(i + 1, j) * fu
    bottom = noise(i, j + 1) * (1 - fu) + noise(i + 1, j + 1) * fu
    return top * (1 - fv) + bottom * fv


def out(name):
    return asset("du_img/" + name)


def path_mask():
    """1 where a path runs, 2 on its edge: discs stamped along every segment."""
    mask = bytearray(W * H)
    for route in PATHS:
        for (x0, y0), (x1, y1) in zip(route, route[1:]):
            steps = max(1, int(math.hypot(x1 - x0, y1 - y0) / 3))
            for s in range(steps + 1):
                cx, cy = x0 + (x1 - x0) * s / steps, H - (y0 + (y1 - y0) * s / steps)
                for dy in range(-17, 18):
                    for dx in range(-17, 18):
                        px, py, d = int(cx + dx), int(cy + dy), dx * dx + dy * dy
                        if 0 <= px < W and 0 <= py < H and d <= 289:
                            i = py * W + px
                            mask[i] = 1 if d <= 196 else max(mask[i], 2) if mask[i] != 1 else 1
    return mask


def home_map():
    mask = path_mask()

    def pixel(x, y):
        dy = H - y  # design y
        grain = noise(x // 3, y // 3)
        # The wall along the top, with the gate where the explorers leave.
        if y < 34 and not 170 < x < 290:
            brick = (x // 24 + (y // 12) % 2) % 2
            return (95 + 15 * brick, 85 + 12 * brick, 75, 255)
        # The pond in the lower right corner.
        pond = ((x - 610) / 120) ** 2 + ((dy - 120) / 85) ** 2
        if pond < 1:
            depth = 1 - pond
            ripple = 10 * math.sin(x * 0.15 + y * 0.05)
            return (40 + ripple, 90 + 40 * depth + ripple, 130 + 60 * depth, 255)
        if pond < 1.12:
            return (120 + 30 * grain, 110 + 20 * grain, 80, 255)
        m = mask[y * W + x]
        if m == 1:
            flag = (x // 20 + y // 20) % 2
            return (150 + 25 * grain - 8 * flag, 130 + 20 * grain - 8 * flag, 100 + 15 * grain, 255)
        if m == 2:
            return (105, 90, 70, 255)
        # The yard: paving where idle residents stand.
        if x > 430 and dy < 440 and dy > 230:
            slab = x % 40 < 2 or y % 40 < 2
            return (120, 110, 95, 255) if slab else (165 + 20 * grain, 155 + 18 * grain, 135, 255)
        # Ground: grass with worn earth.
        earth = smooth_noise(x / 48, y / 48)
        g = 0.6 + 0.4 * grain
        if earth > 0.62:
            return (120 * g, 105 * g, 70 * g, 255)
        return (70 * g + 20 * earth, 110 * g + 20 * earth, 60 * g, 255)

    png.write(out("home/home_ditu.png"), W, H, pixel)


def building(roof, wall):
    w, h = BUILDING

    def pixel(x, y):
        if ((x - w / 2) / (w / 2 - 4)) ** 2 + ((y - h + 8) / 10) ** 2 < 1 and y > h - 16:
            return (0, 0, 0, 90)  # shadow
        if 12 <= x < w - 12 and 48 <= y < h - 10:
            if abs(x - w / 2) < 12 and y > h - 40:
                return (60, 40, 30, 255)  # door
            if y > h - 14 or x < 15 or x >= w - 15:
                return (wall[0] * 0.7, wall[1] * 0.7, wall[2] * 0.7, 255)
            return (*wall, 255)
        if 4 <= x < w - 4 and 4 <= y < 56:
            # The roof seen from above and in front: a lit back slope, a shaded front one, tiles.
            shade = 1.0 if y < 24 else 0.72
            if y in (23, 24) or x in (4, 5, w - 6, w - 5) or y in (4, 5, 54, 55):
                shade = 0.45
            elif (x // 10 + (y // 8) % 2) % 2:
                shade -= 0.08
            return (roof[0] * shade, roof[1] * shade, roof[2] * shade, 255)
        return (0, 0, 0, 0)

    return pixel


def plaque(pixel, w, h, rise=0):
    """A dark band across the picture, `rise` points above its middle, so its title reads over it."""
    middle = h / 2 - rise

    def framed(x, y):
        if 6 <= x < w - 6 and middle - 15 <= y < middle + 15:
            edge = x < 9 or x >= w - 9 or y < middle - 12 or y >= middle + 12
            return (150, 120, 70, 255) if edge else (50, 35, 25, 235)
        return pixel(x, y)

    return framed


def construction_site():
    w, h = BUILDING

    def pixel(x, y):
        if 10 <= x < w - 10 and 30 <= y < h - 8:
            post = (x - 10) % 36 < 5 or (y - 30) % 26 < 4
            stripe = (x + y) // 10 % 2
            if post:
                return (140, 100, 60, 255)
            return (200, 170, 60, 255) if stripe else (60, 55, 50, 220)
        return (0, 0, 0, 0)

    return pixel


def decoration(kind, level):
    """Small marks of a facility's level: tools, herb jars, pots."""
    colour = {"gongjutai": (150, 150, 160), "zhiyao": (90, 160, 90), "zaotai": (200, 110, 60)}[kind]

    def pixel(x, y):
        d = math.hypot(x - 17, y - 17)
        if d > 15:
            return (0, 0, 0, 0)
        if d > 12:
            return (60, 45, 30, 255)
        bright = 0.7 + 0.1 * level + 0.2 * (1 - y / 34)
        return (colour[0] * bright, colour[1] * bright, colour[2] * bright, 255)

    return pixel


def ruins(x, y):
    stone = noise(x // 8, y // 8)
    if ((x - 60) / 58) ** 2 + ((y - 40) / 38) ** 2 > 1:
        return (0, 0, 0, 0)
    if stone > 0.55:
        return (130 + 40 * stone, 120 + 35 * stone, 105, 255)
    return (80, 70, 55, 200)


def coin_bar(colour):
    w, h = 220, 46
    box = rounded_box(w, h, 20, (40, 30, 25), (150, 120, 70), 220)

    def pixel(x, y):
        d = math.hypot(x - 24, y - 23)
        if d < 17:
            return (*colour, 255) if d < 14 else (90, 70, 30, 255)
        return box(x, y)

    return pixel


def gear(x, y):
    a = math.atan2(y - 22, x - 22)
    r = math.hypot(x - 22, y - 22)
    rim = 17 + 4 * (math.cos(8 * a) > 0)
    if r > rim:
        return (0, 0, 0, 0)
    if r < 7:
        return (40, 30, 25, 255)
    return (190, 180, 160, 255)


def memo_book(x, y):
    if not (8 <= x < 52 and 6 <= y < 54):
        return (0, 0, 0, 0)
    if x < 14:
        return (90, 40, 30, 255)
    if 6 <= y < 10 or y >= 50 or x >= 48:
        return (230, 220, 190, 255)
    lines = (y - 14) % 8 == 0 and 20 <= x < 44
    return (120, 60, 40, 255) if not lines else (230, 210, 170, 255)


def trade_stall(x, y):
    w, h = 130, 100
    if y < 36:
        stripe = (x // 13) % 2
        if abs(x - w / 2) < w / 2 - 4 and y >= 8 + abs(x - w / 2) * 0.1:
            return (190, 60, 50, 255) if stripe else (230, 210, 170, 255)
        return (0, 0, 0, 0)
    if 10 <= x < w - 10 and y < h - 6:
        if y > h - 40:
            return (120, 80, 45, 255)
        return (90, 60, 35, 255) if x < 16 or x >= w - 16 else (0, 0, 0, 0)
    return (0, 0, 0, 0)


def progress_ring(x, y):
    """A small dial on the building's face, below its raised title."""
    r = math.hypot(x - 50, y - 50)
    return (120, 230, 120, 200) if 20 <= r < 26 else (0, 0, 0, 0)


def red_dot(x, y):
    d = math.hypot(x - 11.5, y - 11.5)
    return (0, 0, 0, 0) if d > 11 else (255, 255, 255, 255) if d > 9 else (220, 40, 30, 255)


def bubble_tail(x, y):
    return (250, 245, 230, 230) if abs(x - 10) < (14 - y) * 0.7 else (0, 0, 0, 0)


def main():
    home_map()
    for _, _, _, picture, _, _ in BUILDINGS:
        roof, wall = BUILDING_LOOK[picture]
        png.write(out("home/home_%s.png" % picture), *BUILDING,
                  plaque(building(roof, wall), *BUILDING, TITLE_RISE.get(picture, 0)))
    png.write(out("home/home_jianzao.png"), *BUILDING, plaque(construction_site(), *BUILDING, TITLE_RISE["jianzao"]))
    for kind in ("gongjutai", "zhiyao", "zaotai"):
        for level in (1, 2, 3):
            png.write(out("home/home_%s_%d.png" % (kind, level)), 34, 34, decoration(kind, level))
    png.write(out("home/home_feixu.png"), 120, 80, ruins)
    png.write(out("home/home_anniu.png"), 76, 52, rounded_box(76, 52, 14, (70, 50, 35), (190, 150, 90)))
    png.write(out("home/home_anniu_ok.png"), 150, 58, rounded_box(150, 58, 18, (110, 75, 45), (220, 180, 110)))
    png.write(out("home/home_qian.png"), 220, 46, coin_bar((240, 200, 70)))
    png.write(out("home/home_zuan.png"), 220, 46, coin_bar((120, 200, 250)))
    png.write(out("home/home_chilun.png"), 44, 44, gear)
    png.write(out("home/home_bwl.png"), 60, 60, memo_book)
    png.write(out("home/home_jiaoyi.png"), *TRADE_POST_SIZE, plaque(trade_stall, *TRADE_POST_SIZE, TITLE_RISE["jiaoyi"]))
    # The popups' and panels' ground hides what lies under it: drawn opaque, with corners small
    # enough that, stretched to a whole screen's height, they leave no gap for what lies under.
    png.write(out("home/home_huode.png"), 620, 300, rounded_box(620, 300, 8, (45, 35, 28), (190, 150, 90)))
    png.write(out("home/home_hei.png"), 720, 1280, solid((0, 0, 0), 200))
    png.write(out("home_jindu.png"), 100, 100, progress_ring)
    png.write(asset("res/img/hongdian.png"), 24, 24, red_dot)
    # The ring of light round a newly revealed building; its "spark.png" is the expeditions' one.
    particle.write(out("guangquan.plist"), particle.effect(
        36, -1, 1.2, 0, (1.0, 0.9, 0.5, 0.9), emitterType=1, maxRadius=52, maxRadiusVariance=3, minRadius=52,
        rotatePerSecond=90, rotatePerSecondVariance=10, startParticleSize=18, finishParticleSize=6))
    png.write(out("shuohua_jian.png"), 20, 14, bubble_tail)
    png.write(out("shuohua_beijing.png"), 260, 44, rounded_box(260, 44, 16, (40, 35, 30), (240, 230, 210), 220))


if __name__ == "__main__":
    main()
