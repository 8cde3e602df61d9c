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


def solid(colour, alpha=255):
    """One colour all over."""
    return lambda x, y: (*colour, alpha)


def disc(size, colour, soft=False):
    """A filled disc of the picture's size; a soft one fades to its rim."""
    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
        if d > 1:
            return (0, 0, 0, 0)
        return (*colour, 255 * ((1 - d) if soft else 1))

    return pixel


def mark(colour, ring):
    """A 64-pixel glow: a soft dot, or a ring."""
    def pixel(x, y):
        d = math.hypot(x - 31.5, y - 31.5) / 32
        a = max(0.0, 1 - abs(d - 0.7) * 5) if ring else max(0.0, 1 - d)
        return (*colour, 255 * a)

    return pixel


def outline(width, height, colour):
    """A 4-pixel frame, clear inside."""
    return lambda x, y: (*colour, 255 if min(x, y, width - 1 - x, height - 1 - y) < 4 else 0)
