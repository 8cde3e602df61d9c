"""The monsters' figures: a body and a head per animation key, each kind drawn in a shape of its own
(wings, legs, coils, armour, claws...) so that the monsters of the name table are told apart at a
glance. The body is BODY pixels, the head HEAD pixels; the battle tints the figure, so the colours
here are the kind's own and stay light."""
from PIL import Image, ImageDraw

from assetlib.names import MONSTER_KINDS

BODY = (110, 120)
HEAD = (70, 70)
_SCALE = 4

# By animation key: the kind's name (as the name table has it), body shape, head shape, eyes.
KINDS = {
    "zhulianbianfu": ("Bat of Lotus Halls", "bat", "eared", 2),
    "renxiong": ("Man-Bear", "bulk", "eared", 2),
    "sipiao": ("Drifting Wraith", "wisp", "hollow", 2),
    "baimaozongzi": ("White-Haired Corpse", "robe", "shaggy", 2),
    "chigu": ("Red Bones", "ribs", "skull", 2),
    "tengren": ("Vine Walker", "vines", "leafy", 2),
    "shimianhou": ("Stone-Faced Ape", "ape", "flat", 2),
    "renmianzhu": ("Man-Faced Spider", "spider", "face", 2),
    "shishigou": ("Corpse-Eating Hound", "hound", "snout", 2),
    "nvgui": ("Weeping Ghost", "wisp", "veiled", 2),
    "heimaozongzi": ("Black-Haired Corpse", "robe", "veiled", 2),
    "yinbing": ("Shadow Soldier", "armour", "helmet", 2),
    "qingyanhushi": ("Green-Eyed Fox Corpse", "hound", "fox", 2),
    "xueshi": ("Blood Corpse", "robe", "skull", 2),
    "honghou": ("Red Monkey", "ape", "eared", 2),
    "zhujiuyin": ("Candle Serpent", "coil", "flame", 2),
    "shiwang": ("Corpse King", "robe", "crown", 2),
    "jiangling": ("Fallen General", "armour", "plume", 2),
    "shirenhua": ("Man-Eating Bloom", "petals", "maw", 0),
    "shugui": ("Tree Fiend", "trunk", "leafy", 2),
    "renmianniao": ("Face Crow", "bird", "face", 2),
    "kouzhonghou": ("Mouth Ape", "ape", "maw", 2),
    "mojiang": ("Tomb Warlord", "armour", "horned", 2),
    "jianbing": ("Clay Swordsman", "sword", "helmet", 2),
    "dunbing": ("Clay Shieldbearer", "shield", "helmet", 2),
    "gebing": ("Clay Halberdier", "halberd", "helmet", 2),
    "nubing": ("Clay Crossbowman", "bow", "helmet", 2),
    "jinren": ("Golden Man", "block", "flat", 2),
    "qianzuyouyanlong": ("Thousand-Legged Dragon", "centipede", "horned", 2),
    "vrewvr23123": ("Coffin Guard", "block", "hollow", 2),
    "tongren": ("Bronze Keeper", "block", "helmet", 2),
    "duyanlangwang": ("One-Eyed Wolf King", "hound", "crown", 1),
    "fangshi": ("Valley Seer", "robe", "hat", 2),
    "hsbsc": ("Red Carapace", "crab", "horned", 2),
    "jiutoushe": ("Nine-Headed Serpent", "coil", "heads", 2),
    "juxie": ("Giant Crab", "crab", "eyestalks", 2),
    "muzhu": ("Dravik", "spider", "maw", 8),
    "yinhun": ("Lord's Shade", "wisp", "crown", 2),
    "guhuo": ("Ghost Bird", "bird", "beak", 2),
    "liuchiwugong": ("Six-Winged Centipede", "centipede", "eyes", 6),
}
assert all(name in MONSTER_KINDS for name, _, _, _ in KINDS.values())


def _s(*values):
    return [v * _SCALE for v in values]


def _dark(colour, amount=0.6):
    return tuple(int(c * amount) for c in colour) + (255,)


def _canvas(size):
    image = Image.new("RGBA", (size[0] * _SCALE, size[1] * _SCALE), (0, 0, 0, 0))
    return image, ImageDraw.Draw(image)


def _limbs(d, points, ink, width):
    for line in points:
        d.line(_s(*line), fill=ink, width=width * _SCALE, joint="curve")


def _body(shape, colour):
    image, d = _canvas(BODY)
    fill, ink = colour + (255,), _dark(colour)
    if shape == "bat":
        d.polygon(_s(55, 40, 0, 10, 10, 60, 25, 50, 35, 75, 55, 70), fill=ink)
        d.polygon(_s(55, 40, 110, 10, 100, 60, 85, 50, 75, 75, 55, 70), fill=ink)
        d.ellipse(_s(38, 30, 72, 100), fill=fill)
    elif shape == "bulk":
        d.ellipse(_s(10, 10, 100, 105), fill=fill)
        _limbs(d, [(25, 90, 20, 118), (85, 90, 90, 118), (15, 45, 2, 85), (95, 45, 108, 85)], ink, 14)
    elif shape == "wisp":
        d.polygon(_s(20, 10, 90, 10, 80, 70, 70, 118, 55, 90, 40, 118, 30, 70), fill=fill)
        _limbs(d, [(22, 25, 5, 60), (88, 25, 105, 60)], fill, 8)
    elif shape == "robe":
        d.polygon(_s(30, 5, 80, 5, 100, 118, 10, 118), fill=fill)
        d.line(_s(55, 5, 55, 118), fill=ink, width=3 * _SCALE)
        _limbs(d, [(32, 12, 12, 75), (78, 12, 98, 75)], fill, 12)
    elif shape == "ribs":
        d.line(_s(55, 0, 55, 90), fill=fill, width=7 * _SCALE)
        for y in (15, 30, 45, 60):
            d.arc(_s(20, y, 90, y + 30), 180, 360, fill=fill, width=5 * _SCALE)
        _limbs(d, [(50, 90, 30, 118), (60, 90, 80, 118), (25, 20, 5, 70), (85, 20, 105, 70)], fill, 6)
    elif shape == "vines":
        for x0, x1 in ((10, 40), (35, 20), (55, 55), (75, 95), (100, 70)):
            d.line(_s(x0, 0, (x0 + x1) / 2, 60, x1, 118), fill=fill, width=9 * _SCALE, joint="curve")
        for y in (25, 55, 85):
            d.ellipse(_s(40, y, 60, y + 14), fill=ink)
    elif shape == "ape":
        d.ellipse(_s(25, 5, 85, 85), fill=fill)
        _limbs(d, [(30, 20, 8, 70, 12, 115), (80, 20, 102, 70, 98, 115), (40, 80, 35, 118), (70, 80, 75, 118)],
               fill, 13)
    elif shape == "spider":
        for side in (-1, 1):
            for k in range(4):
                y = 35 + k * 14
                _limbs(d, [(55, y, 55 + side * 35, y - 20, 55 + side * 53, y + 30)], ink, 5)
        d.ellipse(_s(28, 20, 82, 105), fill=fill)
        d.ellipse(_s(40, 40, 70, 70), fill=ink)
    elif shape == "hound":
        d.ellipse(_s(5, 25, 105, 80), fill=fill)
        _limbs(d, [(20, 70, 15, 118), (40, 72, 42, 118), (70, 72, 68, 118), (92, 70, 98, 118)], fill, 11)
        d.line(_s(5, 45, 0, 15), fill=fill, width=6 * _SCALE)
    elif shape in ("armour", "sword", "shield", "halberd", "bow"):
        d.rectangle(_s(28, 5, 82, 75), fill=fill)
        for y in (15, 30, 45, 60):
            d.line(_s(28, y, 82, y), fill=ink, width=2 * _SCALE)
        d.rectangle(_s(32, 75, 50, 118), fill=ink)
        d.rectangle(_s(60, 75, 78, 118), fill=ink)
        _limbs(d, [(28, 10, 12, 60), (82, 10, 98, 60)], fill, 11)
        if shape == "sword":
            d.line(_s(98, 60, 98, 0), fill=(230, 230, 240, 255), width=5 * _SCALE)
        if shape == "shield":
            d.rounded_rectangle(_s(0, 20, 40, 95), radius=8 * _SCALE, fill=ink, outline=fill, width=3 * _SCALE)
        if shape == "halberd":
            d.line(_s(100, 118, 100, 0), fill=ink, width=4 * _SCALE)
            d.polygon(_s(100, 5, 110, 20, 100, 30), fill=(230, 230, 240, 255))
        if shape == "bow":
            d.rectangle(_s(70, 45, 110, 55), fill=ink)
            d.arc(_s(85, 25, 110, 75), 270, 90, fill=ink, width=3 * _SCALE)
    elif shape == "coil":
        for k, y in enumerate((80, 55, 30)):
            d.ellipse(_s(10 + k * 8, y, 100 - k * 8, y + 38), fill=fill if k % 2 == 0 else _dark(colour, 0.8))
        d.rectangle(_s(48, 0, 62, 40), fill=fill)
    elif shape == "petals":
        for cx, cy in ((55, 20), (20, 50), (90, 50), (30, 88), (80, 88)):
            d.ellipse(_s(cx - 20, cy - 20, cx + 20, cy + 20), fill=fill)
        d.ellipse(_s(35, 35, 75, 75), fill=ink)
        d.line(_s(55, 75, 55, 118), fill=(70, 130, 60, 255), width=8 * _SCALE)
    elif shape == "trunk":
        d.polygon(_s(35, 0, 75, 0, 90, 118, 20, 118), fill=fill)
        _limbs(d, [(40, 25, 10, 5, 0, 30), (70, 30, 100, 10, 108, 35), (30, 70, 5, 60)], fill, 9)
        d.ellipse(_s(45, 50, 65, 75), fill=ink)
    elif shape == "bird":
        d.ellipse(_s(30, 15, 80, 90), fill=fill)
        d.polygon(_s(35, 25, 0, 70, 35, 80), fill=ink)
        d.polygon(_s(75, 25, 110, 70, 75, 80), fill=ink)
        d.polygon(_s(45, 85, 55, 118, 65, 85), fill=ink)
    elif shape == "crab":
        d.ellipse(_s(10, 35, 100, 100), fill=fill)
        for side in (-1, 1):
            x = 55 + side * 42
            d.ellipse(_s(x - 14, 0, x + 14, 28), fill=ink)
            for k in range(3):
                _limbs(d, [(55 + side * 35, 70 + k * 10, 55 + side * 53, 100 + k * 6)], ink, 5)
    elif shape == "block":
        d.rectangle(_s(15, 0, 95, 80), fill=fill)
        d.rectangle(_s(25, 80, 50, 118), fill=fill)
        d.rectangle(_s(60, 80, 85, 118), fill=fill)
        d.rectangle(_s(30, 20, 80, 30), fill=ink)
    elif shape == "centipede":
        for k in range(6):
            y = 5 + k * 18
            d.ellipse(_s(30, y, 80, y + 22), fill=fill if k % 2 == 0 else _dark(colour, 0.8))
            _limbs(d, [(30, y + 11, 8, y + 20), (80, y + 11, 102, y + 20)], ink, 4)
    return image


def _head(shape, eyes, colour):
    image, d = _canvas(HEAD)
    fill, ink = colour + (255,), _dark(colour)
    glow = (250, 230, 60, 255)
    if shape in ("eared", "fox"):
        ear = 18 if shape == "fox" else 8
        d.polygon(_s(10, 30, 15, 30 - ear - 14, 30, 22), fill=fill)
        d.polygon(_s(60, 30, 55, 30 - ear - 14, 40, 22), fill=fill)
    if shape == "horned":
        d.polygon(_s(15, 25, 2, 0, 25, 18), fill=(230, 220, 200, 255))
        d.polygon(_s(55, 25, 68, 0, 45, 18), fill=(230, 220, 200, 255))
    if shape == "heads":
        for cx in (12, 58):
            d.ellipse(_s(cx - 12, 5, cx + 12, 29), fill=fill)
            d.ellipse(_s(cx - 3, 13, cx + 3, 19), fill=glow)
    if shape == "eyestalks":
        for cx in (22, 48):
            d.line(_s(cx, 40, cx, 8), fill=ink, width=4 * _SCALE)
            d.ellipse(_s(cx - 7, 2, cx + 7, 16), fill=glow)
        d.ellipse(_s(10, 30, 60, 66), fill=fill)
        return image
    if shape == "flame":
        d.polygon(_s(35, 0, 20, 30, 50, 30), fill=(255, 170, 50, 255))
    if shape == "snout":
        d.ellipse(_s(8, 12, 58, 58), fill=fill)
        d.ellipse(_s(30, 30, 70, 58), fill=fill)
        d.ellipse(_s(60, 36, 68, 44), fill=ink)
    elif shape == "beak":
        d.ellipse(_s(10, 10, 58, 58), fill=fill)
        d.polygon(_s(50, 28, 70, 38, 50, 46), fill=(240, 200, 80, 255))
    elif shape == "block" or shape == "flat":
        d.rectangle(_s(10, 10, 60, 62), fill=fill)
    elif shape == "maw":
        d.ellipse(_s(5, 5, 65, 65), fill=fill)
        d.chord(_s(15, 25, 55, 62), 0, 180, fill=(60, 0, 10, 255))
        for x in range(18, 55, 8):
            d.polygon(_s(x, 44, x + 4, 52, x + 8, 44), fill=(250, 250, 240, 255))
    else:
        d.ellipse(_s(10, 10, 60, 64), fill=fill)
    if shape == "shaggy":
        d.chord(_s(6, 4, 64, 50), 180, 360, fill=_dark(colour, 0.45))
        for x in (8, 58):
            d.rectangle(_s(x - 4, 24, x + 4, 68), fill=_dark(colour, 0.45))
    if shape == "leafy":
        for cx, cy in ((15, 10), (35, 4), (55, 10)):
            d.ellipse(_s(cx - 10, cy - 6, cx + 10, cy + 10), fill=(90, 170, 70, 255))
    if shape == "helmet":
        d.chord(_s(8, 4, 62, 50), 180, 360, fill=_dark(colour, 0.7))
        d.rectangle(_s(32, 0, 38, 10), fill=_dark(colour, 0.7))
    if shape == "plume":
        d.chord(_s(8, 4, 62, 50), 180, 360, fill=_dark(colour, 0.7))
        d.ellipse(_s(28, 0, 50, 14), fill=(200, 30, 30, 255))
    if shape == "crown":
        d.polygon(_s(14, 20, 14, 2, 24, 12, 35, 0, 46, 12, 56, 2, 56, 20), fill=(240, 200, 60, 255))
    if shape == "hat":
        d.rectangle(_s(0, 14, 70, 20), fill=(30, 30, 40, 255))
        d.polygon(_s(15, 14, 35, 0, 55, 14), fill=(30, 30, 40, 255))
    if shape == "veiled":
        d.chord(_s(4, 2, 66, 90), 180, 360, fill=(30, 30, 40, 255))
        d.rectangle(_s(4, 34, 14, 70), fill=(30, 30, 40, 255))
        d.rectangle(_s(56, 34, 66, 70), fill=(30, 30, 40, 255))
    if shape == "hollow":
        for cx in (24, 46):
            d.ellipse(_s(cx - 7, 24, cx + 7, 42), fill=(10, 10, 20, 255))
        d.ellipse(_s(28, 48, 42, 60), fill=(10, 10, 20, 255))
        return image
    if shape == "skull":
        for cx in (24, 46):
            d.ellipse(_s(cx - 8, 26, cx + 8, 40), fill=(20, 10, 10, 255))
        for x in range(24, 46, 5):
            d.line(_s(x, 52, x, 60), fill=(20, 10, 10, 255), width=1 * _SCALE)
        return image
    if shape == "face":
        d.ellipse(_s(16, 20, 54, 60), fill=(235, 205, 175, 255))
        d.line(_s(28, 52, 42, 52), fill=(140, 60, 50, 255), width=2 * _SCALE)
    if eyes == 1:
        d.ellipse(_s(27, 24, 43, 40), fill=glow)
        d.ellipse(_s(32, 29, 38, 35), fill=(20, 20, 20, 255))
    elif eyes == 2:
        for cx in (25, 45):
            d.ellipse(_s(cx - 5, 28, cx + 5, 38), fill=glow)
    else:
        for k in range(eyes):
            cx, cy = 18 + (k % 4) * 11, 24 + (k // 4) * 12
            d.ellipse(_s(cx - 4, cy - 4, cx + 4, cy + 4), fill=glow)
    return image


def parts(key, colour):
    """(body, head) pictures of the figure `key` in the kind's colour, smooth-edged."""
    _, body, head, eyes = KINDS[key]
    return (_body(body, colour).resize(BODY, Image.LANCZOS),
            _head(head, eyes, colour).resize(HEAD, Image.LANCZOS))
