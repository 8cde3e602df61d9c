#!/usr/bin/env python3
"""Writes the words of every buff the map's member panel can list into "fonts/string.xml": its name
("%d_name") and its line ("%d_content"), each saying what the buff does to the one who holds it
and for how long. Steps are the party's steps on the map, actions a member's turns in battle.

Three kinds of line are finished by the panel itself: the wards 808 to 810 end with "for ", and the
panel adds the steps left and "huihe"; the artefact buffs carry one "%.1f%%", the artefact's
bonus. A name stands left of the buff's icon on its row, so it is one short word.

Also writes the monster type words ("monster_type_%d"), which the battle shows by the monster's
name and the lines below name: the catalogue's wolves, apes and hounds are of type 2, the beasts.

Run from anywhere: python3 tools/make_buff_texts.py
"""
from xml.sax.saxutils import escape

from assetlib.texts import add_texts

# Type 3 holds every monster a curse keeps moving: the dead, their shades, clay and bronze guards, haunted
# trees, vines and blooms, and the tomb's cursed spider and serpent; "Ghost" would name only a few.
MONSTER_TYPES = {1: "Brute", 2: "Beast", 3: "Cursed", 4: "Crawler"}

# Buff: name, line.
BUFFS = {
    111: ("Herbs", "Fresh herbs: all blood comes back at once."),
    112: ("Fed", "Heals a twentieth of blood with every step while the party is well fed."),
    121: ("Burn", "A burn takes a tenth of blood at once."),
    122: ("Burn", "A burn takes three fifths of blood at once."),
    123: ("Burn", "A burn takes three fifths of blood at once."),
    124: ("Burn", "A burn takes two fifths of blood at once."),
    125: ("Burn", "A burn takes half of blood at once."),
    126: ("Burn", "A burn takes three fifths of blood at once."),
    127: ("Burn", "A burn takes seven tenths of blood at once."),
    128: ("Burn", "A burn takes four fifths of blood at once."),
    129: ("Burn", "A burn takes nine tenths of blood at once."),
    130: ("Burn", "A burn takes all blood but a last drop, at once."),
    179: ("Fury", "Hits twice as hard, for 50 steps."),
    181: ("Fall", "A fall into a pit; the fall itself does no harm."),
    317: ("Mend", "Heals a fifth of blood with every step, for 100 steps."),
    318: ("Graze", "Attack a fifth lower and a little slower in battle, until treated."),
    319: ("Gash", "Attack halved and slower in battle, until treated."),
    320: ("Maim", "Attack four fifths lower and much slower in battle, until treated."),
    321: ("Weak", "Attack two fifths lower, until cured."),
    322: ("Weak", "Attack halved, until cured."),
    323: ("Blind", "No light: monsters dodge more. A torch ends it."),
    406: ("Slow", "Acts a tenth slower in battle."),
    407: ("Slow", "Acts a fifth slower in battle."),
    408: ("Slow", "Acts three tenths slower in battle."),
    409: ("Slow", "Acts two fifths slower in battle."),
    410: ("Slow", "Acts at half pace in battle."),
    801: ("Gaunt", "Maximum blood halved and attack three tenths lower, until the party eats."),
    802: ("Bleed", "Loses three tenths of blood at once."),
    804: ("Sick", "Loses a fifth of blood with every step, for 2 steps."),
    805: ("Hex", "A hex takes half of blood at once."),
    806: ("Vigor", "Maximum blood raised by %.1f%%."),
    807: ("Ward", "No poison takes hold, for 20 steps."),
    808: ("Stone", "Crawlers' blows hurt 5% less, for "),
    809: ("Iron", "Cursed foes' blows hurt 5% less, for "),
    810: ("Jade", "Beasts' blows hurt 5% less, for "),
    811: ("Tide", "Brutes' blows hurt 5% less, for 80 steps."),
    812: ("Guard", "Blows hurt 3% less, for 40 steps."),
    813: ("Might", "Hits 3% harder, for 40 steps."),
    814: ("Haste", "Acts a little faster in battle, for 40 steps."),
    815: ("Agile", "Dodge raised by 3, for 40 steps."),
    816: ("Guard", "A mirror's calm: it changes nothing in battle."),
    817: ("Shell", "Blows hurt %.1f%% less."),
    818: ("Swift", "Action rate raised by %.1f%%."),
    819: ("Agile", "Dodge raised by %.1f%%."),
    820: ("Sun", "A mirror's glare: it changes nothing in battle."),
    821: ("Trail", "A mirror's trace: it changes nothing in battle."),
    822: ("Calm", "A mirror's peace: it changes nothing in battle."),
    823: ("Bane", "Hits crawlers %.1f%% harder."),
    824: ("Bane", "Hits brutes %.1f%% harder."),
    825: ("Bane", "Hits beasts %.1f%% harder."),
    826: ("Bane", "Hits cursed foes %.1f%% harder."),
    827: ("Shell", "Crawlers strike %.1f%% softer."),
    828: ("Shell", "Cursed foes strike %.1f%% softer."),
    908: ("Valor", "Hits half as hard again, for 50 steps. One blessing at a time."),
    909: ("Swift", "Acts half as fast again in battle, for 50 steps. One blessing at a time."),
    910: ("Mist", "Dodge raised by 70, for 50 steps. One blessing at a time."),
    911: ("Aegis", "Blows hurt half as much, for 50 steps. One blessing at a time."),
    918: ("Life", "Heals a tenth of blood with every step, for 150 steps. One blessing at a time."),
    3000: ("Bane", "Loses a fifth of blood after each of the next two actions."),
    3002: ("Zeal", "Hits three tenths harder, for 150 steps."),
    3003: ("Heal", "All blood is restored at once."),
    3500: ("Curse", "The curse takes 15% of blood with every step, until cured."),
    4000: ("Brave", "Hits 3% harder, for 80 steps."),
    4001: ("Mend", "Heals a tenth of blood with every step, for 200 steps."),
    4002: ("Safe", "Traps and harmful tricks pass this one by, for 30 steps."),
    4003: ("Safe", "Traps and harmful tricks pass this one by, for 50 steps."),
    4004: ("Full", "Eats nothing at the party's meals, for 200 steps."),
    4005: ("Agile", "Dodge raised by 5, for 50 steps."),
    4006: ("Agile", "Dodge raised by 10, for 50 steps."),
    4007: ("Hunt", "Hits beasts 15% harder, for 80 steps."),
    4008: ("Hunt", "Hits beasts 35% harder, for 80 steps."),
    4009: ("Hunt", "Hits crawlers 15% harder, for 80 steps."),
    4010: ("Hunt", "Hits crawlers 35% harder, for 80 steps."),
    4011: ("Hunt", "Hits cursed foes 15% harder, for 80 steps."),
    4012: ("Hunt", "Hits cursed foes 35% harder, for 80 steps."),
    4013: ("Haste", "Acts a quarter faster in battle, for 100 steps."),
    4014: ("Guard", "Blows hurt 15% less, for 100 steps."),
    4015: ("Rage", "Hits a fifth harder, for 100 steps."),
    4016: ("Sated", "The party's hunger does not fall, for 100 steps."),
    4017: ("Hush", "No monster springs out of the dark, for 40 steps."),
    4018: ("Hush", "No monster springs out of the dark, for 100 steps."),
    4019: ("Lure", "A monster springs out at every step, for 3 steps."),
    4020: ("Lure", "A monster springs out at every step, for 8 steps."),
    4021: ("Syrup", "A sweet taste lingers for 100 steps; it does nothing more."),
    4022: ("Owl", "In the vault the dark cannot blind this one, for 120 steps."),
    4023: ("Flight", "A lost battle is fled alive instead, once, within 30 steps."),
    4027: ("Curse", "The curse takes 35% of blood at once, leaving at least 1."),
    4053: ("Frail", "Blows hurt twice as much, for 100 steps."),
    4054: ("Slow", "Acts a quarter slower in battle, for 100 steps."),
    4055: ("Numb", "Dodge lowered by 10, for 100 steps."),
}


def texts():
    entries = {}
    for buff, (name, line) in BUFFS.items():
        entries["%d_name" % buff] = escape(name, {"'": "&apos;"})
        entries["%d_content" % buff] = escape(line, {"'": "&apos;"})
    for kind, word in MONSTER_TYPES.items():
        entries["monster_type_%d" % kind] = word
    return entries


def main():
    add_texts(texts(), replace=True, name="fonts/string.xml")


if __name__ == "__main__":
    main()
