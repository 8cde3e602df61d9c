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


def encode(width, height, pixel):
    """The PNG bytes; pixel(x, y) gives (r, g, b, a) with y = 0 the top row. Channels are rounded
    and clamped to 0..255, so drawing code may work in floats."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(_channels(pixel(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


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


def write(path, width, height, pixel, matte=(0, 0, 0)):
    """Writes the picture to path, making its folder if needed: JPEG data when the name ends in
    ".jpg" (laid over `matte`), PNG data otherwise."""
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    data = encode_jpeg(width, height, pixel, matte) if path.endswith(".jpg") else encode(width, height, pixel)
    with open(path, "wb") as out:
        out.write(data)
