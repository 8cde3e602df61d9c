#!/usr/bin/env python3
"""Adds the names (assetlib/names.py holds them), descriptions and skill names of the monsters the
fourth and fifth maps' script fights field (the stele guardian, the zither ghost and the deep
levels' bosses) to "fonts/string.xml", where a key is missing; the dictionary keeps every other
line.
Run from anywhere: python3 tools/make_deep_monster_texts.py.
"""
from make_memo_assets import append_monster_texts

DESCRIPTIONS = {
    322: "A corpse in bronze armour, raised by the eight lords' oath to punish its breakers.",
    325: "The ghost of a singer walled up alive; her grief has teeth.",
    421: "A golden guardian of the first deep level, heavier than any door.",
    521: "A grey wolf the size of a horse, its single eye milky and wide.",
    615: "A burrowing beast whose shell glows like coals.",
    719: "A corpse that burns with a cold green fire and never burns out.",
    819: "A robed alchemist who bargained with the deep and lost.",
    919: "A spider of the deep. Worn down, it shrugs off blades; only poison bites.",
    920: "A bronze giant that walks only when the levels shift.",
    921: "Nine heads, one hunger.",
    922: "A crab of the flooded deep, its claws as long as a man.",
    923: "The oldest tree of the deep, grown around the bones of those it caught.",
    924: "A shade that drifts through walls as if they were water.",
    925: "The last guardian of the deep, soaked in the blood of every lord above it.",
}
SKILLS = {
    40003: "Oath Strike", 40004: "Bronze Crush", 40005: "Judgement", 30009: "Grieving Song",
    50001: "Golden Fist", 50002: "Golden Wall", 50003: "Weight of Gold", 50004: "Gilded Roar", 50005: "Hammer Down",
    50006: "Unmoving", 50011: "Golden Rage", 50012: "Moon Howl", 50013: "Rending Bite", 50029: "Burning Shell",
    50030: "Burrow", 50031: "Ember Spray", 50032: "Molten Claw", 50035: "Green Flame", 50036: "Dark Elixir",
    50038: "Hex of the Deep", 50037: "Cocoon", 50039: "Venom Fang", 50040: "Web Snare", 50041: "Brood Call",
    50042: "Silk Bind", 40000: "Colossal Stomp", 50045: "Nine Bites", 50046: "Serpent Coil", 50033: "Crushing Claw",
    50047: "Shell Guard", 50048: "Root Grasp", 50049: "Sap Drain", 50050: "Pass Through", 50051: "Blood Tide",
    50052: "Blood Oath",
}


if __name__ == "__main__":
    append_monster_texts(DESCRIPTIONS, SKILLS)
