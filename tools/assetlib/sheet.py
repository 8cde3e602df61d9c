"""Writes the frame list of a sprite sheet: named rectangles of one picture."""
from assetlib import plist


def write(path, texture, size, frames):
    """frames: (name, (left, top, width, height)) in order; texture is the picture's file name."""
    entries = {}
    for name, (left, top, width, height) in frames:
        entries[name] = {"frame": "{{%d,%d},{%d,%d}}" % (left, top, width, height), "offset": "{0,0}",
                         "rotated": False, "sourceColorRect": "{{0,0},{%d,%d}}" % (width, height),
                         "sourceSize": "{%d,%d}" % (width, height)}
    meta = {"format": 2, "realTextureFileName": texture, "size": "{%d,%d}" % size, "textureFileName": texture}
    plist.write(path, {"frames": entries, "metadata": meta})
