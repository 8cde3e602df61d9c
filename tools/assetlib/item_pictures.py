"""Item pictures that show what an item is: a torch, food, a coin, a scroll, a weapon, a map, a
herb, a tool, a vessel and so on, each its own shape, filled in its kind's colour (python3-pil,
drawn four times over and scaled down), returned as pixel functions for png.write."""
OVER = 4
OUTLINE = (34, 26, 20)

# The item table's words, by the shape that shows them.
SHAPE_WORDS = {
    "torch": ("torch",),
    "coin": ("coins",),
    "key": ("key", "pass"),
    "scroll": ("scroll", "slips", "letter", "rubbing", "sutra", "ledger", "page", "note"),
    "map": ("map", "chart"),
    "weapon": ("dagger", "axe", "sword"),
    "herb": ("salve", "antidote"),
    "charm": ("amulet", "talisman", "charm"),
    "tool": ("spade", "chisel", "hook", "awl", "mallet", "tongs", "sieve", "wedge", "ladle", "rope", "vice", "anvil",
             "saw", "plane", "grindstone", "bellows", "knife", "mortar", "rack", "press", "pestle", "grate"),
    "crowbar": ("crowbar",),
    "food": ("dates", "gruel", "buns", "pickles", "rations", "ration"),
    "grain": ("millet", "beans"),
    "meat": ("jerky", "pork"),
    "drink": ("tea", "honey", "wine", "skin"),
    "bait": ("earthworms", "paste", "shrimp"),
    "vessel": ("ding", "gui", "jue", "hu", "jar", "urn", "vase", "flask", "pot", "oven", "steamer", "cauldron", "hearth",
               "still"),
    "bowl": ("bowl", "cup", "tray"),
    "jade": ("bi", "cong", "ring", "disc", "bead", "cicada", "pendant", "hairpin"),
    "seal": ("seal", "tablet", "tile"),
    "box": ("box", "screen", "pillow"),
    "lamp": ("lamp", "censer"),
    "bell": ("bell", "drum"),
    "mirror": ("mirror",),
    "cloth": ("scarf", "robe", "buckle"),
    "comb": ("comb",),
    "fan": ("fan",),
    "shoe": ("shoe",),
    "cap": ("cap",),
    "figure": ("figure", "horse"),
    "crown": ("crown", "yoke", "heart"),
}


def shape_of(name):
    """The shape of the item called `name`: its last word that names one, else a vessel."""
    for word in reversed(name.lower().replace("'", " ").split()):
        for shape, words in SHAPE_WORDS.items():
            if word in words:
                return shape
    return "vessel"


def _draw(shape, d, s, fill, dark, hole):
    def b(*c):
        return [v * s for v in c]

    w = max(2, s // 22)
    line = {"outline": OUTLINE, "width": w}
    if shape == "torch":
        d.polygon(b(0.44, 0.40, 0.56, 0.40, 0.53, 0.90, 0.47, 0.90), fill=(120, 80, 40), **line)
        d.polygon(b(0.50, 0.08, 0.66, 0.30, 0.60, 0.42, 0.40, 0.42, 0.34, 0.30), fill=(250, 170, 40), **line)
        d.polygon(b(0.50, 0.20, 0.57, 0.32, 0.43, 0.32), fill=(255, 235, 120))
    elif shape == "coin":
        for dx, dy in ((0.10, 0.18), (-0.06, 0.04), (0.0, -0.10)):
            d.ellipse(b(0.20 + dx, 0.30 + dy, 0.70 + dx, 0.80 + dy), fill=(220, 180, 60), **line)
            d.rectangle(b(0.41 + dx, 0.51 + dy, 0.49 + dx, 0.59 + dy), fill=dark)
    elif shape == "key":
        d.ellipse(b(0.14, 0.14, 0.46, 0.46), fill=fill, **line)
        d.ellipse(b(0.24, 0.24, 0.36, 0.36), fill=dark)
        d.line(b(0.40, 0.40, 0.82, 0.82), fill=OUTLINE, width=w * 4)
        d.line(b(0.40, 0.40, 0.82, 0.82), fill=fill, width=w * 2)
        d.line(b(0.66, 0.66, 0.56, 0.76), fill=OUTLINE, width=w * 2)
        d.line(b(0.76, 0.76, 0.66, 0.86), fill=OUTLINE, width=w * 2)
    elif shape == "scroll":
        d.rectangle(b(0.26, 0.22, 0.74, 0.78), fill=(235, 220, 180), **line)
        for y in (0.36, 0.46, 0.56, 0.66):
            d.line(b(0.34, y, 0.66, y), fill=dark, width=w)
        d.rounded_rectangle(b(0.18, 0.14, 0.82, 0.26), radius=s * 0.05, fill=fill, **line)
        d.rounded_rectangle(b(0.18, 0.74, 0.82, 0.86), radius=s * 0.05, fill=fill, **line)
    elif shape == "maps":  # a stack of maps
        for k in range(3):
            o = 0.08 * (2 - k)
            d.rectangle(b(0.16 + o, 0.14 + o, 0.70 + o, 0.62 + o), fill=(225, 205, 150), **line)
        d.line(b(0.24, 0.46, 0.40, 0.30, 0.52, 0.40, 0.62, 0.22), fill=(170, 50, 40), width=w * 2)
    elif shape == "map":
        d.polygon(b(0.12, 0.22, 0.38, 0.14, 0.62, 0.22, 0.88, 0.14, 0.88, 0.78, 0.62, 0.86, 0.38, 0.78, 0.12, 0.86),
                  fill=(225, 205, 150), **line)
        d.line(b(0.38, 0.14, 0.38, 0.78), fill=OUTLINE, width=w)
        d.line(b(0.62, 0.22, 0.62, 0.86), fill=OUTLINE, width=w)
        d.line(b(0.22, 0.66, 0.46, 0.48, 0.58, 0.58, 0.74, 0.36), fill=(170, 50, 40), width=w * 2)
        d.line(b(0.70, 0.32, 0.80, 0.42), fill=(170, 50, 40), width=w * 2)
        d.line(b(0.80, 0.32, 0.70, 0.42), fill=(170, 50, 40), width=w * 2)
    elif shape == "weapon":
        d.polygon(b(0.50, 0.06, 0.58, 0.18, 0.56, 0.62, 0.44, 0.62, 0.42, 0.18), fill=(200, 205, 210), **line)
        d.rectangle(b(0.28, 0.62, 0.72, 0.70), fill=fill, **line)
        d.rectangle(b(0.45, 0.70, 0.55, 0.90), fill=dark, **line)
    elif shape == "herb":
        d.line(b(0.50, 0.90, 0.50, 0.30), fill=(60, 110, 40), width=w * 2)
        for side in (-1, 1):
            for y in (0.34, 0.54):
                x = 0.50 + side * 0.24
                d.ellipse(b(min(0.5, x) - 0.02, y - 0.08, max(0.5, x) + 0.02, y + 0.08), fill=(110, 180, 70), **line)
        d.ellipse(b(0.40, 0.10, 0.60, 0.30), fill=(140, 200, 90), **line)
    elif shape == "charm":
        d.polygon(b(0.30, 0.20, 0.70, 0.20, 0.70, 0.86, 0.50, 0.76, 0.30, 0.86), fill=(220, 190, 80), **line)
        d.ellipse(b(0.40, 0.36, 0.60, 0.56), outline=(170, 40, 30), width=w * 2)
        d.line(b(0.50, 0.06, 0.50, 0.20), fill=OUTLINE, width=w)
    elif shape == "tool":
        d.line(b(0.22, 0.84, 0.66, 0.30), fill=OUTLINE, width=w * 5)
        d.line(b(0.22, 0.84, 0.66, 0.30), fill=(150, 100, 50), width=w * 3)
        d.polygon(b(0.56, 0.14, 0.88, 0.30, 0.74, 0.44, 0.50, 0.30), fill=(170, 175, 180), **line)
    elif shape == "crowbar":
        d.line(b(0.30, 0.86, 0.66, 0.22), fill=OUTLINE, width=w * 5)
        d.line(b(0.30, 0.86, 0.66, 0.22), fill=(170, 175, 185), width=w * 3)
        d.line(b(0.66, 0.22, 0.80, 0.18, 0.86, 0.28), fill=OUTLINE, width=w * 5)
        d.line(b(0.66, 0.22, 0.80, 0.18, 0.86, 0.28), fill=(170, 175, 185), width=w * 3)
    elif shape == "grain":
        d.polygon(b(0.30, 0.30, 0.70, 0.30, 0.84, 0.86, 0.16, 0.86), fill=(200, 175, 120), **line)
        d.line(b(0.34, 0.30, 0.40, 0.18, 0.60, 0.18, 0.66, 0.30), fill=OUTLINE, width=w * 2)
        for x, y in ((0.40, 0.56), (0.52, 0.50), (0.60, 0.64), (0.46, 0.70)):
            d.ellipse(b(x - 0.04, y - 0.04, x + 0.04, y + 0.04), fill=(230, 200, 80))
    elif shape == "meat":
        d.line(b(0.30, 0.76, 0.16, 0.88), fill=OUTLINE, width=w * 4)
        d.line(b(0.30, 0.76, 0.16, 0.88), fill=(235, 225, 205), width=w * 2)
        d.ellipse(b(0.26, 0.18, 0.84, 0.76), fill=(180, 90, 70), **line)
        d.arc(b(0.36, 0.28, 0.74, 0.66), 200, 320, fill=(240, 200, 180), width=w * 2)
    elif shape == "food":
        d.chord(b(0.14, 0.30, 0.86, 0.90), 0, 180, fill=fill, **line)
        for x, y in ((0.30, 0.44), (0.44, 0.36), (0.58, 0.42), (0.70, 0.50), (0.38, 0.52), (0.54, 0.54)):
            d.ellipse(b(x - 0.09, y - 0.08, x + 0.09, y + 0.08), fill=(200, 120, 60), **line)
        d.line(b(0.14, 0.60, 0.86, 0.60), fill=OUTLINE, width=w)
    elif shape == "drink":
        d.polygon(b(0.36, 0.14, 0.64, 0.14, 0.62, 0.30, 0.82, 0.48, 0.78, 0.86, 0.22, 0.86, 0.18, 0.48,
                    0.38, 0.30), fill=fill, **line)
        d.rectangle(b(0.40, 0.08, 0.60, 0.16), fill=dark, **line)
    elif shape == "bait":
        for k, y in enumerate((0.32, 0.52, 0.72)):
            d.arc(b(0.14, y - 0.12, 0.54, y + 0.12), 180, 360, fill=(200, 110, 110), width=w * 3)
            d.arc(b(0.46, y - 0.12, 0.86, y + 0.12), 0, 180, fill=(200, 110, 110), width=w * 3)
    elif shape == "vessel":
        d.polygon(b(0.30, 0.18, 0.70, 0.18, 0.66, 0.30, 0.84, 0.50, 0.72, 0.78, 0.28, 0.78, 0.16, 0.50, 0.34, 0.30),
                  fill=fill, **line)
        d.line(b(0.30, 0.78, 0.26, 0.90), fill=OUTLINE, width=w * 2)
        d.line(b(0.70, 0.78, 0.74, 0.90), fill=OUTLINE, width=w * 2)
        d.line(b(0.22, 0.50, 0.78, 0.50), fill=dark, width=w)
    elif shape == "bowl":
        d.chord(b(0.10, 0.20, 0.90, 0.80), 0, 180, fill=fill, **line)
        d.rectangle(b(0.38, 0.78, 0.62, 0.86), fill=dark, **line)
    elif shape == "jade":
        d.ellipse(b(0.12, 0.12, 0.88, 0.88), fill=fill, **line)
        d.ellipse(b(0.38, 0.38, 0.62, 0.62), fill=hole, **line)
        d.arc(b(0.22, 0.22, 0.78, 0.78), 200, 300, fill=(255, 255, 255), width=w)
    elif shape == "seal":
        d.rectangle(b(0.22, 0.46, 0.78, 0.86), fill=fill, **line)
        d.polygon(b(0.36, 0.46, 0.40, 0.20, 0.60, 0.20, 0.64, 0.46), fill=dark, **line)
        d.ellipse(b(0.40, 0.10, 0.60, 0.26), fill=dark, **line)
        d.rectangle(b(0.34, 0.56, 0.66, 0.76), outline=(170, 40, 30), width=w)
    elif shape == "box":
        d.rectangle(b(0.14, 0.40, 0.86, 0.84), fill=fill, **line)
        d.polygon(b(0.10, 0.40, 0.90, 0.40, 0.80, 0.22, 0.20, 0.22), fill=dark, **line)
        d.rectangle(b(0.44, 0.46, 0.56, 0.58), fill=(220, 180, 60), **line)
    elif shape == "satchel":  # a bag with its strap and flap, which no item is drawn as
        d.arc(b(0.26, 0.08, 0.74, 0.60), 180, 360, fill=OUTLINE, width=2 * w)
        d.rounded_rectangle(b(0.14, 0.34, 0.86, 0.88), radius=0.10 * s, fill=fill, **line)
        d.polygon(b(0.14, 0.40, 0.86, 0.40, 0.80, 0.60, 0.20, 0.60), fill=dark, **line)
        d.rectangle(b(0.44, 0.54, 0.56, 0.66), fill=(220, 180, 60), **line)
    elif shape == "lamp":
        d.polygon(b(0.20, 0.56, 0.80, 0.56, 0.64, 0.72, 0.36, 0.72), fill=fill, **line)
        d.rectangle(b(0.44, 0.72, 0.56, 0.84), fill=dark, **line)
        d.rectangle(b(0.30, 0.84, 0.70, 0.90), fill=fill, **line)
        d.polygon(b(0.50, 0.18, 0.60, 0.40, 0.50, 0.54, 0.40, 0.40), fill=(250, 190, 60), **line)
    elif shape == "bell":
        d.polygon(b(0.36, 0.20, 0.64, 0.20, 0.78, 0.80, 0.22, 0.80), fill=fill, **line)
        d.ellipse(b(0.42, 0.78, 0.58, 0.92), fill=dark, **line)
        d.rectangle(b(0.44, 0.08, 0.56, 0.20), fill=dark, **line)
    elif shape == "mirror":
        d.ellipse(b(0.16, 0.10, 0.84, 0.78), fill=fill, **line)
        d.ellipse(b(0.26, 0.20, 0.74, 0.68), fill=(225, 235, 240), **line)
        d.rectangle(b(0.44, 0.76, 0.56, 0.92), fill=dark, **line)
    elif shape == "cloth":
        d.polygon(b(0.30, 0.14, 0.70, 0.14, 0.90, 0.34, 0.78, 0.46, 0.70, 0.40, 0.70, 0.88, 0.30, 0.88, 0.30, 0.40,
                    0.22, 0.46, 0.10, 0.34), fill=fill, **line)
        d.line(b(0.50, 0.16, 0.50, 0.86), fill=dark, width=w)
    elif shape == "comb":  # a crescent back over a row of teeth
        d.chord(b(0.12, 0.16, 0.88, 0.64), 180, 360, fill=fill, **line)
        d.rectangle(b(0.14, 0.40, 0.86, 0.84), fill=fill, **line)
        for k in range(1, 7):
            x = 0.14 + k * 0.72 / 7
            d.line(b(x, 0.50, x, 0.86), fill=hole, width=2 * w)
    elif shape == "fan":  # a folding fan opened over its rivet
        for k in range(7):
            t = -0.42 + k * 0.14
            d.polygon(b(0.50, 0.84, 0.50 + 0.40 * t * 2.2 - 0.06, 0.20 + abs(t) * 0.30,
                        0.50 + 0.40 * t * 2.2 + 0.06, 0.20 + abs(t) * 0.30), fill=fill if k % 2 else dark, **line)
        d.ellipse(b(0.45, 0.79, 0.55, 0.89), fill=dark, **line)
    elif shape == "shoe":
        d.polygon(b(0.18, 0.40, 0.42, 0.40, 0.46, 0.56, 0.86, 0.64, 0.90, 0.78, 0.14, 0.78), fill=fill, **line)
        d.line(b(0.14, 0.72, 0.90, 0.72), fill=dark, width=w * 2)
    elif shape == "cap":
        d.chord(b(0.20, 0.24, 0.80, 0.84), 180, 360, fill=fill, **line)
        d.rectangle(b(0.12, 0.54, 0.88, 0.64), fill=dark, **line)
        d.ellipse(b(0.44, 0.16, 0.56, 0.28), fill=dark, **line)
    elif shape == "figure":
        d.ellipse(b(0.38, 0.10, 0.62, 0.34), fill=fill, **line)
        d.polygon(b(0.30, 0.36, 0.70, 0.36, 0.80, 0.88, 0.20, 0.88), fill=fill, **line)
        d.line(b(0.34, 0.56, 0.66, 0.56), fill=dark, width=w)
    else:  # crown
        d.polygon(b(0.14, 0.78, 0.14, 0.30, 0.32, 0.52, 0.50, 0.22, 0.68, 0.52, 0.86, 0.30, 0.86, 0.78),
                  fill=fill, **line)
        for x in (0.32, 0.50, 0.68):
            d.ellipse(b(x - 0.05, 0.62, x + 0.05, 0.72), fill=(200, 60, 60))


def picture(shape, size, fill, ground=(0, 0, 0, 0), inset=None):
    """The shape on a square of side `size` over `ground` (transparent unless given). With an
    inset (left, top, side), shape and ground fill only that square and the rest is clear."""
    from PIL import Image, ImageDraw

    left, top, side = inset or (0, 0, size)
    s = side * OVER
    canvas = Image.new("RGBA", (s, s), ground)
    dark = tuple(int(c * 0.55) for c in fill)
    _draw(shape, ImageDraw.Draw(canvas), s, fill, dark, ground)
    whole = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    whole.paste(canvas.resize((side, side), Image.LANCZOS), (left, top))
    small = whole.load()
    return lambda x, y: small[x, y]
