#!/usr/bin/env python3
"""Adds the names, descriptions and skill names of the monsters the fourth map's battle groups
field to "fonts/string.xml", where a key is missing; the dictionary keeps every other line.
Run from anywhere: python3 tools/make_fourth_map_monster_texts.py.
"""
from make_memo_assets import append_monster_texts

SEER = ("Valley Seer", "One of the ghost valley's elders, still reading the king's stars.")
SHADE = ("Lord's Shade", "The shade of a lord walled in with his king, cold and faithful.")
MONSTERS = {
    308: ("Blood Corpse of the Valley", "A corpse soaked red, crawling out of the chest it guarded."),
    309: ("Valley Serpent", "A pale serpent with a human face that nests among the treasure."),
    312: ("Bronze Keeper", "A hollow man of bronze, set to watch over the king's goods."),
    313: ("Grave Bird", "A bird with a woman's face that screams when a lid is lifted."),
    320: ("Censer Serpent", "A great serpent that coils around the cold censers."),
    321: ("Red Bone Ape", "An ape of bare red bones, crouched behind the censer."),
    323: ("White-Haired Corpse", "A dead servant whose hair has kept growing in the coffin."),
    324: ("Coffin Soldier", "A shadow soldier that rises from the study's coffins."),
    326: ("Dravik", "The last king of the gorge, who would not die alone."),
    327: SEER, 328: SEER, 329: SEER, 330: SEER,
    331: ("The Fifth Seer", "The elder who foretold the king's fate and was sealed for it."),
    334: SHADE, 335: SHADE, 336: SHADE, 337: SHADE, 338: SHADE, 339: SHADE, 340: SHADE, 341: SHADE,
}
SKILLS = {
    30001: "King's Breath", 40006: "Star Reading", 40007: "Evil Omen", 40008: "Falling Star",
    40009: "Night Sky", 40010: "Fate Sealed", 40012: "Crown of Iron", 50020: "Cold Grip", 50021: "Faithful Guard",
    50022: "Last Order", 50023: "Wailing", 50024: "Walled In", 50025: "Hollow Voice", 50026: "Grave Chill",
    50027: "Loyal Unto Death",
}


def main():
    append_monster_texts(MONSTERS, SKILLS)


if __name__ == "__main__":
    main()
