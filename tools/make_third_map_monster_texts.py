#!/usr/bin/env python3
"""Adds the names (assetlib/names.py holds them), descriptions and skill names of the monsters the
third map's battle groups field to "fonts/string.xml", where a key is missing; the dictionary keeps
every other line.
Run from anywhere: python3 tools/make_third_map_monster_texts.py.
"""
from make_memo_assets import append_monster_texts

SWORDSMAN = "A terracotta soldier with a bronze sword, woken from its rank."
SHIELDMAN = "A terracotta soldier behind a shield of lacquered hide."
HALBERDIER = "A terracotta soldier whose halberd reaches over the front rank."
DESCRIPTIONS = {
    201: SWORDSMAN, 233: SWORDSMAN, 244: SWORDSMAN,
    203: SHIELDMAN, 216: SHIELDMAN, 234: SHIELDMAN, 245: SHIELDMAN,
    218: HALBERDIER, 236: HALBERDIER, 246: HALBERDIER,
    237: "A kneeling terracotta archer; its bolts are tipped with green bronze.",
    220: "A long dragon of scales and legs that coils beneath the beast hall.",
    221: "The terracotta general who commands the sleeping army.",
    238: "A guardian of beaten gold, hollow and humming.",
    239: "A golden guardian whose fists are weighted with lead.",
    240: "A golden guardian that never sleeps.",
    241: "A golden guardian that remembers every face.",
    242: "The fifth golden guardian, once a general of the river towns.",
    # Fought in the third table's containers, guarded coffins and guards.
    202: "A corpse grown over with black hair, stiff but quick.",
    211: "A skeleton stained red by the lacquer of its coffin.",
    214: "The oldest of the red skeletons, heavy with grave goods.",
    217: SWORDSMAN, 247: SWORDSMAN, 249: SWORDSMAN,
    225: SHIELDMAN, 248: SHIELDMAN,
    231: "A pale corpse in a burial robe; it rose when the coffin opened.",
    232: "A serpent that has slept a thousand years in a courtier's coffin.",
    235: "A flower rooted in a body, opening wherever warmth comes near.",
    204: "A serpent of nine heads; the guardian of the chained coffin.",
    208: "A smaller serpent of nine heads, nesting among the grave goods.",
    222: "A bird of grey feathers that carries the voices of the dead.",
    230: "The armoured guard chained into the coffin to keep its treasure.",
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
    append_monster_texts(DESCRIPTIONS, SKILLS)


if __name__ == "__main__":
    main()
