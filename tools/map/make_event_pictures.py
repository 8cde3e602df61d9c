#!/usr/bin/env python3
"""Plain pictures of the script events' panels: the condition buttons, the prompt board, the
dialogue panel, the gift panel, the choice box, the dark room's shadow and the cooking panel. The
floating message shows the achievement banner, which make_panel_pictures.py draws."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from assetlib import icons, png  # noqa: E402
from assetlib.lettering import lettered  # noqa: E402

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")


def out(name):
    path = os.path.join(ASSETS, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def panel(width, height, fill, edge, border=3):
    def pixel(x, y):
        rim = x < border or y < border or x >= width - border or y >= height - border
        return edge if rim else fill
    return pixel


def disc(size, fill, ring):
    r = size / 2

    def pixel(x, y):
        d = ((x - r + 0.5) ** 2 + (y - r + 0.5) ** 2) ** 0.5
        if d > r:
            return (0, 0, 0, 0)
        return ring if d > r - 4 else fill
    return pixel


BUTTONS = {
    "breaking": (150, 70, 50), "search": (70, 110, 150), "watch": (90, 140, 90),
    "excavate": (140, 110, 60), "kick": (150, 60, 110), "talk": (110, 90, 160),
}


def main():
    for word, colour in BUTTONS.items():
        fill = colour + (255,)
        png.write(out("map/event/event_condition_button_%s.png" % word), 66, 66,
                  icons.on(disc(66, fill[:3] + (90,), fill), 66, word, (240, 232, 214), 0.62))
        png.write(out("map/event/event_condition_button_%s1.png" % word), 120, 120,
                  icons.on(disc(120, fill, (230, 220, 200, 255)), 120, word, (250, 244, 230), 0.62))
    png.write(out("map/event/event_toast_bg.png"), 420, 110, panel(420, 110, (30, 26, 22, 220), (150, 130, 100, 255)))
    # Solid: the floor and the map's buttons must not show through the lines and the portrait.
    png.write(out("map/event/speak/people_speak_bg.png"), 680, 240, panel(680, 240, (40, 34, 28, 255),
                                                                          (170, 150, 120, 255)))
    png.write(out("map/event/speak/people_speak_menu_bg.png"), 1, 1, lambda x, y: (0, 0, 0, 1))
    png.write(out("map/event/get_items_and_prompt/get_items_and_prompt_bg.png"), 520, 560,
              panel(520, 560, (36, 30, 26, 240), (170, 150, 120, 255)))
    # The gift panel's only button takes the gifts: it says so.
    for name, shade in (("get_items_and_prompt_confirm", 120), ("get_items_and_prompt_confirm_press", 90)):
        png.write(out("map/event/get_items_and_prompt/%s.png" % name), 180, 60,
                  lettered(panel(180, 60, (shade, shade - 30, 40, 255), (230, 210, 160, 255)), "Take", (90, 30),
                           (250, 240, 220), size=28))
    # Solid: the map under the half-dark veil must not show through the question and its answers.
    png.write(out("map/event/select_box/event_select_box_bg.9.png"), 640, 320,
              panel(640, 320, (34, 30, 26, 255), (170, 150, 120, 255)))
    # Dark enough that the answers' grey words read on them.
    for name, shade in (("event_selectbox_item_bg", 46), ("event_selectbox_item_bg2", 36)):
        png.write(out("map/event/select_box/%s.png" % name), 560, 60,
                  panel(560, 60, (shade, shade, shade + 10, 255), (140, 130, 110, 255), 2))
    png.write(out("map/event/select_box/event_discussion_fengexian.png"), 560, 4, lambda x, y: (140, 120, 90, 255))
    png.write(out("map/event/select_box/event_selectbox_bottom_bg.png"), 614, 20, lambda x, y: (50, 44, 38, 255))
    png.write(out("shadow_bg_an.png"), 360, 640, lambda x, y: (0, 0, 0, 160))
    png.write(out("map/cooking/cooking_bg.png"), 569, 460, panel(569, 460, (44, 36, 30, 245), (170, 150, 120, 255)))
    png.write(out("map/cooking/cooking_track.png"), 420, 5, lambda x, y: (90, 80, 70, 255))
    png.write(out("map/cooking/cooking_slider_progress.png"), 420, 5, lambda x, y: (200, 160, 80, 255))
    png.write(out("map/cooking/cooking_thumb.png"), 30, 30, disc(30, (220, 200, 160, 255), (120, 100, 70, 255)))
    for name in ("cooking_close", "cooking_sub", "cooking_add"):
        png.write(out("map/cooking/%s.png" % name), 50, 50, disc(50, (110, 90, 70, 255), (220, 200, 160, 255)))


if __name__ == "__main__":
    main()
