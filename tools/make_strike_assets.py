#!/usr/bin/env python3
"""Writes the battle's strike sheets, slash layouts, hit pictures and hit particles into assets/.

Run from anywhere: python3 tools/make_strike_assets.py
The output is deterministic, so running it again changes no file.
"""
import math
import os

from assetlib import layout, particle, png, sheet
from assetlib.draw import mark
from assetlib.particle import effect
from assetlib.paths import asset as out

COMBAT = "qzr_donghua/new_combat/"
FRAME = 64


# sheet file: (first frame, frame-name pattern, last index, colour, shape)
SHEETS = {
    "shouji": ("shouji0001.png", "shouji000%d.png", 7, (255, 230, 150), "burst"),
    "daohen_0": ("daohen_0_0001.png", "daohen_0_000%d.png", 10, (255, 250, 240), "streak"),
    "zhuahen": ("zhuahen.swf/0001", "zhuahen.swf/00%02d", 22, (240, 60, 40), "claw"),
    "dapan": ("shengui_0001.png", "shengui_000%d.png", 15, (170, 120, 255), "streak"),
    "zan": ("zan001.png", "zan00%d.png", 6, (120, 220, 255), "streak"),
    "Attack_100_7": ("Attack_107_0001.png", "Attack_107_000%d.png", 11, (255, 180, 60), "burst"),
    "zhansha": ("daoguang_0001.png", "daoguang_000%d.png", 15, (255, 255, 255), "streak"),
    "qiangji": ("qiangji.swf/0001", "qiangji.swf/00%02d", 27, (255, 220, 120), "burst"),
    "feizhen": ("feizhen001.png", "feizhen00%d.png", 11, (180, 255, 200), "streak"),
    "Attack_100_3": ("Attack_102_0001.png", "Attack_102_000%d.png", 6, (120, 255, 140), "burst"),
    "Attack_100_5": ("Attack_105_0001.png", "Attack_105_000%d.png", 7, (255, 120, 60), "burst"),
    "daji": ("sm_gs_superskill1_45_hit_0001.png", "sm_gs_superskill1_45_hit_000%d.png", 7, (255, 90, 40), "burst"),
    "Attack_100_4": ("Attack_103_0001.png", "Attack_103_000%d.png", 14, (120, 255, 160), "burst"),
    "ppx_attack010": ("Effect/ppx_attack01/0001.png", "Effect/ppx_attack01/000%d.png", 1, (255, 255, 200), "streak"),
    "nao": ("1837-1.png", "1837-%d.png", 2, (230, 40, 40), "claw"),
    "xuewu": ("sm_gs_superskill1_46_hit_0001.png", "sm_gs_superskill1_46_hit_000%d.png", 5, (200, 20, 30), "burst"),
}


def frame_pixel(shape, colour, t):
    # t runs 0 to 1 over the sheet: the mark grows, then fades.
    alpha = 255 * math.sin(math.pi * (0.1 + 0.8 * t))
    c = FRAME / 2

    def pixel(x, y):
        dx, dy = (x + 0.5 - c) / c, (y + 0.5 - c) / c
        if shape == "burst":
            d = math.hypot(dx, dy) / (0.3 + 0.7 * t)
            a = max(0.0, 1 - d)
        elif shape == "claw":
            a = max(0.0, 1 - min(abs(dx - k * 0.4 - dy * 0.3) for k in (-1, 0, 1)) * 12) * (abs(dy) < 0.3 + 0.6 * t)
        else:
            a = max(0.0, 1 - abs(dy) * 10) * (abs(dx) < 0.2 + 0.8 * t)
        return (*colour, alpha * a)

    return pixel


def strike_sheet(name, first, pattern, last, colour, shape):
    names = [first] + [pattern % i for i in range(1, last + 1) if pattern % i != first]
    width = FRAME * len(names)
    pixels = [frame_pixel(shape, colour, i / max(1, len(names) - 1)) for i in range(len(names))]
    png.write(out(COMBAT + name + ".png"), width, FRAME, lambda x, y: pixels[x // FRAME](x % FRAME, y))
    sheet.write(out(COMBAT + name + ".plist"), name + ".png", (width, FRAME),
                [(frame, (i * FRAME, 0, FRAME, FRAME)) for i, frame in enumerate(names)])


# The layouts the attacks play, with frames long enough for every range they use.
LAYOUTS = {"kan": (14, 0), "kan3": (20, -40), "kan4": (25, 15), "kan6": (14, 30), "kan9": (34, -20),
           "qiangji1": (20, 60)}


PICTURES = {
    "gong.png": (64, 64, mark((255, 200, 80), True)),
    "3282-1.png": (64, 64, mark((255, 255, 255), False)),
    "tx_earth_1082.png": (64, 64, mark((160, 120, 80), True)),
    "spark.png": (64, 64, mark((255, 255, 255), False)),
    "kuang.png": (200, 150, lambda x, y: (255, 255, 255, 255 if min(x, y, 199 - x, 149 - y) < 5 else 0)),
    "daohen.png": (120, 30, lambda x, y: (255, 240, 230, 255 * max(0.0, 1 - abs(y - 15) / 15))),
    "chaofeng/dz2.png": (64, 64, mark((255, 255, 255), True)),
    "hex_net.png": (64, 64, mark((120, 200, 255), True)),
    "heiying.png": (64, 64, mark((20, 10, 30), False)),
    "guifu.png": (64, 64, mark((250, 220, 90), False)),
    "jinpo.png": (40, 40, lambda x, y: (255, 215, 0, 255 if abs(x - 20) + abs(y - 20) < 18 else 0)),
    "jinenggongji1.png": (64, 64, mark((255, 255, 255), False)),
    "dz1.png": (64, 64, mark((255, 240, 200), False)),
    "jineng.png": (64, 64, mark((255, 60, 40), False)),
    # Preloaded with the strikes, though no attack plays them.
    "Attack_100_1.png": (64, 64, mark((255, 200, 120), True)),
    "Attack_100_2.png": (64, 64, mark((200, 230, 255), True)),
    "n.png": (64, 64, mark((255, 255, 255), True)),
}

# name: the few values that tell one effect from another; the glows of a ready skill never end.
# The block glow and a new pool unit's sparkle stand behind their blocks: sparks big and quick enough
# to show round them.
PARTICLES = {
    "Incident33_114": effect(20, -1, 0.8, 60, (0.4, 0.8, 1.0, 0.8), startParticleSize=48),
    "Incident33_82": effect(12, -1, 1.0, 10, (1.0, 0.9, 0.5, 0.8)),
    "Incident33_86": effect(16, -1, 1.2, 15, (0.6, 0.6, 1.0, 0.6)),
    "Incident33_27": effect(40, 0.5, 0.6, 180, (0.7, 1.0, 0.8, 1.0)),
    "NewParticle/Plist2/fire_001": effect(40, 1.0, 0.8, 90, (1.0, 0.5, 0.1, 1.0)),
    "NewParticle/Plist2/fire_002": effect(30, 1.0, 0.7, 70, (1.0, 0.3, 0.0, 1.0)),
    "NewParticle/Plist2/smoke_002": effect(20, 1.0, 1.0, 30, (0.4, 0.4, 0.4, 0.6)),
    "NewParticle/Plist2/fist_001": effect(20, 0.3, 0.4, 150, (1.0, 0.9, 0.6, 1.0)),
    "NewParticle/Plist2/fist_002": effect(20, 0.3, 0.4, 100, (1.0, 0.6, 0.3, 1.0)),
    "NewParticle/Plist2/fist_003": effect(20, 0.3, 0.4, 60, (1.0, 1.0, 1.0, 1.0)),
    "NewParticle/Plist2/smoke_004": effect(20, 0.3, 0.8, 40, (0.5, 0.5, 0.5, 0.5)),
    "NewParticle/Plist2/skill_light_green": effect(30, 1.0, 0.6, 50, (0.3, 1.0, 0.4, 1.0)),
    "NewParticle/Plist2/hex_net": effect(30, 0.4, 0.6, 120, (0.5, 0.8, 1.0, 1.0)),
    "people_skill_ming/Incident33_95": effect(30, 1.2, 0.6, 60, (1.0, 0.8, 0.3, 1.0)),
    "people_skill_ming/Incident33_96": effect(30, 1.2, 0.6, 60, (0.3, 1.0, 0.4, 1.0)),
    "people_skill_ming/Incident33_97": effect(30, 1.2, 0.6, 60, (0.4, 0.6, 1.0, 1.0)),
    "people_skill_ming/Incident33_98": effect(30, 1.2, 0.6, 60, (0.8, 0.3, 1.0, 1.0)),
    "people_skill_ming/Incident33_99": effect(30, 1.2, 0.6, 60, (1.0, 0.3, 0.3, 1.0)),
    "AddBlood": effect(40, -1, 0.7, 50, (0.3, 1.0, 0.3, 1.0), gravityy=80),
    "AddBlood_light": effect(20, -1, 0.5, 10, (0.8, 1.0, 0.6, 0.8)),
    "NewParticle/Plist2/buff_002": effect(30, -1, 0.7, 40, (0.4, 0.8, 1.0, 1.0)),
    "NewParticle/Plist2/buff_003": effect(30, -1, 0.7, 40, (1.0, 0.6, 0.2, 1.0)),
    "NewParticle/Plist2/buff_004": effect(30, -1, 0.7, 40, (1.0, 1.0, 0.4, 1.0)),
    "Incident33_31": effect(20, -1, 0.6, 30, (1.0, 0.5, 0.5, 1.0)),
    "Incident33_13": effect(30, 0.5, 0.6, 80, (0.6, 0.4, 1.0, 1.0)),
    "Incident33_33": effect(60, 10, 2.0, 30, (0.7, 0.7, 0.7, 0.5)),
    "Incident33_30": effect(40, 1.5, 0.5, 70, (1.0, 0.85, 0.3, 1.0)),
    "dianjikuang": effect(20, 0.6, 0.5, 40, (1.0, 0.9, 0.4, 1.0)),
    "skill_light_d": effect(20, 0.5, 0.4, 60, (1.0, 1.0, 0.7, 1.0)),
    "2016_1": effect(50, 0.4, 0.6, 200, (1.0, 0.2, 0.1, 1.0)),
    "2016_2": effect(30, 0.4, 0.5, 120, (1.0, 0.7, 0.2, 1.0)),
    "Incident33_35": effect(40, 0.3, 0.6, 160, (1.0, 0.3, 0.2, 1.0)),
}


# The roster's main skills, whose casts show their name.
MAIN_SKILLS = [3, 8, 12, 14, 18, 19, 20, 21, 22, 23, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
               41, 42, 43, 44, 45, 46, 50, 52, 55, 886, 888, 890, 892]
# The roster's other skills; a member's cast of any of them shows its name toast too.
LIST_SKILLS = [7, 9, 13, 15, 17, 24, 51, 53, 56, 57, 58, 59, 887, 889, 891, 5001, 5002, 5004, 5005, 5013, 5014, 20020,
               20021, 20022, 20023, 50028, 50043]


def name_art(skill):
    # A banner whose stripes tell the skills apart; the names themselves are texts elsewhere.
    hue = (skill * 53) % 360
    r, g, b = (150 + 100 * math.cos(math.radians(hue + a)) for a in (0, 120, 240))

    def pixel(x, y):
        edge = min(x, y, 159 - x, 47 - y)
        if edge < 0:
            return (0, 0, 0, 0)
        stripe = ((x + skill * 7) // 12) % 2
        return (r, g, b, 255 if edge < 3 else (200 if stripe else 140))

    return pixel


GUIDE = "qzr_donghua/combat_yindao/"
SCREEN = (720, 1280)
# What the tutorial points at, as boxes on the battle screen (left, bottom, right, top): the first
# card's action gauge, power cost and card, the power row, the two switches against the screen's
# edges and the monster's name, blood and gauge at the top.
GAUGE = (35, 285, 155, 295)
COST = (39, 322, 65, 348)
CARD = (30, 210, 230, 360)
POWER_START = (70, 380, 170, 410)  # the pool's count and its first unit
POWER_ROW = (70, 380, 280, 410)  # the count and its first five units
FIRST_UNIT = (142, 382, 168, 408)
AUTO_SKILL = (0, 455, 180, 545)
AUTO_HIT = (540, 455, 720, 545)
FOE = (160, 1168, 560, 1212)
FOE_BLOOD = (160, 1142, 560, 1158)
FOE_GAUGE = (160, 1125, 560, 1135)
# Highlight frames by number: where the battle centres each (and how it scales it), and its box.
GUIDE_FRAMES = {0: ((80, 288), (1, 1), GAUGE), 1: ((640, 500), (1, 1), AUTO_HIT),
                2: ((152, 395), (1, 1), POWER_START), 3: ((53, 340), (1, 1), COST),
                4: ((181, 396), (1, 1), POWER_ROW), 5: ((92, 497), (1.22, 0.958), AUTO_SKILL),
                8: ((515, 1190), (1, 1), FOE), 9: ((360, 1149), (1, 1), FOE_BLOOD),
                10: ((360, 1130), (1, 1), FOE_GAUGE)}
# The lights laid over what a frame points at, above the tutorial's dark screen.
GUIDE_LIGHTS = {"dutiao-3.png": ((80, 288), (1, 1), GAUGE), "zidonggongji-3.png": ((640, 500), (1, 1), AUTO_HIT),
                "xulizhi-4.png": ((152, 396), (1, 1), FIRST_UNIT), "xulizhi-5.png": ((52, 339), (1, 1), COST),
                "renwukuang.png": ((132, 289), (1, 1), CARD), "autojineng.png": ((92, 497), (1.15, 1.15), AUTO_SKILL),
                "yeshou.png": ((515, 1190), (1, 1), FOE)}
FRAME_MARGIN = 6


def placed_box(centre, scale, target, margin):
    """The size of a picture the battle centres at `centre` with `scale`, and the box in it (left,
    top, right, bottom in its pixels) that covers `target` grown by `margin`, kept on the screen."""
    left, bottom = max(target[0] - margin, 1), max(target[1] - margin, 1)
    right, top = min(target[2] + margin, SCREEN[0] - 1), min(target[3] + margin, SCREEN[1] - 1)
    dx0, dx1 = (left - centre[0]) / scale[0], (right - centre[0]) / scale[0]
    dy0, dy1 = (bottom - centre[1]) / scale[1], (top - centre[1]) / scale[1]
    half_w, half_h = math.ceil(max(-dx0, dx1)), math.ceil(max(-dy0, dy1))
    inner = (round(half_w + dx0), round(half_h - dy1), round(half_w + dx1), round(half_h - dy0))
    return 2 * half_w, 2 * half_h, inner


def frame_around(width, height, inner, colour):
    x0, y0, x1, y1 = inner

    def pixel(x, y):
        inside = x0 <= x < x1 and y0 <= y < y1
        edge = inside and min(x - x0, y - y0, x1 - 1 - x, y1 - 1 - y) < 4
        return (*colour, 255 if edge else 0)

    return pixel


def light_over(width, height, inner):
    x0, y0, x1, y1 = inner
    return lambda x, y: (255, 240, 200, 50 if x0 <= x < x1 and y0 <= y < y1 else 0)


def hand(x, y):
    finger = 24 <= x < 36 and y < 40
    palm = math.hypot(x - 30, y - 52) < 18
    return (250, 225, 190, 255) if finger or palm else (0, 0, 0, 0)


def main():
    for index, (centre, scale, target) in GUIDE_FRAMES.items():
        width, height, inner = placed_box(centre, scale, target, FRAME_MARGIN)
        png.write(out(GUIDE + "kuang-%d.png" % index), width, height,
                  frame_around(width, height, inner, (255, 205, 14)))
    for name, (centre, scale, target) in GUIDE_LIGHTS.items():
        width, height, inner = placed_box(centre, scale, target, 2)
        png.write(out(GUIDE + name), width, height, light_over(width, height, inner))
    png.write(out(GUIDE + "shoushi.png"), 60, 72, hand)
    png.write(out(GUIDE + "quan.png"), 64, 64, mark((255, 205, 14), True))
    for skill in MAIN_SKILLS:
        png.write(out(COMBAT + "skill_id_all/skill_id_%d.png" % skill), 160, 48, name_art(skill))
        # A skill with an effect file of its own leaves no claw marks when a monster casts it.
        particle.write(out(COMBAT + "skill_id_all_m/skill_id_%d.plist" % skill), PARTICLES["2016_2"])
    for skill in MAIN_SKILLS + LIST_SKILLS:
        png.write(out(COMBAT + "skill_id_toast/skill_name_toast_%d.png" % skill), 160, 48, name_art(skill))
    for name, row in SHEETS.items():
        strike_sheet(name, *row)
    for name, (frames, turn) in LAYOUTS.items():
        layout.write_slash(out("daokandonghua/%s.csb" % name), name,
                           "A slash that flares and fades over %d frames, turning by %d degrees." % (frames, turn),
                           frames, max(2, frames // 3), "rotation", [(0, "0"), (frames, str(turn))])
    for name, (width, height, pixel) in PICTURES.items():
        png.write(out(COMBAT + name), width, height, pixel)
    spark = PICTURES["spark.png"]
    for folder in sorted({os.path.dirname(name) for name in PARTICLES} - {""} | {"skill_id_all_m"}):
        png.write(out(COMBAT + folder + "/spark.png"), *spark)
    for name, values in PARTICLES.items():
        particle.write(out(COMBAT + name + ".plist"), values)


if __name__ == "__main__":
    main()
