#!/usr/bin/env python3
"""Writes the home services' assets: the shop's panel "rmbshop/shop.csb" with its rows of goods and
its diamonds to earn, its goods table "rmbshop/shop_goods.xml" and pictures, the notices panel
"res/gonggao.csb" and the events panel "res/huodong.csb" with its sign-in days and redeem box.
Run from anywhere; the output is deterministic."""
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

# The goods, top first: (shop id, carried item or None, pieces, price, currency, name key,
# picture). Maps 3 to 5 are 1103 to 1105; 1110 is the bundle of the three. The maps and the bundle
# cost diamonds ("zuan"), the tomb's supplies money (None).
GOODS = [
    (1103, None, 0, 100, "zuan", "shop_map3", "rmbshop/shop_map.png"),
    (1104, None, 0, 160, "zuan", "shop_map4", "rmbshop/shop_map.png"),
    (1105, None, 0, 240, "zuan", "shop_map5", "rmbshop/shop_map.png"),
    (1110, None, 0, 400, "zuan", "shop_maps", "rmbshop/shop_maps.png"),
    (1016, 16, 50, 60, None, "shop_huoba", "prop/C016.png"),
    (1017, 17, 1, 120, None, "shop_qiaogun", "prop/C017.png"),
    (1022, 22, 6, 40, None, "shop_zao", "prop/C022.png"),
]
# The sign-in calendar's seven days: four in the upper row, three below.
DAY_PLACES = [(150, 860), (290, 860), (430, 860), (570, 860), (220, 690), (360, 690), (500, 690)]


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
        text("shop_title", "Shop", 36, (220, 230, 255), position=(360, 1080)),
        button("X", "X", CLOSE, position=(620, 1100)),
        text("Text_money", "", 24, (255, 230, 150), position=(230, 1025)),
        text("Text_zuan", "", 24, (170, 220, 255), position=(490, 1025)),
        text("Text_msg", "", 24, (255, 200, 160), position=(360, 175)),
        # Diamonds to earn, on a strip under the list.
        image("shop_earn_bg", "rmbshop/shop_earn_bg.png", position=(360, 78)),
        button("free_zuan", "free_zuan", "rmbshop/shop_earn.png", position=(205, 78), title="", titleSize=20,
               titleColor=(235, 245, 255)),
        button("ad_zuan", "ad_zuan", "rmbshop/shop_earn.png", position=(515, 78), title="Advert +10 diamonds",
               titleSize=20, titleColor=(235, 245, 255)),
    ])
    root.add(*[good_row(k) for k in range(LIST_ROWS)])
    write(asset("rmbshop/shop.csb"), root,
          comment="The shop: rows of goods with their buy buttons, the money and a message line. "
                  "Made by tools/home/make_home_services.py.")


def goods_table():
    rows = []
    for good, item, pieces, price, currency, name, picture in GOODS:
        row = {"id": good, "price": price, "name": name, "picture": picture}
        if item is not None:
            row.update(item=item, pieces=pieces)
        if currency is not None:
            row.update(currency=currency)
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


def day_cell(index):
    number = index + 1
    return node("Node", "day_%d" % number, position=DAY_PLACES[index], children=[
        image("day_bg", "res/img/qiandao_day.png"),
        text("day_title", "Day %d" % number, 20, (255, 230, 170), position=(0, 58)),
        text("day_reward", "", 18, (235, 225, 205), position=(0, 16), areaSize=(124, 48), hAlign="center",
             vAlign="center"),
        text("day_count", "", 20, (255, 220, 120), position=(0, -24)),
        text("day_state", "", 18, (170, 230, 150), position=(0, -56)),
    ])


def events():
    root = node("Node", "huodong", cls="MyClass", size=FULL_SCREEN, children=[
        node("Panel", "huodong_cover", size=FULL_SCREEN, backgroundColor=(0, 0, 0), backgroundOpacity=160,
             touchEnabled=True),
        image("huodong_bg", "res/img/huodong_bg.png", position=(360, 640)),
        text("Text_title", "Events", 34, (255, 230, 170), position=(360, 1040)),
        button("X", "X", CLOSE, position=(625, 1050)),
        text("Text_qiandao", "Sign-in days", 26, (235, 225, 205), position=(360, 975)),
    ])
    root.add(*[day_cell(k) for k in range(7)])
    root.add(
        button("qiandao", "qiandao", "res/img/huodong_button.png", position=(360, 570), title="Claim today",
               titleSize=24, titleColor=(255, 245, 220)),
        text("Text_duihuan", "Redeem a code", 26, (235, 225, 205), position=(360, 480)),
        image("code_bg", "res/img/huodong_field.png", position=(280, 410)),
        node("TextField", "TextField_code", placeholder="", fontSize=24, maxLength=32, textColor=(255, 250, 235),
             position=(280, 410)),
        button("duihuan", "duihuan", "res/img/huodong_button_small.png", position=(555, 410), title="Redeem",
               titleSize=24, titleColor=(255, 245, 220)),
        text("Text_msg", "", 22, (255, 200, 160), position=(360, 300), areaSize=(560, 90), hAlign="center",
             vAlign="center"),
    )
    write(asset("res/huodong.csb"), root,
          comment="The events panel: a week of sign-in days with today's claim, the redeem-code box and a "
                  "message line. Made by tools/home/make_home_services.py.")


def pictures():
    png.write(asset("rmbshop/shop_row.png"), 580, 110,
              rounded_box(580, 110, 14, (58, 62, 84), (120, 140, 200)))
    png.write(asset("rmbshop/shop_buy.png"), 130, 60, rounded_box(130, 60, 12, (70, 110, 60), (150, 200, 120)))
    png.write(asset("rmbshop/shop_map.png"), 84, 84, item_pictures.picture("map", 84, (170, 150, 110)))
    png.write(asset("rmbshop/shop_maps.png"), 84, 84, item_pictures.picture("maps", 84, (200, 170, 90)))
    png.write(asset("res/img/gonggao_bg.png"), 600, 700, rounded_box(600, 700, 20, (40, 34, 30), (190, 160, 110)))
    png.write(asset("rmbshop/shop_earn_bg.png"), 640, 110, rounded_box(640, 110, 16, (40, 44, 60), (140, 160, 220)))
    png.write(asset("rmbshop/shop_earn.png"), 290, 64, rounded_box(290, 64, 12, (50, 80, 130), (130, 170, 230)))
    png.write(asset("res/img/huodong_bg.png"), 640, 900, rounded_box(640, 900, 20, (40, 34, 30), (190, 160, 110)))
    png.write(asset("res/img/qiandao_day.png"), 130, 160, rounded_box(130, 160, 12, (62, 52, 44), (150, 125, 90)))
    png.write(asset("res/img/qiandao_today.png"), 130, 160, rounded_box(130, 160, 12, (110, 84, 40), (250, 210, 110)))
    png.write(asset("res/img/qiandao_done.png"), 130, 160, rounded_box(130, 160, 12, (40, 58, 40), (110, 160, 100)))
    png.write(asset("res/img/huodong_button.png"), 240, 64, rounded_box(240, 64, 12, (70, 110, 60), (150, 200, 120)))
    png.write(asset("res/img/huodong_button_small.png"), 150, 60,
              rounded_box(150, 60, 12, (70, 110, 60), (150, 200, 120)))
    png.write(asset("res/img/huodong_field.png"), 380, 60, rounded_box(380, 60, 10, (25, 22, 20), (150, 125, 90)))


def main():
    shop()
    goods_table()
    text_panel("gonggao", "res/gonggao.csb", "Notice", "The notices panel: the stored notice and a close button.")
    events()
    pictures()


if __name__ == "__main__":
    main()
