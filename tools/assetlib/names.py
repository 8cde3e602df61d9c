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
