#!/usr/bin/env python3
"""Writes the least battle assets into assets/: panels, bars, buttons, portraits, backgrounds, the
plain slash layout, the victory and defeat pictures and particles, the pool's refusal flash, the
light of a cast on itself and a figure per monster of the demo maps' fights.

Run from anywhere: python3 tools/make_battle_assets.py
The output is deterministic, so running it again changes no file.
"""
import math
import os

from assetlib import layout, particle, png, sheet
from assetlib.draw import disc, mark, noise, rounded_box, solid
from assetlib.lettering import BRUSH, lettered
from assetlib.monster_figures import BODY, HEAD, parts as kind_parts
from assetlib.particle import effect
from assetlib.portraits import SIZE as PORTRAIT_SIZE, portrait
from assetlib.paths import asset as out


def box(width, height, fill, edge, radius=6, alpha=255):
    return rounded_box(width, height, radius, fill, edge, alpha)


WIN_BANNER = (220, 70)
_WIN_RIBBON = lettered(box(2 * WIN_BANNER[0], WIN_BANNER[1], (150, 30, 30), (240, 200, 120), 10), "Victory",
                       (WIN_BANNER[0], WIN_BANNER[1] // 2), (250, 225, 170), face=BRUSH, size=44)
# The "on" knob is one picture placed twice: from x -28 on the left and centred at 693 on the
# right. Its lamp is drawn where both places keep it whole and clear of the screen's edges.
ON_KNOB = (170, 40)
ON_LAMP = (40, 40)  # left edge in the picture, width
WIN_FLASH = (300, 120)


def win_flash(x, y):
    w, h = WIN_FLASH
    d = math.hypot((x + 0.5 - w / 2) / (w / 2), (y + 0.5 - h / 2) / (h / 2))
    return (255, 225, 140, 220 * max(0.0, 1 - d) ** 1.5)


CONTINUE = (160, 72)
_CONTINUE = lettered(box(160, 40, (80, 70, 60), (220, 200, 170), 10), "Tap to go on", (80, 20), (250, 235, 210),
                     size=22)
_LAMP = lettered(box(ON_LAMP[1], 40, (60, 170, 80), (200, 255, 200), 12), "ON", (ON_LAMP[1] // 2, 20),
                 (250, 255, 250), size=14, fit=30)


def on_lamp(x, y):
    left, width = ON_LAMP
    return _LAMP(x - left, y) if left <= x < left + width else (0, 0, 0, 0)


TRACK = (180, 90)


def track(name, edge):
    """A switch that stands against the screen's `edge`: a tab coming out of it, framed on the
    other three sides, so the edge does not cut a frame."""
    tab = box(TRACK[0] + 30, TRACK[1], (50, 40, 34), (170, 140, 90), 22)
    bar = (lambda x, y: tab(x + 30, y)) if edge == "left" else tab
    return lettered(bar, name, (TRACK[0] // 2, 78), (230, 210, 170), size=15, fit=150)


_DOT = disc(28, (240, 132, 0))


def corner_dot(x, y):
    return _DOT(x - 164, y - 114) if 164 <= x < 192 and 114 <= y < 142 else (0, 0, 0, 0)


def frame_only(x, y, width, height):
    edge = box(width, height, (0, 0, 0), (240, 132, 0), 8)(x, y)
    inner = 4 <= x < width - 4 and 4 <= y < height - 4
    return (0, 0, 0, 0) if inner else edge


# The battle places its background by monster, from y 400 at scale 1.7 to y 1200 at scale 0.8:
# this size fills the screen between the bottom and the top panels at every one of those places,
# so no edge of the hall shows round the monster.
BACKGROUND_SIZE = (900, 1950)


def background(tone):
    # A tomb hall: dark stone with a lighter floor band, tinted per map.
    band = (BACKGROUND_SIZE[1] * 5 // 12, BACKGROUND_SIZE[1] * 8 // 12)

    def pixel(x, y):
        shade = 30 + 40 * noise(x // 3, y // 3) + (25 if band[0] < y < band[1] else 0)
        return (shade * tone[0], shade * tone[1], shade * tone[2], 255)

    return pixel


PICTURES = [
    # The panels are near black: the monster's orange kind stands on the top one.
    ("battle/dingbu.png", 720, 90, solid((24, 18, 15))),
    ("battle/bg.png", 720, 420, solid((24, 18, 15))),
    ("battle/touminghei.png", 720, 160, solid((0, 0, 0), 120)),
    # A card is a shade lighter than the panel, and dark enough for the skill's teal name.
    ("battle/renwubj.png", 200, 150, box(200, 150, (36, 27, 23), (150, 120, 80))),
    # The skill's cost is written in white on its block.
    ("battle/nengliangkuai.png", 26, 26, box(26, 26, (28, 78, 140), (200, 240, 255), 4)),
    ("battle/nengliangkuai1.png", 26, 26, box(26, 26, (90, 200, 255), (230, 250, 255), 4)),
    ("battle/attack_ps.png", 120, 10, solid((240, 200, 60))),
    ("battle/blood_ps.png", 120, 10, solid((210, 40, 40))),
    ("battle/blood_ps2.png", 120, 10, solid((250, 230, 230))),
    ("battle/banxue_blood_bg.png", 124, 14, solid((90, 0, 0))),
    ("battle/monster_attack_ps.png", 400, 10, solid((240, 200, 60))),
    ("battle/monster_attack_ps_bg.png", 404, 14, solid((20, 14, 12))),
    # The blood digits are a pale, half-clear pink: the bar and the trail behind it stay dark under them.
    ("battle/monster_blood_ps.png", 400, 16, solid((118, 14, 14))),
    ("battle/monster_blood_pds.png", 400, 16, solid((96, 44, 22))),
    ("battle/monster_blood_ps_bg.png", 404, 20, solid((20, 14, 12))),
    # The switches' tracks are 90 tall: the skill's name lies on the middle band, where the knobs
    # slide, and each track names its switch on its lower band, which nothing covers. The skill's
    # "off" knob lies under that name, so it carries no word.
    ("battle/automatic.png", 60, 40, box(60, 40, (70, 70, 70), (150, 150, 150), 16)),
    ("battle/cancel_automatic.png", *ON_KNOB, on_lamp),
    ("battle/zidongtiao.png", *TRACK, track("Auto skill", "left")),
    ("battle/zidonggongji.png", *TRACK, track("Auto hit", "right")),
    ("battle/zidonggongji_an.png", 60, 40, lettered(box(60, 40, (90, 90, 90), (200, 200, 200), 16), "OFF", (30, 20),
                                                    (235, 235, 235), size=18)),
    ("battle/escape.png", 160, 56, lettered(box(160, 56, (110, 50, 40), (230, 170, 120), 12), "Flee", (80, 28),
                                            (250, 230, 200), size=30)),
    ("battle/escape_ps_bg.png", 160, 56, box(160, 56, (230, 120, 80), (255, 220, 180), 12, 160)),
    ("battle/skill_button.png", 1, 1, solid((0, 0, 0), 0)),
    # A frame round the card of a member who casts by himself: clear inside, over the card's texts.
    ("battle/nei.png", 206, 156, lambda x, y: frame_only(x, y, 206, 156)),
    # The auto-cast marker stands at the card's centre, where "Down" is written: it is drawn as the
    # card's size with its dot in the lower right corner, clear of the card's texts.
    ("battle/people_automatic.png", 200, 150, lambda x, y: corner_dot(x, y)),
    ("battle/ying.png", 64, 64, disc(64, (0, 0, 0), True)),
    ("battle/buff/meitu.png", 30, 30, box(30, 30, (120, 60, 160), (220, 180, 255), 6)),
    ("qzr_donghua/new_combat/miss.png", 90, 40, box(90, 40, (200, 200, 200), (255, 255, 255), 10)),
    ("qzr/black_bg.png", 720, 1280, solid((0, 0, 0))),
    # The title swells at the banners' place and fades as they meet: a burst of light, so that no
    # second, larger "Victory" shows behind the ribbon's while it fades.
    ("qzr_donghua/win/win2.png", *WIN_FLASH, win_flash),
    # The two banners stop side by side, 110 points either side of the centre: they are the halves
    # of one ribbon lettered across the join, so the word stays once the title has faded.
    ("qzr_donghua/win/w1z.png", WIN_BANNER[0], WIN_BANNER[1], _WIN_RIBBON),
    ("qzr_donghua/win/w1d.png", WIN_BANNER[0], WIN_BANNER[1], lambda x, y: _WIN_RIBBON(x + WIN_BANNER[0], y)),
    ("qzr_donghua/win/t1.png", 400, 40, lambda x, y: (255, 220, 150, 255 * max(0, 1 - abs(y - 20) / 20) * x / 400)),
    ("qzr_donghua/win/g2.png", 400, 40,
     lambda x, y: (255, 220, 150, 255 * max(0, 1 - abs(y - 20) / 20) * (1 - x / 400))),
    ("qzr_donghua/lost/lost_1.png", 300, 120, lettered(box(300, 120, (120, 30, 30), (230, 120, 120), 20), "Defeat",
                                                       (150, 60), (250, 220, 200), face=BRUSH, size=56)),
    ("qzr_donghua/lost/lost.png", 300, 120, lettered(box(300, 120, (90, 20, 20), (200, 90, 90), 20), "Defeat",
                                                     (150, 60), (250, 220, 200), face=BRUSH, size=56)),
    ("qzr_donghua/lost/heiquan.png", 400, 400, disc(400, (0, 0, 0), True)),
    # Centred at y 726, the prompt is drawn in the picture's lower 40 rows, below the title, which
    # comes to rest at y 800 and reaches down to 740.
    ("qzr_donghua/lost/continue.png", *CONTINUE, lambda x, y: _CONTINUE(x, y - (CONTINUE[1] - 40))),
    ("qzr_donghua/lost/mojinfu.png", 120, 160, box(120, 160, (180, 140, 40), (255, 230, 150), 10)),
    ("qzr_donghua/lost/yujue.png", 120, 160, box(120, 160, (60, 160, 110), (200, 255, 220), 10)),
    ("qzr_donghua/lost/qiezi.png", 64, 64, mark((200, 255, 220), False)),
    ("qzr_donghua/lost/lajiao.png", 64, 64, mark((255, 200, 90), False)),
    ("qzr_donghua/lost/spark.png", 64, 64, mark((255, 255, 255), False)),
    ("qzr_donghua/new_combat/konghuang.png", 84, 30, box(84, 30, (240, 60, 40), (255, 200, 160), 6)),
    ("daokandonghua/kan_slash.png", 420, 60, lambda x, y: (255, 240, 220, 255 * max(0, 1 - abs(y - 30) / 30) *
                                                          math.sin(math.pi * x / 420))),
    # Preloaded beside the plain slash, whose layout draws "kan_slash.png".
    ("daokandonghua/kan2/daokandonghuahetu.png", 420, 60,
     lambda x, y: (255, 230, 200, 255 * max(0, 1 - abs(y - 30) / 30) * math.sin(math.pi * x / 420))),
    ("yixiangsu_touming.png", 1, 1, solid((0, 0, 0), 0)),
]

# The talisman's particles: the glow it rises with (kept), and the flash on it when it stands.
LOST_PARTICLES = {
    "Incident33_108": effect(30, -1, 1.0, 30, (0.4, 1.0, 0.7, 0.8)),
    "mojinfulz": effect(30, -1, 1.0, 30, (1.0, 0.8, 0.3, 0.8)),
    "Incident33_109": effect(40, 0.5, 0.8, 120, (0.6, 1.0, 0.8, 1.0)),
    "mojinful": effect(40, 0.5, 0.8, 120, (1.0, 0.9, 0.4, 1.0)),
}

# Beside the item screen's particles, so with a texture of their own name: the light of a cast on
# itself (kept until the cast removes it), the glow behind the defeat title and the golden burst
# along the victory text as its banners meet.
GLOWS = "qzr_donghua/new_combat/NewParticle/Plist/"
GLOW_PARTICLES = {
    "buff_light_001": effect(30, -1, 0.8, 50, (1.0, 1.0, 1.0, 1.0), gravityy=60),
    "NewParticle_36": effect(30, -1, 1.2, 25, (1.0, 0.4, 0.3, 0.6)),
    "win_text_2": effect(60, 0.5, 0.9, 90, (1.0, 0.85, 0.35, 1.0), sourcePositionVariancex=110,
                         sourcePositionVariancey=20),
}

MAP_TONES = {"map1": (1.1, 1.0, 0.85), "map2": (0.9, 1.0, 1.1), "map3": (1.0, 0.9, 0.9),
             "map4": (0.85, 1.0, 0.9), "map5": (1.0, 0.95, 1.1)}

ROSTER_KINDS = [k for k in range(1, 40) if k != 27]

# The plain slash: it widens as it fades.
SLASH_SCALE = [(0, "0.3,1"), (3, "1.2,1"), (6, "1.4,0.6")]

# The monsters of the first two maps: animation key, figure offset and scale from the monster catalogue.
MONSTERS = [
    ("zhulianbianfu", (-20, 80), 1.9, (120, 90, 140)),
    ("renxiong", (40, 110), 1.3, (130, 100, 70)),
    ("sipiao", (80, -200), 1.5, (170, 190, 200)),
    ("baimaozongzi", (40, -10), 1.25, (220, 220, 210)),
    ("chigu", (80, 195), 0.83, (200, 70, 50)),
    ("tengren", (80, -80), 1.2, (90, 150, 70)),
    ("shimianhou", (45, -30), 1.3, (150, 120, 100)),
    ("renmianzhu", (-30, -50), 1.4, (170, 110, 120)),
    ("shishigou", (100, 130), 3.8, (110, 90, 70)),
    ("nvgui", (30, -20), 1.5, (200, 200, 230)),
    ("heimaozongzi", (50, 100), 1.05, (60, 55, 60)),
    ("yinbing", (20, 100), 1.75, (90, 110, 140)),
    ("qingyanhushi", (70, 150), 1.4, (80, 170, 120)),
    ("xueshi", (0, 20), 1.2, (170, 40, 50)),
    ("honghou", (0, 30), 1.3, (210, 90, 60)),
    # the second map's
    ("zhujiuyin", (40, -50), 1.3, (200, 120, 60)),
    ("shiwang", (20, 30), 1.5, (120, 90, 60)),
    ("jiangling", (0, 50), 1.25, (110, 110, 130)),
    ("shirenhua", (60, 80), 1.25, (190, 60, 110)),
    ("shugui", (-120, -370), 1.65, (90, 110, 60)),
    # fought in the second map's containers, its tomb and its guarded gates
    ("renmianniao", (50, 30), 1.3, (150, 140, 90)),
    ("kouzhonghou", (0, -30), 1.2, (120, 130, 110)),
    ("mojiang", (-10, -150), 1.7, (100, 40, 40)),
    # The third map's soldiers, golden men and its dragon.
    ("jianbing", (20, 100), 1.6, (170, 120, 80)),
    ("dunbing", (20, 100), 1.7, (150, 110, 80)),
    ("gebing", (20, 100), 1.65, (160, 115, 75)),
    ("nubing", (20, 100), 1.6, (140, 105, 85)),
    ("jinren", (20, 90), 1.8, (230, 190, 70)),
    ("qianzuyouyanlong", (60, 60), 2.6, (90, 140, 110)),
    # The fourth map's stele guardian and zither ghost, and the bosses of the fifth map's deep levels.
    ("vrewvr23123", (60, 120), 1.3, (180, 150, 200)),
    ("tongren", (90, 180), 1.0, (190, 140, 60)),
    ("duyanlangwang", (45, 150), 1.1, (120, 120, 130)),
    ("fangshi", (60, 170), 1.7, (150, 60, 150)),
    ("hsbsc", (0, -100), 1.3, (200, 60, 40)),
    ("jiutoushe", (-20, 0), 1.3, (60, 140, 60)),
    ("juxie", (30, 130), 1.5, (200, 90, 50)),
    ("muzhu", (-10, -60), 1.7, (70, 60, 50)),
    # The shades of the lords walled in with the fourth map's king.
    ("yinhun", (60, 170), 1.7, (150, 170, 200)),
    # Fought in the third table's containers and guarded coffins.
    ("guhuo", (100, 80), 1.3, (180, 150, 90)),
    # The winged centipede of the fourth map's corridors and the fifth map's levels.
    ("liuchiwugong", (100, 170), 1.2, (150, 120, 60)),
]
# Where a figure's body stands on the battle root.
FIGURE_CENTRE = (360, 790)

FIGURE = """<?xml version="1.0" encoding="UTF-8"?>
<!-- "{key}": idle "1", "3", "101" and "201", attack "2", "4", "102" and "202", cast "0", "5", "105" and
     "205", deaths "10", "11", "100", "200" and "201". -->
<figure name="{key}" frameRate="30">
  <sheet plist="{key}0.plist" image="{key}0.png"/>
  <bone name="body" picture="{key}_body.png" x="{x:.1f}" y="{y:.1f}" z="1"/>
  <bone name="head" parent="body" picture="{key}_head.png" y="70" z="2"/>
{animations}{deaths}</figure>
"""
# The idle, attack and cast moves; a monster's record names one of four numbers for each (the
# deep levels' monsters the last two).
MOVES = [(("1", "3", "101", "201"), """  <animation name="{name}" duration="40" loop="true">
    <track bone="body"><frame at="0" y="{y:.1f}"/><frame at="20" y="{y6:.1f}"/><frame at="40" y="{y:.1f}"/></track>
  </animation>
"""), (("2", "4", "102", "202"), """  <animation name="{name}" duration="20">
    <track bone="body"><frame at="0" scaleX="1" scaleY="1"/><frame at="6" scaleX="1.2" scaleY="0.85"/><frame at="20" scaleX="1" scaleY="1"/></track>
    <track bone="head"><frame at="0" y="70"/><frame at="6" y="50"/><frame at="20" y="70"/></track>
  </animation>
"""), (("0", "5", "105", "205"), """  <animation name="{name}" duration="20">
    <track bone="head"><frame at="0" rotation="0"/><frame at="10" rotation="20"/><frame at="20" rotation="0"/></track>
  </animation>
""")]
DEATH = """  <animation name="{name}" duration="20">
    <track bone="body"><frame at="0" rotation="0" opacity="255"/><frame at="20" rotation="90" opacity="0"/></track>
  </animation>
"""


def figure(key, offset, scale, colour):
    folder = os.path.dirname(out("battle/monster_action/%s/%s.ExportJson" % (key, key)))
    body, head = BODY, HEAD
    width, height = body[0] + head[0] + 2, max(body[1], head[1])
    body_picture, head_picture = (part.load() for part in kind_parts(key, colour))

    def pixel(x, y):
        if x < body[0]:
            return body_picture[x, y]
        hx = x - body[0] - 2
        return head_picture[hx, y] if 0 <= hx and y < head[1] else (0, 0, 0, 0)

    png.write(os.path.join(folder, key + "0.png"), width, height, pixel)
    parts = (("body", 0, body), ("head", body[0] + 2, head))
    sheet.write(os.path.join(folder, key + "0.plist"), key + "0.png", (width, height),
                [("%s_%s.png" % (key, name), (left, 0, w, h)) for name, left, (w, h) in parts])
    x = (FIGURE_CENTRE[0] - offset[0]) / scale
    y = (FIGURE_CENTRE[1] - offset[1]) / scale
    deaths = "".join(DEATH.format(name=n) for n in ("10", "11", "100", "200"))
    animations = "".join(move.format(name=name, y=y, y6=y + 6) for names, move in MOVES for name in names)
    with open(os.path.join(folder, key + ".ExportJson"), "w") as f:
        f.write(FIGURE.format(key=key, x=x, y=y, animations=animations, deaths=deaths))


def slot_light(slot):
    # Half the design (the picture is drawn at scale 2): a soft frame around one slot's card.
    cx, cy = (130 + 229 * ((slot - 1) % 3)) / 2, (1280 - (285 if slot <= 3 else 109)) / 2

    def pixel(x, y):
        d = max(abs(x - cx) / 52, abs(y - cy) / 38)
        a = max(0.0, 1 - abs(d - 1) * 6)
        return (255, 210, 120, 200 * a)

    return pixel


def main():
    for slot in range(1, 7):
        png.write(out("battle/zhao%d.png" % slot), 360, 640, slot_light(slot))
    for name, width, height, pixel in PICTURES:
        png.write(out(name), width, height, pixel)
    for name, tone in MAP_TONES.items():
        png.write(out("battle/%s.jpg" % name), *BACKGROUND_SIZE, background(tone))
    for kind in ROSTER_KINDS:
        png.write(out("battle/people_img/people_img_%d.png" % kind), *PORTRAIT_SIZE, portrait(kind))
    layout.write_slash(out("daokandonghua/kan2.csb"), "kan2",
                       "The plain slash: a streak that flares and fades over six frames.", 6, 2, "scale", SLASH_SCALE)
    for key, offset, scale, colour in MONSTERS:
        figure(key, offset, scale, colour)
    # The aim over the chosen monster: a loose red ring the battle turns; hidden until it aims.
    png.write(out("battle/zhunxing.png"), 64, 64, mark((255, 90, 60), False))
    aim = effect(24, -1, 0.6, 10, (1.0, 0.35, 0.25, 0.9), textureFileName="zhunxing.png", sourcePositionx=60,
                 sourcePositionVariancex=4, sourcePositionVariancey=60)
    particle.write(out("battle/zhunxing.plist"), aim)
    for name, values in LOST_PARTICLES.items():
        particle.write(out("qzr_donghua/lost/%s.plist" % name), values)
    png.write(out(GLOWS + "glow.png"), 64, 64, mark((255, 255, 255), False))
    for name, values in GLOW_PARTICLES.items():
        particle.write(out(GLOWS + name + ".plist"), dict(values, textureFileName="glow.png"))


if __name__ == "__main__":
    main()
