#!/usr/bin/env python3
"""The script events' own pictures and layouts still missing from the demo pack: the special item
panel's backgrounds, the dark room's green mist, the memorandum page, the rat that runs past the
lead, the four offering layouts with their buttons, the trap's flash and the minimap's teleport
button of the plain font."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from assetlib import png  # noqa: E402
from make_map_pictures import dot, out, particle_file  # noqa: E402


def sheet(width, height, colour, edge=6):
    def pixel(x, y):
        rim = min(x, y, width - 1 - x, height - 1 - y)
        if rim < edge:
            shade = 0.55 + 0.45 * rim / edge
            return tuple(int(c * shade) for c in colour) + (255,)
        grain = ((x * 13 + y * 7) % 11) - 5
        return tuple(max(0, min(255, c + grain)) for c in colour) + (255,)
    return pixel


def layout(name, body):
    with open(out(name), "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<layout version="1">\n' + body + "</layout>\n")


def memorandum_page():
    png.write(out("donghua/beiwanglu/page.png"), 560, 480, sheet(560, 480, (214, 196, 160)))
    # Opens on frames 25 to 35, closes on 125 to 135.
    layout("donghua/beiwanglu.csb", """  <node type="Node" name="bwl" size="720,1280">
    <node type="Sprite" name="page" position="360,630" opacity="0">
      <picture role="normal" path="donghua/beiwanglu/page.png"/>
    </node>
  </node>
  <timeline frameRate="30" duration="135">
    <track node="page" property="opacity">
      <frame index="25" value="0"/>
      <frame index="35" value="255"/>
      <frame index="125" value="255"/>
      <frame index="135" value="0"/>
    </track>
    <track node="page" property="scale">
      <frame index="25" value="0.9,0.9"/>
      <frame index="35" value="1,1"/>
      <frame index="125" value="1,1"/>
      <frame index="135" value="0.9,0.9"/>
    </track>
  </timeline>
""")


def rat():
    def pixel(x, y):
        body = ((x - 30) / 26.0) ** 2 + ((y - 14) / 11.0) ** 2 <= 1
        head = ((x - 54) / 9.0) ** 2 + ((y - 16) / 8.0) ** 2 <= 1
        tail = 0 <= x < 8 and abs(y - 12 - (x % 4 - 2) * 0.5) < 1.5
        return (92, 80, 70, 255) if body or head or tail else (0, 0, 0, 0)
    png.write(out("donghua/laoshuyidong/rat.png"), 64, 28, pixel)
    # The rat runs past the lead's feet in frames 0 to 45.
    layout("donghua/laoshuyidong.csb", """  <node type="Node" name="laoshu" size="66,66">
    <node type="Sprite" name="rat" position="-120,0">
      <picture role="normal" path="donghua/laoshuyidong/rat.png"/>
    </node>
  </node>
  <timeline frameRate="30" duration="45">
    <track node="rat" property="position">
      <frame index="0" value="-120,0"/>
      <frame index="45" value="220,0"/>
    </track>
  </timeline>
""")


def fading_tip(name, picture):
    """res/gc/<name>.csb: the tip's background, its picture fading in and the close button."""
    layout("res/gc/%s.csb" % name, """  <node type="Node" name="%s" class="MyClass" size="720,1280">
    <node type="Sprite" name="bg" position="360,640">
      <picture role="normal" path="res/gc/cj_bg.png"/>
    </node>
    <node type="Sprite" name="offering" position="360,680" opacity="0">
      <picture role="normal" path="%s"/>
    </node>
    <node type="Button" name="close" position="360,500" callbackType="touch" callbackName="close">
      <picture role="normal" path="res/gc/cj_button.png"/>
    </node>
  </node>
  <timeline frameRate="30" duration="500">
    <track node="offering" property="opacity">
      <frame index="0" value="0"/>
      <frame index="30" value="255"/>
    </track>
  </timeline>
""" % (name, picture))


def offerings():
    png.write(out("res/gc/cj_bg.png"), 600, 400, sheet(600, 400, (70, 58, 46)))
    png.write(out("res/gc/cj_button.png"), 200, 64, sheet(200, 64, (150, 120, 70), 4))
    for n in range(1, 5):
        glint = (200, 170 - 20 * n, 60 + 30 * n)
        png.write(out("res/gc/cj%d_offering.png" % n), 120, 120, dot(120, glint))
        fading_tip("cj%d" % n, "res/gc/cj%d_offering.png" % n)
    # The fourth map's animated tip: a pale glow rising over the dark.
    png.write(out("res/gc/cj5_glow.png"), 160, 160, dot(160, (220, 230, 255)))
    fading_tip("cj5", "res/gc/cj5_glow.png")


def main():
    png.write(out("map/event/lvwu.png"), 32, 32, dot(32, (90, 200, 110)))
    particle_file("lvwu.plist", "map/event/lvwu.png", (90, 200, 110), 3.0, 20, 60, spread=180, count=60,
                  source=(300, 500))
    memorandum_page()
    rat()
    offerings()
    png.write(out("glow.png"), 110, 110, dot(110, (255, 240, 200)))
    png.write(out("map/smallmap/a_small_map_transfer_button.png"), 40, 40, dot(40, (240, 200, 90)))


if __name__ == "__main__":
    main()
