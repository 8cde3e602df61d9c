"""Where the fourth map's scripts of the second script table stand (ids 6214 to 6305, with the
later additions 6394, 6395, 6403 and 6404 that sit on this map), and what they act on there.

A home tile is the tile that a completion, switch or transfer key names, else the script's fixed
header tile, else the tile its events act on, else a tile chosen here (map4_route.md lists the
choices). Ids without one take free floor cells in id order (make_map4.py). make_map4.py reads
this module and, beside it, the third table's placements on this map.
"""

FIRST, LAST = 6214, 6305
LATER = [6394, 6395, 6403, 6404]

# Ids that stood on a free cell before they took the tile fixed below (make_map4.py passes over it).
ONCE_FREE = [6220]

# Home tiles the keys, the headers and the events fix.
TILES = {
    # The hidden passages and the doors that wait for them, one tile beyond what the passage opens.
    6215: [(83, 8)], 6214: [(85, 8)], 6232: [(108, 24)], 6231: [(106, 24)],
    # The four doors that need the key item, on their door tiles.
    6221: [(52, 38)], 6222: [(52, 26)], 6223: [(45, 20)], 6224: [(37, 29)],
    # The object of three puzzles on the tile it stores loot on, and the kick spot that hands that loot
    # out, listed after it on the same tile; the fourth stele on the tile it seals.
    6219: [(85, 27)], 6220: [(85, 27)], 6228: [(42, 31)],
    # The mechanisms beside the doors (85, 39) and (85, 40) they open; the openers behind them.
    6230: [(83, 39)], 6275: [(83, 40)], 6404: [(87, 39)], 6403: [(87, 40)],
    # The ghost door: three coffins on their header tiles, the opening, the hall behind it and its door.
    6237: [(47, 56)], 6238: [(46, 54)], 6239: [(47, 52)], 6240: [(45, 56)], 6242: [(49, 54)], 6241: [(52, 54)],
    # The curse: the trap, the ghost that lifts it.
    6252: [(30, 80)], 6253: [(34, 80)],
    # The square mechanism, its tip and the passage inside the square it blocks.
    6254: [(167, 55)], 6255: [(166, 53)], 6256: [(169, 54)],
    # The mirror hall: floor, pedestals on their keys' tiles, door, statue, colour mirrors, switches.
    6260: [(20, 45)], 6262: [(13, 52)], 6263: [(13, 51)], 6264: [(13, 50)], 6265: [(13, 49)],
    6266: [(35, 52)], 6267: [(35, 51)], 6268: [(18, 56)], 6269: [(12, 46), (2, 46), (7, 41), (7, 51)],
    6270: [(24, 51)], 6271: [(34, 41)], 6272: [(25, 42)], 6273: [(26, 42)], 6274: [(30, 46)],
    # The door that waits for the mirror-hall door, beyond it.
    6251: [(18, 58)],
    # The rat hole beside the companion's place; the ghost show; the zithers and their floor.
    6277: [(21, 32)], 6278: [(78, 72)], 6279: [(80, 90)], 6280: [(84, 93)],
    6283: [(85, 84)], 6284: [(91, 87)], 6285: [(88, 88)], 6286: [(87, 87)], 6287: [(88, 86)], 6394: [(91, 89)],
    # The escort: her place, the join and parting points, the plates along row 55, the reward.
    6290: [(19, 32)], 6289: [(19, 35)], 6291: [(22, 35)], 6292: [(60, 55)], 6293: [(59, 55)], 6294: [(62, 55)],
    6295: [(75, 55)], 6296: [(78, 55)], 6297: [(82, 55)], 6304: [(60, 55)], 6305: [(75, 55)],
    # The four list transfers on their keys' tiles.
    6298: [(88, 8)], 6299: [(14, 29)], 6300: [(70, 66)], 6301: [(166, 45)],
}

# Scripts that make their own tile passable: they start shut.
OPEN_OWN = [6214, 6217, 6218, 6221, 6222, 6223, 6224, 6231, 6241, 6249, 6250, 6251, 6268, 6276, 6280, 6290, 6302,
            6303, 6403, 6404]
# Other tiles a script opens (or blocks first and opens later).
OPENED = [(84, 8), (107, 24), (85, 39), (85, 40), (49, 54), (51, 54), (1, 52), (61, 55), (62, 56), (63, 55),
          (62, 54), (77, 55), (78, 56), (79, 55), (78, 54)]
# Tiles scripts play frames on, besides the scripts' own tiles.
FRAMED = OPENED + [(42, 31), (169, 55), (19, 32), (89, 88), (88, 87), (89, 87), (89, 86), (82, 93), (58, 55),
                   (60, 55), (76, 55), (75, 55), (35, 52), (35, 51), (35, 50), (35, 49), (3, 42), (4, 42),
                   (23, 40), (18, 56)]
# Where the scripts send or hold the party: floor.
TARGETS = [(87, 8), (15, 29), (71, 66), (167, 45), (168, 54), (123, 37), (82, 8), (119, 14), (54, 58), (69, 60),
           (80, 76), (88, 87), (88, 86), (59, 55), (170, 54), (82, 93)]
