#!/usr/bin/env python3
"""Adds the fifth chapter's script texts to assets/fonts/script_string.xml: the deep levels below
the tomb, the rescue at their entrance, the bet rooms, the first map's curse and the last boss.

As second_chapter_texts.py: every key below replaces a key of its name, every other key stays.
Run it again after editing the texts.
"""

import second_chapter_texts
from fourth_chapter_texts import numbered

TEXTS = {}
# The rescue. A member hears the captive through the door and tells the others; his bundle comes
# through the opened door before he does, so the tips after it speak of it as already taken.
TEXTS.update(numbered(3473, [
    "An iron door. Someone is knocking on the other side, weakly.",
    "Someone is in there! He says the latch is on our side, and begs us to draw it.",
    "He calls himself Dorvelin; he came down looking for his brother. Let us get him out.",
    "Dorvelin stumbles out after his bundle, blinking.",
    "\"Keep it all: it is everything I carried down.\"",
    "\"The deep levels shift. Every time you go down, the way is new.\"",
]))
# The bet rooms.
TEXTS.update(numbered(3479, [
    "A ghostly gambler shuffles cards at a table. \"One game?\"",
    "Play",
    "\"Well played. Here, take your winnings.\"",
    "\"Again you win! Take it, take it.\"",
    "\"Three in a row? Nobody wins three in a row.\"",
    "\"Take it all and go. My table is closed.\"",
    "\"The cards do not like you today.\"",
]))
# The first map's curse.
TEXTS.update(numbered(3486, [
    "A black handprint on the wall, still wet.",
    "When you touch it, it spreads up your arm.",
    "You remember the first tomb, and the curse you thought you left there.",
    "It followed you all the way down.",
    "It will not leave until the deep is done with you.",
    "You go on, heavier than before.",
]))
# The last boss and the way home.
TEXTS.update(numbered(3502, [
    "The last guardian of the deep falls, and the levels stop shifting.",
    "For a moment, everything is still.",
    "Then the walls begin to glow, level after level, all the way up.",
    "You see the eight lords, the singer, the gambler and Kaltheron.",
    "They are not guarding anything any more.",
    "One by one, they turn and walk into the light.",
    "The tomb is empty now. Truly empty.",
    "A path of light opens above you.",
    "You climb, and the climb is easy.",
    "When you reach the surface, it is morning.",
    "Home is waiting.",
]))


if __name__ == "__main__":
    second_chapter_texts.write(TEXTS)
