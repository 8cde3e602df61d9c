"""Words and icons drawn into pictures with the pack's own fonts (Debian's python3-pil renders them),
as a phone's asset pack carries its labels inside the button pictures."""
import os

from PIL import ImageFont

from assetlib.paths import ASSETS

PLAIN = "fonts/arial.ttf"
BRUSH = "fonts/hwkt.ttf"
FIGURES = "fonts/309.ttf"


def _font(face, size):
    return ImageFont.truetype(os.path.join(ASSETS, face), size)


def fitting_size(text, face, size, width):
    """The largest size not above `size` at which the widest line of `text` fits `width` pixels."""
    while size > 8:
        font = _font(face, size)
        if max(font.getlength(line) for line in text.split("\n")) <= width:
            break
        size -= 1
    return size


def wrapped(text, face, size, width):
    """`text` broken into lines of at most `width` pixels."""
    font = _font(face, size)
    lines = [""]
    for word in text.split():
        joined = (lines[-1] + " " + word).strip()
        if font.getlength(joined) <= width or not lines[-1]:
            lines[-1] = joined
        else:
            lines.append(word)
    return "\n".join(lines)


def _mask(text, face, size):
    """Coverage of the text's lines, centred on each other: (coverage(x, y) in 0..1, width, height)."""
    font = _font(face, size)
    lines = text.split("\n")
    ascent, descent = font.getmetrics()
    step = ascent + descent
    width = int(max(font.getlength(line) for line in lines)) + 2
    height = step * len(lines)
    cover = {}
    for row, line in enumerate(lines):
        glyphs = font.getmask(line, "L")
        left = (width - glyphs.size[0]) // 2
        top = row * step + font.getbbox(line)[1] if line.strip() else 0
        for y in range(glyphs.size[1]):
            for x in range(glyphs.size[0]):
                value = glyphs.getpixel((x, y))
                if value:
                    cover[(left + x, top + y)] = value / 255
    return (lambda x, y: cover.get((x, y), 0.0)), width, height


def _blend(under, over, alpha):
    base_alpha = under[3] if len(under) > 3 else 255
    mixed = [under[i] * (1 - alpha) + over[i] * alpha for i in range(3)]
    return (*mixed, max(base_alpha, 255 * alpha))


class Words:
    """What lettered() drew into a picture, which png.write records in the picture's file: the text,
    its box (left, top, width, height in pixels), its ink and the mean colour (r, g, b, a) under it."""

    def __init__(self, text, box, ink, under):
        self.text, self.box, self.ink, self.under = text, box, ink, under

    def line(self):
        channels = " ".join(str(int(round(c))) for c in (*self.box, *self.ink[:3], *self.under))
        return "%s: %s" % (channels, self.text.replace("\n", " "))


def _mean(pixel, left, top, width, height):
    """The mean colour and alpha of the picture under a box, colours weighted by their alpha."""
    sums, alpha, count = [0.0, 0.0, 0.0], 0.0, 0
    for y in range(top, top + height):
        for x in range(left, left + width):
            colour = pixel(x, y)
            a = colour[3] if len(colour) > 3 else 255
            for i in range(3):
                sums[i] += colour[i] * a
            alpha += a
            count += 1
    if alpha == 0:
        return (0, 0, 0, 0)
    return (*(c / alpha for c in sums), alpha / max(count, 1))


def lettered(pixel, text, centre, ink, face=PLAIN, size=28, shadow=(0, 0, 0), fit=None):
    """The picture `pixel` with `text` (lines split at "\\n") centred on `centre` in colour `ink`,
    a one-pixel shadow beneath; `fit` shrinks the size until the widest line fits that many pixels."""
    if fit:
        size = fitting_size(text, face, size, fit)
    cover, width, height = _mask(text, face, size)
    left, top = int(centre[0] - width / 2), int(centre[1] - height / 2)
    record = Words(text, (left, top, width, height), ink, _mean(pixel, left, top, width, height))

    def drawn(x, y):
        colour = pixel(x, y)
        if shadow is not None:
            dark = cover(x - left - 1, y - top - 1)
            if dark:
                colour = _blend(colour, shadow, dark * 0.8)
        light = cover(x - left, y - top)
        return _blend(colour, ink, light) if light else colour

    drawn.words = getattr(pixel, "words", ()) + (record,)
    return drawn
