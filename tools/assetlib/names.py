"""The one table of the characters' names: the roster file and the text dictionaries take a
character's name from here, so that every screen calls a character the same."""

# By character base 1 to 40 (the roster's character c is base c + 1), short enough for the
# roster's list cells.
CHARACTERS = ["Old Zhou", "Lan Ye", "Big Shi", "Mei Ling", "Hu Dao", "Little Qiu", "Widow Xu", "Fan Jun", "Ah Bao",
              "Tang Yu", "Lu Feng", "Granny Ma", "Kong Ming", "Ye Shan", "Du Heng", "Bai Lu", "Chen Wu", "Ox Gao",
              "Su Yan", "Pei Ran", "Wen Tao", "Jia Hui", "Mute Li", "Cao Peng", "Liang Qi", "Yun Er", "Elder Han",
              "Ren Bo", "Xia Mo", "Guo Ping", "Zhao Kun", "Qin Lan", "Lame Wei", "Ding Ke", "Hua Rong", "Yao Jin",
              "Shen Mu", "Feng Ling", "Uncle Song", "Last Lin"]


def character(base):
    """The name of character base `base` (1 to 40)."""
    return CHARACTERS[base - 1]


# The tombs by map name, as the map-choice panel, the shop and the tomb's own screens call them.
PLACES = {"map1": "Sunken Gate", "map2": "Ninety Lamps", "map3": "Stone Beasts", "map4": "Mourners' Well",
          "map5": "Endless Vault", "outdoor_map1": "The Hillside"}


# The monsters by name, each with every number the catalogue fields it under (a kind met on
# several maps or at several strengths has one number for each): the battle's name line and the
# monster texts take a monster's name from here.
MONSTER_KINDS = {
    'Bat of Lotus Halls': (1, 10, 38, 43, 145, 510, 520),
    'Man-Bear': (2, 18, 39, 502, 512, 703, 712),
    'Drifting Wraith': (3, 17, 20, 404, 414, 604, 611, 804, 813, 903, 912),
    'White-Haired Corpse': (4, 19, 30, 41, 42, 231, 323, 402, 412, 706, 715, 904, 913),
    'Red Bones': (5, 14, 211, 601, 608, 806, 815),
    'Vine Walker': (6, 12, 28, 84, 307, 315, 408, 418, 709, 718),
    'Stone-Faced Ape': (7, 11, 152, 302, 501, 511),
    'Man-Faced Spider': (8, 15, 24, 83, 304, 602, 609),
    'Old Man-Faced Spider': (9,),
    'Corpse-Eating Hound': (13, 21, 311, 503, 513),
    'Weeping Ghost': (16, 23, 37, 405, 415, 901, 910),
    'Black-Haired Corpse': (22, 40, 202, 505, 515, 701, 710, 906, 915),
    'Shadow Soldier': (25, 31),
    'Green-Eyed Fox Corpse': (26, 29, 316, 407, 417),
    'Blood Corpse': (27, 32, 36, 317, 401, 411, 908, 917),
    'Red Monkey': (33, 34, 35, 310, 314, 507, 517, 707, 716),
    'Candle Serpent': (144, 509, 519),
    'Corpse King': (159,),
    'Fallen General': (160,),
    'Shade Soldier': (161,),
    'White-Haired Revenant': (162,),
    'Man-Eating Bloom': (163, 179, 180, 409, 419),
    'Tree Fiend': (164, 175, 176, 177, 178, 410, 420, 708, 717),
    'Vine Husk': (148,),
    'Face Crow': (149, 504, 514),
    'Mouth Ape': (150, 318, 506, 516, 605, 612, 805, 814, 905, 914),
    'Pale Ghoul': (151,),
    'Tomb Hound': (158,),
    'Red Bone': (166,),
    'Boar Mask': (167,),
    'Gaping Ape': (168,),
    'Grey Stone Ape': (169,),
    'Night Crow': (170,),
    'Tomb Warlord': (181, 808, 817, 909, 918),
    'Clay Swordsman': (201, 217, 233, 244, 247, 249, 801, 810),
    'Clay Shieldbearer': (203, 216, 225, 234, 245, 248, 802, 811),
    'Clay Halberdier': (218, 236, 246, 803, 812),
    'Clay Crossbowman': (237, 807, 816),
    'Thousand-Legged Dragon': (220, 607, 614, 809, 818),
    'Clay General': (221,),
    'Golden Man': (238,),
    'Golden Man of the West': (239,),
    'Golden Man of the East': (240,),
    'Golden Man of the North': (241,),
    'Golden Man of the South': (242,),
    'Oath Guardian': (322,),
    'Walled-Up Singer': (325,),
    'Golden Keeper': (421,),
    'One-Eyed Wolf King': (521,),
    'Red Carapace': (615,),
    'Green Flame Corpse': (719,),
    'Tomb Sorcerer': (819,),
    'Spider Matriarch': (919,),
    'Bronze Colossus': (920,),
    'Nine-Headed Serpent': (204, 921, 508, 518, 702, 711),
    'Giant Crab': (922, 606, 613),
    'Elder Tree Wraith': (923,),
    'Drifting Shade': (924,),
    'Last Blood Corpse': (925,),
    'Blood Corpse of the Valley': (308,),
    'Valley Serpent': (309,),
    'Bronze Keeper': (301, 312, 319, 403, 413, 705, 714),
    'Grave Bird': (313,),
    'Censer Serpent': (320,),
    'Red Bone Ape': (321,),
    'Coffin Soldier': (324,),
    'Dravik': (326,),
    'Valley Seer': (327, 328, 329, 330),
    'The Fifth Seer': (331,),
    "Lord's Shade": (334, 335, 336, 337, 338, 339, 340, 341, 907, 916),
    'Elder Red Bones': (214,),
    'Coffin Serpent': (232,),
    'Corpse Flower': (235,),
    'Young Nine-Headed Serpent': (208, 305),
    'Ghost Bird': (222,),
    'Coffin Guard': (230, 406, 416, 704, 713, 902, 911),
    'Six-Winged Centipede': (303, 306, 603, 610),
}
MONSTERS = {number: name for name, numbers in MONSTER_KINDS.items() for number in numbers}


def monster(number):
    """The name of monster `number`."""
    return MONSTERS[number]
