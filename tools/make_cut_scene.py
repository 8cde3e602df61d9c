#!/usr/bin/env python3
"""Writes the opening cut-scene: its six pictures, their captions, the skip corner and the layout
"res/kaichangdonghua/kaichangdonghua.csb" whose timeline tells the story over the scene's whole
98 seconds (the layer plays frames 0 to 4000; the frame rate makes frame 4000 fall at 98 s).

Each picture fades in over the one before, which stays whole beneath it until then, so every
moment shows a whole picture; the first one is shown before the timeline starts.

Run from anywhere: /usr/bin/python3 tools/make_cut_scene.py (needs Debian's python3-pil).
The output is deterministic, so running it again changes no file.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from PIL import Image, ImageDraw, ImageFilter  # noqa: E402

from assetlib import layout, png  # noqa: E402
from assetlib.draw import noise, rounded_box  # noqa: E402
from assetlib.lettering import BRUSH, lettered  # noqa: E402
from assetlib.paths import asset  # noqa: E402

FOLDER = "res/kaichangdonghua/"
WIDTH, HEIGHT = 640, 900
SECONDS = 98
LAST_FRAME = 4000
FRAME_RATE = LAST_FRAME / SECONDS
FADE = 1.5  # seconds a picture takes to cover the one before
# The layer puts the layout's origin at (337, 525): (23, 115) is the screen's middle.
CENTRE = (23, 115)
CAPTION = (23, -400)  # below the pictures, over the black
INK = (240, 220, 180)


def frame(seconds):
    return round(seconds * FRAME_RATE)


def canvas(top, bottom):
    """A picture shading from `top` to `bottom`, with a little grain."""
    image = Image.new("RGB", (WIDTH, HEIGHT))
    pixels = image.load()
    for y in range(HEIGHT):
        t = y / (HEIGHT - 1)
        for x in range(WIDTH):
            g = 1 + 0.1 * (noise(x // 4, y // 4) - 0.5)
            pixels[x, y] = tuple(int((top[i] * (1 - t) + bottom[i] * t) * g) for i in range(3))
    return image


def glow(image, centre, radius, colour, strength=0.8):
    """Lays a soft light of `colour` round `centre`."""
    light = Image.new("RGB", image.size, colour)
    mask = Image.new("L", image.size, 0)
    ImageDraw.Draw(mask).ellipse([centre[0] - radius, centre[1] - radius, centre[0] + radius, centre[1] + radius],
                                 fill=int(255 * strength))
    mask = mask.filter(ImageFilter.GaussianBlur(radius / 2))
    return Image.composite(light, image, mask)


def person(draw, x, ground, height, robe, torch=False):
    """A standing figure in a robe, seen from behind: head, shoulders, a robe to the ground."""
    head = height * 0.13
    draw.ellipse([x - head / 2, ground - height, x + head / 2, ground - height + head], fill=(28, 20, 16))
    shoulders = ground - height + head * 1.1
    draw.polygon([(x - height * 0.16, shoulders + 8), (x + height * 0.16, shoulders + 8), (x + height * 0.24, ground),
                  (x - height * 0.24, ground)], fill=robe)
    draw.rectangle([x - height * 0.12, shoulders, x + height * 0.12, shoulders + 12], fill=robe)
    if torch:
        draw.line([(x + height * 0.2, shoulders + 40), (x + height * 0.3, shoulders - 30)], fill=(70, 45, 25), width=6)


def gate():
    """A mountain at dusk with the tomb's stone gate dug into its foot."""
    image = canvas((70, 50, 70), (150, 90, 60))
    image = glow(image, (470, 330), 120, (240, 170, 90), 0.7)
    draw = ImageDraw.Draw(image)
    draw.polygon([(0, 560), (160, 380), (300, 470), (430, 300), (640, 520), (640, 900), (0, 900)], fill=(40, 32, 34))
    draw.polygon([(0, 700), (200, 600), (420, 640), (640, 590), (640, 900), (0, 900)], fill=(28, 22, 22))
    draw.rectangle([230, 560, 410, 780], fill=(84, 76, 68))  # the gate's stones
    for row in range(560, 780, 30):
        draw.line([(230, row), (410, row)], fill=(60, 54, 48), width=2)
    draw.rectangle([270, 620, 370, 780], fill=(10, 8, 8))  # its dark mouth
    draw.polygon([(210, 560), (430, 560), (400, 530), (240, 530)], fill=(100, 88, 76))
    return image


def hall():
    """The hall beyond the gate, pillars going into the dark."""
    image = canvas((24, 18, 14), (60, 46, 34))
    draw = ImageDraw.Draw(image)
    draw.polygon([(0, 900), (260, 420), (380, 420), (640, 900)], fill=(70, 56, 42))  # the floor
    for step, depth in enumerate([0.0, 0.35, 0.6, 0.78]):
        scale = 1 - depth
        for side in (-1, 1):
            x = 320 + side * (300 * scale + 10)
            w = 46 * scale
            draw.rectangle([x - w / 2, 420 - 380 * scale, x + w / 2, 420 + 480 * scale], fill=(96 - 18 * step,
                           78 - 14 * step, 60 - 10 * step))
    return glow(image, (320, 430), 60, (200, 150, 90), 0.5)


def relics():
    """Grave goods in the lamp light: a bronze cauldron, a jade disc, a lacquer box."""
    image = canvas((20, 14, 12), (44, 32, 24))
    image = glow(image, (320, 520), 260, (150, 100, 50), 0.6)
    draw = ImageDraw.Draw(image)
    draw.rectangle([0, 700, 640, 900], fill=(52, 40, 30))  # the stone shelf
    # The cauldron: a round belly on three legs, two handles.
    draw.ellipse([190, 430, 450, 660], fill=(70, 110, 90))
    draw.rectangle([200, 430, 440, 470], fill=(84, 124, 100))
    for x in (220, 320, 420):
        draw.rectangle([x - 10, 640, x + 10, 705], fill=(60, 96, 78))
    for x in (175, 425):
        draw.rectangle([x, 380, x + 40, 435], outline=(84, 124, 100), width=10)
    for y in range(490, 640, 26):
        draw.line([(215, y), (425, y)], fill=(50, 84, 68), width=3)
    # The jade disc with its hole.
    draw.ellipse([40, 560, 170, 690], fill=(140, 190, 150))
    draw.ellipse([88, 608, 122, 642], fill=(30, 22, 18))
    # The lacquer box, red on black.
    draw.rectangle([480, 590, 610, 700], fill=(120, 20, 16))
    draw.rectangle([480, 590, 610, 610], fill=(20, 12, 10))
    draw.line([(480, 650), (610, 650)], fill=(200, 160, 60), width=4)
    return image


def guardian():
    """A stone guardian in a niche, its eyes lit."""
    image = canvas((16, 14, 16), (36, 30, 30))
    draw = ImageDraw.Draw(image)
    draw.rectangle([140, 120, 500, 860], fill=(46, 40, 40))  # the niche
    draw.ellipse([140, 20, 500, 240], fill=(46, 40, 40))
    stone = (110, 104, 96)
    draw.ellipse([250, 160, 390, 310], fill=stone)  # head
    draw.polygon([(230, 170), (250, 120), (275, 180)], fill=stone)  # the helmet's horns
    draw.polygon([(410, 170), (390, 120), (365, 180)], fill=stone)
    draw.polygon([(200, 330), (440, 330), (480, 860), (160, 860)], fill=(98, 92, 86))  # armoured body
    for y in range(360, 840, 40):
        draw.line([(200, y), (450, y)], fill=(80, 74, 70), width=3)
    draw.rectangle([300, 330, 340, 860], fill=(86, 80, 76))  # the sword held down the front
    image = glow(image, (292, 235), 30, (255, 90, 50), 0.9)
    image = glow(image, (348, 235), 30, (255, 90, 50), 0.9)
    draw = ImageDraw.Draw(image)
    for x in (292, 348):
        draw.ellipse([x - 9, 228, x + 9, 242], fill=(255, 200, 120))
    return image


def party():
    """Four walkers with torches at the head of the stairs."""
    image = canvas((30, 22, 18), (70, 52, 36))
    for x in (150, 490):
        image = glow(image, (x, 470), 150, (230, 150, 70), 0.55)
    draw = ImageDraw.Draw(image)
    draw.rectangle([0, 720, 640, 900], fill=(58, 46, 36))
    for i, step in enumerate(range(720, 900, 36)):
        draw.line([(120 - i * 20, step), (520 + i * 20, step)], fill=(40, 32, 26), width=3)
    robes = [(110, 40, 34), (40, 70, 100), (90, 80, 40), (60, 90, 60)]
    for i, (x, robe) in enumerate(zip((150, 270, 390, 500), robes)):
        person(draw, x, 730, 300 - 20 * (i % 2), robe, torch=i in (0, 3))
    for x in (193, 557):
        draw.ellipse([x - 14, 440, x + 14, 475], fill=(255, 200, 90))
    return image


def descent():
    """Stairs falling away into the dark, one lamp far below."""
    image = canvas((40, 30, 24), (6, 4, 4))
    draw = ImageDraw.Draw(image)
    for i in range(14):
        t = i / 14
        y = 900 - 520 * (1 - (1 - t) ** 2)
        half = 300 * (1 - t) + 30
        shade = int(80 * (1 - t))
        draw.rectangle([320 - half, y - 20 * (1 - t) - 4, 320 + half, y], fill=(shade + 10, shade, shade // 2))
    return glow(image, (320, 360), 40, (255, 190, 100), 0.9)


SCENES = [  # (name, drawing, seconds it is whole, caption)
    ("gate", gate, 0, "Under the mountain the old tombs wake"),
    ("tomb", hall, 16, "Lamps burn where no one has walked"),
    ("relics", relics, 32, "Bronze, jade and lacquer wait in the dark"),
    ("guardian", guardian, 48, "and the dead keep watch over them"),
    ("party", party, 64, "A few will dare the stairs"),
    ("descent", descent, 80, "Who will go down?"),
]


def lantern():
    def pixel(x, y):
        r = math.hypot(x - 60, y - 60) / 60
        a = max(0.0, 1 - r)
        return (255, 190 + 50 * a, 100, 255 * a)

    png.write(asset(FOLDER + "lantern.png"), 120, 120, pixel)


def caption(name, text):
    width, height = 620, 70
    pixel = lettered(lambda x, y: (0, 0, 0, 0), text, (width // 2, height // 2), INK, face=BRUSH, size=34,
                     shadow=(20, 10, 5), fit=width - 20)
    png.write(asset(FOLDER + name), width, height, pixel)


def pictures():
    for name, draw, _, text in SCENES:
        image = draw().convert("RGBA")
        png.write(asset(FOLDER + name + ".png"), WIDTH, HEIGHT, lambda x, y, p=image.load(): p[x, y])
        caption(name + "_line.png", text)
    lantern()


def scene_nodes():
    nodes, tracks = [], []
    for i, (name, _, whole, text) in enumerate(SCENES):
        ends = SCENES[i + 1][2] if i + 1 < len(SCENES) else SECONDS
        first = i == 0
        nodes.append(layout.sprite(name, FOLDER + name + ".png", position=CENTRE, opacity=255 if first else 0))
        opacity = [(0, 255)] if first else [(0, 0), (frame(whole - FADE), 0), (frame(whole), 255)]
        if i + 1 < len(SCENES):  # hidden once the next one covers it
            opacity += [(frame(ends), 255), (frame(ends) + 1, 0)]
        tracks.append(layout.Track(name, "opacity", opacity))
        tracks.append(layout.Track(name, "scale", [(frame(max(0, whole - FADE)), (1, 1)), (frame(ends), (1.06, 1.06))]))
        line = name + "_line"
        nodes.append(layout.sprite(line, FOLDER + line + ".png", position=CAPTION, opacity=0))
        tracks.append(layout.Track(line, "opacity", [(0, 0), (frame(whole + 1), 0), (frame(whole + 2.5), 255),
                                                     (frame(ends - 2), 255), (frame(ends - 0.5), 0)]))
    return nodes, tracks


def write_layout():
    nodes, tracks = scene_nodes()
    # The lantern goes down the hall while the hall is whole.
    start, end = SCENES[1][2], SCENES[2][2]
    nodes.insert(4, layout.sprite("lantern", FOLDER + "lantern.png", position=(23, -200), scale=(1.4, 1.4),
                                  opacity=0))
    tracks += [
        layout.Track("lantern", "opacity", [(0, 0), (frame(start), 0), (frame(start + 1.5), 255),
                                            (frame(end - 1), 255), (frame(end), 0)]),
        layout.Track("lantern", "position", [(frame(start), (23, -200)), (frame(end), (23, 300))]),
        layout.Track("lantern", "scale", [(frame(start), (1.4, 1.4)), (frame(end), (0.5, 0.5))]),
    ]
    root = layout.node("Node", "kaichangdonghua", size=(WIDTH, HEIGHT), children=nodes)
    layout.write(asset(FOLDER + "kaichangdonghua.csb"), root, layout.Timeline(LAST_FRAME, FRAME_RATE, tracks),
                 comment="The opening cut-scene: six pictures, each fading in over the last, with a caption "
                         "beneath each. The layer places this root at (337, 525); positions are relative to it.")


def skip_corner():
    from make_shell_pictures import lettering

    # The button is centred on the screen's top left corner, so only its lower right quarter shows:
    # that quarter is a plate in the cut-scene's colours under the word, the rest stays clear.
    plate = rounded_box(84, 84, 12, (60, 40, 26), (200, 160, 90))
    png.write(asset("res/an2.png"), 180, 180, lambda x, y: plate(x - 93, y - 93) if x >= 93 and y >= 93 else
              (0, 0, 0, 0))
    # Centred 45 points from the left edge: at most 90 wide.
    lettering("du_img/tiaoguo.png", "SKIP", 3, INK, (20, 10, 5))


if __name__ == "__main__":
    pictures()
    skip_corner()
    write_layout()
