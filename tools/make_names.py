#!/usr/bin/env python3
"""Writes every text that names a character, a monster, a place or an item from the pack's one table
of each: the characters, monsters and places of assetlib/names.py (the roster file takes its names
from there too) and the item table of tools/map/make_items.py. The join and leave messages look a
member up by the whole number (202 is character 2 at grade 2), so each number that scripts add to or
take from the party at a grade carries its character's name as well; the shop's goods are named by
the item or the tomb they sell, and the achievement notices name the money they pay.
Run from anywhere: python3 tools/make_names.py.
"""
import os
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [TOOLS, os.path.join(TOOLS, "map"), os.path.join(TOOLS, "home")]
from assetlib.names import CHARACTERS, MONSTERS, PLACES, character  # noqa: E402
from assetlib.texts import add_texts  # noqa: E402
from make_home_services import GOODS  # noqa: E402
from make_items import COUNT, names_and_lines  # noqa: E402

# The hidden door's two companions (333, 202), the fourth map's escort (321) and the stand-in the
# illusion puts in the lead's place (211).
GRADED = (202, 211, 321, 333)
# The shop's tomb maps by name key; the bundle sells them all.
SHOP_MAPS = {"shop_map3": "map3", "shop_map4": "map4", "shop_map5": "map5"}
SHOP_BUNDLE = "shop_maps"
RETURN_HOME_ITEM = 177
MONEY_ITEM = 61


def people_names():
    numbers = list(range(1, len(CHARACTERS) + 1)) + list(GRADED)
    return {"people_name_%d" % n: character(n % 100) for n in numbers}


def monster_names():
    return {"monster_name_%d" % n: name for n, name in MONSTERS.items()}


def place_names():
    return {"%s_name" % name: place for name, place in PLACES.items()}


def shop_names(items):
    texts = {key: "Map to %s" % PLACES[name] for key, name in SHOP_MAPS.items()}
    texts[SHOP_BUNDLE] = "Every map you lack"
    for _, item, pieces, _, _, key, _ in GOODS:
        if item is not None:
            texts[key] = items[item] if pieces <= 1 else "%s x%d" % (items[item], pieces)
    return texts


def main():
    items = [name for name, _ in names_and_lines(COUNT)]
    # The achievement notices say what their reward is paid in.
    money = {"ChengJiu_qian": items[MONEY_ITEM].lower()}
    add_texts(dict(people_names(), **monster_names(), **place_names(), **money), replace=True,
              name="fonts/string.xml")
    lost = "The party fell in the Endless Vault: all that was carried is lost, but the %s." % \
        items[RETURN_HOME_ITEM].lower()
    add_texts(dict(shop_names(items), ERR_9=lost, **money), replace=True)


if __name__ == "__main__":
    main()
