"""The roster characters' busts ("people_img_%d.png"): each character has a look of its own (face,
hair, colours) and its name on a plate at the top of the picture, so that members can be told
apart on the battle cards, the map's party bar and beside their lines. Speakers who are no member
get the same bust and plate, on the square of the speech box."""
from PIL import Image, ImageDraw

from assetlib.lettering import lettered
from assetlib.names import CHARACTERS

SIZE = (96, 140)
# Drawn four times larger, then scaled down, for smooth edges.
_SCALE = 4

HAIR = {"black": (28, 24, 24), "brown": (92, 60, 36), "auburn": (128, 56, 32), "grey": (160, 160, 165),
        "white": (230, 230, 232)}
SKIN = {"fair": (240, 210, 180), "warm": (222, 180, 140), "tan": (190, 140, 100), "pale": (230, 222, 210)}

# By name: hair style, hair colour, skin, coat colour, a mark of the face (or None).
LOOKS = {
    "Old Zhou": ("bald", "grey", "warm", (120, 80, 40), "beard"),
    "Lan Ye": ("long", "black", "fair", (60, 110, 190), None),
    "Big Shi": ("short", "black", "tan", (150, 40, 40), "wide"),
    "Mei Ling": ("bun", "black", "fair", (200, 70, 120), None),
    "Hu Dao": ("topknot", "black", "tan", (70, 70, 70), "scar"),
    "Little Qiu": ("short", "brown", "warm", (90, 170, 90), "small"),
    "Widow Xu": ("veil", "black", "pale", (230, 230, 230), None),
    "Fan Jun": ("short", "black", "warm", (60, 60, 140), "moustache"),
    "Ah Bao": ("tuft", "black", "warm", (230, 160, 40), "small"),
    "Tang Yu": ("long", "brown", "fair", (40, 140, 140), None),
    "Lu Feng": ("topknot", "brown", "warm", (110, 30, 30), "scar"),
    "Granny Ma": ("bun", "white", "warm", (120, 60, 110), "wrinkles"),
    "Kong Ming": ("hat", "black", "fair", (40, 40, 90), "moustache"),
    "Ye Shan": ("braid", "black", "tan", (60, 120, 60), None),
    "Du Heng": ("hood", "black", "warm", (90, 80, 60), None),
    "Bai Lu": ("long", "white", "pale", (170, 200, 230), None),
    "Chen Wu": ("short", "black", "tan", (180, 110, 40), "beard"),
    "Ox Gao": ("bald", "black", "tan", (120, 100, 60), "wide"),
    "Su Yan": ("bun", "auburn", "fair", (150, 60, 170), None),
    "Pei Ran": ("short", "auburn", "warm", (50, 90, 60), None),
    "Wen Tao": ("hat", "grey", "warm", (100, 60, 30), "beard"),
    "Jia Hui": ("braid", "brown", "fair", (230, 110, 60), None),
    "Mute Li": ("short", "black", "warm", (80, 80, 100), "mask"),
    "Cao Peng": ("topknot", "black", "warm", (40, 100, 160), "moustache"),
    "Liang Qi": ("headband", "black", "tan", (170, 40, 60), None),
    "Yun Er": ("long", "black", "pale", (120, 190, 210), "small"),
    "Elder Han": ("bald", "white", "pale", (90, 60, 120), "beard"),
    "Ren Bo": ("headband", "brown", "warm", (60, 140, 100), "scar"),
    "Xia Mo": ("long", "auburn", "fair", (200, 50, 50), None),
    "Guo Ping": ("short", "grey", "warm", (70, 110, 150), "moustache"),
    "Zhao Kun": ("hood", "grey", "tan", (50, 50, 50), "scar"),
    "Qin Lan": ("bun", "brown", "fair", (80, 150, 200), None),
    "Lame Wei": ("short", "brown", "tan", (140, 120, 80), "beard"),
    "Ding Ke": ("tuft", "brown", "fair", (190, 170, 50), None),
    "Hua Rong": ("headband", "black", "warm", (200, 140, 30), None),
    "Yao Jin": ("braid", "auburn", "warm", (110, 70, 160), None),
    "Shen Mu": ("hat", "black", "pale", (30, 80, 60), "wrinkles"),
    "Feng Ling": ("veil", "brown", "fair", (160, 90, 200), None),
    "Uncle Song": ("bald", "brown", "warm", (150, 100, 70), "moustache"),
    "Last Lin": ("hood", "black", "pale", (60, 40, 40), "mask"),
}

# Speakers who are no roster member, by name: the last king of the gorge wears his crown still.
SPEAKER_LOOKS = {
    "Dravik": ("crown", "white", "pale", (110, 24, 34), "beard"),
}
GOLD = (222, 180, 60)


def _s(*values):
    return [v * _SCALE for v in values]


def _shade(colour, amount):
    return tuple(max(0, min(255, int(c * amount))) for c in colour)


def _bust(look):
    style, hair_name, skin_name, coat, mark = look
    hair, skin = HAIR[hair_name], SKIN[skin_name]
    image = Image.new("RGBA", (SIZE[0] * _SCALE, SIZE[1] * _SCALE), (0, 0, 0, 0))
    d = ImageDraw.Draw(image)
    half = {"wide": 24, "small": 16}.get(mark, 20)
    top, chin = 44 if mark != "small" else 52, 92
    centre = 48
    # Hair that falls behind the shoulders goes first.
    if style in ("long", "veil"):
        colour = hair if style == "long" else coat
        d.rounded_rectangle(_s(centre - half - 6, top - 4, centre + half + 6, 112), radius=12 * _SCALE,
                            fill=colour + (255,))
    if style == "hood":
        d.ellipse(_s(centre - half - 8, top - 10, centre + half + 8, chin + 14), fill=coat + (255,))
    # Coat and neck.
    d.ellipse(_s(8, 96, 88, 160), fill=coat + (255,))
    d.polygon(_s(centre - 10, 96, centre + 10, 96, centre, 114), fill=_shade(coat, 0.6) + (255,))
    d.rectangle(_s(centre - 7, chin - 8, centre + 7, 100), fill=_shade(skin, 0.85) + (255,))
    # Face.
    d.ellipse(_s(centre - half, top, centre + half, chin), fill=skin + (255,))
    eye_y = top + (chin - top) * 0.45
    for side in (-1, 1):
        x = centre + side * half * 0.42
        d.ellipse(_s(x - 2.5, eye_y - 2.5, x + 2.5, eye_y + 2.5), fill=(30, 20, 20, 255))
        d.line(_s(x - 5, eye_y - 6, x + 5, eye_y - 6), fill=_shade(hair, 0.8) + (255,), width=2 * _SCALE)
    mouth_y = top + (chin - top) * 0.78
    d.line(_s(centre - 5, mouth_y, centre + 5, mouth_y), fill=(140, 60, 50, 255), width=2 * _SCALE)
    # Hair on top of the head.
    crown = _s(centre - half - 2, top - 4, centre + half + 2, top + (chin - top) * 0.55)
    if style in ("short", "long", "braid", "tuft", "headband", "topknot", "bun", "crown"):
        d.chord(crown, 180, 360, fill=hair + (255,))
    if style == "tuft":
        d.polygon(_s(centre - 6, top, centre, top - 12, centre + 6, top), fill=hair + (255,))
    if style == "topknot":
        d.ellipse(_s(centre - 6, top - 14, centre + 6, top - 2), fill=hair + (255,))
    if style == "bun":
        d.ellipse(_s(centre - 11, top - 20, centre + 11, top + 2), fill=hair + (255,))
    if style == "braid":
        for step in range(4):
            y = top + 30 + step * 10
            d.ellipse(_s(centre + half - 2, y, centre + half + 8, y + 11), fill=hair + (255,))
    if style == "headband":
        y = top + 8
        d.rectangle(_s(centre - half - 1, y, centre + half + 1, y + 5), fill=(200, 30, 30, 255))
    if style == "hat":
        d.rectangle(_s(centre - half - 10, top + 2, centre + half + 10, top + 7), fill=(30, 30, 36, 255))
        d.rectangle(_s(centre - half + 4, top - 14, centre + half - 4, top + 3), fill=(30, 30, 36, 255))
    if style == "hood":
        d.chord(_s(centre - half - 8, top - 10, centre + half + 8, top + 20), 180, 360, fill=_shade(coat, 1.3) + (255,))
    if style == "veil":
        d.chord(_s(centre - half - 6, top - 8, centre + half + 6, top + 30), 180, 360, fill=coat + (255,))
    if style == "crown":
        band = top - 2
        points = [centre - half, band]
        for k, x in enumerate(range(int(centre - half), int(centre + half) + 1, int(half / 2))):
            points += [x, band - (14 if k % 2 == 0 else 6)]
        points += [centre + half, band, centre + half, band + 6, centre - half, band + 6]
        d.polygon(_s(*points), fill=GOLD + (255,))
        d.ellipse(_s(centre - 3, band - 1, centre + 3, band + 5), fill=(170, 20, 30, 255))
    if style == "bald":
        for side in (-1, 1):
            x = centre + side * (half - 2)
            d.ellipse(_s(x - 4, top + 14, x + 4, top + 30), fill=hair + (255,))
    # Marks of the face.
    if mark == "beard":
        d.chord(_s(centre - half + 2, mouth_y - 14, centre + half - 2, chin + 14), 0, 180, fill=hair + (255,))
    if mark == "moustache":
        for side in (-1, 1):
            d.line(_s(centre, mouth_y - 4, centre + side * 10, mouth_y), fill=hair + (255,), width=3 * _SCALE)
    if mark == "scar":
        x = centre + half * 0.42
        d.line(_s(x - 6, eye_y - 10, x + 4, eye_y + 12), fill=(170, 50, 50, 255), width=2 * _SCALE)
    if mark == "wrinkles":
        for dy in (-9, -12):
            d.line(_s(centre - 8, eye_y + dy, centre + 8, eye_y + dy), fill=_shade(skin, 0.7) + (255,),
                   width=1 * _SCALE)
    if mark == "mask":
        d.rectangle(_s(centre - half, mouth_y - 7, centre + half, chin - 1), fill=(60, 60, 70, 255))
    # The name plate stands at the top: the battle card runs its health bar along the foot. The
    # screens that write the name themselves, across the foot, lay a frame over the plate.
    d.rectangle(_s(2, 2, 94, 24), fill=(14, 10, 8, 235))
    d.rectangle(_s(0, 134, 96, 140), fill=(0, 0, 0, 0))
    return image.resize(SIZE, Image.LANCZOS)


# A frame laid over a bust on a screen that writes the member's name itself: its solid head covers
# the plate, so that the name shows once, and its dark foot is the ground of the white name the
# screen writes across it, whatever the coat under it.
FRAME_SIZE = (120, 140)
FRAME_HEAD = 27
FRAME_FOOT = 108
NAME_GROUND = (24, 18, 14)


def frame(colour, foot=True):
    """pixel(x, y) of a frame in `colour` over a bust; with `foot`, a ground for a name across it."""
    width, height = FRAME_SIZE

    def pixel(x, y):
        if foot and y >= FRAME_FOOT:
            return (*NAME_GROUND, 255)
        edge = x < 5 or y < FRAME_HEAD or x >= width - 5 or y >= height - 5
        return (*colour, 255) if edge else (0, 0, 0, 0)
    return pixel


def _named(bust, name, width):
    """The bust's pixels with `name` written on its plate, the bust `width` pixels wide."""
    pixels, scale = bust.load(), width / SIZE[0]
    return lettered(lambda x, y: pixels[x, y], name, (width / 2, 13 * scale), (250, 240, 215), size=int(17 * scale),
                    fit=86 * scale)


def portrait(kind):
    """pixel(x, y) of character `kind`'s bust, the name written on its plate."""
    name = CHARACTERS[kind - 1]
    return _named(_bust(LOOKS[name]), name, SIZE[0])


def speaker_portrait(name, side):
    """pixel(x, y) of the bust of speaker `name` on a clear square of `side` pixels, as tall as the
    square and centred across it, the name written on its plate."""
    width = round(SIZE[0] * side / SIZE[1])
    left = (side - width) // 2
    named = _named(_bust(SPEAKER_LOOKS[name]).resize((width, side), Image.LANCZOS), name, width)
    return lambda x, y: named(x - left, y) if left <= x < left + width else (0, 0, 0, 0)
