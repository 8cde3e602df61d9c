"""Drawing helpers the picture generators share."""
import math


def noise(x, y):
    """A repeatable hash in [0, 1)."""
    n = (x * 374761393 + y * 668265263) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return (n & 0xFFFF) / 65536.0


def rounded_box(width, height, radius, fill, edge, alpha=255):
    """A box with rounded corners and a 4-pixel edge; pixel(x, y) as png.write takes it."""
    def pixel(x, y):
        cx = min(max(x + 0.5, radius), width - radius)
        cy = min(max(y + 0.5, radius), height - radius)
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        if d > radius:
            return (0, 0, 0, 0)
        colour = edge if d > radius - 4 else fill
        return (*colour, alpha * min(1.0, radius - d))

    return pixel
