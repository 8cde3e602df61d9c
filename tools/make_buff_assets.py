#!/usr/bin/env python3
"""Writes the buff pictures into assets/: the icon of every icon word of the buff table
("battle/buff/<word>.png", colour by the word's colour ending, mark by its first part) and the
effect picture that rises when a buff lands on a member ("qzr_donghua/new_combat/buff_id/
buff_id_<number>.png", colour by what the buff changes, arrow up or down by whether it harms).

The buff table and the battle's picture-number table are read from their sources, so a new buff
gets its pictures at the next run.

Run from anywhere: python3 tools/make_buff_assets.py
The output is deterministic, so running it again changes no file.
"""
import math
import os
import re
import zlib

from assetlib import png
from assetlib.paths import asset as out

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
# The loading scene preloads these effect pictures too, whether or not a buff shows them.
PRELOADED = [102, 103, 202, 203, 308, 402, 503, 509]

ICON = 30
EFFECT = (96, 40)

# Icon colour by the word's ending.
ENDINGS = {"hong": (225, 70, 55), "lan": (70, 130, 235), "lv": (70, 190, 80), "zi": (170, 80, 215),
           "hei": (85, 75, 95), "cheng": (240, 150, 40), "jing": (215, 185, 85)}
OTHER = (150, 150, 150)

# Effect colour by the changed value.
SLOTS = {"Blood": (90, 230, 110), "Attack": (255, 150, 50), "Reduction": (80, 150, 255), "Speed": (80, 230, 230),
         "Dodge": (240, 240, 160), "Control": (190, 110, 255), "Extra": (240, 200, 80)}
HARMED_BLOOD = (230, 60, 90)


def buff_rows():
    """(id, icon word, harmful, first changed value) of every row of the buff table."""
    text = open(os.path.join(ROOT, "model/tables/BuffTable.cpp")).read()
    rows = []
    for m in re.finditer(r'^\s*\{(\d+), "([a-z_0-9]*)", [^\n]*?(kBuff[^{]*)\{(?:\{BuffSlot::([A-Za-z]+))?', text, re.M):
        slot = re.sub(r"VsType\d", "", m.group(4) or "Extra")
        rows.append((int(m.group(1)), m.group(2), "kBuffHarmful" in m.group(3), slot))
    return rows


def picture_numbers():
    """The battle's table: buff id -> effect picture number (other ids show their own number)."""
    text = open(os.path.join(ROOT, "battle/BattleTables.cpp")).read()
    block = text[text.index("kBuffPictures[]"):]
    block = block[:block.index("};")]
    numbers = {}
    for m in re.finditer(r"\{(\d+), \{([\d, ]+)\}\}", block):
        for buff in m.group(2).split(","):
            numbers[int(buff)] = int(m.group(1))
    return numbers


def word_hash(word):
    return zlib.crc32(word.encode())


# Marks on a unit square (u, v in -1..1, v down): True inside.
def drop(u, v):
    return math.hypot(u, v - 0.25) < 0.55 or (v < 0.25 and abs(u) < (v + 0.8) * 0.5)


def blade(u, v):
    return (abs(u + v) < 0.22 and -0.8 < u < 0.7) or abs(u - v + 0.5) < 0.12 and -0.6 < u < -0.2


def shield(u, v):
    return abs(u) < 0.65 * (1 - max(0.0, v) ** 2) and -0.75 < v < 0.9


def chevrons(u, v):
    return any(abs(abs(v) * 0.9 - (u - k)) < 0.16 and abs(v) < 0.7 for k in (-0.45, 0.25))


def crescent(u, v):
    return math.hypot(u, v) < 0.75 and math.hypot(u - 0.35, v - 0.2) > 0.6


def flame(u, v):
    return v > -0.85 and abs(u) < (v + 0.85) * 0.45 and math.hypot(u, v - 0.35) < 0.6 or math.hypot(u, v - 0.4) < 0.45


def star(u, v):
    a = math.atan2(v, u)
    return math.hypot(u, v) < 0.35 + 0.45 * abs(math.cos(2.5 * a))


def cross(u, v):
    return (abs(u - v) < 0.2 or abs(u + v) < 0.2) and abs(u) < 0.7 and abs(v) < 0.7


def ring(u, v):
    return 0.4 < math.hypot(u, v) < 0.72


def plus(u, v):
    return (abs(u) < 0.2 and abs(v) < 0.7) or (abs(v) < 0.2 and abs(u) < 0.7)


MARKS = [drop, blade, shield, chevrons, crescent, flame, star, cross, ring, plus]
# The first part of a word names what the buff is about.
FIRST_PARTS = {"xue": drop, "du": drop, "zhongdu": drop, "lvye": plus, "liao": plus, "gong": blade, "ji": blade,
               "shang": blade, "luan": blade, "kang": shield, "hu": shield, "bihu": shield, "su": chevrons,
               "lian": chevrons, "shan": crescent, "di": crescent, "ran": flame, "xinyan": flame, "yun": star,
               "bao": star, "jie": cross, "shuai": cross, "e": cross, "kuang": ring, "wuyue": ring, "zhou": ring}


def mark_of(word):
    first = word.split("_")[0]
    if first in FIRST_PARTS:
        return FIRST_PARTS[first]
    return MARKS[word_hash(word) % len(MARKS)]


def colour_of(word):
    for ending, colour in ENDINGS.items():
        if word.endswith(ending):
            return colour
    return OTHER


def icon(word):
    colour, mark = colour_of(word), mark_of(word)
    half = ICON / 2

    def pixel(x, y):
        u, v = (x + 0.5 - half) / (half - 4), (y + 0.5 - half) / (half - 4)
        edge = min(x, y, ICON - 1 - x, ICON - 1 - y)
        if edge < 2:
            return (*(c * 0.45 for c in colour), 255)
        if mark(u, v):
            return (255, 250, 235, 255)
        return (*colour, 235)

    return pixel


def arrow(u, v, up):
    # A plain arrow in a -1..1 square, pointing up or down.
    v = v if up else -v
    return (v < 0 and abs(u) < (v + 1) * 0.8) or (0 <= v < 0.9 and abs(u) < 0.3)


def effect(colour, mark, harmful):
    width, height = EFFECT
    r = height / 2

    def pixel(x, y):
        cx = min(max(x + 0.5, r), width - r)
        d = math.hypot(x + 0.5 - cx, y + 0.5 - r)
        if d > r:
            return (0, 0, 0, 0)
        for centre, draw in ((24, mark), (width - 24, lambda u, v: arrow(u, v, not harmful))):
            u, v = (x + 0.5 - centre) / 14, (y + 0.5 - r) / 14
            if abs(u) <= 1 and abs(v) <= 1 and draw(u, v):
                return (255, 255, 255, 255)
        bar = abs(x + 0.5 - width / 2) < 3 and abs(y + 0.5 - r) < 10
        return (*colour, 255 if d > r - 3 else (220 if bar else 150))

    return pixel


SLOT_MARKS = {"Blood": drop, "Attack": blade, "Reduction": shield, "Speed": chevrons, "Dodge": crescent,
              "Control": star, "Extra": ring}


def effect_looks():
    """picture number -> (colour, mark, harmful): the buff of that number, or the first buff that shows it."""
    rows = {row[0]: row for row in buff_rows()}
    numbers = picture_numbers()
    looks = {}
    for buff, number in list(numbers.items()) + [(buff, numbers.get(buff, buff)) for buff in rows]:
        source = rows.get(number) or rows.get(buff)
        if source is None or (number in looks and number not in rows):
            continue
        _, _, harmful, slot = source
        colour = HARMED_BLOOD if slot == "Blood" and harmful else SLOTS.get(slot, OTHER)
        looks[number] = (colour, SLOT_MARKS.get(slot, ring), harmful)
    for number in PRELOADED:
        looks.setdefault(number, (OTHER, ring, False))
    return looks


def main():
    for word in sorted({row[1] for row in buff_rows()} - {""}):
        png.write(out("battle/buff/%s.png" % word), ICON, ICON, icon(word))
    for number, (colour, mark, harmful) in sorted(effect_looks().items()):
        png.write(out("qzr_donghua/new_combat/buff_id/buff_id_%d.png" % number), *EFFECT, effect(colour, mark, harmful))


if __name__ == "__main__":
    main()
