#!/usr/bin/env python3
"""Writes the home economy's panels and pictures: the production panel "res/zhizuo.csb", the
stationing panel "res/jiaoyi_xuanren.csb", the trade panel "res/jiaoyi.csb" and the market
"res/jishi.csb", with the facility
pictures, grade frames, state icons, merchant faces, cards and stars. Every node name, tag and
callback name is the one the game looks up; popups start off screen. Deterministic."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from assetlib import png  # noqa: E402
from assetlib.draw import noise, outline, rounded_box  # noqa: E402
from assetlib.layout import button, image, node, text, write  # noqa: E402
from assetlib.paths import asset  # noqa: E402
from assetlib.portraits import FRAME_SIZE, frame  # noqa: E402

FULL = (720, 1280)
ECO = "du_img/economy/"
BUTTON = "du_img/home/home_anniu_ok.png"
# The exchange rows' buttons: the home button's shape on a near-black fill, for their titles are
# a pale olive while a deal is open and a mid grey once it is done, and only a dark ground sets
# off both.
DEAL = ECO + "deal.png"
SLOT = ECO + "goods.png"
LABEL = dict(titleSize=22, titleColor=(255, 240, 210))
INK = (250, 235, 210)
HIDDEN_RIGHT = (2000, 2000)
HIDDEN_LEFT = (-2000, 0)


def panel(name, children, **attributes):
    return node("Panel", name, size=FULL, children=children, **attributes)


def quantity_popup(extra=()):
    """The shared item quantity popup: "Panel_xiangqing" off screen, its box "Panel_tanchuang"."""
    box = node("Panel", "Panel_tanchuang", position=(110, 440), size=(500, 400), backgroundColor=(60, 46, 36),
               children=[
                   node("Node", "Node_img", position=(20, 260)),
                   text("Text_t1", "", 26, (240, 220, 180), position=(120, 360), anchor=(0, 1)),
                   text("Text_t2", "", 18, (210, 195, 170), position=(120, 320), anchor=(0, 1), areaSize=(360, 60),
                        hAlign="left"),
                   text("Text_at", "", 20, (230, 210, 170), position=(250, 220)),
                   text("Text_jiage", "", 22, (255, 220, 120), position=(250, 200)),
                   text("Text_n", "1", 24, (255, 255, 255), position=(250, 165)),
                   node("Slider", "Slider_1", position=(250, 120), size=(300, 8), pictures=[
                       ("bar", "map/shop/material_shop_track.png", None),
                       ("progress", "map/shop/material_shop_chuang_tiao.png", None),
                       ("ball", "map/shop/material_shop_chuang_dian.png", None)]),
                   button("Button_jian", "Nb_jian", "map/shop/material_shop_sub.png", callback_type="touch",
                          position=(60, 120)),
                   button("Button_jia", "Nb_jia", "map/shop/material_shop_add.png", callback_type="touch",
                          position=(440, 120)),
                   button("Button_ok", "NB_ok", BUTTON, callback_type="touch", position=(170, 40), title="OK",
                          **LABEL),
                   button("Button_x", "ZX", BUTTON, position=(330, 40), title="Back", **LABEL),
               ] + list(extra))
    return panel("Panel_xiangqing", [box], position=HIDDEN_RIGHT, backgroundColor=(0, 0, 0), backgroundOpacity=120,
                 touchEnabled=True)


def confirm_box(name, text_name, ok, cancel, position, ok_type="click"):
    """A question with yes and no; a yes the game acts on only at the touch's end reports touches."""
    return panel(name, [
        # Short enough that the trade log's line above it lies wholly outside its edge; wide enough
        # to hide the market's goods names beneath it, whose longest reach from x 38 to 682.
        image(name + "_bg", "du_img/home/home_huode.png", position=(360, 645), size=(660, 280)),
        text(text_name, "", 26, INK, position=(360, 690), areaSize=(540, 130)),
        button(name + "_ok", ok, BUTTON, callback_type=ok_type, position=(250, 560), title="Yes", **LABEL),
        button(name + "_x", cancel, BUTTON, position=(470, 560), title="No", **LABEL),
    ], position=position, backgroundColor=(0, 0, 0), backgroundOpacity=120, touchEnabled=True)


# Market -----------------------------------------------------------------------------------------

CARD = (300, 150)
# The hire card writes its price just under its lower edge, right of the portrait: the card steps
# up there, so that the price stands in the notch, clear of the card's edge.
PRICE_NOTCH = (118, 26)


def hire_card():
    # Dark enough under the name that its pale brown stands out.
    fill, edge = (66, 50, 37), (170, 135, 80)
    upper = rounded_box(CARD[0], CARD[1] - PRICE_NOTCH[1], 14, fill, edge)
    left = rounded_box(PRICE_NOTCH[0] + 14, CARD[1], 14, fill, edge)

    def pixel(x, y):
        parts = [part(x, y) for part, inside in ((upper, y < CARD[1] - PRICE_NOTCH[1]),
                                                 (left, x < PRICE_NOTCH[0] + 14)) if inside]
        parts = [p for p in parts if p[3] > 0]
        inner = [p for p in parts if p[:3] == fill]
        return max(inner or parts, key=lambda p: p[3]) if parts else (0, 0, 0, 0)

    return pixel


def market_lists():
    hires = node("Node", "kuang1", position=(0, 760), children=[
        button("Bt%d" % (k + 1), "rwan%d" % (k + 1), ECO + "card.png", position=(40 + 340 * k, 20), anchor=(0, 0),
               visible=False)
        for k in range(2)])
    # A good's price stands 30 points below its cell: the rows are far enough apart that the next
    # row's cells leave it in view.
    goods = node("Node", "kuang2", position=(0, 540), children=[
        button("Button_hs_%d" % k, "hs%d" % k, SLOT, position=(50 + 130 * (k % 5), 130 - 150 * (k // 5)),
               anchor=(0, 0))
        for k in range(10)])
    rows = []
    for k in range(5):
        y = 420 - 84 * k
        box = k == 4
        rows += [
            node("Node", "rwk__%d" % k, position=(20, y - 40)),
            text("jyText__%d" % k, "", 18, (200, 185, 160), position=(110, y + 22), anchor=(0, 0.5)),
            # What is given and what is got, each with its count: the longest, such as "Faded
            # rubbingX165", end clear of the next text and of the swap button (545).
            text("jyx__%d" % k, "", 18, INK, position=(110, y - 10), anchor=(0, 0.5)),
            text("jys__%d" % k, "", 18, INK, position=(340, y - 10), anchor=(0, 0.5)),
            button("jyButton__3_0" if box else "jyButton__%d" % k, "changshi" if box else "cj%d" % k, DEAL,
                   position=(620, y), title="", **LABEL),
        ]
    exchanges = node("Node", "kuang3", position=(0, 0), children=rows)
    return node("ScrollView", "ScrollView_2", position=(0, 40), size=(720, 1000), innerSize=(720, 1000),
                children=[hires, goods, exchanges])


def hire_popup():
    # The name stands right of the grade stars (120 to 240), whose row it shares.
    fields = [("Text_name", (380, 900)), ("Text_n", (360, 840)), ("Text_x", (200, 760)), ("Text_g", (360, 760)),
              ("Text_s", (520, 760)), ("Text_b", (200, 710)), ("Text_sl", (360, 710)), ("Text_fz", (520, 710)),
              ("Text_jn_name", (360, 650)), ("Text_tf_name", (360, 610)), ("Text_n_0", (360, 570)),
              ("Text_n_0_0", (360, 530)), ("Text_jiage", (360, 500))]
    # The story wraps within the board; the price stands clear above the three skill coins.
    wrapped = {"Text_n": dict(areaSize=(600, 80), hAlign="center", vAlign="center")}
    return panel("Panel_1", [
        # Tall enough to hold the hire and back buttons and hide the whole trade log row beneath them,
        # wide enough to hide the longest goods names.
        image("Panel_1_bg", ECO + "popup.png", position=(360, 665), size=(660, 830)),
        *[text(name, "", 22, INK, position=at, **wrapped.get(name, {})) for name, at in fields],
        node("Node", "Node_xing", position=(120, 880)),
        *[node("Node", "Node_k%d" % n, position=(150 + 150 * n, 420)) for n in (1, 2, 3)],
        button("Button_queding", "queding", BUTTON, position=(250, 350), title="Hire", **LABEL),
        button("Button_quxiao", "quxiao", BUTTON, position=(470, 350), title="Back", **LABEL),
    ], position=HIDDEN_LEFT, backgroundColor=(0, 0, 0), backgroundOpacity=120, touchEnabled=True)


def market_layout():
    root = node("Node", "jishi", cls="MyClass", size=FULL, children=[
        panel("Panel_dim", [], backgroundColor=(0, 0, 0), backgroundOpacity=150, touchEnabled=True),
        image("jishi_bg", ECO + "market.png", position=(360, 620)),
        text("Text_title", "Market", 34, (255, 225, 160), position=(360, 1190)),
        # Clear of the restock button's right edge (443) even at its widest, "59m 59s to new stock".
        text("Text_time", "", 22, INK, position=(570, 1120)),
        text("Text_qian", "", 26, (255, 230, 150), position=(120, 1120), visible=False),
        market_lists(),
        button("Button_shuaxin", "shuaxin", BUTTON, position=(360, 1120), title="Restock", **LABEL),
        button("Button_X", "X", BUTTON, position=(640, 1190), title="Close", **LABEL),
        button("Button_wen", "wen", BUTTON, position=(80, 1190), title="?", **LABEL),
        hire_popup(),
        quantity_popup(),
        confirm_box("Panel_2", "Text_cj", "sjok", "sjZX", HIDDEN_RIGHT, ok_type="touch"),
        confirm_box("Panel_shuaxin", "Text_cj_8", "shuaxinok", "sxZX", (2000, 0)),
        panel("Panel_huode", [
            image("huode_bg", "du_img/home/home_huode.png", position=(360, 640)),
            node("Node", "huode_img", position=(200, 640)),
            text("Text_huode", "", 26, INK, position=(400, 680)),
            button("Button_huodeok", "huodeok", BUTTON, position=(360, 560), title="OK", **LABEL),
        ], position=HIDDEN_RIGHT, backgroundColor=(0, 0, 0), backgroundOpacity=120, touchEnabled=True),
    ])
    write(asset("res/jishi.csb"), root, comment="The market. Made by tools/home/make_home_economy.py.")


# Production -------------------------------------------------------------------------------------

# The selection frame rings a recipe's 96-point button and the name under it: from 8 points left
# of the button to 8 right, from its top (the grid's top row lies at its scroll view's edge) to 44
# points below it, where a two-line name ends at 33.
SELECT = (112, 140)
SELECT_ANCHOR = (8 / SELECT[0], 1)


def production_layout():
    """The recipe grid fills "Panel_wo" from code; the material lines and stock texts start hidden.
    OK, plus, minus, batch and the recipes report touches; close and help one click per tap."""
    lines = []
    for j in range(5):
        x = 70 + 130 * j
        lines.append(button("Button_y_%d" % j, "y%d" % j, SLOT, position=(x, 360), visible=False, children=[
            # The name stands on the slot and the ingredient's picture, hung at (0, 5) of the
            # name's box, lies in the slot: the box reaches from the slot's foot to above it.
            text("Text_xn_%d" % j, "", 18, INK, position=(6, 1), anchor=(0, 0), areaSize=(84, 140), hAlign="center",
                 children=[]),
            text("Text_xs_%d" % j, "", 18, (120, 220, 120), position=(80, 86))]))
        lines.append(text("Text_S_%d" % j, "", 20, INK, position=(x, 262), visible=False))
    controls = node("Panel", "Panel_2", size=FULL, children=lines + [
        node("Slider", "Slider_1_0", position=(360, 200), size=(373, 8), pictures=[
            ("bar", "map/shop/material_shop_track.png", None),
            ("progress", "map/shop/material_shop_chuang_tiao.png", None),
            ("ball", "map/shop/material_shop_chuang_dian.png", None)]),
        node("Node", "Button_z", position=(60, 470)),
        text("Text_xnz", "", 26, (255, 225, 160), position=(170, 540), anchor=(0, 0.5)),
        text("Text_2", "", 18, INK, position=(170, 490), anchor=(0, 0.5), areaSize=(480, 50), hAlign="left"),
        text("Text_shulaing", "Quantity", 22, INK, position=(360, 236)),
        button("Button_ok", "ok", BUTTON, callback_type="touch", position=(360, 110), title="Make", **LABEL),
        button("Button_jia", "Nb_jia", "map/shop/material_shop_add.png", callback_type="touch", position=(610, 200)),
        button("Button_jian", "Nb_jian", "map/shop/material_shop_sub.png", callback_type="touch",
               position=(110, 200)),
    ])
    root = node("Node", "zhizuo", cls="MyClass", size=FULL, children=[
        panel("Panel_dim", [], backgroundColor=(0, 0, 0), backgroundOpacity=150, touchEnabled=True),
        image("zhizuo_bg", ECO + "market.png", position=(360, 620)),
        node("Node", "Node_logo", position=(30, 1090)),
        # The bench's name has its own line under the help button, which stands where a short name
        # would end.
        text("Text_1", "", 28, (255, 225, 160), position=(150, 1140), anchor=(0, 0.5)),
        text("Text_t", "", 20, INK, position=(400, 1072), areaSize=(520, 52)),
        button("wenhao_1", "wen", "map/shop/wenhao.png", position=(250, 1190)),
        button("Button_X", "X", BUTTON, position=(640, 1190), title="Close", **LABEL),
        text("Text_205", "Held", 20, INK, position=(540, 580)),
        text("Text_xzs", "", 20, INK, position=(610, 580)),
        node("ScrollView", "ScrollView_wo", position=(0, 620), size=(720, 420), innerSize=(720, 420), children=[
            node("Panel", "Panel_wo", position=(15, 420), children=[
                image("Sprite_lvkuang", ECO + "select.png", position=(15, 0), anchor=SELECT_ANCHOR)])]),
        controls,
        text("zhizuozhong", "At work", 24, (255, 210, 120), position=(360, 160), visible=False),
        node("Panel", "Panel_ShengJi", position=(-2000, 0), size=(720, 200)),
        text("Button_shengji", "Upgrade", 24, (255, 230, 150), position=(360, 60), visible=False),
        text("Button_xiufu", "Repair", 24, (255, 230, 150), position=(360, 60), visible=False),
        image("hongdian_1", "res/img/hongdian.png", position=(120, 540), visible=False),
        image("zhi_zao_kuang", ECO + "tag.png", position=(172, 230), children=[
            text("Text_s", "", 18, INK, position=(60, 20))]),
        text("Text_jieyue", "A fifth saved", 18, (120, 220, 120), position=(600, 420), visible=False),
        button("Button_piliang", "pi_liang", BUTTON, callback_type="touch", position=(590, 110), title="Batch",
               **LABEL),
    ])
    write(asset("res/zhizuo.csb"), root, comment="The production panel. Made by tools/home/make_home_economy.py.")


def stationing_layout():
    """Forty character buttons, five to a row, hidden until the game lists the obtained ones; each
    reports its touch as "an" and its number. The rows stand 162 apart (the game sizes the list to
    match), so a name under its slot reaches the top edge of the slot below: the names come after
    every slot and lie over that edge."""
    slots, names = [], []
    for k in range(40):
        x, y = 20 + 128 * (k % 5), -162 * (k // 5) - 130
        slots.append(button("Button_r_%d" % k, "an%d" % k, ECO + "slot.png", callback_type="touch",
                            position=(x, y), anchor=(0, 0), visible=False))
        names.append(text("Text_%d" % k, "", 18, INK, position=(x + 60, y - 10), visible=False))
    cells = slots + names
    root = node("Node", "jiaoyi_xuanren", cls="MyClass", size=FULL, children=[
        panel("Panel_dim", [], backgroundColor=(0, 0, 0), backgroundOpacity=150, touchEnabled=True),
        image("xuanren_bg", ECO + "popup.png", position=(360, 660)),
        text("Text_1", "", 24, INK, position=(360, 960), areaSize=(600, 60)),
        node("ScrollView", "ScrollView_1", position=(30, 400), size=(660, 500), innerSize=(660, 500), children=[
            node("Panel", "Panel_3", position=(0, 500), children=cells)]),
        # Inside the popup's frame, under the list.
        button("Button_X", "X", BUTTON, position=(360, 352), title="Close", **LABEL),
    ])
    write(asset("res/jiaoyi_xuanren.csb"), root,
          comment="The stationing panel. Made by tools/home/make_home_economy.py.")


# Trade ------------------------------------------------------------------------------------------

def trade_layout():
    """The merchant's goods on top, the player's below, each list of six beside its column; the
    goods buttons and list slots are made in code. The deal and the popup's steps report touches."""
    root = node("Node", "jiaoyi", cls="MyClass", size=FULL, children=[
        panel("Panel_dim", [], backgroundColor=(0, 0, 0), backgroundOpacity=150, touchEnabled=True),
        image("jiaoyi_bg", ECO + "market.png", position=(360, 620)),
        # The merchant's list ends below the close and help buttons, so no count hides under them.
        node("ScrollView", "ScrollView_sh", position=(0, 880), size=(720, 285), innerSize=(720, 300), children=[
            node("Panel", "Panel_sh", position=(15, 300))]),
        node("Node", "UI_shjiaoyilan", position=(0, 711), tag=11),
        node("Panel", "Panel_jiangjia", position=(0, 430), size=(720, 260), children=[
            # The companion's portrait is 140 tall: the merchant's stands clear above it.
            node("Node", "s_img", position=(40, 160)),
            node("Node", "i_img", position=(40, 10)),
            text("jiangjiatext", "", 22, INK, position=(420, 190), areaSize=(440, 90)),
            button("Button_1", "jiaoyiok", BUTTON, callback_type="touch", position=(560, 60), title="Deal",
                   opacity=0, visible=False, **LABEL),
        ]),
        node("Node", "UI_wojiaoyilan", position=(0, 305), tag=13),
        node("ScrollView", "ScrollView_wo", position=(0, 20), size=(720, 280), innerSize=(720, 280), children=[
            node("Panel", "Panel_wo", position=(15, 280))]),
        image("jiaoyi_kuang", ECO + "bubble.png", position=(85, 791), visible=False),
        # The remark on the good just moved reads under the verdict, in the panel's own ink: the mark
        # under the slot shows which good it is about.
        text("pingjiatext", "", 20, (200, 185, 160), position=(410, 548), areaSize=(440, 50), visible=False),
        button("Button_X", "X", BUTTON, position=(640, 1200), title="Close", **LABEL),
        button("Button_wen", "wen", BUTTON, position=(80, 1200), title="?", **LABEL),
        quantity_popup(),
    ])
    write(asset("res/jiaoyi.csb"), root, comment="The trade panel. Made by tools/home/make_home_economy.py.")


# Pictures -----------------------------------------------------------------------------------------

FACES = [(150, 110, 80), (90, 120, 150), (120, 150, 90), (160, 90, 120), (190, 150, 60), (200, 70, 60)]


def face(skin, variant):
    """A merchant's face on a dark card: cap of the variant's colour, two eyes, a smile."""
    def pixel(x, y):
        cu, cv = x - 45.5, y - 50.5
        d = math.hypot(cu, cv)
        if d < 30:
            if math.hypot(abs(cu) - 11, cv + 6) < 4:
                return (30, 20, 20, 255)
            if 10 < cv < 16 and abs(cu) < 12:
                return (120, 40, 40, 255)
            return (225, 190, 150, 255)
        if cv < -18 and abs(cu) < 36 - (variant % 3) * 4:
            return (*skin, 255)
        g = 0.85 + 0.15 * noise(x // 3, y // 3)
        return (int(50 * g), int(40 * g), int(34 * g), 255)

    return pixel


def remark_mark():
    """The mark under the trade slot the merchant remarks on: the picture is centred on the slot,
    and only its foot, below the slot and its name, is drawn, a small tab pointing up at the good;
    the slot's picture, name and count stay in view."""
    tab = rounded_box(60, 18, 6, (240, 230, 200), (120, 90, 60))

    def pixel(x, y):
        if y >= 142:
            return tab(x - 20, y - 142) if 20 <= x < 80 else (0, 0, 0, 0)
        if y >= 134 and abs(x - 49.5) < y - 133:
            return (240, 230, 200, 255)
        return (0, 0, 0, 0)

    return pixel


def pictures():
    # The grade frames, stars and occupation dots are the expedition pictures' (make_expedition_assets.py).
    for f, colour in ((1, (170, 120, 70)), (2, (90, 160, 90)), (3, (200, 90, 60))):
        png.write(asset("du_img/zhi_zao_logo%d.png" % f), 110, 110, rounded_box(110, 110, 20, colour, (60, 40, 30)))
    # The lists' backdrop: strips laid one under the next, 212 apart, down a list as long as its
    # rows (the workbench's, the trade's and the descent's); side edges only, so that they join into
    # one column whose end the list's own edge cuts cleanly. 660 wide: from the lists' x 30 it holds
    # six columns of 110 and stays inside the descent's board.
    png.write(asset("du_img/jiao_yi_bian.png"), 660, 212,
              lambda x, y: (120, 95, 60, 255) if min(x, 659 - x) < 4 else (60, 45, 30, 90))
    png.write(asset(ECO + "select.png"), *SELECT, outline(*SELECT, (120, 240, 120)))
    png.write(asset(ECO + "tag.png"), 120, 40, rounded_box(120, 40, 10, (70, 55, 40), (170, 135, 80)))
    png.write(asset(ECO + "goods.png"), 96, 96, rounded_box(96, 96, 12, (40, 31, 25), (110, 85, 55)))
    png.write(asset(ECO + "slot.png"), 120, 138, rounded_box(120, 138, 10, (70, 55, 40), (150, 115, 70)))
    png.write(asset(ECO + "bubble.png"), 100, 160, remark_mark())
    # The trade's name plate, solid: the merchant's orange name reads on it over any coat.
    png.write(asset("du_img/namep.png"), 100, 30, rounded_box(100, 30, 8, (30, 22, 18), (90, 68, 45)))
    for t, skin in ((1, (220, 180, 50)), (2, (120, 90, 60)), (3, (50, 80, 160))):
        png.write(asset("battle/people_img/lf%d.png" % t), 120, 120, face(skin, t))
    for v, skin in enumerate(FACES):
        png.write(asset("battle/people_img/js%d.png" % v), 90, 90, face(skin, v))
    # Over the hire cards' busts and the trade's merchant, whose orange name stands on its foot.
    png.write(asset("du_img/rw_kuang.png"), *FRAME_SIZE, frame((200, 170, 110)))
    # A panel hides what lies under it: drawn opaque. The two large ones keep a palette, which
    # decodes faster at the panels' first open.
    png.write(asset(ECO + "market.png"), 700, 1180, rounded_box(700, 1180, 24, (52, 40, 32), (150, 115, 70)),
              palette=True)
    png.write(asset(ECO + "card.png"), *CARD, hire_card())
    png.write(asset(DEAL), 150, 58, rounded_box(150, 58, 18, (34, 25, 16), (220, 180, 110)))
    png.write(asset(ECO + "popup.png"), 640, 700, rounded_box(640, 700, 20, (60, 46, 36), (170, 135, 80)),
              palette=True)


def main():
    production_layout()
    stationing_layout()
    trade_layout()
    market_layout()
    pictures()


if __name__ == "__main__":
    main()
