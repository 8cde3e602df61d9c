#!/usr/bin/env python3
"""Says whether a screenshot shows the first map rather than the logo or the notice.

Usage: check_tomb_picture.py PICTURE.png

On the map the party's portraits stand at the top of the screen in strong colours; the logo and
the notice hold none there. Only the top third of the picture is decoded, so the check is quick.
"""

import struct
import sys
import zlib


def top_rows(path, wanted):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("%s is no PNG picture" % path)
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6) or body[12] != 0:
                sys.exit("%s: only 8-bit RGB or RGBA pictures without interlacing are read" % path)
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    stream, raw = zlib.decompressobj(), b""
    stride = width * channels
    rows = min(wanted, height)
    raw = stream.decompress(idat, rows * (stride + 1))
    previous, out = bytearray(stride), []
    for r in range(rows):
        kind, line = raw[r * (stride + 1)], bytearray(raw[r * (stride + 1) + 1:(r + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                corner = previous[i - channels] if i >= channels else 0
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        out.append((line, channels))
        previous = line
    return width, height, out


def height_share(path):
    """A third of the picture's rows: where the party's portraits stand, at any window size."""
    data = open(path, "rb").read(24)
    return struct.unpack(">I", data[20:24])[0] // 3


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip())
    path = sys.argv[1]
    width, height, rows = top_rows(path, height_share(path))
    strong = 0
    for line, channels in rows:
        for x in range(0, width * channels, channels):
            r, g, b = line[x], line[x + 1], line[x + 2]
            if max(r, g, b) - min(r, g, b) > 60:
                strong += 1
    share = strong / (width * len(rows))
    if share < 0.03:
        sys.exit("%s does not show the map: the top of the screen holds no portraits (%.1f %% strong colour)"
                 % (path, 100 * share))
    print("%s shows the map (%.1f %% strong colour at the top)" % (path, 100 * share))


if __name__ == "__main__":
    main()
