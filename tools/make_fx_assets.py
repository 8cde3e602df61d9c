#!/usr/bin/env python3
"""Writes the demo particle effect and the demo figure (pictures, sprite sheet, figure file).

Usage: tools/make_fx_assets.py <folder>   (assets/demo for the pack, tests/fixtures/fx for tests)
"""
import math
import os
import sys

from assetlib import png


def soft_dot(size):
    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
        return (255, 255, 255, max(0, min(255, int(255 * (1 - d) ** 1.5))) if d < 1 else 0)
    return png.encode(size, size, pixel)


PARTICLE = {
    "maxParticles": 60, "duration": -1, "particleLifespan": 1.2, "particleLifespanVariance": 0.3,
    "emitterType": 0, "angle": 90, "angleVariance": 25, "speed": 140, "speedVariance": 30,
    "gravityx": 0, "gravityy": -60, "radialAcceleration": 0, "tangentialAcceleration": 0,
    "sourcePositionx": 0, "sourcePositiony": 0, "sourcePositionVariancex": 12, "sourcePositionVariancey": 4,
    "startParticleSize": 28, "startParticleSizeVariance": 6, "finishParticleSize": 6,
    "startColorRed": 1, "startColorGreen": 0.75, "startColorBlue": 0.25, "startColorAlpha": 1,
    "finishColorRed": 0.9, "finishColorGreen": 0.2, "finishColorBlue": 0.05, "finishColorAlpha": 0,
    "rotationStart": 0, "rotationEnd": 180, "blendFuncSource": 770, "blendFuncDestination": 1,
    "positionType": 0, "textureFileName": "spark.png",
}


def plist(entries):
    def value(v):
        if isinstance(v, str):
            return "<string>%s</string>" % v
        if isinstance(v, bool):
            return "<true/>" if v else "<false/>"
        if isinstance(v, int):
            return "<integer>%d</integer>" % v
        if isinstance(v, dict):
            return "<dict>\n" + "".join("<key>%s</key>%s\n" % (k, value(x)) for k, x in v.items()) + "</dict>"
        return "<real>%g</real>" % v
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n%s\n</plist>\n' % value(entries))


# The walker's parts: name -> (width, height, colour); packed side by side in one sheet.
PARTS = [("walker_body.png", 40, 60, (70, 130, 180)), ("walker_head.png", 32, 32, (240, 200, 150)),
         ("walker_arm.png", 12, 40, (50, 90, 140)), ("walker_leg.png", 14, 44, (60, 60, 80))]


def sheet():
    width = sum(w for _, w, _, _ in PARTS) + 2 * len(PARTS)
    height = max(h for _, _, h, _ in PARTS)
    boxes, x = [], 0
    for name, w, h, colour in PARTS:
        boxes.append((name, x, w, h, colour))
        x += w + 2

    def pixel(px, py):
        for _, bx, w, h, colour in boxes:
            if bx <= px < bx + w and py < h:
                edge = px in (bx, bx + w - 1) or py in (0, h - 1)
                return tuple(c // 2 for c in colour) + (255,) if edge else colour + (255,)
        return (0, 0, 0, 0)

    frames = {name: {"frame": "{{%d,0},{%d,%d}}" % (bx, w, h), "offset": "{0,0}", "rotated": False,
                     "sourceColorRect": "{{0,0},{%d,%d}}" % (w, h), "sourceSize": "{%d,%d}" % (w, h)}
              for name, bx, w, h, _ in boxes}
    meta = {"format": 2, "realTextureFileName": "demo_walker0.png", "size": "{%d,%d}" % (width, height),
            "textureFileName": "demo_walker0.png"}
    return png.encode(width, height, pixel), plist({"frames": frames, "metadata": meta})


FIGURE = """<?xml version="1.0" encoding="UTF-8"?>
<!-- The demo walker: animation "1" walks (loops), "2" waves once. -->
<figure name="demo_walker" frameRate="30">
  <sheet plist="demo_walker0.plist" image="demo_walker0.png"/>
  <bone name="body" picture="walker_body.png" z="1"/>
  <bone name="head" parent="body" picture="walker_head.png" y="46" z="2"/>
  <bone name="arm_left" parent="body" picture="walker_arm.png" x="-26" y="8" z="3"/>
  <bone name="arm_right" parent="body" picture="walker_arm.png" x="26" y="8" z="0"/>
  <bone name="leg_left" parent="body" picture="walker_leg.png" x="-10" y="-50" z="0"/>
  <bone name="leg_right" parent="body" picture="walker_leg.png" x="10" y="-50" z="0"/>
  <animation name="1" duration="30" loop="true">
    <track bone="body"><frame at="0" y="0"/><frame at="8" y="4"/><frame at="15" y="0"/><frame at="23" y="4"/><frame at="30" y="0"/></track>
    <track bone="arm_left"><frame at="0" rotation="-25"/><frame at="15" rotation="25"/><frame at="30" rotation="-25"/></track>
    <track bone="arm_right"><frame at="0" rotation="25"/><frame at="15" rotation="-25"/><frame at="30" rotation="25"/></track>
    <track bone="leg_left"><frame at="0" rotation="20"/><frame at="15" rotation="-20"/><frame at="30" rotation="20"/></track>
    <track bone="leg_right"><frame at="0" rotation="-20"/><frame at="15" rotation="20"/><frame at="30" rotation="-20"/></track>
  </animation>
  <animation name="2" duration="24" loop="false">
    <track bone="arm_right"><frame at="0" rotation="0"/><frame at="6" rotation="-150"/><frame at="12" rotation="-120"/><frame at="18" rotation="-150"/><frame at="24" rotation="0"/></track>
    <track bone="head"><frame at="0" scaleX="1" scaleY="1"/><frame at="12" scaleX="1.15" scaleY="1.15"/><frame at="24" scaleX="1" scaleY="1"/></track>
  </animation>
</figure>
"""


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(os.path.join(out, "demo_walker"), exist_ok=True)
    files = {"spark.png": soft_dot(32), "demo_sparks.plist": plist(PARTICLE).encode()}
    picture, sheet_plist = sheet()
    files["demo_walker/demo_walker0.png"] = picture
    files["demo_walker/demo_walker0.plist"] = sheet_plist.encode()
    files["demo_walker/demo_walker.ExportJson"] = FIGURE.encode()
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
