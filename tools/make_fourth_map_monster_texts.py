#!/usr/bin/env python3
"""Adds the names (assetlib/names.py holds them), descriptions and skill names of the monsters the
fourth map's battle groups and its corridors field to "fonts/string.xml", where a key is missing; the dictionary keeps
every other line.
Run from anywhere: python3 tools/make_fourth_map_monster_texts.py.
"""
from make_memo_assets import append_monster_texts

SEER = "One of the ghost valley's elders, still reading the king's stars."
SHADE = "The shade of a lord walled in with his king, cold and faithful."
DESCRIPTIONS = {
    # The corridors' beasts.
    301: "A bronze sentry left standing in the halls, its joints green with age.",
    302: "An ape with a face of stone that drops from the ceiling.",
    303: "A centipede with six stiff wings that rattles along the walls.",
    304: "A pale spider the size of a dog, with a face that almost smiles.",
    305: "A young serpent of many heads, already hungry for all of them.",
    306: "An old centipede, its six wings torn, that has eaten its kin.",
    307: "A walking knot of vines that strangles what stands still.",
    310: "A red-furred monkey that shrieks and throws bones.",
    311: "A huge hound that has fed on the dead of the halls.",
    314: "An old red monkey, scarred, that leads the others.",
    315: "A vine walker grown thick and hard as rope.",
    316: "A fox corpse with green eyes that lights its own way.",
    317: "A blood corpse grown fat on the halls' dead.",
    318: "An ape with a second mouth in its mouth.",
    319: "The greatest of the bronze keepers, set at the king's inner doors.",
    308: "A corpse soaked red, crawling out of the chest it guarded.",
    309: "A pale serpent with a human face that nests among the treasure.",
    312: "A hollow man of bronze, set to watch over the king's goods.",
    313: "A bird with a woman's face that screams when a lid is lifted.",
    320: "A great serpent that coils around the cold censers.",
    321: "An ape of bare red bones, crouched behind the censer.",
    323: "A dead servant whose hair has kept growing in the coffin.",
    324: "A shadow soldier that rises from the study's coffins.",
    326: "The last king of the gorge, who would not die alone.",
    327: SEER, 328: SEER, 329: SEER, 330: SEER,
    331: "The elder who foretold the king's fate and was sealed for it.",
    334: SHADE, 335: SHADE, 336: SHADE, 337: SHADE, 338: SHADE, 339: SHADE, 340: SHADE, 341: SHADE,
}
SKILLS = {
    40001: "Wing Rattle", 40002: "Bone Shower", 40011: "Kin Eater",
    30001: "King's Breath", 40006: "Star Reading", 40007: "Evil Omen", 40008: "Falling Star",
    40009: "Night Sky", 40010: "Fate Sealed", 40012: "Crown of Iron", 50020: "Cold Grip", 50021: "Faithful Guard",
    50022: "Last Order", 50023: "Wailing", 50024: "Walled In", 50025: "Hollow Voice", 50026: "Grave Chill",
    50027: "Loyal Unto Death",
}


def main():
    append_monster_texts(DESCRIPTIONS, SKILLS)


if __name__ == "__main__":
    main()
