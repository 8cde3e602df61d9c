#!/usr/bin/env python3
"""Writes every roster character's talent into "fonts/string.xml": its name ("skill_id_%d_tfm" of
the character's main skill, also the call-out the battle shows when the talent fires), a line on
what it does ("_tfx") and a line more ("_tfx_1"). Each says what the battle and the character table
make of that character: its passive skills, the rules of its kind, or, where it has neither, the
number of its table row that sets it apart. Keys already there take the text below. Run from
anywhere: python3 tools/make_roster_talents.py.
"""
from assetlib.texts import add_skill_texts

# Character: main skill, talent name, what it does, a line more.
TALENTS = {
    1: (8, "Hits back", "Struck, he may strike back.", "Now and then, he answers at half his attack."),
    2: (32, "First to move", "Acts the moment a fight begins.", "Her gauge starts every battle full."),
    3: (12, "Battle rhythm", "Three hits in a row quicken him.", "A miss or a dodge starts the count again."),
    4: (27, "Light eater", "Needs only two rations a meal.", "The food lasts longer with her along."),
    5: (28, "Blood drinker", "His blows heal him.", "He regains two fifths of what his blows take."),
    6: (14, "Backs the front", "From the back row she lends strength forward.",
        "The one in front of her strikes a fifth harder."),
    7: (33, "Quick to duck", "Dodges more blows than most.", "Her dodge is among the best in the camp."),
    8: (29, "Eye for loot", "Finds more on the beasts he helps to kill.",
        "Keen-eyed on the road too: most traps miss him."),
    9: (30, "Quickened", "Often starts a fight faster.", "One chance in five per place in the party."),
    10: (34, "Last blow", "Falling, she may strike at four times her attack.",
         "Half the time, her last breath becomes a blow."),
    11: (3, "Grim resolve", "A blow that lands may heal him a little.",
         "From grade 5, his wounds make him hit harder."),
    12: (19, "Never gives up", "Her chant goes on even after she falls.", "She also shrugs off a part of every blow."),
    13: (18, "Trap sense", "Half the traps on the way miss him.", "He sees the loose stones and tripwires first."),
    14: (20, "Fresh start", "Heals the party at the start of a fight.", "All standing regain a fifth of their blood."),
    15: (21, "The row holds", "A blow that would fell him falls on his row neighbours.",
         "Two beside him share it; one alone takes more."),
    16: (55, "The lantern flares", "At the start of a fight her row dodges more.",
         "Her chant works even when she is down."),
    17: (22, "Last blessing", "When he falls, the others take heart.",
         "Those standing regain a fifth of their blood."),
    18: (23, "Kindled", "Quickens his row at the start of a fight.", "He and his row neighbours act sooner a while."),
    19: (35, "Three cuts", "Her Cut skill lands as three strikes.", "The cuts fall one after another."),
    20: (36, "Beast tracker", "Marks a beast when the fight begins.",
         "It dodges far less for the rest of the battle."),
    21: (31, "Grave wary", "Corpses and clay soldiers find him hard to hit.",
         "Against the dead and the made he dodges more."),
    22: (37, "Poisoned edge", "Her blows poison the monster.", "Her soul comes back slow after her skill."),
    23: (38, "Quick feet", "Each dodge makes him faster.", "No one in the camp is harder to hit at first."),
    24: (39, "Slippery", "Every blow he takes makes the next harder to land.",
         "He starts each fight already hard to hit."),
    25: (26, "Strong back", "Carries more than most.", "Room for more loot on the way home."),
    26: (40, "Knows the way out", "With her along, the party flees a fight sooner.",
         "She always knows where the door is."),
    28: (41, "Sure strike", "The monster never dodges his blows.", "What he aims at, he hits."),
    29: (42, "Reckless", "Takes three tenths more from every blow.", "She fights as if nothing could hurt her."),
    30: (50, "Shield brother", "Takes three tenths of the blows at his row neighbours.",
         "Each fallen companion raises his attack."),
    31: (52, "Not yet", "Struck down, he may rise again.", "Nearly half the time, with full blood."),
    32: (890, "Quick hands", "Acts sooner than almost anyone.", "She needs just one ration a meal."),
    33: (43, "Stunning hands", "His blows can stun the monster.", "A stunned monster loses a moment."),
    34: (44, "Frugal", "Needs only one ration a meal.", "He can go a long way on little."),
    35: (45, "Pack mule", "Carries more than anyone in the camp.", "But he eats six rations a meal."),
    36: (46, "Heals twice over", "Companions' healing does twice as much for him.",
         "Their harm does too; hurt, he cannot cast."),
    37: (886, "Cornered", "Below half blood her attack doubles.", "She is most dangerous when hurt."),
    38: (888, "Hardy", "A blow that lands may heal him instead.", "One time in ten, three tenths of his blood."),
    39: (892, "Tough old root", "Back to full blood after every won fight.",
         "Even if he fell, victory brings him back."),
}


def main():
    add_skill_texts(TALENTS, ("_tfm", "_tfx", "_tfx_1"))


if __name__ == "__main__":
    main()
