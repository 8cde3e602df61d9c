#!/usr/bin/env python3
"""Writes the fifth map's test level (tests/fixtures/map/map5): the full 298 x 200 grid, floor on
the twenty region starts and the fixed entrance, and a closed door with its decoration on each
region's bet room, furnace and two passages (and the tile region 12's passage closes)."""
import pathlib

WIDTH, HEIGHT = 298, 200
ENTRANCE = (49, 149)
# start x, start y, bet room, boss passage, second passage, furnace
REGIONS = [
    ((8, 195), (8, 189), (19, 167), (58, 182), (26, 167)),
    ((12, 151), (12, 143), (66, 123), (83, 114), (10, 126)),
    ((71, 100), (71, 96), (37, 93), (18, 90), (61, 98)),
    ((80, 34), (57, 39), (79, 55), (80, 21), (83, 49)),
    ((77, 195), (78, 191), (114, 169), (111, 179), (97, 186)),
    ((149, 196), (151, 193), (135, 190), (167, 191), (140, 165)),
    ((129, 152), (127, 149), (140, 130), (142, 130), (164, 145)),
    ((93, 114), (97, 115), (124, 101), (134, 115), (96, 99)),
    ((150, 122), (151, 118), (105, 85), (141, 81), (125, 93)),
    ((106, 67), (108, 65), (108, 35), (131, 39), (129, 63)),
    ((86, 26), (89, 28), (97, 4), (91, 4), (136, 27)),
    ((197, 165), (199, 167), (184, 194), (192, 192), (197, 197)),
    ((205, 148), (207, 145), (218, 124), (213, 126), (175, 150)),
    ((206, 117), (205, 115), (186, 114), (187, 101), (229, 73)),
    ((153, 60), (155, 56), (202, 5), (203, 14), (164, 12)),
    ((222, 170), (223, 173), (273, 194), (269, 194), (258, 185)),
    ((253, 139), (256, 141), (277, 150), (282, 124), (240, 138)),
    ((289, 112), (287, 114), (277, 82), (247, 75), (266, 97)),
    ((212, 55), (216, 57), (269, 14), (276, 16), (272, 34)),
    ((247, 16), (249, 18), (241, 6), (234, 7), (246, 40)),
]
CLOSED_BY_REGION_12 = (190, 196)
HEADER = ('<?xml version="1.0" encoding="UTF-8"?>\n'
          '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
          '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n<plist version="1.0">\n<dict>\n')
FOOTER = '</dict>\n</plist>\n'


def plist(body):
    return HEADER + body + FOOTER


def level_dict(extra=''):
    return (f'  <key>map5</key>\n  <dict>\n    <key>MAPwidth</key>\n    <string>{WIDTH}</string>\n'
            f'    <key>MAPheight</key>\n    <string>{HEIGHT}</string>\n{extra}  </dict>\n')


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    out = root / 'tests/fixtures/map/map5/map/map5'
    out.mkdir(parents=True, exist_ok=True)
    # The first map's tile pictures serve.
    (out.parent / 'map5.plist').write_text((root / 'assets/map/map1.plist').read_text())
    floors = [ENTRANCE] + [r[0] for r in REGIONS]
    doors = sorted({t for r in REGIONS for t in r[1:]} | {CLOSED_BY_REGION_12})
    cells = [f'{x}_{y}$m1_floor$0$0$-1$0$0' for x, y in floors]
    cells += [f'{x}_{y}$m1_wall$0$1$-1$0$0' for x, y in doors]
    # No start cell: the map reads (0, 0), which begins a run.
    grid = f'    <key>MAP</key>\n    <string>{"#".join(cells)}</string>\n'
    (out / 'map5.xml').write_text(plist(level_dict(grid)))
    (out / 'map5_scripts.xml').write_text(plist(level_dict()))
    # Anchored on the door's cell: the editor's point is the cell's centre, y counted from the top.
    skins = [f'{66 * x + 33}${66 * (HEIGHT - y) - 33}$0$donghua/script_door.csb$0$0$66$66$0' for x, y in doors]
    (out / 'map5_mapskin.xml').write_text(plist(f'  <key>skin</key>\n  <string>{"#".join(skins)}</string>\n'))
    (out / 'map5_mapskin2.xml').write_text(plist('  <key>newskin</key>\n  <string></string>\n'))
    (out / 'map5_guai.xml').write_text(plist('  <key>map5</key>\n  <dict>\n    <key>ID_0</key>\n'
                                             '    <string>401</string>\n  </dict>\n'))


if __name__ == '__main__':
    main()
