#!/usr/bin/env python3
"""Builds the item table assets/qzr/wp_new.xml: 452 records of 37 fields joined by "@" under "a0".

The map reads the first 447 rows, the home all 452. Names and texts are our own; the columns the
map reads are filled: 0 code, 1 name, 2 description, 3 kind letter, 4 units per stack (the home's
maximum durability), 5 weight, 6 price, 9 picture number, 23 effect text, 30 extra; the item screen
also reads 36, the luck a piece adds when fed to an artefact. The home economy reads 7, the base
price factor, and per visiting merchant 1 to 3 a group of five from 8, 13 and 18: sold flag,
minimum and maximum stock, stock chance in percent and price factor. Column 9 is both the map's
picture number and merchant 1's minimum stock, so merchant 1 only sells the cheapest rows.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from assetlib import plist  # noqa: E402

COUNT, MAP_COUNT, FIELDS = 452, 447, 37
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "qzr", "wp_new.xml")

# Items the map rules name, by id: (name, kind, units per stack, weight).
NAMED = {
    16: ("Torch", "J", 100, 2),
    17: ("Crowbar", "J", 1, 3),
    18: ("Spade", "J", 10, 1),
    0: ("Dry ration", "C", 10, 1),
    1: ("Water skin", "C", 5, 1),
    181: ("Jade of mending", "S", 1, 0),
    185: ("Undying lamp", "S", 1, 0),
    192: ("Mountain heart", "S", 1, 0),
    198: ("Porter's yoke", "S", 1, 0),
}
# The level-up materials of levels 4 to 10 (the home's table): the spoils give them in uses and a
# level-up asks pieces, so each use is a piece.
GRADE_GOODS = set(range(304, 316)) | set(range(250, 254)) | {296, 297}
# The treasures changed at home into grave coins (100 a use) and what the gambler stakes: they come
# by the thousand, so a coin is one use and weighs nothing, or no bag could hold a stake.
GRAVE_COINS = 63
# The treasures themselves come by the hundred from the puzzle boards' spoils, which must be taken:
# a hundred uses to a stack, or a board's find would outweigh the party's whole pack.
TREASURES = range(379, 387)
# "C" is food and supplies, which the item screen's Supplies tab shows.
KINDS = "JCRTMQL"
SITE_MAPS = range(448, 452)  # rows past the map's: the maps of exploration sites

# Items each merchant stocks beyond its own kinds: the stock lists of map progress 2 to 5.
LATER_STOCK = {146, 150, 154, 237, 238, 239, 130, 135, 140, 147, 151, 155, 175, 176, 131, 136, 141, 223, 148, 152,
               156, 37, 38, 132, 137, 142, 224, 149, 153, 157, 133, 138, 143, 225}
VIEW_CODE_ITEM = 292  # its view shows a code instead of a text

# The member panel's remedies, whose names sit on 80-point buttons: short names.
REMEDIES = {
    83: ("Salve", "A salve that closes wounds and brings back blood."),
    26: ("Antidote", "A bitter draught that draws out poison."),
    49: ("Amulet", "Crawlers' blows hurt its wearer less, for 80 steps."),
    50: ("Talisman", "Cursed foes hurt its holder less, for 80 steps."),
    51: ("Charm", "Beasts' blows hurt its holder less, for 80 steps."),
}

# The fifth map's food, drugs and wards, and the grain its furnace brews them from, each described
# by what using it does. They keep their kind's place in the naming.
FIFTH_MAP = {
    334: ("Millet cake", "The party eats it: hunger eased by 20."),
    335: ("Dried meat", "The party eats it: hunger eased by 45."),
    336: ("Bitter root", "Fills the party, but costs each half their blood."),
    337: ("Coarse bread", "Fills the party; each loses a tenth of blood."),
    338: ("Life draught", "Heals the whole party to full blood."),
    339: ("Tiger draught", "Heals the party fully; all hit 3% harder a while."),
    340: ("Honey cake", "Hunger eased by 30; each heals half their blood."),
    341: ("Wild brew", "All heal each step; some may be wounded."),
    342: ("Pure balm", "Heals and cleanses one; no traps for 30 steps."),
    343: ("Great balm", "Heals and cleanses one; no traps for 50 steps."),
    344: ("Light tea", "Every member dodges 5 more, for 50 steps."),
    345: ("Wind tea", "Every member dodges 10 more, for 50 steps."),
    346: ("Fasting pill", "One member eats nothing for 200 steps."),
    347: ("Stilling herb", "The party's hunger holds still for 100 steps."),
    348: ("Quiet incense", "No monster springs out of the dark, for 40 steps."),
    349: ("Deep incense", "No monster springs out of the dark, for 100 steps."),
    350: ("Lure musk", "A monster springs out at every step, for 3 steps."),
    351: ("Strong musk", "A monster springs out at every step, for 8 steps."),
    352: ("Sweet syrup", "A sweet syrup for the party; nothing more."),
    353: ("Owl drops", "The party sees in the vault's dark, for 120 steps."),
    354: ("Flight charm", "For 30 steps, a lost battle is fled alive, once."),
    355: ("Grave moss", "Barely feeds; costs each half their blood."),
    356: ("Hunter's oil", "One hits beasts 15% harder, for 80 steps."),
    357: ("Hunter's balm", "One hits beasts 35% harder, for 80 steps."),
    358: ("Crawler oil", "One hits crawlers 15% harder, for 80 steps."),
    359: ("Crawler balm", "One hits crawlers 35% harder, for 80 steps."),
    360: ("Exorcist oil", "One hits cursed foes 15% harder, for 80 steps."),
    361: ("Exorcist balm", "One hits cursed foes 35% harder, for 80 steps."),
    362: ("Haste draught", "A quarter faster, but hurt double; 100 steps."),
    363: ("Iron draught", "Hurt 15% less, but a quarter slower; 100 steps."),
    364: ("Rage draught", "Hits a fifth harder, dodges 10 less; 100 steps."),
    365: ("Vault grain", "A grain of the vault: its furnace brews food and drugs of it."),
}

# What each artefact does while carried; "#" is where its bonus stands. The fixed artefacts' bonus is
# only a mark, so their lines show no number.
ARTEFACT_EFFECTS = {
    180: "Its power is long spent: it does nothing in the tombs.",
    181: "In battle every heal gives # more of blood; on the map all heal a little each step.",
    182: "Attack # higher; every battle starts with 2 more power.",
    183: "No member is weak against any kind of monster.",
    184: "Once each descent, a lost battle brings the party back with full blood.",
    185: "The torch stays lit without torches and never burns down.",
    186: "Blows hurt # less.",
    187: "Acts faster in battle, by half of #.",
    188: "Dodge # higher; traps' ill effects land less often.",
    189: "Attack a tenth higher; monsters find the party sooner.",
    190: "Monsters find the party far less often.",
    191: "A keepsake of an old lord: it gives no power below.",
    192: "Maximum blood # higher.",
    193: "Hits crawlers # harder in battle.",
    194: "Hits brutes # harder in battle.",
    195: "Hits beasts # harder in battle.",
    196: "Hits cursed foes # harder in battle; the altar's guardians are cursed.",
    197: "Crawlers strike # softer in battle.",
    198: "Brutes strike # softer in battle; the party carries 80 more.",
    199: "Beasts strike # softer in battle.",
    200: "Cursed foes strike # softer in battle; the altar's guardians are cursed.",
}
# The writing of an "L" item the memo book does not list: a few lines of the tomb's past, which
# lead nowhere, so that no scroll is blank and none sends a player looking for what is not there.
# Each is the verb for one thing, the verb for things named in the plural ("slips"), and the rest.
OLD_WRITINGS = [
    ("reads", "read", ": \"In the ninth year the lord's tomb was sealed, and the builders were paid in rice.\""),
    ("lists", "list", " offerings: three jars of wine, a lacquer box, a bronze mirror for the lady."),
    ("holds", "hold", " a poem: \"The lamp burns low, the hall is long; the dead keep the hours now.\""),
    ("is", "are", " a steward's count of the servants who went down with their lord, and not one came up."),
    ("warns", "warn", " the living to leave the dead their gold, and curses the hand that does not."),
    ("is", "are", " a letter home: the tomb is nearly done, the work is hard, the pay is late."),
    ("records", "record", " a song the mourners sang at the gate, of a river that runs under the hill."),
]
# The writings that the altars' guardians and the last boss leave: words of their own, of the deep
# the story ends in, and not one of the lines above that any scroll may hold.
LATE_FINDS = {
    202: "The faded map draws the tomb's levels one under another, and a path down through them all "
         "to a last door, marked with eight legs.",
    118: "The sealed slips hold the builders' vow: what they shut in below the last level is never to "
         "be let up, and no lamp is to be carried down to it.",
}
# Things named in the plural: no article before them, and a plural verb after.
PLURAL_THINGS = {"slips", "dates", "buns", "beans", "pickles", "tongs"}

# The exploration sites' maps (450 opens the marsh, 451 the ridge), kept apart from the pottery they share a kind letter with.
SITE_MAP_NAMES = {
    448: ("Valley chart", "A chart of the valley's old barrows, drawn by a scout."),
    449: ("River chart", "A chart of the river bends where graves were cut."),
    450: ("Marsh chart", "A chart of the marsh paths to a sunken mound."),
    451: ("Ridge chart", "A chart of the ridge and the tomb doors along it."),
}

# Items a player uses for a purpose, named and described by what they do: the fishing baits, the
# cooking and the food, the money, the party's places, the way home and the tomb tools. They keep
# their kind's place in the naming.
BY_USE = {
    84: ("Earthworms", "Fat earthworms dug from the riverbank; fish bite on them."),
    206: ("Grub paste", "A paste of grubs and bran that fish smell from afar."),
    207: ("River shrimp", "Live shrimp in a wet cloth, the best bait there is."),
    5: ("Raw millet", "Cook it with salt pork into road rations."),
    6: ("Salt pork", "Cook it with raw millet into road rations."),
    22: ("Road rations", "The party eats these in the tomb."),
    61: ("Coins", "Copper coins: the yard's money."),
    GRAVE_COINS: ("Grave coins", "Old coins the tombs' treasures change into at home; a gambler below plays for them."),
    70: ("Tomb pass", "Each one opens one more party place."),
    177: ("Homeward jue", "A bronze jue; use it to return home."),
    16: ("Torch", "It lights the way and burns as you walk."),
    17: ("Crowbar", "Breaks open sealed chests and doors."),
    18: ("Spade", "Digs where the tomb's floor is soft."),
}
# What the workshop's benches make, named for the bench that makes it: the parts that raise the
# tool bench, the herb bench and the stove a level, and the stove's meals. They keep their kind's
# place in the naming, as the items above do.
BENCH_PARTS = {
    "tool bench": {71: "Bench vice", 72: "Iron anvil", 73: "Bow saw", 160: "Bench plane", 161: "Grindstone",
                   162: "Forge bellows", 163: "Great anvil"},
    "herb bench": {74: "Herb knife", 75: "Stone mortar", 76: "Drying rack", 164: "Herb press", 165: "Copper still",
                   166: "Jade pestle", 167: "Elixir still"},
    "stove": {77: "Stove grate", 78: "Iron pot", 79: "Clay oven", 168: "Steamer", 169: "Cauldron",
              170: "Bronze oven", 171: "Great hearth"},
}
BY_USE.update({item: (name, "Fitted to the %s, it takes it up a level." % bench)
               for bench, parts in BENCH_PARTS.items() for item, name in parts.items()})
# The four seals the first tomb's scholar asks for before he lets the party by; the withered
# king's casket holds the steward's.
BY_USE.update({
    92: ("Bronze seal", "One of the lord's four seals: the steward's, of bronze."),
    94: ("Jadeite seal", "One of the lord's four seals, cut from green jade."),
    95: ("Lacquer seal", "One of the lord's four seals, red lacquer on wood."),
    96: ("Clay seal", "One of the lord's four seals, fired hard in clay."),
})
BY_USE.update({
    172: ("Millet buns", "Buns of millet and dates, cooked at the stove."),
    173: ("Meat buns", "Buns of salt pork and millet, cooked at the stove."),
    174: ("Feast rations", "A feast of pork, millet and dates, cooked at the stove."),
})
# The cooking's two ingredients are food whatever kind their place in the naming gave them, and
# the homeward jue is a tool, not a bronze: the descent packs a tool's minimum, one jue, on the
# first descent too, where a bronze is packed only after a descent that carried it.
KIND_BY_USE = {5: "C", 6: "C", 177: "J"}

# Each kind's vocabulary: (first words, things, lines): tools, food, bronzes, jades, lacquer and silk,
# pottery, writings and artefacts. A row's name is the next unused pairing of a first word with a
# thing of its kind, at most NAME_LETTERS long, so that it fits the item grids' cells; its line is
# one of the kind's lines about it.
NAME_LETTERS = 13
VOCABULARY = {
    "J": (("Iron", "Bronze", "Old", "Bent", "Worn", "Heavy", "Small", "Long", "Rusty", "Sturdy"),
          ("lamp", "spade", "chisel", "hook", "awl", "mallet", "tongs", "sieve", "wedge", "ladle"),
          ("%s, still fit for work.", "%s a tomb robber left behind.", "%s worn smooth by the hand.")),
    "C": (("Dry", "Salted", "Sweet", "Smoked", "Sour", "Spiced", "Stale", "Wild", "Boiled", "Black"),
          ("dates", "jerky", "millet", "gruel", "buns", "tea", "honey", "wine", "pickles", "beans"),
          ("%s, wrapped in a cloth; it keeps.", "%s for the road, enough for a meal.", "%s: plain, but filling.")),
    "R": (("Bronze", "Gilt", "Green", "Inlaid", "Cast", "Small", "Old", "Twin", "Bird", "Ox"),
          ("ding", "gui", "jue", "hu", "mirror", "bell", "dagger", "buckle", "axe", "lamp"),
          ("%s of bronze, green with age.", "%s with a tomb's dark patina.", "%s that rings when struck.")),
    "T": (("Jade", "White", "Green", "Carved", "Pale", "Tiny", "Dragon", "Tiger", "Fish", "Cloud"),
          ("bi", "cong", "cicada", "pendant", "ring", "seal", "hairpin", "disc", "tablet", "bead"),
          ("%s of cool, polished jade.", "%s laid beside the dead.", "%s, cut thin as paper.")),
    "M": (("Lacquer", "Red", "Black", "Silk", "Painted", "Gold", "Phoenix", "Lotus", "Crane", "Plum"),
          ("box", "cup", "tray", "comb", "fan", "screen", "shoe", "scarf", "robe", "cap"),
          ("%s, its lacquer still bright.", "%s from a lady's chest.", "%s, light and finely made.")),
    "Q": (("Clay", "Glazed", "Grey", "Celadon", "Painted", "Tall", "Squat", "Burial", "Cracked", "Brown"),
          ("jar", "bowl", "urn", "vase", "figure", "horse", "pillow", "tile", "flask", "cup"),
          ("%s fired for the grave.", "%s, chipped at the rim.", "%s sealed with old wax.")),
    "L": (("Silk", "Bamboo", "Torn", "Burnt", "Faded", "Sealed", "Old", "Oiled", "Bound", "Lost"),
          ("scroll", "slips", "map", "letter", "rubbing", "sutra", "ledger", "page", "chart", "note"),
          ("%s in an old hand.", "%s, brittle at the edges.", "%s that names a forgotten tomb.")),
    "S": (("Starlit", "Ghost", "Dawn", "Thunder", "Moon", "Ember", "Frost", "Hollow", "Sun", "Storm"),
          ("mirror", "seal", "lamp", "bell", "sword", "crown", "cup", "drum", "censer", "tablet"),
          ("%s that hums with an old power.", "%s the tomb's lord carried.", "%s, warm to the touch.")),
}


# The memo book's notes: the 48 items its notes tab lists, each with its picture kind (column 9, for
# the tab and for an "L" item's view the picture under the text, 1 to 10) and its text (column 23).
# Column 9 is merchant 1's minimum stock too, but merchant 1 sells none of these rows.
NOTE_IDS = (90, 233, 234, 85, 102, 104, 81, 235, 236, 97, 178, 232, 228, 281, 284, 285, 286, 399, 400, 288, 289, 290,
            401, 372, 373, 374, 375, 376, 429, 430, 431, 432, 433, 434, 435, 436, 437, 438, 402, 403, 404, 405, 406,
            407, 408, 409, 410, 411)
NOTE_MEDIA = {1: "On the silk", 2: "Cut into the slips", 3: "Inked on the silk", 4: "Brushed on the silk",
              5: "In the bound pages", 6: "Along the silk's edge", 7: "Round the disc", 8: "On the paper strip",
              9: "Carved in the token", 10: "Scratched in the shell"}
NOTE_LINES = ("the east hall's third tile gives underfoot.", "count the pillars twice before the bronze door.",
              "the lamp oil lies under the altar stone.", "the guardian sleeps while the bell is silent.",
              "the key turns only after the bolt is drawn.", "do not drink from the green well.",
              "the coffin of the steward holds a false floor.", "the north stair was filled with sand on purpose.",
              "the lord's seal opens the inner gate.", "walk where the ceiling is painted with cranes.",
              "the river above floods the lower tomb in spring.", "the mirror shows the way the wall hides.",
              "three knocks, then wait, then two.", "the servants were buried with the keys.",
              "the west passage ends in a pit.", "the jade mask belongs on the lord's face, not in a sack.")


# Items whose effect text is read as a message: the cook's note of the epilogue after the deepest
# level shows item 46's.
MESSAGES = {46: "Under the porter's door, in the cook's hand: a merchant in yellow is on the road, asking for "
                "the camp that came back from the Endless Vault. Keep the gold box for him."}


# Column 30 is the short note the item details show under the description, alone on its line: an
# item with nothing to add leaves it empty, so the line shows nothing.
NOTE_COLUMN = 30


def item_note(i, kind):
    if i in NOTE_IDS:
        return "The memo book keeps it among its notes."
    if kind == "S":
        return "An artefact: slot it before a descent."
    return ""


def note_columns(fields, i):
    """A note's picture kind and text, in place of the row's picture number and effect text."""
    place = NOTE_IDS.index(i)
    kind = 1 + place % len(NOTE_MEDIA)
    fields[9] = str(kind)
    fields[23] = "%s: %s" % (NOTE_MEDIA[kind], NOTE_LINES[place % len(NOTE_LINES)])


def pairings(kind):
    firsts, things, _ = VOCABULARY[kind]
    return [(first, thing) for thing in things for first in firsts if len(first) + 1 + len(thing) <= NAME_LETTERS]


def merchant_columns(fields, i, kind):
    """Columns 7 to 22: the base price factor, then per merchant sold flag, minimum and maximum
    stock, chance and price factor. Column 9 (merchant 1's minimum) is already set."""
    fields[7] = "%.1f" % (1 + (i % 5) * 0.1)
    lowest = int(fields[9])
    groups = [
        (i <= 30 and kind != "S" or i in SITE_MAPS, lowest, lowest + (0 if i in SITE_MAPS else 5), 60, 1.1),
        (kind == "C" or i in LATER_STOCK, 1, 4, 50, 1.2),
        (kind in "JT" or i in LATER_STOCK, 1, 3, 35, 1.5),
    ]
    for g, (sold, low, high, chance, factor) in enumerate(groups):
        first = 8 + 5 * g
        if g > 0:
            fields[first + 1] = str(low)
        fields[first] = "1" if sold else "0"
        fields[first + 2] = str(high)
        fields[first + 3] = str(chance)
        fields[first + 4] = "%.1f" % factor


def item_kind(i):
    if i in SITE_MAPS:
        return "Q"
    kind = NAMED[i][1] if i in NAMED else KINDS[i % len(KINDS)]
    if 180 <= i <= 200 and i not in NAMED:
        kind = "S"
    if i == VIEW_CODE_ITEM:
        kind = "L"
    return kind


def with_article(words):
    return ("An " if words[0].lower() in "aeiou" else "A ") + words


def is_plural(name):
    return name.split()[-1].lower() in PLURAL_THINGS


def agreeing(line, name):
    """A line about the named thing, its verb in the plural when the thing is."""
    if not is_plural(name):
        return line
    return line.replace("; it keeps.", "; they keep.").replace(" that names ", " that name ")


def line_about(lines, i, name):
    """The kind's line for row i, passing over one that says a word of the name again ("a worn lamp
    worn smooth", "a bronze bell of bronze")."""
    words = set(name.lower().split())
    for step in range(len(lines)):
        line = lines[(i + step) % len(lines)]
        if not words & set(line.replace("%s", "").replace(",", " ").replace(".", " ").split()):
            return line
    raise SystemExit("every line of its kind repeats a word of %s" % name)


def names_and_lines(count):
    """Each row's name and description; a kind whose pairings run out is an error."""
    used = {kind: 0 for kind in VOCABULARY}
    rows = []
    for i in range(count):
        kind = item_kind(i)
        if i in REMEDIES or i in SITE_MAP_NAMES:
            rows.append(REMEDIES.get(i) or SITE_MAP_NAMES[i])
            continue
        if i in NAMED:
            name = NAMED[i][0]
        else:
            first, thing = pairings(kind)[used[kind]]
            name = "%s %s" % (first, thing)
            used[kind] += 1
        if i in BY_USE or i in FIFTH_MAP:
            rows.append(BY_USE.get(i) or FIFTH_MAP[i])
            continue
        # Food and things named in the plural go without an article.
        subject = name if kind == "C" or is_plural(name) else with_article(name.lower())
        rows.append((name, agreeing(line_about(VOCABULARY[kind][2], i, name), name) % subject))
    names = [name for name, _ in rows]
    if len(set(names)) != len(names):
        raise SystemExit("two rows share a name")
    return rows


def record(i, name, line):
    _, _, units, weight = NAMED.get(i, (None, None, 1 + i % 5, 1 + i % 4))
    kind = KIND_BY_USE.get(i, item_kind(i))
    if i in SITE_MAPS or i in GRADE_GOODS:
        units = 1
    if i == GRAVE_COINS:
        units, weight = 1, 0
    if i in TREASURES:
        units, weight = 100, 1
    fields = [""] * FIELDS
    fields[0] = "C%03d" % i
    fields[1] = name
    fields[2] = line
    fields[3] = kind
    fields[4] = str(units)
    fields[5] = str(weight)
    fields[6] = str(10 + 5 * (i % 20))
    fields[9] = str(i) if i < MAP_COUNT else "1"
    if kind == "S":
        fields[23] = ARTEFACT_EFFECTS[i]
    elif i in BY_USE or i in FIFTH_MAP or i in REMEDIES or i in SITE_MAP_NAMES:
        fields[23] = line  # what the item's view shows, or the home as a chart opens its site
    elif i in LATE_FINDS:
        fields[23] = LATE_FINDS[i]
    elif kind == "L":
        one, many, rest = OLD_WRITINGS[i % len(OLD_WRITINGS)]
        fields[23] = "The %s %s%s" % (name.lower(), many if is_plural(name) else one, rest)
    else:
        fields[23] = "No special effect."
    if i in NOTE_IDS:
        note_columns(fields, i)
    if i in MESSAGES:
        fields[23] = MESSAGES[i]
    merchant_columns(fields, i, kind)
    fields[36] = str(i % 3)
    for k in range(FIELDS):
        if not fields[k] and k != NOTE_COLUMN:
            fields[k] = "0"
    fields[NOTE_COLUMN] = item_note(i, kind)
    return fields


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    values = []
    for i, (name, line) in enumerate(names_and_lines(COUNT)):
        values.extend(record(i, name, line))
    plist.write(OUT, {"a0": "@".join(values)})


if __name__ == "__main__":
    main()
