#!/usr/bin/env python3
"""Writes what the later home episodes show: the ending panel "res/tongguan.csb", the end credits
under "qzr_donghua/new_combat/pianwei/" (fourteen credit pictures, two back pictures, the flicker
overlay and fourteen particle backdrops with their spark), the paper note of the epilogue and
every text the episodes look up, added to "text.xml" where missing.
Run from anywhere; the output is deterministic."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from assetlib import particle, png  # noqa: E402
from assetlib.draw import disc, noise, rounded_box  # noqa: E402
from assetlib.layout import button, node, sprite, text, write  # noqa: E402
from assetlib.lettering import BRUSH, PLAIN, lettered, wrapped  # noqa: E402
from assetlib.paths import asset  # noqa: E402
from assetlib.texts import add_texts  # noqa: E402

CREDITS = "qzr_donghua/new_combat/pianwei/"
PARCHMENT = (205, 185, 145)

# The credit pages in showing order, each at its place on the screen (design points, the page's
# centre): the story's people and places, with what became of them.
CREDIT_PAGES = [
    ((200, 1135), "The camp", "Its lamps burn on above the tombs, and the diggers sleep in peace."),
    ((540, 784), "The first tomb", "Its curse lifted at dawn. Its dead rest at last."),
    ((547, 1107), "Lord Oskarn", "He built his tomb to keep death out. He rests at last."),
    ((141, 303), "The ghost child", "It touched the tiger bi once and went with the mist."),
    ((139, 887), "The courier", "Went south with the valley town, and came back for one last trip."),
    ((540, 1098), "The fortune teller", "Still reads the bones in the hut at the camp's edge."),
    ((163, 998), "Wen Tao, the cook", "Left the camp to follow her sister, the woman in grey."),
    ((263, 237), "The woman in grey", "Her house sealed the deep halls. She lived to see them quiet."),
    ((250, 775), "Kaltheron", "Lord of the river towns, held to life by nine rings of stars, is dead."),
    ((151, 236), "The singer", "She played the zither every night. Her halls are still now."),
    ((547, 130), "The eight lords", "Walled in by their king, they let the party pass and sleep again."),
    ((561, 529), "The four seers", "Elders of the ghost valley who served the king. Their altars lie broken."),
    ((195, 1067), "Dravik", "The last king of the gorge was promised a thousand years. He is dust."),
    ((527, 1010), "The road below", "More tombs lie under these hills, and the road stays open."),
]
SCREEN = (720, 1280)
# The pages' ink is at full brightness: the credits lay a half-dark shade over them.
HEADING_INK = (255, 228, 150)
LINE_INK = (255, 255, 255)
GOLD = (255, 200, 90)

# Spark colour (r, g, b in 0..1) and drift of each backdrop, so that each page has its own air.
BACKDROPS = [((1.0, 0.75, 0.3), 40), ((0.5, 0.75, 1.0), 50), ((1.0, 0.5, 0.3), 35), ((0.6, 1.0, 0.6), 45),
             ((1.0, 0.95, 0.6), 40), ((1.0, 0.45, 0.65), 55), ((0.75, 0.6, 1.0), 40), ((1.0, 0.85, 0.5), 30),
             ((0.4, 0.95, 0.95), 45), ((1.0, 0.7, 0.7), 40), ((0.8, 1.0, 0.5), 50), ((0.6, 0.8, 1.0), 35),
             ((1.0, 0.4, 0.3), 40), ((1.0, 1.0, 1.0), 30)]


def page_size(place):
    """The largest page, up to 400 by 300 points, that lies whole on the screen with a margin when
    centred on `place`."""
    x, y = place
    return (min(400, 2 * min(x, SCREEN[0] - x) - 24), min(300, 2 * min(y, SCREEN[1] - y) - 24))


def credit_page(place, heading, line):
    """A dark card with a gold rim: the heading in the brush face over a gold rule, and the line
    under it, as large as the card lets it be."""
    width, height = page_size(place)
    card = rounded_box(width, height, 20, (8, 6, 4), GOLD, alpha=235)
    rule = height * 0.36

    def ruled(x, y):
        if abs(y - rule) < 1.5 and width * 0.15 < x < width * 0.85:
            return (*GOLD, 255)
        return card(x, y)

    with_heading = lettered(ruled, heading, (width / 2, rule / 2 + 6), HEADING_INK, face=BRUSH, size=52,
                            fit=width - 36)
    size = 30
    while True:
        text = wrapped(line, PLAIN, size, width - 36)
        lines = text.count("\n") + 1
        if lines * size * 1.2 <= height - rule - 24 or size <= 18:
            break
        size -= 1
    return width, height, lettered(with_heading, text, (width / 2, (rule + height) / 2), LINE_INK, size=size)


def hills(blur):
    """A dark valley with the tomb hill under a pale moon; the blurred one is its soft copy."""
    def pixel(x, y):
        sky = 30 + 40 * y / 1280
        colour = [sky * 0.6, sky * 0.7, sky]
        moon = math.hypot(x - 520, y - 300)
        glow = max(0.0, 1 - moon / (160 + 80 * blur))
        colour = [c + 180 * glow * glow for c in colour]
        ridge = 760 + 90 * math.sin(x / 110.0) + 40 * math.sin(x / 37.0 + 1)
        hill = 620 + 0.0009 * (x - 300) ** 2
        if y > min(ridge, hill) - 30 * blur * noise(x // 8, y // 8):
            shade = 12 + 10 * noise(x // 3, y // 3)
            colour = [shade, shade * 0.9, shade * 0.8]
        return (*colour, 255)
    return pixel


def speckle(x, y):
    """The flicker overlay: sparse pale grains on clear."""
    n = noise(x, y)
    return (255, 255, 255, 255) if n > 0.9985 else (255, 255, 255, 120) if n > 0.996 else (0, 0, 0, 0)


def note_picture(x, y):
    """A folded scrap of paper seen from above."""
    if not (2 <= x < 46 and 4 <= y < 34):
        return (0, 0, 0, 0)
    fold = 0.85 if x < 24 else 1.0
    ink = 0.55 if y in (12, 18, 24) and 8 <= x < 40 else 1.0
    return tuple(c * fold * ink for c in PARCHMENT) + (255,)


def pictures():
    for k, (place, heading, line) in enumerate(CREDIT_PAGES):
        width, height, pixel = credit_page(place, heading, line)
        png.write(asset(CREDITS + "no_%d.png" % k), width, height, pixel)
    png.write(asset(CREDITS + "beipai3.png"), 720, 1280, hills(0))
    png.write(asset(CREDITS + "beipaimohu3.png"), 720, 1280, hills(1))
    png.write(asset(CREDITS + "xuehua.png"), 720, 1280, speckle)
    png.write(asset(CREDITS + "spark.png"), 32, 32, disc(32, (255, 255, 255), soft=True))
    png.write(asset("map/newskin/zitiao.png"), 48, 38, note_picture)


def backdrops():
    for k, (colour, drift) in enumerate(BACKDROPS):
        # Sparks draw on the game's random numbers, which the story's later draws share: the count,
        # life and so the rate (14 a second) stay as they are. The backdrop is scaled by about 2 across
        # and 3.5 up the screen: large sparks that rise fast show through the credits' shade.
        particle.write(asset(CREDITS + "beijinglizi_%d.plist" % k), particle.effect(
            70, -1, 5.0, drift, (*colour, 1.0), sourcePositionVariancex=190, sourcePositionVariancey=200,
            startParticleSize=44, startParticleSizeVariance=14, finishParticleSize=20, speedVariance=20,
            angleVariance=60, gravityy=12, finishColorRed=colour[0] * 0.7, finishColorGreen=colour[1] * 0.7,
            finishColorBlue=colour[2] * 0.7))


def tongguan():
    """The ending panel: a dark page with the words of the end and one button that closes it. The page
    is opaque: the home fades in under it, and its signs would show through the words."""
    root = node("Node", "tongguan", cls="MyClass", size=(720, 1280), children=[
        sprite("bg", "qzr_donghua/new_combat/black_bg.png", position=(360, 640), size=(720, 1280)),
        text("Text_title", "The tombs are quiet", size=44, colour=(240, 215, 160), position=(360, 820)),
        text("Text_1", "The curse is broken and the camp sleeps in peace. The road below stays open for those "
             "who want more.", size=26, colour=(220, 210, 190), position=(360, 680), areaSize=(560, 160),
             hAlign="center"),
        button("Button_ok", "tongguan_ok", "du_img/home/home_anniu_ok.png", position=(360, 420), title="Onward",
               titleSize=24, titleColor=(255, 240, 210)),
    ])
    write(asset("res/tongguan.csb"), root, comment="The ending panel. Made by tools/home/make_story_late_assets.py.")


TEXTS = {
    # Episode 9: the courier from the valley town.
    "JuQing_9_s_1": "Hello, camp! I carry goods up from the valley town.",
    "JuQing_9_s_2": "Word down below is that your stores run thin.",
    "JuQing_9_s_3": "Nobody goes into the tombs on an empty belly.",
    "JuQing_9_s_4": "Take these. Pay me back when the digging pays you.",
    "JuQing_9_s_5": "I will come again when the road is dry.",
    "JuQing_9_s_6": "Keep your lamps trimmed!",
    "JuQing_9_s_11": "Back again, and with a full cart this time.",
    "JuQing_9_s_12": "Your camp has made a name for itself down in the valley.",
    "JuQing_9_s_13": "Traders want to come up and sell to you.",
    "JuQing_9_s_14": "Here is a start, and something extra for the deep halls.",
    "JuQing_9_s_15": "I set up a stall by the path. The market is open!",
    "JuQing_9_s_16": "Fair prices, every hour new.",
    # Episode 17: the fortune teller.
    "JuQing_17_s_1": "So this is the camp above the tombs.",
    "JuQing_17_s_2": "I read fortunes in the bones. May I speak with someone?",
    "JuQing_17_s_3": "The dead below are restless; I hear them in my sleep.",
    "JuQing_17_s_4": "Each day the signs change, and a digger should know them.",
    "JuQing_17_s_5": "Let me set up my hut at the edge of your camp.",
    "JuQing_17_s_6": "Come to me each day and I will read your luck.",
    # Episode 10: the courier's news; the cook and the herbalist join.
    "JuQing_10_s_1": "There you are. I brought two friends from town.",
    "JuQing_10_s_2": "The cook lost her inn when the river rose.",
    "JuQing_10_s_3": "The herbalist knows every root on these hills.",
    "JuQing_10_s_4": "They heard you opened the second tomb.",
    "JuQing_10_s_5": "They want to stay and work for the camp.",
    "JuQing_10_s_6": "Feed them and they will keep you standing.",
    "JuQing_10_s_7": "Now I must go; the valley waits for its letters.",
    "JuQing_10_s_10": "The porter shows the newcomers round the camp.",
    "JuQing_10_s_11": "The cook and the herbalist have joined the camp!",
    "JuQing_10_s_12": "A new tomb can be reached from the descent.",
    # Episode 11: farewell of the courier, the envoy, the cook leaves.
    "JuQing_11_s_0": "I came to say goodbye.",
    "JuQing_11_s_1": "The valley town is moving south before winter.",
    "JuQing_11_s_2": "Someone else will carry your letters now.",
    "JuQing_11_s_3": "Keep this pack. It has served me well.",
    "JuQing_11_s_4": "Watch for a woman in grey. She asks about the tombs.",
    "JuQing_11_s_5": "Farewell, porter. Farewell, camp.",
    "JuQing_11_s_6": "Some days pass...",
    "JuQing_11_s_7": "Your camp digs where the old kings sleep.",
    "JuQing_11_s_8": "I serve the house that built those halls.",
    "JuQing_11_s_9": "The third tomb hides a seal we lost long ago.",
    "JuQing_11_s_10": "This will guide you past its first gate.",
    "JuQing_11_s_12": "Bring the seal to me, and you will be rewarded.",
    "JuQing_11_s_13": "We will meet again.",
    "JuQing_11_s_14": "You are the keeper of this camp?",
    "JuQing_11_s_15": "The cook packed her things last night.",
    "JuQing_11_s_16": "She says the grey woman is her sister.",
    "JuQing_11_s_17": "The cook follows the envoy. Tap to go on.",
    "JuQing_11_s_18": "Wen Tao has left the camp.",
    "JuQing_11_s_19": "A deeper tomb can be reached from the descent.",
    # Episode 12: the envoy's key.
    "JuQing_12_s_0": "Keeper, I have come back.",
    "JuQing_12_s_1": "You found the door behind the nine shadows.",
    "JuQing_12_s_2": "Few living people have seen it.",
    "JuQing_12_s_3": "Beyond it the halls go down in rings.",
    "JuQing_12_s_4": "Take this. Such lamps burn without oil.",
    "JuQing_12_s_5": "You will need more than one; I leave you five.",
    "JuQing_12_s_6": "The rings close behind the careless.",
    # Episode 13: the envoy's warning.
    "JuQing_13_s_1": "Keeper, a word with your porter.",
    "JuQing_13_s_2": "The eight gates of the fourth tomb are open.",
    "JuQing_13_s_3": "My house sealed them for a reason.",
    "JuQing_13_s_4": "A lord was buried there who would not die.",
    "JuQing_13_s_5": "His curse reaches even the first tomb.",
    "JuQing_13_s_6": "Do you feel it?",
    "JuQing_13_s_7": "The dead walk where they should rest.",
    "JuQing_13_s_8": "Only his end will quiet them.",
    "JuQing_13_s_9": "Carry this charm. It will keep his sight from you.",
    "JuQing_13_s_10": "Go carefully, keeper.",
    # Episode 14: the envoy and the courier together.
    "JuQing_14_s_1": "Look who I met on the road!",
    "JuQing_14_s_2": "The town settled south; I came back for one last trip.",
    "JuQing_14_s_3": "And I found her asking for you.",
    "JuQing_14_s_4": "She has something for your diggers.",
    "JuQing_14_s_5": "The second ring of the third tomb is broken.",
    "JuQing_14_s_6": "You are closer to the seal than any of my house.",
    "JuQing_14_s_7": "For the last halls you need better light.",
    "JuQing_14_s_8": "These were made for my grandfather's diggers.",
    "JuQing_14_s_9": "Use them well.",
    # The ending.
    "JuQing_15_s_1": "It is over. The lord of the fourth tomb is dust.",
    "JuQing_15_s_2": "I still hear the halls when I close my eyes.",
    "JuQing_15_s_3": "But they are quiet now.",
    "JuQing_15_s_4": "The curse on the first tomb lifted at dawn.",
    "JuQing_15_s_5": "So what does a camp of diggers do now?",
    "JuQing_15_s_6": "There are always more tombs under these hills.",
    "JuQing_15_s_7": "True.",
    "JuQing_15_s_8": "Then let us rest first. Tomorrow we dig.",
    "JuQing_15_s_9": "Wait for me!",
    "JuQing_15_s_10": "The curse of the first tomb is broken.",
    # The epilogue.
    "JuQing_16_s_1": "Ho there, keeper!",
    "JuQing_16_s_2": "They say you beat the thing at the bottom of the Endless Vault.",
    "JuQing_16_s_3": "Keep that note safe. Its numbers mean something to someone.",
}


if __name__ == "__main__":
    pictures()
    backdrops()
    tongguan()
    add_texts(TEXTS)
