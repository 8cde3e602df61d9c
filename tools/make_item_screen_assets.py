#!/usr/bin/env python3
"""Writes the pictures and particle files of the loot screen and the item screen (standard library;
the ".jpg" pictures through python3-pil).

Run from anywhere: python3 tools/make_item_screen_assets.py
Pictures asked for under ".jpg" names hold JPEG data.
One icon per row of the item table goes to assets/prop/<key>.png. The output is deterministic.
"""
import glob
import math
import os
import shutil
import sys

from assetlib import item_pictures, plist, png
from assetlib.draw import noise
from assetlib.lettering import lettered

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "map"))
import make_items  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
ITEMS = 452
KIND_COLOURS = {"J": (150, 120, 80), "C": (120, 140, 90), "R": (160, 80, 70), "T": (170, 150, 60),
                "M": (110, 110, 150), "Q": (90, 140, 150), "L": (180, 160, 120), "S": (200, 170, 70)}
INK = (240, 226, 200)


def out(*parts):
    return os.path.join(ROOT, *parts)


def box(width, height, fill, edge, border=3, grain=10, alpha=255):
    def pixel(x, y):
        if x < border or y < border or x >= width - border or y >= height - border:
            return (*edge, alpha)
        g = grain * noise(x // 2, y // 2)
        return (fill[0] + g, fill[1] + g, fill[2] + g, alpha)

    return pixel


def disc(size, fill, edge):
    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        if d > size / 2:
            return (0, 0, 0, 0)
        if d > size / 2 - 3:
            return (*edge, 255)
        return (*fill, 255)

    return pixel


def with_bar(pixel, width, height, colour, horizontal=True, vertical=True, thickness=4):
    """A plus or minus drawn over a picture."""

    def drawn(x, y):
        cx, cy = width / 2, height / 2
        if horizontal and abs(y + 0.5 - cy) < thickness / 2 and abs(x + 0.5 - cx) < width / 4:
            return (*colour, 255)
        if vertical and abs(x + 0.5 - cx) < thickness / 2 and abs(y + 0.5 - cy) < height / 4:
            return (*colour, 255)
        return pixel(x, y)

    return drawn


def cells_grid(width, height, columns, rows, cell, gap):
    """The grid pictures behind the loot screen's cells: dark slots on a lighter ground."""

    def pixel(x, y):
        for c in range(columns):
            left = 26 + c * (cell + gap)
            for r in range(rows):
                top = 8 + r * (cell + gap)
                if left <= x < left + cell and top <= y < top + cell:
                    return (34, 26, 22, 230)
        return (70, 54, 42, 120)

    return pixel


def settlement_pictures():
    folder = ("map", "settlement")
    # Dark enough that the header's load, red once over the limit, reads on it.
    png.write(out(*folder, "settlement_bg.jpg"), 720, 1280, box(720, 1280, (34, 26, 21), (90, 70, 50), 6))
    png.write(out(*folder, "settlement_zuoshang.png"), 70, 70, disc(70, (150, 110, 60), (210, 170, 100)))
    png.write(out(*folder, "settlement_close.png"), 150, 70,
              lettered(box(150, 70, (90, 50, 40), (200, 150, 100)), "Done", (75, 35), INK, size=30))
    png.write(out(*folder, "settlement_all_pick_up.png"), 180, 70,
              lettered(box(180, 70, (70, 90, 50), (190, 200, 120)), "Take all", (90, 35), INK, size=30))
    png.write(out(*folder, "settlement_all_pick_up_push.png.png"), 180, 70,
              lettered(box(180, 70, (50, 70, 35), (150, 160, 90)), "Take all", (90, 36), INK, size=30))
    png.write(out(*folder, "settlement_stencil_top.png"), 720, 285, box(720, 285, (255, 255, 255), (255, 255, 255)))
    png.write(out(*folder, "settlement_stencil_bottom.png"), 720, 597,
              box(720, 597, (255, 255, 255), (255, 255, 255)))
    png.write(out(*folder, "settlement_grid.png"), 680, 320, cells_grid(680, 320, 6, 3, 90, 19))


def shop_pictures():
    folder = ("map", "shop")
    png.write(out(*folder, "material_shop_chuang_bj.png"), 620, 440, box(620, 440, (60, 46, 36), (170, 130, 90), 5))
    png.write(out(*folder, "material_shop_track.png"), 420, 8, box(420, 8, (30, 24, 20), (30, 24, 20), 1))
    png.write(out(*folder, "material_shop_chuang_tiao.png"), 420, 8, box(420, 8, (200, 160, 70), (200, 160, 70), 1))
    png.write(out(*folder, "material_shop_chuang_dian.png"), 30, 30, disc(30, (230, 200, 130), (120, 90, 50)))
    png.write(out(*folder, "material_shop_sub.png"), 70, 70,
              with_bar(disc(70, (90, 70, 50), (200, 160, 100)), 70, 70, (240, 220, 180), vertical=False))
    png.write(out(*folder, "material_shop_add.png"), 70, 70,
              with_bar(disc(70, (90, 70, 50), (200, 160, 100)), 70, 70, (240, 220, 180)))
    png.write(out(*folder, "material_shop_s_close2.png"), 50, 50, disc(50, (120, 50, 40), (220, 160, 120)))
    png.write(out(*folder, "mercenary_shop_fangru.png"), 200, 70, box(200, 70, (70, 90, 50), (190, 200, 120)))
    png.write(out(*folder, "mercenary_shop_nahui.png"), 200, 70, box(200, 70, (90, 70, 40), (210, 180, 110)))


def item_screen_pictures():
    png.write(out("res", "du_img", "cang_ku_bian.png"), 560, 210, box(560, 210, (0, 0, 0), (150, 120, 80), 2, 0, 0))
    png.write(out("res", "du_img", "zhi_zuo_lv.png"), 100, 100, box(100, 100, (0, 0, 0), (120, 220, 120), 4, 0, 0))
    png.write(out("res", "du_img", "cangku_bg.png"), 720, 1280, box(720, 1280, (40, 31, 26), (96, 74, 52), 6))
    png.write(out("res", "du_img", "cangku_tab.png"), 100, 60, box(100, 60, (80, 60, 44), (190, 150, 100)))
    png.write(out("res", "du_img", "cangku_anniu.png"), 150, 60, box(150, 60, (90, 70, 44), (210, 170, 110)))
    png.write(out("res", "du_img", "cangku_x.png"), 60, 60, disc(60, (120, 50, 40), (220, 160, 120)))
    png.write(out("res", "du_img", "cangku_tiao.png"), 436, 14, box(436, 14, (210, 170, 70), (210, 170, 70), 1))
    png.write(out("res", "du_img", "cangku_slot.png"), 90, 90, box(90, 90, (30, 24, 20), (140, 110, 70)))
    png.write(out("res", "img", "shiyong.png"), 600, 760, box(600, 760, (52, 40, 32), (170, 130, 90), 5))
    # The title icons of the warehouse and of the bag: shapes of their own, so that neither reads
    # as the picture of an item the screen holds.
    png.write(out("res", "du_img", "cangku_ico_cangku.png"), 64, 64,
              item_pictures.picture("box", 64, (150, 110, 70)))
    png.write(out("res", "du_img", "cangku_ico_beibao.png"), 64, 64,
              item_pictures.picture("satchel", 64, (160, 120, 70)))
    png.write(out("res", "img", "guanbi.png"), 60, 60, disc(60, (120, 50, 40), (220, 160, 120)))
    # The paper note's background ("zitiao") is the script pictures' tool's.
    # A writing's page carries its text in white: each ground is dark, its rim a lighter shade of it.
    backgrounds = {"boshu": (92, 78, 56), "zhujian": (84, 70, 44), "yuanpan": (72, 66, 60),
                   "lingpai": (80, 58, 44), "guijia": (82, 70, 52), "shu": (88, 76, 56)}
    for name, colour in backgrounds.items():
        png.write(out("map", "event", "special_tips_bg", "special_tips_bg_%s.jpg" % name), 720, 1280,
                  box(720, 1280, colour, tuple(min(255, c * 2) for c in colour), 12, 0))


# Where an item's shape lies in its 84-point picture: a map's gift panel writes the item's count
# over the picture's top left corner and its name, on two lines when long, across its foot.
ITEM_INSET = (18, 8, 54)


def item_icons():
    """One picture per item of the demo table: the shape of what the item is, in the colour of the
    kind tools/map/make_items.py gives it. Artefacts are drawn multiplied into what lies under
    them, so theirs stand on white, which leaves the ground as it is."""
    folder = out("prop")
    # Only this tool's icons go: the panels' tool writes other pictures into the same folder.
    for stale in glob.glob(os.path.join(folder, "C*.png")):
        os.remove(stale)
    for i, (name, _) in enumerate(make_items.names_and_lines(ITEMS)):
        kind = make_items.KIND_BY_USE.get(i, make_items.item_kind(i))
        shape = "map" if i in make_items.SITE_MAPS else item_pictures.shape_of(name)
        ground = (255, 255, 255, 255) if kind == "S" else (0, 0, 0, 0)
        png.write(os.path.join(folder, "C%03d.png" % i), 84, 84,
                  item_pictures.picture(shape, 84, KIND_COLOURS.get(kind, (130, 130, 130)), ground, ITEM_INSET))


PARTICLE_BASE = {
    "duration": -1, "emitterType": 0, "positionType": 2, "textureFileName": "spark.png",
    "blendFuncSource": 770, "blendFuncDestination": 1, "angle": 90, "angleVariance": 180,
    "startParticleSizeVariance": 4, "finishParticleSizeVariance": 2, "rotationStart": 0, "rotationEnd": 0,
    "radialAcceleration": 0, "tangentialAcceleration": 0, "gravityx": 0, "gravityy": 0,
    "sourcePositionx": 0, "sourcePositiony": 0,
}

# file: (particles, life, speed, start size, end size, spread, duration, start rgba, end rgba)
PARTICLES = {
    ("qzr_donghua", "new_combat", "NewParticle", "Plist", "juling_light_007.plist"):
        (20, 1.5, 10, 30, 10, 20, -1, (1.0, 0.85, 0.4, 0.6), (1.0, 0.6, 0.2, 0.0)),
    ("qzr_donghua", "new_combat", "NewParticle", "Plist", "juling_light_003.plist"):
        (30, 2.0, 20, 40, 20, 30, -1, (0.6, 0.8, 1.0, 0.5), (0.3, 0.5, 1.0, 0.0)),
    ("qzr_donghua", "new_combat", "NewParticle", "Plist", "juling_light_005.plist"):
        (30, 2.0, 20, 40, 20, 30, -1, (1.0, 0.5, 0.8, 0.5), (0.8, 0.2, 0.6, 0.0)),
    ("qzr_donghua", "new_combat", "NewParticle", "Plist", "juling_light_001.plist"):
        (60, 0.8, 120, 24, 4, 10, 0.6, (1.0, 0.95, 0.6, 1.0), (1.0, 0.6, 0.1, 0.0)),
    ("qzr_donghua", "new_combat", "NewParticle", "Plist", "juling2.plist"):
        (80, 1.0, 160, 20, 2, 6, 0.5, (1.0, 0.9, 0.4, 1.0), (1.0, 0.3, 0.0, 0.0)),
    # The glow round a building or a bench that asks to be used next.
    ("res", "du_img", "guangquan.plist"):
        (40, 1.2, 25, 34, 8, 46, -1, (1.0, 0.85, 0.4, 0.8), (1.0, 0.6, 0.2, 0.0)),
    ("res", "du_img", "juling1.plist"):
        (30, 1.0, 40, 16, 2, 20, 0.8, (0.9, 0.9, 1.0, 0.9), (0.4, 0.6, 1.0, 0.0)),
}


def particles():
    for path, effect in PARTICLES.items():
        count, life, speed, start, end, spread, duration, rgba0, rgba1 = effect
        values = dict(PARTICLE_BASE)
        values.update({
            "maxParticles": count, "particleLifespan": life, "particleLifespanVariance": life / 3,
            "speed": speed, "speedVariance": speed / 3, "startParticleSize": start, "finishParticleSize": end,
            "sourcePositionVariancex": spread, "sourcePositionVariancey": spread, "duration": duration,
        })
        for prefix, rgba in (("startColor", rgba0), ("finishColor", rgba1)):
            for channel, v in zip(("Red", "Green", "Blue", "Alpha"), rgba):
                values[prefix + channel] = float(v)
        target = out(*path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        plist.write(target, {k: values[k] for k in sorted(values)}, real="%r")
        shutil.copyfile(out("demo", "spark.png"), os.path.join(os.path.dirname(target), "spark.png"))


if __name__ == "__main__":
    settlement_pictures()
    shop_pictures()
    item_screen_pictures()
    item_icons()
    particles()
