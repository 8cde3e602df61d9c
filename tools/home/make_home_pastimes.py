#!/usr/bin/env python3
"""Writes the home's two pastimes: divination ("res/suangua.csb", the fortune-teller's skeletal
figure "du_img/suangua/suangua.ExportJson" with its sheet, the thirteen reading cards) and fishing
("res/diaoyu.csb", the rod "res/yugan.csb", the water "res/shui.csb", the five fish "res/yu.csb" to
"res/yu5.csb", the float, hook, log and splash particles). Deterministic."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from assetlib import particle, png, sheet  # noqa: E402
from assetlib.draw import disc, noise, rounded_box  # noqa: E402
from assetlib.layout import Timeline, Track, button, image, node, sprite, text, write  # noqa: E402
from assetlib.paths import asset  # noqa: E402

FULL = (720, 1280)
LABEL = dict(titleSize=24, titleColor=(255, 240, 210))
BUTTON = "du_img/home/home_anniu_ok.png"
OFF = (2000, 0)
SG = "du_img/suangua/"
DY = "du_img/diaoyu/"


def panel(name, children, **attributes):
    return node("Panel", name, size=FULL, children=children, **attributes)


# Divination ------------------------------------------------------------------------------------

def divination_layout():
    """Hidden at first: the card, the backdrop, the change buttons and the confirmation box; shown:
    the draw button. The draw and change buttons report touches (the game acts on the release);
    the others report one click per tap."""
    root = node("Node", "suangua", cls="MyClass", size=FULL, children=[
        panel("Panel_dim", [], backgroundColor=(0, 0, 0), backgroundOpacity=150, touchEnabled=True),
        image("suangua_bg", SG + "suangua_bg.png", position=(360, 700)),
        node("Node", "Node_1"),
        panel("Panel_1", [], position=OFF, opacity=0, backgroundColor=(0, 0, 0), backgroundOpacity=255),
        # The teller's words end inside the 600-point help box (x 60 to 660) that opens over them.
        text("Text_t2", "", 26, (250, 235, 210), position=(510, 880), areaSize=(290, 190), hAlign="left",
             vAlign="top"),
        panel("Panel_an1", [button("suangua", "suangua", BUTTON, callback_type="touch", position=(360, 420),
                                   title="Draw  100", **LABEL)]),
        image("suangua_zitiao", SG + "suangua_zitiao.png", position=(2000, 700), opacity=0, children=[
            text("Text_time", "", 24, (90, 60, 40), position=(320, 26))]),
        panel("Panel_an2", [
            button(name, name, BUTTON, callback_type="touch", position=(x, 420), title=label, **LABEL)
            for name, x, label in (("gm1", 170, "Change 150"), ("gm2", 360, "Better 300"), ("gm3", 550, "Best 500"))
        ] + [button("fenxiang", "fenxiang", BUTTON, position=(360, 330), title="Share", **LABEL)],
            position=OFF, opacity=0),
        button("X", "X", SG + "suangua_x.png", position=(640, 1190)),
        button("wen", "wen", SG + "suangua_wen.png", position=(80, 1190)),
        panel("Panel_5", [
            image("queren_bg", "du_img/home/home_huode.png", position=(360, 640)),
            text("Text_p", "", 28, (255, 235, 200), position=(360, 690), areaSize=(540, 110)),
            button("queding", "queding", BUTTON, position=(250, 560), title="Yes", **LABEL),
            button("cx", "cx", BUTTON, position=(470, 560), title="No", **LABEL),
        ], position=OFF, backgroundColor=(0, 0, 0), backgroundOpacity=120, touchEnabled=True),
    ])
    write(asset("res/suangua.csb"), root, comment="The fortune-teller. Made by tools/home/make_home_pastimes.py.")


READING_COLOURS = {1: (150, 60, 50), 7: (150, 140, 110), 8: (200, 160, 60)}


def card(reading):
    """Reading cards: six bars, broken or whole, in the reading's own pattern; bad readings red,
    7 plain, good ones gold."""
    colour = READING_COLOURS[1 if reading < 7 else 7 if reading == 7 else 8]
    pattern = [(reading >> k) & 1 for k in range(4)] + [reading % 3 == 0, reading % 2 == 0]
    w, h = 560, 240

    def pixel(x, y):
        if not (8 <= x < w - 8 and 8 <= y < h - 8):
            return (60, 40, 30, 255)
        for row, whole in enumerate(pattern):
            top = 30 + row * 32
            if top <= y < top + 18 and 120 <= x < 440 and (whole or not 265 <= x < 295):
                return (40, 25, 20, 255)
        if 28 <= x < 92 and 30 <= y < 210:
            dots = math.hypot((x - 60) % 32 - 16, (y - 30) % 30 - 15) < 6 and (y - 30) // 30 < (reading + 1) // 2
            if dots:
                return (40, 25, 20, 255)
        grain = 0.9 + 0.1 * noise(x // 4, y // 4)
        return (colour[0] * grain, colour[1] * grain, colour[2] * grain, 255)

    return w, h, pixel


def fortune_teller():
    """The figure "suangua": robe, head with hat, two arms, and the cup of sticks it shakes."""
    parts = [("body", 160, 200), ("head", 90, 90), ("hat", 130, 50), ("arm", 40, 120), ("cup", 50, 80)]
    width = sum(w for _, w, _ in parts) + 2 * len(parts)
    height = max(h for _, _, h in parts)
    lefts, left = {}, 0
    for name, w, h in parts:
        lefts[name] = left
        left += w + 2

    def pixel(x, y):
        for name, w, h in parts:
            u, v = x - lefts[name], y
            if 0 <= u < w and v < h:
                return part(name, u, v, w, h)
        return (0, 0, 0, 0)

    def part(name, u, v, w, h):
        cu, cv = u + 0.5 - w / 2, v + 0.5 - h / 2
        if name == "body":
            inside = abs(cu) < 40 + v * 0.2 and v > 10
            trim = abs(cu) < 6
            return (0, 0, 0, 0) if not inside else (200, 180, 120, 255) if trim else (90, 50, 110, 255)
        if name == "head":
            d = math.hypot(cu, cv)
            eye = math.hypot(abs(cu) - 14, cv + 4) < 4
            beard = cv > 12 and abs(cu) < 20 - (cv - 12)
            if d > 40:
                return (0, 0, 0, 0)
            return (40, 30, 30, 255) if eye else (230, 230, 225, 255) if beard else (225, 185, 145, 255)
        if name == "hat":
            brim = v > 36 and abs(cu) < 64
            crown = abs(cu) < 34 and v > 4
            return (40, 30, 40, 255) if brim or crown else (0, 0, 0, 0)
        if name == "arm":
            return (80, 45, 100, 255) if abs(cu) < 16 else (0, 0, 0, 0)
        inside = abs(cu) < 22 and v > 20
        stick = v <= 20 and (u % 8) < 3 and 6 < u < 44
        return (150, 100, 50, 255) if inside else (210, 180, 110, 255) if stick else (0, 0, 0, 0)

    folder = asset(SG + "suangua0.png")
    png.write(folder, width, height, pixel)
    sheet.write(asset(SG + "suangua0.plist"), "suangua0.png", (width, height),
                [("suangua_%s.png" % name, (lefts[name], 0, w, h)) for name, w, h in parts])
    with open(asset(SG + "suangua.ExportJson"), "w", encoding="utf-8") as f:
        f.write(FORTUNE_TELLER)


FORTUNE_TELLER = """<?xml version="1.0" encoding="UTF-8"?>
<!-- The fortune-teller: "2" sits and breathes (loops), "1" shakes the cup until a stick falls.
     Made by tools/home/make_home_pastimes.py. -->
<figure name="suangua" frameRate="30">
  <sheet plist="suangua0.plist" image="suangua0.png"/>
  <bone name="body" picture="suangua_body.png" z="1"/>
  <bone name="head" parent="body" picture="suangua_head.png" y="130" z="3"/>
  <bone name="hat" parent="head" picture="suangua_hat.png" y="45" z="4"/>
  <bone name="arm_left" parent="body" picture="suangua_arm.png" x="-50" y="30" rotation="-20" z="2"/>
  <bone name="arm_right" parent="body" picture="suangua_arm.png" x="50" y="30" rotation="20" z="5"/>
  <bone name="cup" parent="arm_right" picture="suangua_cup.png" y="-60" z="6"/>
  <animation name="2" duration="60" loop="true">
    <track bone="body"><frame at="0" scaleY="1"/><frame at="30" scaleY="1.03"/><frame at="60" scaleY="1"/></track>
    <track bone="head"><frame at="0" rotation="0"/><frame at="30" rotation="4"/><frame at="60" rotation="0"/></track>
  </animation>
  <animation name="1" duration="80" loop="false">
    <track bone="arm_right"><frame at="0" rotation="20"/><frame at="10" rotation="-40"/><frame at="20" rotation="-10"/><frame at="30" rotation="-40"/><frame at="40" rotation="-10"/><frame at="50" rotation="-40"/><frame at="70" rotation="-60"/><frame at="80" rotation="20"/></track>
    <track bone="cup"><frame at="0" rotation="0"/><frame at="10" rotation="25"/><frame at="20" rotation="-25"/><frame at="30" rotation="25"/><frame at="40" rotation="-25"/><frame at="50" rotation="25"/><frame at="70" rotation="-70"/><frame at="80" rotation="0"/></track>
    <track bone="head"><frame at="0" rotation="0"/><frame at="50" rotation="-8"/><frame at="80" rotation="0"/></track>
  </animation>
</figure>
"""


def tent(x, y):
    w, h = 660, 1000
    if not (0 <= x < w and 0 <= y < h):
        return (0, 0, 0, 0)
    edge = min(x, y, w - 1 - x, h - 1 - y)
    if edge < 6:
        return (200, 160, 90, 255)
    stripe = (x // 55) % 2
    shade = 0.55 + 0.45 * (y / h)
    if y > 780:  # the table
        return (110 * shade, 70 * shade, 40 * shade, 255)
    base = (80, 40, 90) if stripe else (60, 30, 70)
    return (base[0] * shade, base[1] * shade, base[2] * shade, 255)


def divination_pictures():
    png.write(asset(SG + "suangua_bg.png"), 660, 1000, tent)
    png.write(asset(SG + "suangua_zitiao.png"), 640, 308, rounded_box(640, 308, 24, (235, 220, 185), (150, 110, 60)))
    png.write(asset(SG + "suangua_x.png"), 64, 64, cross_mark)
    png.write(asset(SG + "suangua_wen.png"), 64, 64, question_mark)
    for reading in range(1, 14):
        w, h, pixel = card(reading)
        png.write(asset("du_img/suangua_z%d.jpg" % reading), w, h, pixel)


def cross_mark(x, y):
    d = math.hypot(x - 31.5, y - 31.5)
    if d > 30:
        return (0, 0, 0, 0)
    on_cross = abs(abs(x - 31.5) - abs(y - 31.5)) < 4 and d < 20
    return (250, 235, 210, 255) if on_cross else (120, 40, 35, 255)


def question_mark(x, y):
    d = math.hypot(x - 31.5, y - 31.5)
    if d > 30:
        return (0, 0, 0, 0)
    hook = 7 < math.hypot(x - 31.5, y - 24) < 13 and not (y > 24 and x < 31)
    stem = 29 <= x < 35 and 30 <= y < 40
    dot = math.hypot(x - 31.5, y - 47) < 4
    return (250, 235, 210, 255) if hook or stem or dot else (50, 80, 120, 255)


# Fishing -----------------------------------------------------------------------------------------

def fishing_layout():
    slots = []
    for name, bait, y in (("Node_5", "er0", 760), ("Node_5_0", "er1", 645), ("Node_5_1", "er2", 530)):
        slots.append(image(name, DY + "diaoyu_ge.png", position=(110, y), children=[
            button(bait, bait, DY + "diaoyu_ge.png", position=(46, 46), opacity=0)]))
    root = node("Node", "diaoyu", cls="MyClass", size=FULL, children=[
        image("diaoyu_bg", DY + "diaoyu_bg.png", position=(360, 640)),
        node("Node", "Node_shui", position=(352, 625)),
        node("Node", "Panel_2", position=(52, 625), z=2),
        node("Node", "Panel_yugan", z=3),
        *slots,
        sprite("diaoyu_guang", DY + "diaoyu_guang.png", position=(-1000, 0), z=4),
        button("Button_1", "an_d", BUTTON, position=(560, 300), z=5, title="Cast", **LABEL),
        # Above the achievement banners (y 900), which a first catch raises while the result shows.
        image("textkuang", DY + "diaoyu_kuang.png", position=(360, 1045), z=6, opacity=0, children=[
            text("Text_t1", "", 30, (255, 230, 170), position=(280, 145)),
            text("Text_t2", "", 24, (240, 225, 200), position=(280, 65), areaSize=(520, 90)),
        ]),
        button("X", "X", SG + "suangua_x.png", position=(650, 1205), z=7),
        button("wen", "wen", SG + "suangua_wen.png", position=(70, 1205), z=7),
    ])
    write(asset("res/diaoyu.csb"), root, comment="The fishing pond. Made by tools/home/make_home_pastimes.py.")


# The rod's frames: cast 0 to 30, bend 30 on (one frame per 3 points the float sinks), the pull
# with a fish 50 to 150, rest 150 to 151, the pull with anything else 200 to 250.
ROD_KEYS = [(0, 0), (10, -30), (30, 8), (45, 26), (50, 10), (62, -28), (120, -20), (150, 0), (151, 0), (200, 10),
            (214, -22), (250, 0)]


def rod_layout():
    """The whole rod turns about its butt, so the hook and the ripple at its tip, which the game
    finds as the root's children, go with it."""
    root = node("Node", "yugan", children=[
        sprite("gan", DY + "diaoyu_gan.png", anchor=(0.5, 0)),
        node("Node", "Node_yugou", position=(0, 410)),
        node("Node", "Node_lianyi", position=(0, 410)),
    ])
    write(asset("res/yugan.csb"), root, Timeline(251, tracks=[Track("", "rotation", ROD_KEYS)]),
          "The fishing rod. Made by tools/home/make_home_pastimes.py.")


def water_layout():
    rings = [sprite("bo%d" % n, DY + "diaoyu_bo.png", opacity=0) for n in (1, 2)]
    tracks = []
    for n, start in ((1, 0), (2, 14)):
        keys = [(start, "0.3,0.3"), (start + 14, "1.2,1.2")]
        tracks.append(Track("bo%d" % n, "scale", keys if n == 1 else [(0, "0.8,0.8")] + keys))
        tracks.append(Track("bo%d" % n, "opacity", [(start, 200), (start + 14, 0)] if n == 1 else
                            [(0, 80), (14, 200), (28, 0)]))
    write(asset("res/shui.csb"), node("Node", "shui", children=rings), Timeline(28, tracks=tracks),
          "Rings on the water. Made by tools/home/make_home_pastimes.py.")


FISH = {1: ((170, 170, 160), 0.6), 2: ((120, 150, 170), 0.8), 3: ((200, 140, 70), 1.0), 4: ((220, 80, 60), 1.3),
        5: ((90, 120, 60), 0.9)}


def fish_layouts():
    for kind, (colour, size) in FISH.items():
        name = "yu" if kind == 1 else "yu%d" % kind
        body = sprite("yu", DY + ("diaoyu_pangxie.png" if kind == 5 else "diaoyu_yu.png"), anchor=(0.5, 1),
                      color=colour, scale=(size, size))
        wiggle = Track("yu", "rotation", [(1, -12), (4, 12), (7, -12)])
        write(asset("res/%s.csb" % name), node("Node", name, children=[body]), Timeline(7, tracks=[wiggle]),
              "A catch on the line. Made by tools/home/make_home_pastimes.py.")


def pond(x, y):
    """The pond from the bank: water over most of the panel, reeds and the bank below."""
    if y > 1030:
        return (90 + 20 * noise(x // 5, y // 5), 75, 50, 255)
    if y > 990 and (x * 7 + y) % 23 < 3:
        return (60, 110, 50, 255)
    wave = 5 * math.sin(x * 0.04 + y * 0.2) + 6 * noise(x // 16, y // 8)
    depth = y / 1280
    return (20 + wave, 50 + 30 * depth + wave, 80 + 30 * depth + wave, 255)


def float_picture(x, y):
    if abs(x - 7.5) > 4 - (abs(y - 20) > 14) * 2:
        return (0, 0, 0, 0)
    return (230, 50, 40, 255) if y < 20 else (245, 245, 240, 255)


def hook(x, y):
    curve = 3.5 < math.hypot(x - 7, y - 17) < 6.5 and y > 16
    shank = 9 <= x < 12 and y <= 17
    return (200, 200, 210, 255) if curve or shank else (0, 0, 0, 0)


def log(x, y):
    if abs(y - 12) > 10:
        return (0, 0, 0, 0)
    ring = x > 52 and math.hypot(x - 56, y - 12) < 9
    return (190, 150, 100, 255) if ring else (110 + 20 * noise(x // 3, y), 75, 45, 255)


def rod(x, y):
    half = 2 + (y / 420) * 3  # thin at the tip (top), thick at the butt
    if abs(x - 6) >= half:
        return (0, 0, 0, 0)
    return (70, 45, 25, 255) if x - 6 > half - 2 or y % 70 < 4 else (120, 85, 50, 255)


def fish(x, y):
    """Hanging head down: tail at the top, so the hook's anchor holds its mouth."""
    cx, cy = x - 20, y - 40
    if ((cx / 16) ** 2 + ((cy - 8) / 30) ** 2) <= 1:
        eye = math.hypot(cx - 5, cy - 28) < 3
        return (20, 20, 20, 255) if eye else (255 - abs(cx) * 4, 255 - abs(cx) * 4, 255 - abs(cx) * 4, 255)
    if y < 16 and abs(cx) < (16 - y) * 1.1:
        return (220, 220, 220, 255)
    return (0, 0, 0, 0)


def crab(x, y):
    d = ((x - 24) / 18) ** 2 + ((y - 30) / 13) ** 2
    claw = math.hypot(x - 6, y - 12) < 6 or math.hypot(x - 42, y - 12) < 6
    leg = y > 36 and (x - 4) % 9 < 2
    return (255, 255, 255, 255) if d <= 1 or claw or leg and 4 < x < 44 and y < 46 else (0, 0, 0, 0)


# The bait's name and count lie on the slot's edges, in a pale brown: a near-black, opaque fill
# that keeps the water from showing through, ringed in a dull bronze, sets them off.
def slot(x, y):
    return rounded_box(92, 92, 10, (24, 18, 14), (96, 74, 48))(x, y)


# The bait highlight glows in a thin ring just outside its 92-point slot, clear of the bait's name
# and count, which reach the slot's edges.
HIGHLIGHT, GLOW = 116, 6


def highlight(x, y):
    edge = min(x, y, HIGHLIGHT - 1 - x, HIGHLIGHT - 1 - y)
    return (255, 220, 120, 255 * max(0.0, 1 - edge / GLOW)) if edge < GLOW else (0, 0, 0, 0)


def fishing_pictures():
    png.write(asset(DY + "diaoyu_bg.png"), 720, 1280, pond)
    png.write(asset("du_img/diaoyu_piao.png"), 16, 40, float_picture)
    png.write(asset("du_img/gou.png"), 16, 26, hook)
    png.write(asset("du_img/mutou.png"), 66, 24, log)
    png.write(asset(DY + "diaoyu_gan.png"), 12, 420, rod)
    png.write(asset(DY + "diaoyu_yu.png"), 40, 80, fish)
    png.write(asset(DY + "diaoyu_pangxie.png"), 48, 48, crab)
    png.write(asset(DY + "diaoyu_bo.png"), 80, 40, ring)
    png.write(asset(DY + "diaoyu_ge.png"), 92, 92, slot)
    png.write(asset(DY + "diaoyu_guang.png"), HIGHLIGHT, HIGHLIGHT, highlight)
    png.write(asset(DY + "diaoyu_kuang.png"), 560, 200, rounded_box(560, 200, 24, (40, 30, 25), (180, 150, 100), 235))
    png.write(asset("du_img/shuihua.png"), 32, 32, disc(32, (230, 245, 255), soft=True))
    splash = dict(textureFileName="shuihua.png", blendFuncDestination=771, gravityy=-300, angleVariance=40,
                  finishColorRed=0.8, finishColorGreen=0.9, finishColorBlue=1.0)
    particle.write(asset("du_img/shuihua.plist"), particle.effect(40, 0.15, 0.6, 180, (0.9, 0.95, 1, 1), **splash))
    particle.write(asset("du_img/shuihua2.plist"), particle.effect(24, 0.2, 0.9, 120, (0.8, 0.9, 1, 0.8), **splash))
    particle.write(asset("du_img/shui.plist"), particle.effect(
        6, -1, 1.5, 6, (0.8, 0.9, 1, 0.5), textureFileName="shuihua.png", blendFuncDestination=771,
        startParticleSize=10, finishParticleSize=40, sourcePositionVariancex=4, sourcePositionVariancey=2))


def ring(x, y):
    d = ((x - 39.5) / 38) ** 2 + ((y - 19.5) / 18) ** 2
    return (220, 240, 255, 200) if 0.75 < d <= 1 else (0, 0, 0, 0)


def main():
    divination_layout()
    divination_pictures()
    fortune_teller()
    fishing_layout()
    rod_layout()
    water_layout()
    fish_layouts()
    fishing_pictures()


if __name__ == "__main__":
    main()
