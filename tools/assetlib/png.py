"""Writes RGBA pictures as PNG files with the standard library only."""
import os
import struct
import zlib


def encode(width, height, pixel):
    """The PNG bytes; pixel(x, y) gives (r, g, b, a) with y = 0 the top row. Channels are rounded
    and clamped to 0..255, so drawing code may work in floats."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(bytes(max(0, min(255, int(round(c)))) for c in pixel(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def write(path, width, height, pixel):
    """Writes the picture to path, making its folder if needed."""
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "wb") as out:
        out.write(encode(width, height, pixel))
