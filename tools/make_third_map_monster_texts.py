#!/usr/bin/env python3
"""Adds the names, descriptions and skill names of the monsters the third map's battle groups
field to "fonts/string.xml", where a key is missing; the dictionary keeps every other line.
Run from anywhere: python3 tools/make_third_map_monster_texts.py.
"""
from make_memo_assets import append_monster_texts

SWORDSMAN = ("Clay Swordsman", "A terracotta soldier with a bronze sword, woken from its rank.")
SHIELDMAN = ("Clay Shieldbearer", "A terracotta soldier behind a shield of lacquered hide.")
HALBERDIER = ("Clay Halberdier", "A terracotta soldier whose halberd reaches over the front rank.")
MONSTERS = {
    201: SWORDSMAN, 233: SWORDSMAN, 244: SWORDSMAN,
    203: SHIELDMAN, 216: SHIELDMAN, 234: SHIELDMAN, 245: SHIELDMAN,
    218: HALBERDIER, 236: HALBERDIER, 246: HALBERDIER,
    237: ("Clay Crossbowman", "A kneeling terracotta archer; its bolts are tipped with green bronze."),
    220: ("Thousand-Legged Dragon", "A long dragon of scales and legs that coils beneath the beast hall."),
    221: ("Clay General", "The terracotta general who commands the sleeping army."),
    238: ("Golden Man", "A guardian of beaten gold, hollow and humming."),
    239: ("Golden Man of the West", "A golden guardian whose fists are weighted with lead."),
    240: ("Golden Man of the East", "A golden guardian that never sleeps."),
    241: ("Golden Man of the North", "A golden guardian that remembers every face."),
    242: ("Golden Man of the South", "The fifth golden guardian, once a general of the river towns."),
    # Fought in the third table's containers, guarded coffins and guards.
    202: ("Black-Haired Corpse", "A corpse grown over with black hair, stiff but quick."),
    211: ("Red Bones", "A skeleton stained red by the lacquer of its coffin."),
    214: ("Elder Red Bones", "The oldest of the red skeletons, heavy with grave goods."),
    217: SWORDSMAN, 247: SWORDSMAN, 249: SWORDSMAN,
    225: SHIELDMAN, 248: SHIELDMAN,
    231: ("White-Haired Corpse", "A pale corpse in a burial robe; it rose when the coffin opened."),
    232: ("Coffin Serpent", "A serpent that has slept a thousand years in a courtier's coffin."),
    235: ("Corpse Flower", "A flower rooted in a body, opening wherever warmth comes near."),
    204: ("Nine-Headed Serpent", "A serpent of nine heads; the guardian of the chained coffin."),
    208: ("Young Nine-Headed Serpent", "A smaller serpent of nine heads, nesting among the grave goods."),
    222: ("Ghost Bird", "A bird of grey feathers that carries the voices of the dead."),
    230: ("Coffin Guard", "The armoured guard chained into the coffin to keep its treasure."),
}
SKILLS = {
    20007: "Clay Charge", 20024: "Shield Wall", 20025: "Shield Bash", 20030: "Long Sweep", 20031: "Hook and Pull",
    20036: "Volley", 20040: "Coil", 20041: "Hundred Legs", 20042: "Venom Breath", 20043: "Command",
    20044: "Rally the Ranks", 20045: "Golden Fist", 20046: "Bronze Cut", 30003: "Gilded Skin", 30004: "Hollow Hum",
    50019: "Brace",
    20027: "Nine Bites", 20028: "Serpent Coil", 20037: "Chained Blow", 20038: "Rusted Edge", 30002: "Grey Wings",
    30008: "Iron Hide",
}


def main():
    append_monster_texts(MONSTERS, SKILLS)


if __name__ == "__main__":
    main()
