"""Small line icons that say what a button does, drawn four times over and scaled down (python3-pil),
returned as pixel functions for png.write."""
from PIL import Image, ImageDraw

OVER = 4


def _strokes(kind, d, s, ink, w):
    """Draws icon `kind` on a canvas of side s with pen width w."""
    def box(*c):
        return [v * s for v in c]

    if kind == "search":  # a magnifying glass
        d.ellipse(box(0.18, 0.16, 0.62, 0.60), outline=ink, width=w)
        d.line(box(0.56, 0.54, 0.82, 0.82), fill=ink, width=int(w * 1.6))
    elif kind == "watch":  # an eye
        d.arc(box(0.12, 0.30, 0.88, 1.06), 208, 332, fill=ink, width=w)
        d.arc(box(0.12, -0.06, 0.88, 0.70), 28, 152, fill=ink, width=w)
        d.ellipse(box(0.39, 0.39, 0.61, 0.61), fill=ink)
    elif kind == "talk":  # a speech bubble with three dots
        d.rounded_rectangle(box(0.14, 0.18, 0.86, 0.66), radius=0.12 * s, outline=ink, width=w)
        d.polygon(box(0.30, 0.64, 0.46, 0.64, 0.26, 0.84), fill=ink)
        for cx in (0.34, 0.50, 0.66):
            d.ellipse(box(cx - 0.05, 0.37, cx + 0.05, 0.47), fill=ink)
    elif kind == "excavate":  # a spade
        d.line(box(0.70, 0.14, 0.44, 0.56), fill=ink, width=w)
        d.line(box(0.62, 0.12, 0.80, 0.22), fill=ink, width=w)
        d.polygon(box(0.30, 0.48, 0.56, 0.64, 0.38, 0.88, 0.16, 0.74), fill=ink)
    elif kind == "kick":  # a boot
        d.polygon(box(0.34, 0.12, 0.56, 0.12, 0.56, 0.56, 0.86, 0.66, 0.86, 0.82, 0.30, 0.82), fill=ink)
    elif kind == "breaking":  # a hammer over a crack
        d.line(box(0.28, 0.80, 0.62, 0.36), fill=ink, width=w)
        d.polygon(box(0.44, 0.24, 0.66, 0.10, 0.88, 0.38, 0.66, 0.52), fill=ink)
        d.line(box(0.10, 0.52, 0.22, 0.62, 0.14, 0.74, 0.26, 0.88), fill=ink, width=max(1, w // 2))
    else:
        raise ValueError("no icon " + kind)


def on(pixel, size, kind, ink, scale=0.7):
    """The square picture `pixel` of side `size` with icon `kind` in colour `ink` in its middle."""
    side = int(size * scale)
    canvas = Image.new("L", (side * OVER, side * OVER), 0)
    _strokes(kind, ImageDraw.Draw(canvas), side * OVER, 255, max(OVER, side * OVER // 12))
    cover = canvas.resize((side, side), Image.LANCZOS)
    left = (size - side) // 2

    def drawn(x, y):
        colour = pixel(x, y)
        if not (0 <= x - left < side and 0 <= y - left < side):
            return colour
        a = cover.getpixel((x - left, y - left)) / 255
        if not a:
            return colour
        base = colour[3] if len(colour) > 3 else 255
        return (*[colour[i] * (1 - a) + ink[i] * a for i in range(3)], max(base, 255 * a))

    return drawn
