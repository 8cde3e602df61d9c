"""Writes RGBA pictures as PNG files with the standard library only; pictures named ".jpg" are
written as JPEG data (through Debian's python3-pil), as the game's pack carries them."""
import io
import os
import struct
import zlib

# Fixed settings, so that the same pixels give the same bytes on every run.
JPEG_QUALITY = 92


def _channels(pixel):
    return bytes(max(0, min(255, int(round(c)))) for c in pixel)


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _words_chunk(pixel):
    """A text chunk "Words" of what lettered() drew into the picture, a line each, for the checks
    that read a screen: "left top width height ink_r ink_g ink_b under_r under_g under_b under_a: text"."""
    words = getattr(pixel, "words", ())
    if not words:
        return b""
    return _chunk(b"tEXt", b"Words\0" + "\n".join(w.line() for w in words).encode("latin-1"))


def encode(width, height, pixel, palette=False):
    """The PNG bytes; pixel(x, y) gives (r, g, b, a) with y = 0 the top row. Channels are rounded
    and clamped to 0..255, so drawing code may work in floats.

    With `palette`, the picture (at most 256 colours) is stored as indices into its colours: a
    quarter of the data to inflate, which a large panel picture decoded at its first open needs.
    The decoded pixels are the same."""
    pixels = [[_channels(pixel(x, y)) for x in range(width)] for y in range(height)]
    if not palette:
        rows = b"".join(b"\0" + b"".join(row) for row in pixels)  # no filter
        return _png(width, height, 6, rows, _words_chunk(pixel))
    # See-through colours first, so that the transparency list ends before the opaque ones.
    colours = sorted({p for row in pixels for p in row}, key=lambda c: (c[3], c))
    if len(colours) > 256:
        raise ValueError("%d colours do not fit a palette" % len(colours))
    index = {c: i for i, c in enumerate(colours)}
    rows = b"".join(b"\0" + bytes(index[p] for p in row) for row in pixels)
    see_through = bytes(c[3] for c in colours if c[3] < 255)
    extra = _words_chunk(pixel) + _chunk(b"PLTE", b"".join(c[:3] for c in colours))
    if see_through:
        extra += _chunk(b"tRNS", see_through)
    return _png(width, height, 3, rows, extra)


def _png(width, height, colour_type, rows, extra=b""):
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)) +
            extra + _chunk(b"IDAT", zlib.compress(rows, 9)) + _chunk(b"IEND", b""))


def encode_jpeg(width, height, pixel, matte=(0, 0, 0)):
    """The JPEG bytes of the same pixels. JPEG has no alpha: see-through pixels are laid over
    `matte`, the colour the picture is shown on."""
    from PIL import Image

    rows = bytearray()
    for y in range(height):
        for x in range(width):
            r, g, b, a = _channels(pixel(x, y))
            rows.extend(round((c * a + m * (255 - a)) / 255) for c, m in zip((r, g, b), matte))
    out = io.BytesIO()
    Image.frombytes("RGB", (width, height), bytes(rows)).save(out, "JPEG", quality=JPEG_QUALITY, subsampling=0)
    return out.getvalue()


def write(path, width, height, pixel, matte=(0, 0, 0), palette=False):
    """Writes the picture to path, making its folder if needed: JPEG data when the name ends in
    ".jpg" (laid over `matte`), PNG data otherwise (stored with a palette when asked)."""
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    if path.endswith(".jpg"):
        data = encode_jpeg(width, height, pixel, matte)
    else:
        data = encode(width, height, pixel, palette)
    with open(path, "wb") as out:
        out.write(data)
