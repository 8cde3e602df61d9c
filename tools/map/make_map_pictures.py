#!/usr/bin/env python3
"""Plain but readable pictures of the map scene: the first and second maps' tile sheets, fog quarters, the
top bar with its buttons, the party bar, the darkness, the light with the
torch fire, the lead, the decorations of the demo level and the souls and ghosts decorations
carry."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from assetlib import plist, png  # noqa: E402

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
CELL = 66
# A party slot's frame holds the whole portrait (96 x 140, drawn at 0.92 in the slot) and the name
# on its lower edge inside its border.
SLOT_FRAME = (108, 136)


def out(name):
    path = os.path.join(ASSETS, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def floor(x, y):
    grout = x % 33 in (0, 1) or y % 33 in (0, 1)
    shade = 92 + ((x * 7 + y * 13) % 9)
    return (60, 54, 46, 255) if grout else (shade, shade - 10, shade - 24, 255)


def wall(x, y):
    row = y // 16
    brick_edge = y % 16 in (0, 1) or (x + (row % 2) * 16) % 32 in (0, 1)
    return (40, 36, 34, 255) if brick_edge else (118, 104, 90, 255)


def door(x, y):
    frame = x < 6 or x > 59 or y < 6
    plank = x % 12 in (0, 1)
    if frame:
        return (70, 60, 50, 255)
    return (80, 50, 24, 255) if plank else (128, 84, 40, 255)


def rubble(x, y):
    base = floor(x, y)
    for cx, cy, r in ((20, 24, 12), (44, 40, 14), (30, 50, 8)):
        if (x - cx) ** 2 + (y - cy) ** 2 < r * r:
            return (96, 92, 88, 255)
    return base


def tinted(pixel, tint):
    """The same tile in another stone: each channel scaled."""
    def tinted_pixel(x, y):
        r, g, b, a = pixel(x, y)
        return (min(255, int(r * tint[0])), min(255, int(g * tint[1])), min(255, int(b * tint[2])), a)
    return tinted_pixel


# Each map's tile sheet: the first map's brown stone, the second's grey-green.
SHEETS = {"map1": [("m1_floor", floor), ("m1_wall", wall), ("m1_door", door), ("m1_rubble", rubble)],
          "map2": [("m2_floor", tinted(floor, (0.86, 0.98, 1.0))), ("m2_wall", tinted(wall, (0.82, 0.96, 0.96))),
                   ("m2_door", door)]}


def tinted_sheet(name, floor_name, wall_name, door_name, tint):
    """A map's tile sheet of floor and wall in its own stone, with the plain door."""
    tile_sheet(name, [(floor_name, tinted(floor, tint)), (wall_name, tinted(wall, tint)), (door_name, door)])


def tile_sheet(name, tiles):
    width = CELL * len(tiles)

    def pixel(x, y):
        return tiles[x // CELL][1](x % CELL, y)

    png.write(out("map/%s.png" % name), width, CELL, pixel)
    frames = {}
    for i, (tile, _) in enumerate(tiles):
        frames[tile + ".png"] = {"frame": "{{%d,0},{%d,%d}}" % (i * CELL, CELL, CELL), "offset": "{0,0}",
                                 "rotated": False, "sourceSize": "{%d,%d}" % (CELL, CELL)}
    plist.write(out("map/%s.plist" % name), {"frames": frames,
                                              "metadata": {"format": 2, "textureFileName": "%s.png" % name,
                                                           "size": "{%d,%d}" % (width, CELL)}})


def fog():
    # Bit 1 upper right, 2 upper left, 4 lower right, 8 lower left: a set bit is a clear quarter.
    for n in range(15):
        def pixel(x, y, n=n):
            bit = (1 if x >= 33 else 2) if y < 33 else (4 if x >= 33 else 8)
            return (0, 0, 0, 0) if n & bit else (0, 0, 0, 235)

        png.write(out("map/fog/fog_%d.png" % n), CELL, CELL, pixel)


def bars():
    # A coin before the money, which the game writes from x 245, so that the number reads as money
    # and not as a part of the tomb's name before it.
    def top(x, y):
        r = math.hypot(x - 228, y - 36)
        if r < 10:
            return (150, 110, 30, 255) if r > 8 or abs(x - 228) < 1.5 and abs(y - 36) < 5 else (240, 195, 70, 255)
        return (48, 40, 32, 255) if y < 76 else (150, 120, 80, 255)

    png.write(out("map/information/top_bg.png"), 720, 80, top)
    png.write(out("map/information/information_top_bg_bg.png"), 1, 150, lambda x, y: (24, 20, 18, 230))
    png.write(out("map/information/blood_bg2.png"), 111, 14,
              lambda x, y: (30, 22, 20, 255) if 2 <= y < 12 and 2 <= x < 109 else (120, 100, 70, 255))
    width, height = SLOT_FRAME[0] - 4, SLOT_FRAME[1] - 4
    png.write(out("battle/people_img/people_img_null.png"), width, height,
              lambda x, y: (60, 52, 44, 255) if 3 <= x < width - 3 and 3 <= y < height - 3 else (140, 120, 90, 255))


def light():
    def glow(x, y):
        d = math.hypot(x - 220, y - 220) / 220
        a = int(max(0.0, 1 - d) * 90)
        return (255, 190, 110, a)

    png.write(out("huoba.png"), 440, 440, glow)
    png.write(out("huoba2.png"), 160, 160, lambda x, y: (255, 220, 140, int(max(0.0, 1 - math.hypot(x - 80, y - 80) / 80) * 255)))
    png.write(out("shadow_bg.png"), 8, 8, lambda x, y: (0, 0, 0, 255))


def lead():
    """The lead seen from above, facing up: a robed body with its arms forward, a pack on its back,
    the head with its hair and, at the front, the face."""
    def inside(x, y, cx, cy, rx, ry):
        return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 < 1

    def pixel(x, y):
        if inside(x, y, 30, 28, 8, 8.5):
            return (230, 200, 160, 255) if y < 24 else (52, 36, 28, 255)  # face to the front, hair behind
        if inside(x, y, 17, 24, 4.5, 7) or inside(x, y, 43, 24, 4.5, 7):
            return (230, 200, 160, 255) if y < 20 else (96, 74, 52, 255)  # hands ahead, sleeves
        if inside(x, y, 30, 47, 10, 6):
            return (112, 86, 54, 255)  # the pack
        if inside(x, y, 30, 34, 18, 10):
            return (88, 118, 150, 255) if abs(x - 30) > 3 else (70, 96, 124, 255)  # the robe, its seam
        return (0, 0, 0, 0)

    png.write(out("renwudongzuo/lead.png"), 60, 60, pixel)


def decorations():
    clear = (0, 0, 0, 0)

    def urn(x, y):
        body = ((x - 33) / 17.0) ** 2 + ((y - 38) / 20.0) ** 2 < 1
        rim = 14 <= y < 20 and abs(x - 33) < 11
        if rim:
            return (110, 66, 36, 255)
        if body:
            band = 34 <= y < 38
            return (196, 150, 80, 255) if band else (150, 90, 50, 255)
        return clear

    def pillar(x, y):
        r = math.hypot(x - 33, y - 33)
        if r < 26:
            fluting = int(math.degrees(math.atan2(y - 33, x - 33)) // 30) % 2
            return (182, 178, 166, 255) if r < 20 or fluting else (150, 146, 136, 255)
        return (0, 0, 0, 90) if r < 29 else clear

    def lamp(x, y):
        r = math.hypot(x - 33, y - 33)
        if r < 7:
            return (255, 240, 190, 255)
        if r < 12:
            return (120, 90, 50, 255)
        return (255, 200, 110, int(max(0.0, 1 - (r - 12) / 20.0) * 120)) if r < 32 else clear

    def coffin(x, y):
        half = 12 + (6 if y < 22 else 6 - (y - 22) * 0.12)
        if 4 <= y < 62 and abs(x - 33) < half:
            cross = (abs(x - 33) < 2 and 14 <= y < 40) or (abs(y - 22) < 2 and abs(x - 33) < 8)
            edge = abs(x - 33) > half - 3 or y < 7 or y > 58
            return (210, 180, 110, 255) if cross else (60, 40, 26, 255) if edge else (96, 64, 40, 255)
        return clear

    def bones(x, y):
        bone = (220, 215, 200, 255)
        for (ax, ay, bx, by) in ((14, 14, 52, 52), (52, 14, 14, 52)):
            length = math.hypot(bx - ax, by - ay)
            t = max(0.0, min(1.0, ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / length ** 2))
            if math.hypot(x - (ax + t * (bx - ax)), y - (ay + t * (by - ay))) < 3:
                return bone
            if min(math.hypot(x - ax, y - ay), math.hypot(x - bx, y - by)) < 5:
                return bone
        return (0, 0, 0, 0)

    def moss(x, y):
        for cx, cy, r in ((18, 20, 12), (44, 30, 15), (26, 48, 10), (50, 54, 7)):
            if math.hypot(x - cx, y - cy) < r and (x * 31 + y * 17) % 5 < 3:
                return (64, 112, 52, 200)
        return clear

    for name, pixel in (("urn", urn), ("pillar", pillar), ("lamp", lamp), ("coffin", coffin), ("bones", bones),
                        ("moss", moss)):
        png.write(out("map/deco/%s.png" % name), CELL, CELL, pixel)
    # Wall cracks, one per set of open sides (1 up, 2 right, 4 down, 8 left). A crack picture is
    # 100 points square, drawn 17 points down and left of the cell's corner: the cell plus a margin
    # on each side, into which the crack runs where the side is open.
    size, mid = 100, 50
    sides = {1: (0, -1), 2: (1, 0), 4: (0, 1), 8: (-1, 0)}  # picture rows run downward
    for mask in range(16):
        def crack(x, y, mask=mask):
            u, v = x - mid, y - mid
            for bit, (dx, dy) in sides.items():
                if not mask & bit:
                    continue
                along = u * dx + v * dy
                across = u * dy - v * dx
                if 0 <= along < 48:
                    wobble = 5 * math.sin(along / 5.0 + bit) * min(1.0, along / 12.0)
                    width = 3.0 - along / 24.0
                    if abs(across - wobble) < width:
                        return (18, 14, 12, 255)
                    if along > 30 and (x * 7 + y * 13 + bit) % 23 == 0:
                        return (90, 80, 70, 255)  # grit where the wall opens
            if mask and math.hypot(u, v) < 5:
                return (18, 14, 12, 255)
            return (0, 0, 0, 0)

        png.write(out("donghua/qiangkuai/a00%02d.png" % mask), size, size, crack)


def rounded_box(width, height, fill, edge, radius=8, border=3):
    def pixel(x, y):
        dx = max(radius - x, 0, x - (width - 1 - radius))
        dy = max(radius - y, 0, y - (height - 1 - radius))
        d = math.hypot(dx, dy)
        if d > radius:
            return (0, 0, 0, 0)
        inner = x >= border and y >= border and x < width - border and y < height - border and d <= radius - border
        return fill if inner else edge

    return pixel


def top_buttons():
    """The shop, achievements and sound buttons of the top bar: a coin, a star and a speaker."""
    w, h = 96, 56
    box = rounded_box(w, h, (62, 52, 42, 255), (150, 122, 84, 255))
    gold = (226, 186, 90, 255)

    def shop(x, y):
        if math.hypot(x - 48, y - 28) < 16:
            return (120, 90, 30, 255) if abs(x - 48) < 3 and abs(y - 28) < 9 else gold
        return box(x, y)

    def honor(x, y):
        a = math.atan2(y - 29, x - 48)
        r = math.hypot(x - 48, y - 29)
        star = 9 + 9 * (0.5 + 0.5 * math.cos(5 * (a + math.pi / 2)))
        return gold if r < star else box(x, y)

    def sound(x, y):
        cone = 36 <= x < 52 and abs(y - 28) < (x - 36) * 0.6 + 5
        body = 30 <= x < 38 and abs(y - 28) < 6
        wave = x > 52 and any(abs(math.hypot(x - 46, y - 28) - r) < 1.6 for r in (12, 18))
        return gold if cone or body or wave else box(x, y)

    png.write(out("map/information/top_btn_shop.png"), w, h, shop)
    png.write(out("map/information/top_btn_honor.png"), w, h, honor)
    png.write(out("map/information/top_btn_sound_1.png"), w, h, sound)


def party_bar():
    """A party slot's button, the name strip under the portrait and the two blood bars."""
    width, height = SLOT_FRAME
    # The button lies over the portrait, whose own name plate (for the battle and the speech, which
    # write no name) it covers with a solid head: the slot names its member once, on the strip.
    head = 27

    def button(x, y):
        if y < head:
            return (170, 140, 96, 255)
        return (0, 0, 0, 0) if 4 <= x < width - 4 and y < height - 4 else (170, 140, 96, 200)
    png.write(out("battle/people_img/people_btn.png"), width, height, button)
    # A light strip at the portrait's foot: the slot writes its name on it in a dark grey. Laid from
    # the portrait's lower corner, the picture reaches up the portrait (140 rows at the slots' 0.92)
    # to a solid head over the portrait's own name plate, so that where no slot button covers the
    # plate (the bag's choice of member) the member is named once too.
    reach, strip, plate = 129, 22, 26

    def name_strip(x, y):
        if y < plate:
            return (170, 140, 96, 255)
        if y < reach - strip:
            return (0, 0, 0, 0)
        return (240, 230, 208, 255) if y > reach - strip else (150, 122, 84, 255)
    png.write(out("map/information/name_bg.png"), 96, reach, name_strip)
    png.write(out("map/information/blood_red_ps.png"), 107, 10,
              lambda x, y: (200, 40, 36, 255) if y > 2 else (240, 110, 100, 255))
    png.write(out("map/information/blood_black_ps.png"), 107, 10, lambda x, y: (70, 24, 24, 255))
    png.write(out("map/information/blood_bg1.png"), 107, 10, lambda x, y: (230, 200, 150, 255))


def screens():
    """The vignette over the map, the half-transparent veil and the frame of the wide layout."""
    def vignette(x, y):
        # Drawn 1080 wide and squeezed to the 720-point design.
        u, v = abs(x - 540) / 540.0, abs(y - 640) / 640.0
        edge = max(u, v)
        return (0, 0, 0, int(min(1.0, max(0.0, (edge - 0.86) / 0.14)) * 200))

    png.write(out("kou1.png"), 1080, 1280, vignette)
    png.write(out("yixiangsu_bantouming.png"), 1, 1, lambda x, y: (0, 0, 0, 128))

    def wide_frame(x, y):
        if 120 <= x < 840:
            return (0, 0, 0, 0)
        stripe = (x // 12 + y // 12) % 2
        return (44, 36, 30, 255) if stripe else (52, 43, 36, 255)

    png.write(out("du_img/ipad.png"), 960, 1280, wide_frame)


def dot(size, colour):
    def pixel(x, y):
        d = math.hypot(x - size / 2 + 0.5, y - size / 2 + 0.5) / (size / 2)
        return colour + (int(max(0.0, 1 - d) ** 1.5 * 255),)

    return pixel


def particle_file(name, texture, colour, lifespan, speed, size, angle=90, spread=30, gravity=(0, 0), count=30,
                  source=(4, 4), duration=-1.0, blend_destination=1):
    start = tuple(c / 255.0 for c in colour)
    plist.write(out(name), {
        "maxParticles": count, "duration": float(duration), "particleLifespan": lifespan, "particleLifespanVariance": lifespan / 4,
        "emitterType": 0, "angle": float(angle), "angleVariance": float(spread), "speed": float(speed),
        "speedVariance": speed / 4, "gravityx": float(gravity[0]), "gravityy": float(gravity[1]),
        "radialAcceleration": 0.0, "tangentialAcceleration": 0.0, "sourcePositionx": 0.0, "sourcePositiony": 0.0,
        "sourcePositionVariancex": float(source[0]), "sourcePositionVariancey": float(source[1]),
        "startParticleSize": float(size), "startParticleSizeVariance": size / 4, "finishParticleSize": size / 3,
        "startColorRed": start[0], "startColorGreen": start[1], "startColorBlue": start[2], "startColorAlpha": 1.0,
        "finishColorRed": start[0], "finishColorGreen": start[1] * 0.6, "finishColorBlue": start[2] * 0.6,
        "finishColorAlpha": 0.0, "blendFuncSource": 770, "blendFuncDestination": blend_destination, "positionType": 0,
        "textureFileName": texture})


def particles():
    """The torch fire on the lead, and the souls and ghost that decorations carry."""
    png.write(out("huolizi.png"), 16, 16, dot(16, (255, 200, 110)))
    particle_file("huolizi.plist", "huolizi.png", (255, 170, 70), 0.6, 40, 14, spread=20, gravity=(0, 30))
    png.write(out("donghua/shaoshiti/hun.png"), 16, 16, dot(16, (120, 180, 255)))
    particle_file("donghua/shaoshiti/hun.plist", "hun.png", (110, 170, 255), 1.0, 12, 18, spread=180)
    png.write(out("qzr/baihun/hun.png"), 16, 16, dot(16, (255, 255, 255)))
    particle_file("qzr/baihun/white_hun.plist", "hun.png", (235, 240, 255), 1.2, 16, 20, gravity=(0, 10))
    particle_file("qzr/baihun/red_hun.plist", "hun.png", (255, 90, 80), 1.2, 16, 20, gravity=(0, 10))
    particle_file("qzr/baihun/Incident33_104.plist", "hun.png", (255, 60, 40), 0.8, 30, 16, spread=25,
                  gravity=(0, 20), count=40, source=(10, 4))
    png.write(out("donghua/xiaohai/gui.png"), 16, 16, dot(16, (170, 255, 190)))
    particle_file("donghua/xiaohai/0_gui6.plist", "gui.png", (150, 240, 170), 1.5, 10, 22, spread=180)


def encounter():
    """The hidden monster's shadow closing on the lead and the swirl of the encounter flash."""
    png.write(out("qzr_donghua/encounter_enermy/heiying.png"), 32, 32, dot(32, (20, 10, 24)))
    particle_file("qzr_donghua/encounter_enermy/Heiying.plist", "heiying.png", (40, 20, 50), 0.7, 30, 60,
                  spread=180, count=60, source=(20, 20), blend_destination=771)

    def swirl(x, y):
        dx, dy = x - 127.5, y - 127.5
        r = math.hypot(dx, dy) / 128
        if r > 1:
            return (0, 0, 0, 0)
        arm = (math.atan2(dy, dx) * 3 + r * 9) % (2 * math.pi)
        on = arm < math.pi * 0.6
        alpha = int((1 - r) ** 0.5 * (230 if on else 90))
        return (30, 24, 36, alpha)

    png.write(out("qzr_donghua/encounter_enermy/234.png"), 256, 256, swirl)


def brazier():
    """An animated decoration: a brazier whose flame flickers through frames 0 to 130, the loop its
    kind ("donghua/061.csb") plays."""
    def bowl(x, y):
        if 40 <= y < 56 and abs(x - 33) < 20 - (y - 40) * 0.5:
            return (70, 62, 56, 255) if y > 42 else (120, 110, 96, 255)
        if 56 <= y < 62 and abs(x - 33) < 4:
            return (60, 54, 48, 255)
        return (0, 0, 0, 0)

    def flame(x, y):
        u, v = (x - 16) / 12.0, (y - 26) / 24.0
        if v > 0.4 or u * u + (v - 0.4) ** 2 * 0.6 > (0.9 - v) * 0.5:
            return (0, 0, 0, 0)
        heat = max(0.0, min(1.0, 1 - abs(u) - (0.4 - v) * 0.4))
        return (255, int(120 + 120 * heat), int(40 + 100 * heat * heat), 230)

    png.write(out("donghua/brazier/bowl.png"), CELL, CELL, bowl)
    png.write(out("donghua/brazier/flame.png"), 32, 36, flame)
    keys = [(0, "1,1", 255), (20, "0.9,1.15", 210), (45, "1.1,0.95", 255), (70, "0.95,1.2", 200),
            (95, "1.05,1", 245), (115, "0.9,1.1", 215), (130, "1,1", 255)]
    scale = "\n".join('      <frame index="%d" value="%s"/>' % (i, v) for i, v, _ in keys)
    fade = "\n".join('      <frame index="%d" value="%d"/>' % (i, o) for i, _, o in keys)
    with open(out("donghua/061.csb"), "w", encoding="utf-8") as f:
        f.write(BRAZIER_LAYOUT % (scale, fade))


BRAZIER_LAYOUT = """<?xml version="1.0" encoding="UTF-8"?>
<layout version="1">
  <node type="Node" name="brazier" size="66,66">
    <node type="Sprite" name="bowl" position="33,33">
      <picture role="normal" path="donghua/brazier/bowl.png"/>
    </node>
    <node type="Sprite" name="flame" position="33,24" anchor="0.5,0">
      <picture role="normal" path="donghua/brazier/flame.png"/>
    </node>
  </node>
  <timeline frameRate="30" duration="130">
    <track node="flame" property="scale">
%s
    </track>
    <track node="flame" property="opacity">
%s
    </track>
  </timeline>
</layout>
"""


def main():
    for name, tiles in SHEETS.items():
        tile_sheet(name, tiles)
    fog()
    bars()
    light()
    lead()
    decorations()
    top_buttons()
    party_bar()
    screens()
    particles()
    encounter()
    brazier()


if __name__ == "__main__":
    main()
