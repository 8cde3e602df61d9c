#!/usr/bin/env python3
"""Plain pictures of the map's panels: the bottom bar with its buttons, keys and bars, the minimap
with the first map's explored picture, the party's information panel, the exit dialog, the
achievement box, the guide's pages, the options panel, the memo book's cover and the shop's."""
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from assetlib import png  # noqa: E402
from assetlib.lettering import BRUSH, lettered  # noqa: E402
from make_map_pictures import rounded_box  # noqa: E402

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
CLEAR = (0, 0, 0, 0)
INK = (230, 210, 170, 255)
WOOD = (62, 52, 42, 255)
BRASS = (150, 122, 84, 255)


def out(name):
    path = os.path.join(ASSETS, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def box(width, height, fill, edge, radius=10, border=3):
    return rounded_box(width, height, fill, edge, radius, border)


def with_mark(base, mark):
    def pixel(x, y):
        m = mark(x, y)
        return m if m else base(x, y)

    return pixel


def plain(colour):
    return lambda x, y: colour


# What the member panel's and the exit dialog's ".jpg" pieces lie on: JPEG keeps no see-through corners.
PANEL_FILL = (44, 38, 32)


def write(name, w, h, pixel, matte=(0, 0, 0), palette=False):
    png.write(out(name), w, h, pixel, matte, palette)


# What the bar's dark counters (its grey-brown words) stand on: a light plate, so that they read.
PLATE = (240, 230, 205, 255)


def bar_buttons():
    size = 130
    centre = size / 2

    def ring(mark, counter=True):
        # The counter a button carries sits on a plate along its foot, 15 up from its edge.
        def plate(x, y):
            return PLATE if counter and 103 <= y <= 125 and 12 <= x < size - 12 else mark(x, y)
        return with_mark(box(size, size, WOOD, BRASS, radius=20), plate)

    def bag(x, y):
        if abs(x - centre) < 30 and 40 < y < 100:
            return INK if y > 50 or abs(x - centre) < 18 else None
        return None

    def scroll_map(x, y):
        if 30 < x < 100 and 35 < y < 95:
            return (200, 180, 120, 255) if (x // 12 + y // 12) % 2 else INK
        return None

    def book(x, y):
        if 32 < x < 98 and 30 < y < 100:
            return (40, 30, 24, 255) if abs(x - centre) < 2 else INK
        return None

    def bowl(x, y):
        if 60 < y < 92 and math.hypot(x - centre, y - 60) < 34:
            return INK
        return (220, 220, 200, 255) if 40 < y < 60 and abs(x - centre) < 20 and (x // 6) % 2 else None

    write("map/information/backpack_button.png", size, size, ring(bag))
    write("map/information/map_button.png", size, size, ring(scroll_map))
    write("map/information/bwl_button.png", size, size, ring(book, counter=False))
    write("map/information/eat_button.png", size, size, ring(bowl))
    write("map/information/sq_bg.png", 62, 62,
          with_mark(box(62, 62, (40, 34, 60, 255), (170, 150, 220, 255), radius=31),
                    lambda x, y: (210, 190, 255, 255) if abs(x - 31) + abs(y - 26) < 12 else None))
    write("map/information/sqd.png", 10, 10,
          lambda x, y: (255, 230, 120, 255) if math.hypot(x - 4.5, y - 4.5) < 4.5 else CLEAR)
    write("memorandum/memorandum_reminding.png", 20, 20,
          lambda x, y: (120, 230, 90, 255) if math.hypot(x - 9.5, y - 9.5) < 9 else CLEAR)


def keys():
    for name, direction in (("top", "up"), ("bottom", "down"), ("left", "left"), ("right", "right")):
        def pixel(x, y, direction=direction):
            u, v = x - 60, y - 60
            if direction == "down":
                v = -v
            elif direction == "left":
                u, v = v, u
            elif direction == "right":
                u, v = v, -u
            inside = -44 < v < 0 and abs(u) < (v + 44) * 0.8
            stem = 0 <= v < 34 and abs(u) < 12
            r = math.hypot(x - 60, y - 60)
            if inside or stem:
                return INK
            if abs(r - 56) < 3:
                return BRASS
            return (30, 26, 22, 150) if r < 56 else CLEAR

        write("map/information/virtual_key_%s.png" % name, 120, 120, pixel)


def tool_icons():
    """The three tools beside their counters, each drawn as what it is: "info_3" the torch, "info_2"
    the pick that breaks walls, "info_1" the spade that digs (36 x 36, y downward)."""
    handle = (120, 84, 50, 255)
    iron = (70, 70, 80, 255)

    def torch(x, y):
        if 15 <= x <= 20 and 16 <= y <= 33:
            return handle
        if math.hypot((x - 17.5) * 1.4, y - 11) < 8:
            return (255, 200, 80, 255) if math.hypot((x - 17.5) * 1.4, y - 12) < 4 else (235, 110, 40, 255)
        return None

    def pick(x, y):
        if abs((x - 17.5) - (y - 17.5) * 0.35) < 2.2 and 8 <= y <= 33:
            return handle
        head = y - (3 + 0.012 * (x - 17.5) ** 2)
        return iron if 0 <= head < 4 and 3 <= x <= 32 else None

    def spade(x, y):
        if 16 <= x <= 19 and 3 <= y <= 18:
            return handle
        if 11 <= x <= 24 and 3 <= y <= 6:
            return handle
        if 18 <= y <= 33 and abs(x - 17.5) < 8 - max(0, y - 27) * 1.2:
            return iron
        return None

    for k, mark in ((3, torch), (2, pick), (1, spade)):
        write("map/information/information_info_%d.png" % k, 36, 36, lambda x, y, mark=mark: mark(x, y) or CLEAR)


def bar():
    # The tools' icons, counters and stack bars stand at y 285 to 320 of the screen (20 to 55 under
    # the strip's top), from x 5 to 405: a plate there.
    def strip(x, y):
        if y < 4:
            return BRASS
        if 20 <= y <= 54 and 4 <= x <= 408:
            return BRASS if y in (20, 54) or x in (4, 408) else PLATE
        return (36, 30, 26, 245) if (x // 40 + y // 40) % 2 else (42, 35, 30, 245)

    write("map/information/information_bottom_bg.png", 720, 340, strip)
    # Dark, so that the tint keeps it dark green or red and the pale half-clear number on it reads.
    write("map/information/hunger_ps.png", 150, 18, box(150, 18, (90, 90, 90, 255), (150, 150, 150, 255), 4, 1))
    write("map/information/infomation_ps.png", 70, 12, box(70, 12, (255, 210, 120, 255), (160, 120, 60, 255), 3, 1))
    tool_icons()


def map_cells():
    text = open(os.path.join(ASSETS, "map", "map1", "map1.xml")).read()
    width = int(re.search(r"<key>MAPwidth</key>\s*<string>(\d+)", text).group(1))
    height = int(re.search(r"<key>MAPheight</key>\s*<string>(\d+)", text).group(1))
    cells = {}
    for entry in re.search(r"<key>MAP</key>\s*<string>([^<]*)", text).group(1).split("#"):
        parts = entry.split("$")
        if len(parts) > 1 and "_" in parts[0]:
            x, y = (int(n) for n in parts[0].split("_"))
            cells[(x, y)] = parts[1]
    return width, height, cells


def smallmap():
    width, height, cells = map_cells()
    w, h = width * 8, height * 8
    colours = {"m1_floor": (180, 160, 120, 255), "m1_wall": (70, 60, 52, 255), "m1_door": (150, 90, 40, 255),
               "m1_rubble": (130, 120, 110, 255)}

    def explored(x, y):
        cell = cells.get((x // 8, (h - 1 - y) // 8))
        return colours.get(cell, (20, 18, 16, 255)) if cell else (20, 18, 16, 255)

    write("map/smallmap/small_map_data_bg_map1.png", w, h, explored)
    write("map/smallmap/small_map_bg2.jpg", w, h, lambda x, y: (48, 44, 40, 255) if (x // 16 + y // 16) % 2 else
          (54, 50, 45, 255))
    write("map/smallmap/small_map_bg.jpg", 720, 1280, lambda x, y: (26, 22, 20, 255))
    write("map/smallmap/small_map_shengzi.png", 720, 12, lambda x, y: BRASS if 3 < y < 9 else CLEAR)
    write("map/smallmap/small_map_close.png", 80, 80,
          with_mark(box(80, 80, WOOD, BRASS, 40), lambda x, y: INK if abs(abs(x - 40) - abs(y - 40)) < 4 and
                    abs(x - 40) < 22 else None))
    write("map/smallmap/small_map_close_push.png", 80, 80,
          with_mark(box(80, 80, BRASS, WOOD, 40), lambda x, y: INK if abs(abs(x - 40) - abs(y - 40)) < 4 and
                    abs(x - 40) < 22 else None))
    write("map/smallmap/small_map_anmen.png", 8, 8, lambda x, y: (90, 200, 255, 255))
    # Drawn facing left, the facing that shows it unturned.
    write("map/smallmap/small_map_lead.png", 14, 14,
          lambda x, y: (255, 60, 40, 255) if abs(y - 6.5) < (x + 1) / 2 else CLEAR)
    write("map/smallmap/small_map_transfer_button.png", 28, 28,
          lambda x, y: (120, 255, 160, 255) if abs(math.hypot(x - 13.5, y - 13.5) - 10) < 3 else CLEAR)
    write("map/shop/wenhao.png", 50, 50,
          with_mark(box(50, 50, WOOD, BRASS, 25), lambda x, y: INK if (abs(math.hypot(x - 25, y - 19) - 8) < 3 and
                    y < 24) or (abs(x - 25) < 3 and (24 <= y < 32 or 36 <= y < 41)) else None))


# The member panel's stat captions, left of where its values are drawn (values at x 140 and 400,
# rows 46, 106 and 166 below the top; the restraint marks at row 216 from x 40).
STAT_CAPTIONS = (("Blood", 20, 46), ("Attack", 280, 46), ("Speed", 20, 106), ("Dodge %", 280, 106),
                 ("Carry", 20, 166), ("Food", 280, 166), ("Strength against kinds", 350, 216))


def stat_captions(pixel):
    for caption, left, row in STAT_CAPTIONS:
        width = 110 if left < 350 else 260
        pixel = lettered(pixel, caption, (left + width / 2, row), (200, 184, 160), size=22, fit=width)
    return pixel


def people_info():
    write("map/people_info/people_info_black_bg.png", 720, 1280, plain((0, 0, 0, 255)))
    write("map/people_info/nkuang.jpg", 680, 900, box(680, 900, (44, 38, 32, 255), BRASS, 16, 5))
    # Dark under the orange values and the olive skill names, so that they read.
    write("map/people_info/nbeijing.png", 630, 600, stat_captions(box(630, 600, (28, 24, 20, 255), (96, 80, 60, 255),
                                                                     10, 2)))
    write("map/people_info/njineng.jpg", 260, 74, box(260, 74, (30, 26, 22, 255), BRASS, 12), PANEL_FILL)
    write("map/people_info/guanbi.jpg", 70, 70,
          with_mark(box(70, 70, WOOD, BRASS, 35), lambda x, y: INK if abs(abs(x - 35) - abs(y - 35)) < 4 and
                    abs(x - 35) < 18 else None), PANEL_FILL)
    write("map/people_info/nbuff.png", 585, 130, box(585, 130, (28, 24, 20, 255), (96, 80, 60, 255), 8, 2))
    # The skill panel: its second description, a grey note under the light first one, is written on
    # a light slip of its own (rows 190 to 245 from the top: 260 points up to 205, round its line).
    def note_slip(x, y):
        if not (30 <= x < 590 and 190 <= y < 246):
            return None
        return BRASS if x < 32 or x >= 588 or y < 192 or y >= 244 else PLATE

    write("map/people_info/bg.jpg", 620, 450, with_mark(box(620, 450, (36, 32, 28, 255), BRASS, 12, 4), note_slip),
          PANEL_FILL)
    write("map/people_info/an.jpg", 240, 70, lettered(box(240, 70, (80, 110, 50, 255), (160, 200, 110, 255), 12), "OK",
                                                      (120, 35), INK, size=32), PANEL_FILL)
    # Deep colours: the care items' white names and counts stand on them.
    for name, colour in (("G041", (170, 40, 40, 255)), ("G012", (36, 110, 46, 255)), ("G033", (50, 90, 170, 255)),
                         ("G034", (120, 60, 170, 255)), ("G035", (120, 95, 20, 255))):
        write("prop/%s.png" % name, 80, 80, box(80, 80, colour, (40, 34, 30, 255), 14, 4))


def restraint_mark(colour, level, size=44):
    """A whole disc in the kind's colour: crossed out for none (-1), a level bar for 0, and one to
    three chevrons for the levels that strengthen the member."""
    from PIL import Image, ImageDraw

    over = 4
    s = size * over
    canvas = Image.new("RGBA", (s, s), CLEAR)
    d = ImageDraw.Draw(canvas)
    ring = colour if level >= 0 else tuple(c // 2 for c in colour)
    d.ellipse([2 * over, 2 * over, s - 2 * over, s - 2 * over], fill=(40, 34, 30, 255), outline=(*ring, 255),
              width=3 * over)
    ink = (*colour, 255) if level >= 0 else (110, 100, 90, 255)
    if level < 0:
        d.line([(12 * over, 32 * over), (32 * over, 12 * over)], fill=ink, width=3 * over)
    elif level == 0:
        d.line([(14 * over, 22 * over), (30 * over, 22 * over)], fill=ink, width=3 * over)
    else:
        for i in range(level):
            top = (22 - 5 * (level - 1) + 10 * i - 4) * over
            d.line([(14 * over, top + 6 * over), (22 * over, top), (30 * over, top + 6 * over)], fill=ink,
                   width=3 * over)
    small = canvas.resize((size, size), Image.LANCZOS)
    return lambda x, y: small.getpixel((x, y))


def restraints():
    # One mark per restraint level, -1 (none) to 3, against three monster kinds.
    kinds = {"yc": (220, 110, 70), "ys": (110, 190, 100), "gg": (130, 150, 230)}
    for kind, colour in kinds.items():
        for level in range(-1, 4):
            write("du_img/%s%d.png" % (kind, level), 44, 44, restraint_mark(colour, level))


def dialogs():
    # The question sits above the two buttons, whose centres are 80 points above the bottom edge.
    write("du_img/exit_bg.png", 600, 400, lettered(box(600, 400, (44, 38, 32, 255), BRASS, 18, 5),
                                                   "Quit the game?\nYour party and your finds are kept.",
                                                   (300, 140), INK, face=BRUSH, size=38, fit=540))
    write("du_img/exit_an1.jpg", 200, 76, lettered(box(200, 76, (80, 110, 50, 255), (160, 200, 110, 255), 12), "Quit",
                                                   (100, 38), INK, size=34), PANEL_FILL)
    write("du_img/exit_an2.jpg", 200, 76, lettered(box(200, 76, (110, 50, 40, 255), (200, 120, 100, 255), 12), "Stay",
                                                   (100, 38), INK, size=34), PANEL_FILL)
    # The banner of the achievement notices and the floating messages: one line of 32-point text,
    # which for an achievement's name runs nearly the width of the screen.
    write("du_img/msgbox.png", 720, 100, box(720, 100, (30, 26, 22, 230), (200, 170, 90, 255), 20, 4))


def guide_and_options():
    write("xiamuyindao/page.png", 560, 300, box(560, 300, (30, 26, 22, 235), (220, 190, 110, 255), 20, 4))
    write("xiamuyindao/finger.png", 60, 60,
          lambda x, y: (255, 240, 200, 255) if math.hypot(x - 29.5, y - 29.5) < 26 else CLEAR)
    # Opaque: a panel hides what lies under it. Its foot stays above the map bar's counters at the
    # bottom-left, which the options' dim shows as they are instead of cut by the board's edge.
    write("res/options/options_bg.png", 640, 940, box(640, 940, (40, 34, 30, 255), BRASS, 20, 5), palette=True)
    write("res/options/button.png", 140, 64, box(140, 64, WOOD, BRASS, 12))
    write("res/options/small_button.png", 64, 64, box(64, 64, WOOD, BRASS, 12))
    write("res/options/mark.png", 30, 30, lambda x, y: (120, 230, 90, 255) if math.hypot(x - 14.5, y - 14.5) < 12
          else CLEAR)
    write("memorandum/memorandum_bg.png", 640, 1000, box(640, 1000, (70, 58, 40, 250), (190, 160, 110, 255), 20, 6))
    write("memorandum/memorandum_close.png", 70, 70,
          with_mark(box(70, 70, WOOD, BRASS, 35), lambda x, y: INK if abs(abs(x - 35) - abs(y - 35)) < 4 and
                    abs(x - 35) < 18 else None), PANEL_FILL)
    # Small corners: the map's bar counters lie just inside the shop's corners.
    write("rmbshop/shop_bg.png", 640, 1000, box(640, 1000, (40, 44, 60, 255), (140, 160, 220, 255), 6, 6))


def main():
    bar_buttons()
    keys()
    bar()
    smallmap()
    people_info()
    restraints()
    dialogs()
    guide_and_options()


if __name__ == "__main__":
    main()
