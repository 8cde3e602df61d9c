#!/usr/bin/env python3
"""The map's hazard and animation assets: the lead's timeline with every frame range the map plays
(up to 6900), the timelines of the chance objects and scripted figures with the children the
sequences look for, the particle files and the pictures of traps, curse, hunger and torch."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from assetlib import png  # noqa: E402
from make_map_pictures import CELL, dot, out, particle_file  # noqa: E402

# Frame ranges the lead plays: the event animations, the special sequences and the torch.
LEAD_RANGES = [
    (29, 30), (102, 171), (491, 966), (1106, 1191), (1254, 1330), (1332, 1832), (1835, 1914), (2311, 2424),
    (2311, 2590), (2724, 2905), (2956, 3085), (3261, 3528), (3725, 3824), (3725, 3869), (3872, 3931),
    (3872, 3961), (4132, 4231), (4292, 4379), (4422, 4569), (4422, 4629), (4757, 4844), (4902, 5029),
    (5032, 5134), (5167, 5307), (5309, 5468), (5471, 5500), (5471, 5558), (5677, 5760), (6036, 6101),
    (6103, 6160), (6110, 6160), (6212, 6295), (6297, 6407), (6409, 6639), (6641, 6823), (6825, 6900),
]

CHEST = ["017", "016", "015", "019", "001", "004"]
COFFIN = ["002", "099", "054", "055"]
RUBBLE = ["018", "034", "035", "036", "037"]
JAR = ["039", "047", "048"]
PIT = ["141", "142", "143", "144", "145", "166", "064", "062", "91", "92", "93", "94"]
SPIKES = ["063", "131"]

# Object files, the ranges played on them, and their look.
OBJECTS = {"001": [(6, 8), (11, 13), (16, 68), (88, 188)], "007": [(15, 137)], "008": [(0, 760)],
           "020": [(1, 3)], "030": [(20, 195)], "031": [(160, 161)], "032": [(11, 94)], "033": [(226, 349)],
           "039": [(10, 60)], "046": [(100, 170)], "095": [(0, 21)], "154": [(100, 103)], "90": []}
for name in COFFIN:
    OBJECTS[name] = [(20, 1037), (1067, 1784)]
for name in CHEST + RUBBLE + JAR + PIT + SPIKES:
    OBJECTS.setdefault(name, [(10, 60)] if name in JAR else [])

FIGURES = {"res/renwudongzuo/junren.csb": [(0, 29), (98, 385), (9800, 9850)],
           "res/renwudongzuo/renwu2.csb": [(235, 263), (684, 1028), (10000, 10280)],
           # The second map's companion, named by his story keys: waiting, then his walk away.
           "res/renwudongzuo/velmir.csb": [(684, 1028), (10000, 10280)]}


def keys_for(ranges, rest, moved):
    """Key frames: the rest value at each range's ends, the moved one halfway."""
    keys = {0: rest}
    for first, last in ranges:
        keys.setdefault(first, rest)
        keys.setdefault((first + last) // 2, moved)
        keys.setdefault(last, rest)
    return "\n".join('      <frame index="%d" value="%s"/>' % (i, keys[i]) for i in sorted(keys))


def duration_of(ranges):
    return max([last for _, last in ranges] + [10])


def lead_timeline():
    with open(out("renwudongzuo/zhujuedonghua.csb"), "w", encoding="utf-8") as f:
        f.write("""<?xml version="1.0" encoding="UTF-8"?>
<layout version="1">
  <node type="Node" name="lead">
    <node type="Sprite" name="figure">
      <picture role="normal" path="renwudongzuo/lead.png"/>
    </node>
  </node>
  <timeline frameRate="30" duration="%d">
    <track node="figure" property="scale">
%s
    </track>
  </timeline>
</layout>
""" % (duration_of(LEAD_RANGES), keys_for(LEAD_RANGES, "1,1", "1.08,0.94")))


def object_layout(path, picture, ranges, children):
    with open(out(path), "w", encoding="utf-8") as f:
        f.write("""<?xml version="1.0" encoding="UTF-8"?>
<layout version="1">
  <node type="Node" name="object" size="66,66">
    <node type="Sprite" name="body" position="33,33">
      <picture role="normal" path="%s"/>
    </node>
%s  </node>
  <timeline frameRate="30" duration="%d">
    <track node="body" property="opacity">
%s
    </track>
  </timeline>
</layout>
""" % (picture, children, duration_of(ranges), keys_for(ranges, "255", "170")))


def object_picture(name, colour):
    def pixel(x, y):
        inside = 10 <= x < CELL - 10 and 16 <= y < CELL - 8
        edge = inside and (x in (10, CELL - 11) or y in (16, CELL - 9))
        return (40, 32, 26, 255) if edge else colour + (255,) if inside else (0, 0, 0, 0)

    png.write(out("donghua/objects/%s.png" % name), CELL, CELL, pixel)


def objects():
    looks = [(CHEST, "chest", (150, 110, 60)), (COFFIN, "coffin", (90, 70, 60)), (RUBBLE, "rubble", (120, 110, 100)),
             (JAR, "jar", (160, 120, 90)), (PIT, "pit", (30, 26, 22)), (SPIKES, "spikes", (140, 140, 150))]
    picture_of = {}
    for files, look, colour in looks:
        object_picture(look, colour)
        for name in files:
            picture_of[name] = "donghua/objects/%s.png" % look
    object_picture("figure", (110, 120, 130))
    glow = '    <node type="Node" name="huid11_31" size="66,66"/>\n'
    for name, ranges in OBJECTS.items():
        children = glow
        if name == "046":
            children += ('    <node type="Node" name="ProjectNode_2" position="33,33">\n'
                         '      <node type="Particle" name="xiaohailizi" file="donghua/xiaohai/0_gui6.plist"/>\n'
                         '    </node>\n')
        object_layout("donghua/%s.csb" % name, picture_of.get(name, "donghua/objects/figure.png"), ranges, children)
    for path, ranges in FIGURES.items():
        object_layout(path, "donghua/objects/figure.png", ranges, "")


# name, texture, colour, lifespan, speed, size, duration (-1: for ever)
PARTICLES = [
    ("du_img/bwl_7.plist", (255, 230, 140), 0.8, 10, 24, -1), ("du_img/bwl_3.plist", (150, 130, 110), 0.9, 20, 16, 1.5),
    ("du_img/Map2_Incident_1.plist", (255, 140, 50), 0.7, 40, 20, 3), ("du_img/Map2_Incident_2.plist", (90, 80, 70), 1.2, 25, 22, 3),
    ("donghua/guanzi/0_suipian.plist", (170, 130, 90), 0.6, 80, 8, 0.3), ("donghua/guanzi/0_yan.plist", (140, 130, 120), 1.2, 20, 26, 1),
    ("donghua/guanzi/0_du.plist", (120, 220, 90), 1.0, 30, 26, 1.5), ("donghua/guanzi/0_ranshao.plist", (255, 120, 40), 0.8, 40, 22, 1.5),
    ("donghua/guanzi/0_huo.plist", (255, 180, 60), 0.5, 90, 20, 0.4), ("donghua/shaoshiti/huoYanShiTi.plist", (255, 130, 40), 0.5, 30, 18, -1),
    ("donghua/shaoshiti/shaoshitiyanwu.plist", (80, 76, 72), 1.5, 20, 30, 2), ("donghua/shaoshiti/shaoshiti_6.plist", (170, 210, 255), 1.4, 8, 18, -1),
    ("donghua/shaoshiti/bwl_2.plist", (230, 240, 255), 1.0, 10, 10, -1), ("donghua/shaoshiti/people_blue_buff.plist", (110, 170, 255), 0.8, 30, 24, 1),
    ("donghua/shaoshiti/Heiying.plist", (30, 20, 40), 0.6, 10, 40, 2.5), ("donghua/xiaoguoshiti/wajue_1.plist", (150, 120, 80), 0.6, 50, 10, 1),
    ("donghua/xiaoguoshiti/wajue_2.plist", (120, 100, 70), 0.8, 30, 14, 1), ("donghua/xiaoguoshiti/wajue_3.plist", (170, 150, 120), 1.0, 20, 18, 1),
    ("qzr/baihun/Incident33_103.plist", (230, 240, 255), 1.2, 16, 20, -1), ("gc/yanwu.plist", (60, 56, 52), 2.0, 40, 120, -1),
]
NEW_COMBAT = [
    ("Incident33_3", (120, 255, 140), 0.6, 40, 30, 0.6), ("Incident33_18", (255, 230, 150), 0.6, 40, 30, 0.6),
    ("Incident33_4", (255, 255, 255), 0.5, 60, 16, 0.5), ("Incident33_5", (255, 250, 200), 0.5, 60, 24, 0.5),
    ("Incident33_6", (255, 220, 120), 0.5, 40, 30, 0.5), ("Incident33_7", (90, 86, 80), 0.8, 20, 20, 1),
    ("Incident33_8", (255, 170, 70), 0.4, 60, 18, 0.4), ("Incident33_9", (235, 240, 255), 0.8, 20, 20, -1),
    ("Incident33_10", (210, 225, 255), 0.8, 16, 26, -1), ("Incident33_11", (255, 160, 60), 0.4, 80, 22, 0.4),
    ("Incident33_12", (255, 110, 40), 0.5, 60, 22, 0.5), ("Incident33_23", (255, 240, 180), 0.8, 10, 30, -1),
    ("Incident33_106", (255, 230, 120), 0.6, 30, 12, 1), ("Incident33_107", (255, 230, 160), 0.6, 30, 12, 1),
    ("Incident33_110", (80, 40, 110), 1.0, 20, 40, -1), ("Incident33_111", (50, 30, 70), 1.5, 10, 60, -1),
    ("Incident33_112", (90, 60, 120), 1.2, 15, 30, -1), ("Incident33_116", (40, 30, 40), 0.6, 60, 20, -1),
    ("Incident33_117", (40, 30, 40), 0.6, 60, 20, -1), ("Incident33_118", (30, 20, 30), 0.8, 50, 26, -1),
    ("Incident33_119", (30, 20, 30), 0.8, 50, 26, -1), ("du2016", (120, 220, 90), 0.5, 40, 24, 0.5),
    ("heiying_2", (30, 20, 40), 0.8, 10, 40, 2), ("qingyan_2", (90, 160, 110), 0.8, 10, 40, 2),
    ("heiying_3", (30, 20, 40), 0.6, 60, 30, 1),
]


def particles():
    for name, colour, life, speed, size, duration in PARTICLES:
        folder = os.path.dirname(name)
        png.write(out(folder + "/dot.png"), 16, 16, dot(16, (255, 255, 255)))
        particle_file(name, "dot.png", colour, life, speed, size, spread=180, duration=duration)
    png.write(out("qzr_donghua/new_combat/dot.png"), 16, 16, dot(16, (255, 255, 255)))
    for name, colour, life, speed, size, duration in NEW_COMBAT:
        particle_file("qzr_donghua/new_combat/%s.plist" % name, "dot.png", colour, life, speed, size, spread=180,
                      duration=duration)


def ring(size, colour, width):
    def pixel(x, y):
        d = abs(math.hypot(x - size / 2 + 0.5, y - size / 2 + 0.5) - size / 2 + width)
        return colour + (int(max(0.0, 1 - d / width) * 255),)

    return pixel


def pictures():
    png.write(out("du_img/keng.png"), CELL, CELL, dot(CELL, (10, 8, 6)))
    png.write(out("du_img/baoxiang_wp.png"), CELL, CELL, dot(CELL, (255, 220, 120)))
    png.write(out("du_img/guancai_wp.png"), CELL, CELL, dot(CELL, (200, 230, 255)))
    png.write(out("du_img/baozha.png"), 64, 64, dot(64, (255, 200, 90)))
    png.write(out("qzr/black_bg.png"), 720, 1280, lambda x, y: (0, 0, 0, 255))
    png.write(out("qzr_donghua/new_combat/bsde.png"), 130, 24, lambda x, y: (255, 60, 40, 160 if 2 <= y < 22 else 0))
    png.write(out("qzr_donghua/new_combat/people_light.png"), 60, 110, dot(60, (255, 255, 220)))
    png.write(out("qzr_donghua/new_combat/tx_earth_1126.png"), 80, 80, ring(80, (60, 40, 30), 6))
    for name, colour in (("people_img_111", (160, 30, 70)), ("people_img_301", (120, 30, 120))):
        png.write(out("qzr_donghua/new_combat/%s.png" % name), 111, 111, ring(111, colour, 10))


def main():
    lead_timeline()
    objects()
    particles()
    pictures()


if __name__ == "__main__":
    main()
