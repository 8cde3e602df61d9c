#!/usr/bin/env python3
"""Writes the title and loading pictures of the demo pack into assets/ (words in the
notice through python3-pil).

Run from anywhere: python3 tools/make_shell_pictures.py
Pictures named ".jpg" hold JPEG data; the cut-scene has its own tool, tools/make_cut_scene.py.
The output is deterministic, so running it again changes no file.
"""
import math
import os

from assetlib import png
from assetlib.draw import noise
from assetlib.lettering import BRUSH, lettered

NOTICE_TEXT = ("Welcome, tomb walker.\n\nThis demo opens the first tomb:\nits halls, its traps and its dead.\n"
               "Your party and your finds are kept\nas you go, and wait for your return.\n\n"
               "Play in moderation, and rest your eyes.")

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# A 5 x 7 block font for the few words the pictures carry.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01111", "10000", "10000", "10011", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "?": ["01110", "10001", "00001", "00110", "00100", "00000", "00100"],
    "!": ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "+": ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    " ": ["00000"] * 7,
}


def text_mask(text, scale):
    """A function (x, y) -> bool for the text drawn at the given pixel scale, and its size."""
    width = (len(text) * 6 - 1) * scale
    height = 7 * scale

    def inside(x, y):
        if x < 0 or y < 0 or x >= width or y >= height:
            return False
        cell, cx = divmod(x // scale, 6)
        if cx == 5:
            return False
        return FONT[text[cell]][y // scale][cx] == "1"

    return inside, width, height


def lettering(name, text, scale, fill, edge, pad=8):
    inside, w, h = text_mask(text, scale)
    width, height = w + 2 * pad, h + 2 * pad

    def pixel(x, y):
        tx, ty = x - pad, y - pad
        if inside(tx, ty):
            shade = 1 - 0.35 * ty / h
            return (fill[0] * shade, fill[1] * shade, fill[2] * shade, 255)
        near = any(inside(tx + dx, ty + dy) for dx in (-3, 0, 3) for dy in (-3, 0, 3))
        return (*edge, 255) if near else (0, 0, 0, 0)

    png.write(os.path.join(ROOT, name), width, height, pixel)


def button(name, text, width, height, base, ink, scale=3):
    inside, w, h = text_mask(text, scale)
    ox, oy = (width - w) // 2, (height - h) // 2

    def pixel(x, y):
        border = min(x, y, width - 1 - x, height - 1 - y)
        if border < 3:
            return (ink[0] * 0.6, ink[1] * 0.6, ink[2] * 0.6, 255)
        if inside(x - ox, y - oy):
            return (*ink, 255)
        glow = 1 - 0.3 * y / height
        return (base[0] * glow, base[1] * glow, base[2] * glow, 235)

    png.write(os.path.join(ROOT, name), width, height, pixel)


def full_screen(name, top, bottom, grain=0.12, overlay=None, words=None):
    """A 720 x 1280 picture shading from `top` to `bottom`; `words` is (text, centre, ink) in the book face."""
    def pixel(x, y):
        t = y / 1279
        g = 1 + grain * (noise(x // 3, y // 3) - 0.5)
        c = [(top[i] * (1 - t) + bottom[i] * t) * g for i in range(3)]
        if overlay:
            c = overlay(x, y, c)
        return (*c, 255)

    if words:
        text, centre, ink = words
        pixel = lettered(pixel, text, centre, ink, face=BRUSH, size=34, shadow=None, fit=560)
    png.write(os.path.join(ROOT, name), 720, 1280, pixel)


# How far the cover's black fades out past the screen it covers.
COVER_FEATHER = 160


def cover():
    """The screen-wide cover of the title's fade, the battle's and the story's dark screens: opaque
    over the whole 720 x 1280 screen when drawn at full size, so nothing shows at the sides, and
    fading out in a band beyond it. The title also draws it small as its two pulsing shades, which
    the band keeps soft-edged instead of hard dark boxes over the arch."""
    width, height = 720 + 2 * COVER_FEATHER, 1280 + 2 * COVER_FEATHER

    def pixel(x, y):
        dx = max(COVER_FEATHER - x, x - (width - 1 - COVER_FEATHER), 0)
        dy = max(COVER_FEATHER - y, y - (height - 1 - COVER_FEATHER), 0)
        t = min(1.0, math.hypot(dx, dy) / COVER_FEATHER)
        return (0, 0, 0, round(255 * (1 - t * t * (3 - 2 * t))))

    png.write(os.path.join(ROOT, "qzr_donghua/new_combat/black_bg.png"), width, height, pixel)


def title_pictures():
    cover()
    # Scaled 50 times on the title: 15 x 26 covers the whole screen. Its top row, under the version
    # line, is near black for that line's brown.
    def backdrop(x, y):
        shade = 0.3 if y == 0 else 1
        return (shade * (34 + 6 * noise(x, y) - y * 0.4), shade * (25 + 4 * noise(y, x) - y * 0.3),
                shade * (20 - y * 0.2), 255)

    png.write(os.path.join(ROOT, "du_img/keng1.png"), 15, 26, backdrop)

    logo, lw, lh = text_mask("GRAVELIGHT", 8)

    def splash(x, y, c):
        tx, ty = x - (720 - lw) // 2, y - 560
        if logo(tx, ty):
            return [230, 190, 110]
        r = math.hypot(x - 360, y - 600)
        return [c[i] + max(0, 60 - r / 5) for i in range(3)]

    full_screen("du_img/bplogo.jpg", (20, 14, 12), (8, 6, 5), overlay=splash)

    def door(x, y):
        cx = x - 210
        arch_top = 140 - math.sqrt(max(0, 210 ** 2 - cx ** 2)) * 0.6
        if y < arch_top:
            return (0, 0, 0, 0)
        stone = 70 + 40 * noise(x // 14, y // 10)
        if abs(cx) < 150 and y > arch_top + 60:
            depth = 1 - (y - arch_top) / 900
            return (12 + 30 * depth, 8 + 20 * depth, 6, 255)
        return (stone, stone * 0.8, stone * 0.62, 255)

    png.write(os.path.join(ROOT, "du_img/men.png"), 420, 620, door)

    def glow(x, y):
        r = math.hypot(x - 127.5, y - 127.5) / 128
        a = max(0.0, 1 - r) ** 2
        return (255, 170 + 60 * a, 80, 255 * a)

    png.write(os.path.join(ROOT, "qzr_donghua/new_combat/huoba3.png"), 256, 256, glow)
    # Narrow enough to end before the help button on its right (x 608).
    lettering("du_img/zi.png", "GRAVELIGHT", 8, (240, 200, 120), (60, 30, 10))

    def figure(x, y):
        cx = x - 90
        head = math.hypot(cx, y - 50) < 34
        body = 90 <= y < 330 and abs(cx) < 30 + (y - 90) * 0.18
        legs = 330 <= y < 420 and 12 < abs(cx) < 46
        torch = 150 <= y < 250 and 60 < cx < 72
        flame = math.hypot(cx - 66, y - 135) < 16
        if flame:
            return (255, 200, 90, 255)
        if head or body or legs or torch:
            rim = 1 if abs(cx) > 22 or y < 30 else 0
            return (70 + 60 * rim, 52 + 40 * rim, 40 + 20 * rim, 255)
        return (0, 0, 0, 0)

    png.write(os.path.join(ROOT, "du_img/ren.png"), 180, 420, figure)

    def eyes(x, y):
        for ex in (35, 85):
            r = math.hypot((x - ex) / 1.6, y - 25)
            if r < 14:
                a = max(0.0, 1 - r / 14)
                return (255, 40 + 120 * a, 20, 255 * a ** 0.5)
        return (0, 0, 0, 0)

    png.write(os.path.join(ROOT, "qzr_donghua/startgame/yanjing.png"), 120, 50, eyes)

    def spark(x, y):
        r = math.hypot(x - 15.5, y - 15.5) / 16
        a = max(0.0, 1 - r) ** 1.5
        return (255, 255, 255, 255 * a)

    png.write(os.path.join(ROOT, "qzr_donghua/startgame/spark.png"), 32, 32, spark)
    # Short enough to stay clear of the robed figure on its left; on a plate like the title's other
    # words, so that it reads even at the faint end of its pulse.
    button("du_img/start_an.png", "START", 161, 51, (60, 40, 28), (255, 236, 190), scale=5)

    # Darkest at the foot, under the support code's brown.
    def strip(x, y):
        t = y / 119
        return (14 - 8 * t, 10 - 6 * t, 8 - 5 * t, 255)

    png.write(os.path.join(ROOT, "du_img/di_tiao.jpg"), 720, 120, strip)
    lettering("du_img/jkgonggao.png", "PLAY IN MODERATION  REST YOUR EYES", 2, (200, 180, 150), (20, 12, 8), pad=4)
    button("res/tongyixieyi.png", "LICENCE", 180, 40, (60, 40, 28), (220, 190, 140), scale=3)
    button("du_img/yinsi.png", "PRIVACY", 100, 100, (60, 40, 28), (220, 190, 140), scale=2)
    button("du_img/kefu.png", "HELP", 100, 100, (60, 40, 28), (220, 190, 140), scale=3)
    button("du_img/baohu.png", "U18", 110, 110, (70, 30, 24), (240, 200, 150), scale=4)

    notice, nw, nh = text_mask("NOTICE", 10)
    tap, tw, th = text_mask("TAP TO CLOSE", 4)

    def parchment(x, y, c):
        if notice(x - (720 - nw) // 2, y - 300):
            return [90, 40, 20]
        if tap(x - (720 - tw) // 2, y - 1000):
            return [120, 70, 40]
        return c

    full_screen("res/img/gaozhi.jpg", (225, 205, 165), (200, 175, 130), overlay=parchment,
                words=(NOTICE_TEXT, (360, 680), (70, 42, 24)))


def loading_pictures():
    # Paper with a dark double frame round the edge, leaving the middle to the tip.
    def frame(x, y, c):
        edge = min(x, 719 - x, y, 1279 - y)
        if 24 <= edge < 30 or 40 <= edge < 42:
            return [110, 80, 50]
        return c

    full_screen("res/loading.jpg", (215, 195, 155), (180, 155, 115), overlay=frame)
    png.write(os.path.join(ROOT, "res/an.png"), 16, 16, lambda x, y: (30, 22, 18, 255))
    # The home's nightfall shows it unscaled over the 720 x 1280 design; covers scale it further.
    png.write(os.path.join(ROOT, "res/hei.png"), 720, 1280, lambda x, y: (0, 0, 0, 255))


def title_buttons():
    button("res/img/baohu_y.png", "OK", 160, 64, (56, 34, 20), (240, 220, 180), scale=4)



if __name__ == "__main__":
    title_pictures()
    loading_pictures()
    title_buttons()
