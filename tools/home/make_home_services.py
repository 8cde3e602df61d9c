#!/usr/bin/env python3
"""Writes the home services' assets: the shop's panel "rmbshop/shop.csb" with its rows of goods,
its goods table "rmbshop/shop_goods.xml" and pictures, and the notices and events panels
"res/gonggao.csb" and "res/huodong.csb". Run from anywhere; the output is deterministic."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from assetlib import item_pictures, plist, png  # noqa: E402
from assetlib.draw import rounded_box  # noqa: E402
from assetlib.layout import button, image, node, text, write  # noqa: E402
from assetlib.paths import asset  # noqa: E402

FULL_SCREEN = (720, 1280)
LIST_ROWS = 7
ROW_TOP, ROW_STEP = 950, 115
CLOSE = "memorandum/memorandum_close.png"

# The goods, top first: (shop id, carried item or None, pieces, price, name key, picture). Maps
# 3 to 5 are 1103 to 1105; 1110 is the bundle of the three.
GOODS = [
    (1103, None, 0, 500, "shop_map3", "rmbshop/shop_map.png"),
    (1104, None, 0, 800, "shop_map4", "rmbshop/shop_map.png"),
    (1105, None, 0, 1200, "shop_map5", "rmbshop/shop_map.png"),
    (1110, None, 0, 2000, "shop_maps", "rmbshop/shop_maps.png"),
    (1016, 16, 50, 60, "shop_huoba", "prop/C016.png"),
    (1017, 17, 1, 120, "shop_qiaogun", "prop/C017.png"),
    (1022, 22, 6, 40, "shop_zao", "prop/C022.png"),
]


def good_row(index):
    number = index + 1
    return node("Node", "good_%d" % number, position=(360, ROW_TOP - ROW_STEP * index), visible=False, children=[
        image("good_bg", "rmbshop/shop_row.png"),
        image("good_pic", "rmbshop/shop_map.png", position=(-220, 0)),
        text("good_name", "", 26, (230, 235, 255), position=(-160, 18), anchor=(0, 0.5)),
        text("good_price", "", 22, (255, 220, 120), position=(-160, -22), anchor=(0, 0.5)),
        button("buy_%d" % number, "buy_%d" % number, "rmbshop/shop_buy.png", position=(210, 0), title="Buy",
               titleSize=24, titleColor=(255, 245, 220)),
    ])


def shop():
    root = node("Node", "shop", cls="MyClass", size=FULL_SCREEN, children=[
        node("Panel", "shop_cover", size=FULL_SCREEN, backgroundColor=(0, 0, 0), backgroundOpacity=160,
             touchEnabled=True),
        image("shop_bg", "rmbshop/shop_bg.png", position=(360, 640)),
        text("shop_title", "Diamond shop", 36, (220, 230, 255), position=(360, 1080)),
        button("X", "X", CLOSE, position=(620, 1100)),
        text("Text_money", "", 24, (255, 230, 150), position=(360, 1025)),
        text("Text_msg", "", 24, (255, 200, 160), position=(360, 175)),
    ])
    root.add(*[good_row(k) for k in range(LIST_ROWS)])
    write(asset("rmbshop/shop.csb"), root,
          comment="The diamond shop: rows of goods with their buy buttons, the money and a message line. "
                  "Made by tools/home/make_home_services.py.")


def goods_table():
    rows = []
    for good, item, pieces, price, name, picture in GOODS:
        row = {"id": good, "price": price, "name": name, "picture": picture}
        if item is not None:
            row.update(item=item, pieces=pieces)
        rows.append(row)
    plist.write(asset("rmbshop/shop_goods.xml"), {"goods": rows})


def text_panel(name, file, title, comment):
    root = node("Node", name, cls="MyClass", size=FULL_SCREEN, children=[
        node("Panel", name + "_cover", size=FULL_SCREEN, backgroundColor=(0, 0, 0), backgroundOpacity=160,
             touchEnabled=True),
        image(name + "_bg", "res/img/gonggao_bg.png", position=(360, 660)),
        text("Text_title", title, 34, (255, 230, 170), position=(360, 920)),
        text("Text_nr", "", 26, (235, 225, 205), position=(360, 660), areaSize=(500, 360), hAlign="left",
             vAlign="top"),
        button("X", "X", CLOSE, position=(610, 940)),
    ])
    write(asset(file), root, comment=comment + " Made by tools/home/make_home_services.py.")


def pictures():
    png.write(asset("rmbshop/shop_row.png"), 580, 110,
              rounded_box(580, 110, 14, (58, 62, 84), (120, 140, 200)))
    png.write(asset("rmbshop/shop_buy.png"), 130, 60, rounded_box(130, 60, 12, (70, 110, 60), (150, 200, 120)))
    png.write(asset("rmbshop/shop_map.png"), 84, 84, item_pictures.picture("map", 84, (170, 150, 110)))
    png.write(asset("rmbshop/shop_maps.png"), 84, 84, item_pictures.picture("maps", 84, (200, 170, 90)))
    png.write(asset("res/img/gonggao_bg.png"), 600, 700, rounded_box(600, 700, 20, (40, 34, 30), (190, 160, 110)))


def main():
    shop()
    goods_table()
    text_panel("gonggao", "res/gonggao.csb", "Notice", "The notices panel: the stored notice and a close button.")
    text_panel("huodong", "res/huodong.csb", "Events", "The events panel: what the events need, and a close "
               "button.")
    pictures()


if __name__ == "__main__":
    main()
