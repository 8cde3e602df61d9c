#!/usr/bin/env python3
"""Writes the home's tables: "qzr/rw.xml" (the attributes of the 39 roster characters),
"qzr/tansuo.xml" (what exploration sites 0 to 8 yield, the Old Well's coins and site 8's bronze
bells among them) and "shangjia.xml" (the visiting merchants' comment lines "a0" to "a48"). Values
are drawn from a fixed seed; texts are our own."""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from assetlib import plist  # noqa: E402
from assetlib.names import character  # noqa: E402
from assetlib.paths import asset  # noqa: E402

ROSTER = 39
SITES = 9
YIELDS_PER_SITE = 5

BASE_KEYS = ["ad", "ae", "af", "ag", "ah", "ai", "ar", "aj", "ak", "al", "am", "an", "ao", "ap", "aq"]
MATERIAL_KEYS = ["bb", "bc", "bd", "be", "bf", "bg", "bi", "bj", "bk", "bl", "bm", "bn"]
FACTOR_KEYS = ["bp", "bq", "br", "bs", "bt", "bu"]
VALUE_KEYS = ["cb", "cc", "cd", "ce", "cf", "cg", "ci", "cj", "ck", "cl", "cm", "cn", "cp", "cq", "cr", "cs", "ct",
              "cu"]
EXTRA_KEYS = ["da", "db", "dc", "dd", "de", "df", "dg", "dh", "di", "dj", "dk", "dl"]
EXTRA_FACTOR_KEYS = ["dm", "dn"]

# Level-up materials of levels 0 to 3: three places per level, each drawn over that level's band.
MATERIAL_BANDS = [range(240, 246), range(246, 250), range(250, 254), range(296, 298)]
# The market sells the level-up materials in pairs, one pair more with each tomb opened (240 and
# 241 from the first, 242 and 243 from the second, 244 and 245 from the third); the tombs' monsters
# drop each pair a tomb earlier. A resident's own levels ask for them in that order, the first two
# levels both for the first pair, so that a party can be raised on the first tomb for its king and
# again for the second tomb's guards. The band's draw still picks within the pair, which keeps
# every later drawn value as it was.
OWN_LEVEL_MATERIALS = [(240, 241), (240, 241), (242, 243), (244, 245)]

TRADES = ["tomb robber", "lamp maker", "herbalist", "rope weaver", "stone cutter", "scribe", "hunter", "cook",
          "smith", "fortune teller", "porter", "boatman", "carpenter"]
# How each came to the camp. Seven, against the thirteen trades: no two of the forty residents are
# told alike.
ARRIVALS = ["came to the camp with little more than a lamp.", "walked in from the salt road when the mines closed.",
            "was found asleep by the gate one winter morning.", "came down the river after a flood took the village.",
            "came looking for a brother the tombs never gave back.", "left a debt in the city and does not speak of it.",
            "brought a letter from an old friend of the camp."]

# Item pools of the exploration sites: common finds, then the rarer ones of deeper sites.
SITE_POOL = [2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 22, 50, 83, 84, 108, 125, 126, 128, 206, 240, 241, 242,
             243, 244, 245, 246, 247, 248, 249, 250, 251]

def material(rng, level, band):
    pair = OWN_LEVEL_MATERIALS[level]
    return pair[band.index(rng.choice(list(band))) % len(pair)]


def roster(rng):
    values = {}
    for c in range(ROSTER):
        trade = TRADES[c % len(TRADES)]
        values["aa%d" % c] = character(c + 1)
        values["ab%d" % c] = "the %s" % trade
        values["ac%d" % c] = "%s, the %s, %s" % (character(c + 1), trade, ARRIVALS[c % len(ARRIVALS)])
        for key in BASE_KEYS:
            values["%s%d" % (key, c)] = rng.randint(1, 20)
        for level, band in enumerate(MATERIAL_BANDS):
            for k in range(3):
                key = MATERIAL_KEYS[level * 3 + k]
                # A third material only from level 2 on: the cheap levels ask for two.
                values["%s%d" % (key, c)] = -1 if k == 2 and level < 2 else material(rng, level, band)
        for key in FACTOR_KEYS + EXTRA_FACTOR_KEYS:
            values["%s%d" % (key, c)] = round(rng.uniform(0.5, 1.5), 2)
        for key in VALUE_KEYS + EXTRA_KEYS:
            values["%s%d" % (key, c)] = rng.randint(0, 100)
    return {key: values[key] for key in sorted(values)}


# The camp's steady income (docs/economy.md): the Old Well, site 0, open from the first day, gives
# up the coins thrown into it, so many a trip for each worker's share of the party's strength. A
# sure find draws no chance, so the other rows' draws stay as they were.
COINS, OLD_WELL, OLD_WELL_COINS = 61, 0, 20

# The bronze bells of the bell artefact (its workshop recipe asks three) are found in the tombs only
# twice, once each: the fourth region's site, opened by its site map, turns up a bell now and then.
# A trip of 1000 s draws one trial more than the whole part of its party's strength: at 3 % a party
# of three or four brings one bell in about eleven trips (three hours of work), a party of five in
# eight. Drawn after the site's other finds, it leaves their draws as they were.
BRONZE_BELL, BELL_SITE, BELL_CHANCE = 387, 8, 3.0


def yields(rng):
    """Entries read in key order, so the keys are zero-padded: site by site, five finds each, after
    the Old Well's five its coins and after site 8's its bells."""
    entries = {}
    for site in range(SITES):
        deeper = SITE_POOL[: 14 + site * 2]
        for n, item in enumerate(rng.sample(deeper, YIELDS_PER_SITE)):
            low = rng.randint(1, 3 + site)
            entries["ts%02d_%d" % (site, n)] = {"id": item, "tansuoid": site, "min": low,
                                                "max": low + rng.randint(1, 4 + site),
                                                "jilv": float(rng.choice([20, 35, 50, 65, 80]))}
        if site == OLD_WELL:
            entries["ts%02d_%d" % (site, YIELDS_PER_SITE)] = {"id": COINS, "tansuoid": site, "min": OLD_WELL_COINS,
                                                               "max": OLD_WELL_COINS, "jilv": 100.0}
        if site == BELL_SITE:
            entries["ts%02d_%d" % (site, YIELDS_PER_SITE)] = {"id": BRONZE_BELL, "tansuoid": site, "min": 1, "max": 1,
                                                               "jilv": BELL_CHANCE}
    return entries


# The merchants' comment lines by the haggling's use: verdicts 0 to 6 and 15, greetings by type
# (16 to 27), remarks on a merchant's good by type and price (28 to 39; 34 also for a good the
# merchant values), on money (40 to 42), on the player's goods (43 to 45) and on ones the merchant
# values (46 to 48). Lines 7 to 14 are spare.
MERCHANT_LINES = [
    "Fair enough. We have a deal.", "That suits me nicely.", "Generous! I'll shake on that.",
    "You're all but giving it away!", "Just a little more and it's yours.", "That won't cover it, friend.",
    "Is that a joke? Put some more on.", "A long road today.", "Rain is coming.", "My cart creaks.",
    "The roads are quiet.", "Mind the wolves.", "Prices go up in winter.", "My feet ache.",
    "The river rose again.", "And what will you give me for that?",
    "Come, come, see my wares!", "Fresh from the city, all of it.", "Good day! Trade or talk?", "Something you need?",
    "Old things, good things.", "Swap a little, friend?", "My knees and my goods are old, but sound.",
    "Let's see your pack.",
    "Army surplus, straight off the cart.", "Quick now, I march at dusk.", "Standard issue, sturdy stuff.",
    "Barter only, no questions.",
    "A trifle, that.", "Useful, and cheap.", "That one costs a little.", "Ah, the finest I carry.",
    "Pennies, that.", "Handy enough.", "A fine piece, that one.", "Treasure, that is.",
    "Spare kit.", "Field gear, good value.", "Officer's goods, those.", "Not for the faint of purse.",
    "Coin always talks.", "Silver, my favourite word.", "Pay, and the army is happy.",
    "Hm, what's this you've got?", "Let me weigh that.", "Might have a use for that.",
    "Now that I can sell!", "Just what I was hoping for.", "The quartermaster will love that.",
]


def merchant_lines():
    return {"a%d" % n: line for n, line in enumerate(MERCHANT_LINES)}


def main():
    rng = random.Random(26)
    plist.write(asset("qzr/rw.xml"), roster(rng))
    plist.write(asset("qzr/tansuo.xml"), yields(rng), real="%.1f")
    plist.write(asset("shangjia.xml"), merchant_lines())


if __name__ == "__main__":
    main()
