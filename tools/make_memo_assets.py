#!/usr/bin/env python3
"""Writes the memo book's pictures beyond the three of "memorandum/" that the map's bar uses, the herb
file "xytb.xml" (herbs of found slots 0 to 8, pictured by their item icons), and the texts of the
memo book and the furnace: appended to "fonts/string.xml" and "fonts/script_string.xml" where a key
is missing, so the dictionaries keep every other line as it is.

The book reads its entries from "fonts/string.xml" alone, while the map writes an entry's page from
"fonts/script_string.xml": every memo entry of "fonts/string.xml" is written anew from the map's
pages and the home's own entries, so the book says what the page said. Run it after the map text
generators (tools/map/*_texts.py). Entry texts may mark words with "#n/key#": mark picture n is
drawn over the text there while the store key holds "1" or "2". Run from anywhere:
python3 tools/make_memo_assets.py. The output is deterministic.
"""
import math
import re
from xml.sax.saxutils import escape, unescape

from assetlib import item_pictures, plist, png
from assetlib.draw import noise, rounded_box
from assetlib.lettering import lettered
from assetlib.names import monster
from assetlib.paths import asset

PAPER = (222, 204, 170)
INK = (50, 8, 8)
RED = (190, 40, 30)
GOLD = (214, 176, 92)


def paper(x, y):
    g = 14 * noise(x // 4, y // 4) - 7
    return (PAPER[0] + g, PAPER[1] + g, PAPER[2] + g, 255)


def bar(width, height, tone):
    def pixel(x, y):
        g = 10 * noise(x // 3, y // 3)
        edge = y < 4 or y >= height - 4
        return (*(GOLD if edge else (tone[0] + g, tone[1] + g, tone[2] + g)), 255)
    return pixel


def ring(size, colour, width=3):
    def pixel(x, y):
        d = math.hypot(x - size[0] / 2 + 0.5, (y - size[1] / 2 + 0.5) * size[0] / size[1])
        return (*colour, 230) if abs(d - size[0] / 2 + width) < width else (0, 0, 0, 0)
    return pixel


def check(x, y):
    # Two strokes: down to the low point, then up to the right.
    low = (20, 34)
    def near(a, b):
        ax, ay = a
        bx, by = b
        t = max(0.0, min(1.0, ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)))
        return math.hypot(x - ax - t * (bx - ax), y - ay - t * (by - ay)) < 4
    return (*RED, 255) if near((4, 20), low) or near(low, (56, 4)) else (0, 0, 0, 0)


def write_pictures():
    png.write(asset("memorandum/memorandum_bg.jpg"), 720, 1030, paper)
    png.write(asset("memorandum/memorandum_top_bg.png"), 720, 150, bar(720, 150, (70, 44, 30)))
    png.write(asset("memorandum/memorandum_bottom_bg.png"), 720, 130, bar(720, 130, (70, 44, 30)))
    # Near black: the tabs' grey names and their "open" line must read on them.
    png.write(asset("memorandum/memorandum_bottom_title.png"), 173, 110,
              rounded_box(173, 110, 16, (22, 15, 11), GOLD))
    for name, words, fill in (("current", "Now", (120, 90, 60)), ("before", "Earlier", (120, 90, 60))):
        png.write(asset("memorandum/memorandum_%s.png" % name), 200, 70,
                  lettered(rounded_box(200, 70, 14, fill, (90, 70, 50)), words, (100, 35), (235, 225, 205), size=28))
        png.write(asset("memorandum/memorandum_%s_selected.png" % name), 200, 70,
                  lettered(rounded_box(200, 70, 14, (150, 60, 40), GOLD), words, (100, 35), (255, 245, 225), size=28))
    png.write(asset("memorandum/memorandum_xian.png"), 600, 4, lambda x, y: (*INK, 90))
    for n in range(1, 8):
        png.write(asset("memorandum/memorandum_red_%d.png" % n), 32 * min(n, 4), 45, ring((32 * min(n, 4), 45), RED))
    png.write(asset("memorandum/memorandum_duihao.png"), 60, 40, check)
    png.write(asset("memorandum/zz.png"), 200, 200, herb_frame)



# The herb page hangs this picture by its top left corner at (70, 70) of an entry whose 84-point
# herb picture is centred at (170, -50) and whose texts begin at x 260: the gold frame rings the
# herb alone and stays clear of its words.
def herb_frame(x, y):
    left, top, side = 35, 55, 130
    inside = left <= x < left + side and top <= y < top + side
    edge = min(x - left, y - top, left + side - 1 - x, top + side - 1 - y)
    return (*GOLD, 255) if inside and edge < 5 else (0, 0, 0, 0)


HERBS = [
    ("Lamp moss", "Grows on old lamp oil in the outer halls. Chewed, it keeps the eyes sharp in the dark.", 0),
    ("Grave fern", "A pale fern that needs no light. Its ash stops bleeding.", 0),
    ("Bone lily", "Flowers only where bones lie. Bitter, but it cools a fever.", 1),
    ("Ash root", "Found under burnt coffins; brewed, it steadies the hands.", 2),
    ("Silver reed", "A reed from the flooded crypts that rings when it is bent.", 3),
    ("Tomb ginseng", "Old, slow and rare; a slice gives strength for a whole day.", 4),
    ("Mourning vine", "It climbs the burial jars and smells of incense.", 5),
    ("Red cap", "A small mushroom that glows red; eaten raw it burns.", 6),
    ("Stone orchid", "Grows from cracks in carved stone; furnaces love it.", 7),
    ("Night bloom", "Opens at midnight in the deepest chamber and closes at dawn.", 8),
]


# No item of the table is a herb of the book, so an item's picture would show something else.
HERB_PICTURE = "memorandum/xytb_herb.png"


def write_herbs():
    png.write(asset(HERB_PICTURE), 84, 84, item_pictures.picture("herb", 84, (110, 180, 70)))
    entries = {}
    for n, (name, words, kind) in enumerate(HERBS):
        entries["xytb_%d" % n] = {"names": name, "contents": words, "imgstr": HERB_PICTURE, "type": str(kind)}
    plist.write(asset("xytb.xml"), entries)


# The memo entries the home's episodes record, which no map page shows: the opening episode
# records both, the coffin chamber's survivor (episode 7) completes the first and the third tomb's
# last story (episode 11) the second.
HOME_ENTRIES = {
    "bwl_str_1": "Keep the keepers' yard: go down into the tombs and open the coffin chamber.",
    "bwl_str_101": "Learn who lies in the tombs under the hill: the third tomb's last hall holds the answer.",
}
ENTRY_KEY = re.compile(r"bwl_str_\d+$")


def entry_texts():
    """The memo book's entries: the home's own and, word for word, every page the maps write."""
    texts = dict(HOME_ENTRIES)
    for key, value in read_dictionary("fonts/script_string.xml").items():
        if ENTRY_KEY.match(key):
            texts[key] = " ".join(value.split())  # the page's cell padding means nothing in the book
    return dict(sorted(texts.items(), key=lambda entry: int(entry[0].rsplit("_", 1)[1])))


def read_dictionary(name):
    with open(asset(name), encoding="utf-8") as f:
        content = f.read()
    return {unescape(key): unescape(value)
            for key, value in re.findall(r"<key>([^<]*)</key>\s*<string>([^<]*)</string>", content)}


def write_entries(texts):
    """Puts the entries in place of every memo entry of "fonts/string.xml", where the first stood."""
    path = asset("fonts/string.xml")
    with open(path, encoding="utf-8") as f:
        content = f.read()
    entry = re.compile(r"  <key>bwl_str_\d+</key>\n  <string>[^<]*</string>\n")
    first = entry.search(content)
    at = first.start() if first else content.rindex("</dict>")
    kept = content[:at] + entry.sub("", content[at:])
    lines = "".join("  <key>%s</key>\n  <string>%s</string>\n" % (key, escape(value)) for key, value in texts.items())
    with open(path, "w", encoding="utf-8") as f:
        f.write(kept[:at] + lines + kept[at:])


STRINGS = {
    "beiwanglu": "Memo book", "beiwanglu1": "The story's goals; those done move to Earlier",
    "wodebiji": "My notes", "wodebiji1": "Everything found and read",
    "xunyaotongben": "Herb handbook", "xunyaotongben1": "Herbs found in the tombs",
    "memorandum_label_1": "Memo", "memorandum_label_2": "Notes", "memorandum_label_3": "Herbs",
    "yidakai": "open",
    "help_danlu_name": "The furnace",
    "help_danlu_text": "Tap an ingredient to put one unit of it into a slot; -1 takes one back. Up to four "
                       "different ingredients go in. Brew turns everything in the slots into one product; "
                       "the right mix gives better medicine.",
}
SCRIPT_STRINGS = {
    "script_5183_text_1": "The furnace gives: ",
    "script_5185_text_1": "Put something into the furnace first.",
}


def append_missing(name, texts):
    """Adds each missing key before the dictionary's end, leaving the file's other lines alone."""
    path = asset(name)
    with open(path, encoding="utf-8") as f:
        content = f.read()
    present = set(re.findall(r"<key>([^<]*)</key>", content))
    lines = "".join("  <key>%s</key>\n  <string>%s</string>\n" % (escape(key), escape(value))
                    for key, value in texts.items() if key not in present)
    if not lines:
        return
    end = content.rindex("</dict>")
    with open(path, "w", encoding="utf-8") as f:
        f.write(content[:end] + lines + content[end:])


def append_monster_texts(descriptions, skills):
    """Adds the monsters' names (from the one name table) and descriptions (number to description)
    and the skills' names (number to name) to "fonts/string.xml" where a key is missing."""
    texts = {}
    for number, description in descriptions.items():
        texts["monster_name_%d" % number] = monster(number)
        texts["monster_miaoshu_%d" % number] = description
    for number, name in skills.items():
        texts["skill_id_%d" % number] = name
    append_missing("fonts/string.xml", texts)


def main():
    write_pictures()
    write_herbs()
    append_missing("fonts/string.xml", STRINGS)
    write_entries(entry_texts())
    append_missing("fonts/script_string.xml", SCRIPT_STRINGS)


if __name__ == "__main__":
    main()
