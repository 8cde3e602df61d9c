#!/usr/bin/env python3
"""Writes the pictures, frame lists, particle files and layouts of the sliding-block puzzles, the card
game and the furnace (standard library only):

- "hrd/": backgrounds, the board ring and bases, the level pictures cut into the frames of
  "hrd/hrd0.plist", the patterned and fixed cell sheets "hrd_yunwen" and "hrd_budong", the border
  quarters and nails, the buttons, the box skins, the bolt, the switch, the blocks, the time bar and
  its two particle files;
- "res/pai/": the card game's layouts "pai.csb", "fanpai.csb", "wpai.csb", "gpai.csb" and the end
  screen "over.csb" that the box-and-lock puzzle shares, with their pictures;
- "res/danlu.csb": the furnace's layout with its slots and buttons.

Pictures asked for under ".jpg" names hold JPEG data. Run from anywhere: python3
tools/make_side_pictures.py. The output is deterministic.
"""
import math
import shutil

from assetlib import layout, particle, png, sheet
from assetlib.draw import noise, rounded_box
from assetlib.layout import Timeline, Track, button, node, sprite, text
from assetlib.lettering import lettered
from assetlib.paths import asset

STONE = (70, 62, 54)
GOLD = (214, 176, 92)
INK = (245, 232, 204)
DARK = (30, 26, 22)


def stone(width, height, tone=STONE, grain=18):
    def pixel(x, y):
        g = grain * noise(x // 3, y // 3) - grain / 2
        return (tone[0] + g, tone[1] + g, tone[2] + g, 255)
    return pixel


def framed(width, height, fill, edge, border=6, alpha=255):
    def pixel(x, y):
        if min(x, y, width - 1 - x, height - 1 - y) < border:
            return (*edge, alpha)
        return (*fill, alpha)
    return pixel


def labelled(width, height, words, fill, edge, size=30):
    return lettered(rounded_box(width, height, 14, fill, edge), words, (width / 2, height / 2), INK, size=size,
                    fit=width - 20)


def level_picture(seed, width, height):
    """A picture to cut into cells: rings of colour round a point, with a grain, so every cell differs."""
    cx, cy = width * (0.3 + 0.4 * noise(seed, 1)), height * (0.3 + 0.4 * noise(seed, 2))
    hue = noise(seed, 3) * 6.28

    def pixel(x, y):
        d = math.hypot(x - cx, y - cy) / 60
        a = math.atan2(y - cy, x - cx)
        r = 128 + 100 * math.sin(d + hue)
        g = 128 + 100 * math.sin(a * 3 + hue)
        b = 128 + 100 * math.sin(d * 0.7 - a + hue)
        if (x % 90) in (0, 89) or (y % 90) in (0, 89):
            r, g, b = r * 0.7, g * 0.7, b * 0.7
        return (r, g, b, 255)
    return pixel


def write_cell_frames():
    """The 7 by 9 frames of each level's picture, and the shared patterned and fixed cells."""
    frames = [("%d_%d.png" % (c, r), (90 * c, 90 * r, 90, 90)) for r in range(9) for c in range(7)]
    sheet.write(asset("hrd/hrd0.plist"), "hrd0_1.jpg", (630, 810), frames)
    for mode, levels in ((0, range(1, 6)), (1, range(10))):
        for level in levels:
            png.write(asset("hrd/hrd%d_%d.jpg" % (mode, level)), 630, 810, level_picture(mode * 10 + level, 630, 810))
    for name, fill, mark in (("yunwen", (170, 160, 140), (120, 110, 96)), ("budong", (90, 86, 96), (60, 56, 66))):
        def pattern(x, y, fill=fill, mark=mark):
            wave = math.sin(x / 9.0) * 6 + math.sin(y / 7.0) * 6
            return (*(mark if int(x + y + wave) % 30 < 6 else fill), 255)
        png.write(asset("hrd/hrd_%s.jpg" % name), 90, 90, pattern)
        suffix = "yun" if name == "yunwen" else "budong"
        # Every cell of the grid shows the same tile.
        cells = [("%d_%d_%s.png" % (c, r, suffix), (0, 0, 90, 90)) for r in range(13) for c in range(9)]
        sheet.write(asset("hrd/hrd_%s.plist" % name), "hrd_%s.jpg" % name, (90, 90), cells)


def write_borders():
    """Edge (b), outer corner (j) and inner corner (d) quarters, plain and gold (z)."""
    def quarter(kind, n, colour):
        def pixel(x, y):
            top, right, bottom, left = y < 4, x > 40, y > 40, x < 4
            if kind == "b":
                on = (top, right, bottom, left)[n - 1]
            elif kind == "j":
                on = ((top or left), (top or right), (bottom or right), (bottom or left))[n - 1]
            else:
                on = ((top and left), (top and right), (bottom and right), (bottom and left))[n - 1]
            return (*colour, 255) if on else (0, 0, 0, 0)
        return pixel
    for kind in "bjd":
        for z, colour in (("", DARK), ("z", GOLD)):
            for n in range(1, 5):
                png.write(asset("hrd/y_%s%s_%d.png" % (kind, z, n)), 45, 45, quarter(kind, n, colour))

    def nail(x, y):
        d = math.hypot(x - 7.5, y - 7.5)
        return (200, 200, 210, 255) if d < 5 else (60, 60, 70, 255) if d < 7 else (0, 0, 0, 0)
    png.write(asset("hrd/ding.png"), 16, 16, nail)


def write_picture_puzzle():
    png.write(asset("hrd/hrd_bj.jpg"), 720, 1280, stone(720, 1280))

    def ring(x, y):
        d = math.hypot(x - 349.5, y - 349.5)
        return (*GOLD, 120) if 330 < d < 340 else (0, 0, 0, 0)
    png.write(asset("hrd/hrd_bj_quan.png"), 700, 700, ring)
    png.write(asset("hrd/hrd_bj_di0.jpg"), 620, 760, framed(620, 760, (52, 46, 40), GOLD))
    png.write(asset("hrd/hrd_bj_di1.jpg"), 660, 820, framed(660, 820, (52, 46, 40), GOLD))
    for level in range(1, 6):
        base = level_picture(level, 630, 810)
        png.write(asset("hrd/hrd_bj%d.jpg" % level), 540, 720,
                  lambda x, y, base=base: tuple(v * 0.25 for v in base(x + 90, y + 90)[:3]) + (255,))
    for level in range(10):
        base = level_picture(10 + level, 630, 810)
        # The target square: the four cells the picture pieces carry.
        png.write(asset("hrd/hrdz_%d.jpg" % level), 180, 180, lambda x, y, base=base: base(180 + x, 270 + y))
    png.write(asset("hrd/hrd_an.png"), 200, 80, labelled(200, 80, "Again", (110, 70, 40), GOLD))
    png.write(asset("hrd/guanbi.png"), 80, 80, labelled(80, 80, "X", (120, 40, 30), GOLD, size=40))
    png.write(asset("du_img/show_hrdad.png"), 200, 90, labelled(200, 90, "Skip", (40, 90, 60), GOLD))


def write_box_puzzle():
    for name, tone in (("hrdM_bj", (60, 50, 40)), ("hrdM_bj2", (50, 56, 62))):
        png.write(asset("hrd/%s.jpg" % name), 720, 1280, stone(720, 1280, tone))

    # The box's frame round the board (cells of columns 1 to 6 and rows 2 to 9), open inside.
    def box_frame(colour):
        def pixel(x, y):
            inside = 82 <= x <= 640 and 1280 - 950 <= y <= 1280 - 205
            near = 60 <= x <= 662 and 1280 - 972 <= y <= 1280 - 183
            return (0, 0, 0, 0) if inside or not near else (*colour, 255)
        return pixel
    # Two colours: a palette decodes in a fraction of the time at the box's first open.
    png.write(asset("hrd/hrdM_kuang.png"), 720, 1280, box_frame((120, 80, 40)), palette=True)
    png.write(asset("hrd/hrdM_kuang2.png"), 720, 1280, box_frame((90, 96, 110)), palette=True)
    png.write(asset("hrd/M_suo.png"), 240, 40, rounded_box(240, 40, 12, (170, 170, 180), (90, 90, 100)))
    png.write(asset("hrd/M_kaiguan.png"), 40, 60, rounded_box(40, 60, 8, (200, 60, 50), (90, 30, 20)))
    png.write(asset("hrd/M_xiang.png"), 590, 30, rounded_box(590, 30, 10, (220, 170, 60), (120, 80, 20)))
    png.write(asset("hrd/M_xiangtou.png"), 44, 130, rounded_box(44, 130, 10, (250, 220, 120), (140, 100, 30)))
    for name, length, skin in (("M_kuai3", 3, (150, 100, 60)), ("M_kuai2", 2, (150, 100, 60)),
                               ("M_kuai32", 3, (90, 110, 140)), ("M_kuai22", 2, (90, 110, 140))):
        png.write(asset("hrd/%s.jpg" % name), 90 * length, 90, framed(90 * length, 90, skin, DARK, border=5))
    png.write(asset("hrd/M_kuai1.jpg"), 90, 180, framed(90, 180, GOLD, DARK, border=5))
    for length in (2, 3):
        png.write(asset("hrd/M_ying%d.png" % length), 90 * length, 90,
                  rounded_box(90 * length, 90, 10, (0, 0, 0), (0, 0, 0), alpha=110))
    shutil.copyfile(asset("qzr_donghua/new_combat/NewParticle/Plist/spark.png"), asset("hrd/spark.png"))
    particle.write(asset("hrd/NewParticle1_26.plist"), particle.effect(40, -1, 0.6, 40, (1.0, 0.8, 0.3, 1.0)))
    particle.write(asset("hrd/NewParticle1_25.plist"), particle.effect(25, -1, 0.9, 25, (1.0, 0.5, 0.2, 0.8)))


def write_card_game():
    png.write(asset("res/pai/pai_zhuo.jpg"), 720, 1280, stone(720, 1280, (40, 70, 50), grain=12))
    for name, fill, words in (("pai_zhen", (230, 210, 150), "Gold"), ("pai_jia", (200, 200, 200), "Stone"),
                              ("pai_bei", (110, 40, 40), "")):
        picture = rounded_box(120, 170, 12, fill, DARK)
        if words:
            picture = lettered(picture, words, (60, 85), DARK, size=28, shadow=None)
        png.write(asset("res/pai/%s.png" % name), 120, 170, picture)
    png.write(asset("res/pai/pai_shou.png"), 160, 100, rounded_box(160, 100, 30, (210, 170, 130), (120, 90, 60)))
    for n, words in ((1, "This one"), (2, "Pass"), (3, "Pass"), (4, "Pass")):
        png.write(asset("res/pai/pai_an%d.png" % n), 150, 70, labelled(150, 70, words, (90, 60, 40), GOLD, size=26))
    for name, words, fill in (("pai_ying", "Won", (60, 120, 60)), ("pai_shu", "Lost", (130, 50, 40)),
                              ("pai_kai", "Find the gold card", (70, 60, 90))):
        png.write(asset("res/pai/%s.png" % name), 480, 120, labelled(480, 120, words, fill, GOLD, size=44))

    # The table's root: the cards' node, the four answer buttons and the banners.
    buttons = [button("Bu%d" % n, "Bu%d" % n, "res/pai/pai_an%d.png" % n, position=(105 + 170 * (n - 1), 200))
               for n in range(1, 5)]
    root = node("Node", "pai", cls="MyClass", size=(720, 1280), children=[
        node("Node", "Node_1"), *buttons,
        sprite("kai", "res/pai/pai_kai.png", position=(360, 640), opacity=0),
        sprite("ying", "res/pai/pai_ying.png", position=(360, 640), opacity=0),
        sprite("shu", "res/pai/pai_shu.png", position=(360, 640), opacity=0)])
    banners = Timeline(300, tracks=[
        Track("ying", "opacity", [(0, 0), (10, 0), (30, 255), (100, 255), (101, 0)]),
        Track("shu", "opacity", [(0, 0), (110, 0), (130, 255), (200, 255), (201, 0)]),
        Track("kai", "opacity", [(0, 0), (205, 0), (225, 255), (275, 255), (295, 0)]),
    ])
    layout.write(asset("res/pai/pai.csb"), root, banners, comment="The card game's table.")

    # A card: its two faces and its back; which one shows is the timeline's.
    card = node("Node", "fanpai", children=[
        sprite("zhen", "res/pai/pai_zhen.png"), sprite("jia", "res/pai/pai_jia.png"),
        sprite("bei", "res/pai/pai_bei.png")])
    card_timeline = Timeline(180, tracks=[
        Track("zhen", "visible", [(0, True, False), (18, False, False), (60, True, False), (90, False, False),
                                  (100, False, False)]),
        Track("jia", "visible", [(0, False, False), (101, True, False), (118, False, False), (160, True, False)]),
        Track("bei", "visible", [(0, False, False), (18, True, False), (60, False, False), (90, True, False),
                                 (100, False, False), (118, True, False), (160, False, False)]),
        Track("zhen", "scale", [(10, "1,1"), (17, "0.05,1"), (25, "1,1"), (50, "1,1"), (60, "0.05,1"), (70, "1,1"),
                                (72, "1,1"), (74, "1.15,1.15"), (75, "1.1,1.1"), (76, "1,1")]),
        Track("jia", "scale", [(110, "1,1"), (117, "0.05,1"), (125, "1,1"), (150, "1,1"), (160, "0.05,1"),
                               (170, "1,1")]),
        Track("bei", "scale", [(18, "0.05,1"), (25, "1,1"), (50, "1,1"), (60, "0.05,1"), (61, "1,1"), (117, "1,1"),
                               (118, "0.05,1"), (125, "1,1"), (150, "1,1"), (160, "0.05,1")]),
        Track("jia", "opacity", [(171, 255), (175, 90)]),
    ])
    layout.write(asset("res/pai/fanpai.csb"), card, card_timeline, comment="One card of the card game.")

    figure = node("Node", "wpai", children=[sprite("shou", "res/pai/pai_shou.png", position=(360, 520))])
    reach = [(0, "360,520")]
    for start, x in ((350, 170), (250, 290), (150, 430), (50, 560)):
        reach += [(start, "360,520"), (start + 15, "%d,640" % x), (start + 30, "360,520")]
    figure_timeline = Timeline(430, tracks=[
        Track("shou", "position", sorted(reach + [(410, "360,520"), (417, "360,470"), (420, "360,520"),
                                                  (427, "360,560")])),
        Track("shou", "rotation", [(0, 0), (410, 0), (413, -15), (417, 0), (420, 0), (423, 15), (427, 0)]),
    ])
    layout.write(asset("res/pai/wpai.csb"), figure, figure_timeline, comment="The player's hand.")
    layout.write(asset("res/pai/gpai.csb"), node("Node", "gpai", children=[
        sprite("zhuo", "res/pai/pai_zhuo.jpg", anchor=(0, 0))]), Timeline(1), comment="The card table.")

    end = node("Node", "over", size=(720, 1280), children=[
        sprite("ying", "res/pai/pai_ying.png", position=(360, 700), opacity=0),
        sprite("shu", "res/pai/pai_shu.png", position=(360, 700), opacity=0)])
    end_timeline = Timeline(200, tracks=[
        Track("ying", "opacity", [(0, 0), (10, 0), (30, 255), (100, 255)]),
        Track("ying", "scale", [(10, "0.5,0.5"), (30, "1,1")]),
        Track("shu", "opacity", [(0, 0), (110, 0), (130, 255), (200, 255)]),
        Track("shu", "scale", [(110, "0.5,0.5"), (130, "1,1")]),
    ])
    layout.write(asset("res/pai/over.csb"), end, end_timeline, comment="A puzzle's win or loss banner.")


def write_furnace():
    png.write(asset("res/danlu/danlu_bj.png"), 660, 1000, rounded_box(660, 1000, 24, (60, 44, 36), GOLD))
    png.write(asset("res/danlu/danlu_cao.png"), 110, 110, rounded_box(110, 110, 14, (36, 28, 22), GOLD))
    png.write(asset("res/danlu/danlu_lu.png"), 200, 200, rounded_box(200, 200, 90, (150, 70, 40), GOLD))
    for name, words, fill in (("lianzhi", "Brew", (150, 70, 40)), ("X", "X", (120, 40, 30)), ("wen", "?", (60, 80, 110)),
                              ("bt", "-1", (70, 60, 50))):
        width = 200 if name == "lianzhi" else 70
        png.write(asset("res/danlu/danlu_%s.png" % name), width, 70, labelled(width, 70, words, fill, GOLD))
    slots = []
    for k in range(4):
        x = 135 + 150 * k
        slots += [sprite("cao_%d" % k, "res/danlu/danlu_cao.png", position=(x, 880)),
                  node("Node", "img_%d" % k, position=(x - 45, 835), size=(90, 90)),
                  text("name_%d" % k, "", size=20, position=(x, 810)),
                  text("num_%d" % k, "", size=22, position=(x + 35, 920)),
                  button("bt%d" % k, "bt%d" % k, "res/danlu/danlu_bt.png", position=(x, 760))]
    root = node("Node", "danlu", cls="MyClass", size=(720, 1280), children=[
        sprite("bj", "res/danlu/danlu_bj.png", position=(360, 640)),
        sprite("lu", "res/danlu/danlu_lu.png", position=(360, 1060)),
        *slots,
        button("lianzhi", "lianzhi", "res/danlu/danlu_lianzhi.png", position=(360, 660)),
        button("X", "X", "res/danlu/danlu_X.png", position=(640, 1110)),
        button("wen", "wen", "res/danlu/danlu_wen.png", position=(80, 1110))])
    layout.write(asset("res/danlu.csb"), root, comment="The furnace: four slots, the brew, help and close.")


def main():
    write_cell_frames()
    write_borders()
    write_picture_puzzle()
    write_box_puzzle()
    write_card_game()
    write_furnace()


if __name__ == "__main__":
    main()
