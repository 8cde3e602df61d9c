#!/usr/bin/env python3
"""Writes every roster character's main skill into "fonts/string.xml": its name ("skill_id_%d",
also the skill button's words in battle), a line on what it does ("_ms") and a line more ("_xms",
the one the market's hire card shows). Each says what the battle makes of the skill: whom it
reaches, how hard it hits or heals, and the effects it leaves and for how long. Keys already there
take the text below. A name ends before the member's portrait on the battle card (it is written at
22 points from 72 points left of the portrait), and a line more fits the hire card's one row. Run from anywhere: python3 tools/make_roster_skills.py.
"""
from assetlib.lettering import PLAIN, fitting_size
from assetlib.texts import add_skill_texts

# Room for the name on the battle card, from its left end to the portrait.
NAME_WIDTH = 71

# Character: main skill, skill name, what it does, a line more.
SKILLS = {
    1: (8, "Taunt", "Draws the monster's next three moves onto himself.",
        "Braced, he takes far less harm for ten seconds."),
    2: (32, "Shot", "A shot that takes a tenth of the monster's blood, plus half her attack.",
        "Best against a monster with much blood left."),
    3: (12, "Trip", "Strikes and throws the monster off balance.",
        "Then the monster cannot dodge for three moves."),
    4: (27, "Brew", "Drinks a fierce brew: for four actions she hits harder, now and then far harder.",
        "The brew then burns a third of her blood, thrice."),
    5: (28, "Venom", "Strikes the monster and poisons it.", "The poison eats a twelfth of the monster's blood."),
    6: (14, "Balm", "Eases the most hurt companion a little at once.",
        "More healing follows over their next three actions."),
    7: (33, "Salve", "Tends the most hurt companion.", "Gives back a third of their full blood."),
    8: (29, "Sweep", "A low strike that slows the monster.", "Slowed, the monster crawls for two seconds."),
    9: (30, "Blunt", "A light strike that blunts the monster's blows.", "The monster hits three tenths softer a while."),
    10: (34, "Seal", "Seals the monster's skills: it can only strike, and only at her.",
         "Then she cannot dodge; blows hurt her double."),
    11: (3, "Smash", "A heavy blow at almost twice his attack.", "A plain blow, and cheap for its strength."),
    12: (19, "Chant", "Heals the whole party.", "Every companion regains two fifths of their blood."),
    13: (18, "Shield", "The whole party takes less harm.", "Blows hurt the whole party a sixth less, for long."),
    14: (20, "Crack", "Cracks the monster's guard: it takes more harm.",
         "The monster takes two fifths more harm a while."),
    15: (21, "Surge", "Spends all the party's power on one blow that grows with every point past six.",
         "Auto skill casts it at six; tap it by hand at more."),
    16: (55, "Ward", "She and those beside her dodge every plain blow.",
         "Each dodges until acting again; skills still hit."),
    17: (22, "Revive", "Raises a fallen companion with most of their blood.",
         "With none fallen, it heals the most hurt instead."),
    18: (23, "Ignite", "Sets the monster alight.", "The monster burns for its next ten moves."),
    19: (35, "Cut", "A fast cut at a little over her attack.", "Only two power, so she can cut often."),
    20: (36, "Slash", "A deep slash at almost twice his attack.",
         "The monster bleeds after its next three moves."),
    21: (31, "Mend", "Heals the most hurt companion by two fifths of their blood.",
         "It also clears one ill, though not the dark."),
    22: (37, "Rush", "For three actions she strikes harder and twice as fast.",
         "But her blows swing wild: some weak, some huge."),
    23: (38, "Startle", "Startles the monster and empties its gauge.", "The monster's next move must start over."),
    24: (39, "Pin", "A strong shot at twice his attack.", "Pinned, the monster dodges less for two moves."),
    25: (26, "Stance", "Braces himself: blows hurt him far less.",
         "Lasts ten seconds; he hits softer for a while."),
    26: (40, "Fade", "Slips into the shadows: she dodges far more for two actions.",
         "She moves at half pace for a while."),
    28: (41, "Fury", "He strikes three tenths harder.", "The fury lasts his next three actions."),
    29: (42, "Pact", "From the back row, she guards the one in front of her.",
         "Blows at her ward hurt the monster double."),
    30: (50, "Guard", "Takes three tenths of the monster's skills aimed at those beside him.",
         "Those he guards strike harder a while."),
    31: (52, "Smoke", "Smoke hides the whole party: all dodge more.",
         "The smoke lasts each one's next two actions."),
    32: (890, "Frenzy", "The whole party gives up three tenths of its blood, but none falls from it.",
         "Then all strike twice as hard, and faster, a while."),
    33: (43, "Stun", "Stuns the monster for a moment.", "The monster's gauge stands still for one second."),
    34: (44, "Rally", "He and those beside him strike a quarter harder.",
         "The shout lasts their next three actions."),
    35: (45, "Risk", "A huge blow at three and a half times his attack; then he hits softer a while.",
         "Needs over half his blood, and costs him half."),
    36: (46, "Gift", "Gives almost half his blood to the most hurt companion.",
         "Only while he has more than half his blood."),
    37: (886, "Rage", "For three actions she hits two and a half times as hard.",
         "But blows hurt her twice as much meanwhile."),
    38: (888, "Hunt", "A blow at twice his attack.", "Half as hard again against beasts."),
    39: (892, "Bane", "A blow at one and a half times his attack.",
         "Two thirds harder against beasts and crawlers."),
}


def main():
    long = [name for _, name, _, _ in SKILLS.values() if fitting_size(name, PLAIN, 22, NAME_WIDTH) < 22]
    if long:
        raise SystemExit("skill names run into the portrait: %s" % ", ".join(long))
    add_skill_texts(SKILLS, ("", "_ms", "_xms"))


if __name__ == "__main__":
    main()
