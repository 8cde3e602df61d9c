#!/usr/bin/env python3
"""Writes the home map layout "res/MainScene.csb": the map picture, the menu group "an_Node" with
the building buttons, construction sites and red dots, the top menu "Node_top" with the corner
buttons and their red dots, the figure layer (tag 14785), the counters, the trade button, the memo button, the items-gained popup "huo_de", the cross-promotion
panel, the story's full-screen buttons and the dark overlay. Every button reports a click to the
root's custom class under its callback name. Run from anywhere; the output is deterministic."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from assetlib.layout import button, image, node, sprite, text, write  # noqa: E402
from assetlib.paths import asset  # noqa: E402
from home_map import (BUILDING_SIZE, BUILDINGS, CORNER, CORNER_DOTS, DECORATIONS, MEMO, RED_DOTS,  # noqa: E402
                      RUINS, SITES, TITLE_RISE, TRADE_POST, TRADE_POST_SIZE)

HOME = "du_img/home/"
FIGURE_LAYER_TAG = 14785
LABEL = dict(titleSize=22, titleColor=(255, 240, 210))
FULL_SCREEN = (720, 1280)


def labelled(name, callback, picture, size, label, **attributes):
    """A building's button with its title on the picture's plaque: in the middle, or as a text of
    its own where the plaque stands higher."""
    rise = TITLE_RISE.get(picture, 0)
    path = HOME + "home_%s.png" % picture
    if not rise:
        return button(name, callback, path, title=label, **LABEL, **attributes)
    title = text("title", label, LABEL["titleSize"], LABEL["titleColor"], position=(size[0] / 2, size[1] / 2 + rise))
    return button(name, callback, path, children=[title], **attributes)


def menu_group():
    # Over the residents' layer: a resident coming in through the top edge walks in under the top
    # buttons, not over their words.
    group = node("Node", "an_Node", z=2)
    for name, callback, label, picture, position, tag in BUILDINGS:
        group.add(labelled(name, callback, picture, BUILDING_SIZE, label, position=position, tag=tag))
    for name, callback, label, position in SITES:
        group.add(labelled(name, callback, "jianzao", BUILDING_SIZE, label, position=position))
    group.add(button("Button_liandong", "an_liandong", HOME + "home_anniu.png", position=(650, 1080),
                     title="Friends", titleSize=18, titleColor=(255, 240, 210)))
    group.add(*red_dots(RED_DOTS))
    return group


def red_dots(dots):
    return [sprite(name, "res/img/hongdian.png", position=position, z=5, visible=False) for name, position in dots]


def top_menu():
    # Beside "an_Node", not in it: an episode hides the buildings, while the settings, the shop and
    # the other services stay in sight (their taps wait until the episode ends).
    group = node("Node", "Node_top", z=2)
    for name, callback, label, position in CORNER:
        group.add(button(name, callback, HOME + "home_anniu.png", position=position, title=label, titleSize=18,
                         titleColor=(255, 240, 210)))
    group.add(*red_dots(CORNER_DOTS))
    return group


def decorations():
    nodes = []
    for name, (x, y), (dx, dy) in DECORATIONS:
        for level in (1, 2, 3):
            picture = HOME + "home_%s.png" % (name.split("_")[1] + "_%d" % level)
            nodes.append(sprite(name % level, picture, position=(x + dx * (level - 1), y + dy * (level - 1))))
    return nodes


def counters():
    return [
        image("qian_bg", HOME + "home_qian.png", position=(125, 1240)),
        text("Text_qian", "0", 26, (255, 230, 150), position=(70, 1240), anchor=(0, 0.5), z=1),
        image("zuan_bg", HOME + "home_zuan.png", position=(125, 1185)),
        text("Text_zuan", "0", 26, (190, 230, 255), position=(70, 1185), anchor=(0, 0.5), z=1),
        button("Button_yxk", "an_yxk", HOME + "home_chilun.png", position=(225, 1240), z=1),
    ]


def items_gained():
    """Hidden far left until the game shows it at (360, 640); slots go into "Huo_de_node", whose
    origin puts the row of five the game lays out at y 1250 across the middle of the frame. The
    frame reaches nearly across the screen and from y 470 to 810, so that the buildings' titles
    near it lie wholly under it or wholly outside."""
    return node("Node", "huo_de", position=(-2000, 640), z=50, children=[
        image("huo_de_bg", HOME + "home_huode.png", size=(700, 340)),
        text("Text_1", "", 30, (255, 230, 170), position=(0, 95)),
        node("Node", "Huo_de_node", position=(-367, -1290), z=2),
        button("Button_huode_ok", "an_huode_ok", HOME + "home_anniu_ok.png", position=(0, -105), title="OK",
               **LABEL),
    ])


def cross_promotion():
    return node("Panel", "Panel_1", position=(2000, 0), size=FULL_SCREEN, z=60, visible=False,
                backgroundColor=(0, 0, 0), backgroundOpacity=160, touchEnabled=True, children=[
                    image("liandong_bg", HOME + "home_huode.png", position=(360, 700)),
                    text("liandong_text", "More games from our friends", 28, (255, 230, 170),
                         position=(360, 730)),
                    button("Button_1", "Button_1", HOME + "home_anniu_ok.png", position=(260, 620), title="Close",
                           **LABEL),
                    button("Button_2", "Button_2", HOME + "home_anniu_ok.png", position=(460, 620), title="Later",
                           **LABEL),
                ])


def main_scene():
    root = node("Node", "MainScene", cls="MyClass", size=FULL_SCREEN)
    root.add(sprite("home_ditu", HOME + "home_ditu.png", anchor=(0, 0)))
    root.add(*decorations())
    root.add(sprite("home_feixu_111", HOME + "home_feixu.png", position=RUINS))
    root.add(menu_group())
    root.add(top_menu())
    root.add(node("Node", "Node_renwu", tag=FIGURE_LAYER_TAG, z=1))
    root.add(labelled("Button_jiaoyi", "an_jiaoyi", "jiaoyi", TRADE_POST_SIZE, "Trade", position=TRADE_POST, z=2))
    root.add(button("Button_bwl", "an_bwl", HOME + "home_bwl.png", position=MEMO, z=2))
    root.add(*counters())
    root.add(node("Node", "Node_text", z=3))
    root.add(sprite("home_hei", HOME + "home_hei.png", position=(720, 1280), anchor=(1, 1), z=4, visible=False))
    root.add(items_gained())
    root.add(cross_promotion())
    root.add(node("Panel", "quanping_an", size=FULL_SCREEN, z=70, visible=False, touchEnabled=True,
                  callbackType="click", callbackName="quanping_an"))
    root.add(node("Panel", "Button_quanping", position=(2000, 0), size=FULL_SCREEN, z=70, touchEnabled=True,
                  callbackType="click", callbackName="quanpingX"))
    write(asset("res/MainScene.csb"), root, comment="The home map. Made by tools/home/make_home_layouts.py.")


def main():
    main_scene()


if __name__ == "__main__":
    main()
