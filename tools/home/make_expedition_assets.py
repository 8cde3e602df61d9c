#!/usr/bin/env python3
"""Writes the expeditions' and the tomb descent's assets: the layouts "res/tansuo.csb",
"res/tansuo_xuanren.csb", "res/guaji_jiesuan.csb", "res/xiamu_chufa.csb", "res/xiamu_xuanren.csb",
"res/xiamu_wupin.csb" and "res/renwu.csb" with every node, tag and callback name the home looks up;
the pictures of their frames, bars, badges and site views; the party places' particle
"du_img/mjf.plist"; and their texts in "text.xml". Buttons that act on a touch's end report
touches, the others one click per tap. Deterministic."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from assetlib import particle, png  # noqa: E402
from assetlib.draw import disc, rounded_box, solid  # noqa: E402
from assetlib.layout import button, image, node, sprite, text, write  # noqa: E402
from assetlib.names import PLACES  # noqa: E402
from assetlib.paths import asset  # noqa: E402
from assetlib.portraits import FRAME_SIZE, frame  # noqa: E402
from assetlib.texts import add_texts  # noqa: E402

FULL = (720, 1280)
BUTTON = "du_img/home/home_anniu_ok.png"
SMALL = "du_img/home/home_anniu.png"
BOARD = "du_img/home/home_huode.png"
# A full panel's board reaches past the home's top buttons (to y 1262), so none of them peeks over it.
PAGE = (700, 1264)
LABEL = dict(titleSize=22, titleColor=(255, 240, 210))
WARM = (255, 235, 200)
OFF = (2000, 0)
NAME_ON_BUTTON = dict(areaSize=(140, 50), hAlign="center", vAlign="center")
SITES = 9
SITE_NAMES = ["Old Well", "Reed Marsh", "Pine Ridge", "Stone Quarry", "Burial Mound", "Bamboo Grove",
              "Salt Cave", "River Gorge", "Iron Hill"]


def panel(name, children=(), size=FULL, **attributes):
    return node("Panel", name, size=size, children=list(children), **attributes)


def root(name, children):
    return node("Node", name, cls="MyClass", size=FULL, children=[
        panel("Panel_dim", backgroundColor=(0, 0, 0), backgroundOpacity=160, touchEnabled=True)] + children)


def close(callback="X", at=(650, 1210)):
    return button(callback, callback, SMALL, position=at, title="X", **LABEL)


def help_button(at=(70, 1210)):
    return button("wen", "wen", SMALL, position=at, title="?", **LABEL)


def touch(name, callback, picture, **attributes):
    return button(name, callback, picture, callback_type="touch", **attributes)


def scroll(name, inner, children, position, size):
    return node("ScrollView", name, position=position, size=size, innerSize=size, children=[
        panel(inner, children, size=(size[0], 0), position=(0, size[1]))])


def grid(prefix, callback, count, columns, step, name_prefix=None, size=(110, 140), top=-30, left=20):
    """Buttons of the lists, rows downward from `top` under the inner panel's top, callbacks
    numbered from 1."""
    nodes = []
    for k in range(count):
        x, y = left + (k % columns) * step[0], top - (k // columns) * step[1]
        nodes.append(touch(prefix % k, callback % (k + 1), "an.png", position=(x, y), anchor=(0, 1), size=size,
                           visible=False))
        if name_prefix:
            # On the card's foot: below it, the name would run under the next row's cards.
            nodes.append(text(name_prefix % k, "", 18, position=(x + 55, y - size[1] + 12), visible=False))
    return nodes


# Exploration ------------------------------------------------------------------------------------

def tansuo():
    sites = []
    for s in range(SITES):
        y = -80 - s * 120
        sites += [
            touch("Button_%d" % s, "an%d" % s, "du_img/ts_anniu.png", position=(20, y), anchor=(0, 0.5),
                  size=(600, 110)),
            text("Text_t_%d" % s, "", 26, position=(220, y + 20)),
            text("Text_n_%d" % s, "", 20, position=(220, y - 18)),
            text("Text_r_%d" % s, "", 24, position=(520, y)),
        ]
    body = panel("Panel_board", [
        image("tansuo_bg", BOARD, position=(360, 640), size=(680, 1180)),
        text("Text_title", "Exploration", 32, WARM, position=(360, 1180)),
        scroll("ScrollView_1", "Panel_1", sites, (40, 90), (640, 1060)),
        close(), help_button(),
    ])
    write(asset("res/tansuo.csb"), root("tansuo", [body]),
          comment="The nine exploration sites. Made by tools/home/make_expedition_assets.py.")


def tansuo_xuanren():
    tools = [touch("Button_zwp_%d" % k, "zw%d" % k, "an.png", position=(20 + (k % 5) * 120, 360 - (k // 5) * 140),
                   anchor=(0, 0), size=(100, 100)) for k in range(10)]
    slots = [touch("Button_ywp_%d" % k, "yw%d" % k, "an.png", position=(20 + (k % 5) * 120, 360 - (k // 5) * 140),
                   anchor=(0, 0), size=(100, 100)) for k in range(10)]
    body = [
        image("xuanren_bg", BOARD, position=(360, 640), size=PAGE),
        panel("Panel_3", size=(600, 200), position=(60, 1010)),
        text("Text_d", "", 30, WARM, position=(360, 1220)),
        text("Text_1_0_0_0", "", 20, WARM, position=(360, 994)),
        touch("Button_ren", "renyuan", SMALL, position=(200, 950), title="", **LABEL),
        touch("Button_wu", "wupin", SMALL, position=(520, 950), title="", **LABEL),
        text("Text_1", "Party", 24, WARM, position=(200, 950)),
        text("Text_1_2", "Tools", 24, WARM, position=(520, 950), opacity=100),
        text("Text_home", "At home", 22, WARM, position=(120, 905)),
        # A card is drawn 119 wide: five a row, 120 apart from 6, fit the lists' 606 (the fifth ran past it).
        scroll("ScrollView_jia", "Panel_2", grid("Button_a_%d", "an%d", 40, 5, (120, 150), "Textx_%d", left=6),
               (57, 500),
               (606, 378)),
        text("Text_site", "At the site", 22, WARM, position=(130, 480)),
        scroll("ScrollView_wai", "Panel_2_0", grid("Button_b_%d", "ab%d", 40, 5, (120, 150), "Texts_%d", left=6),
               (57, 150),
               (606, 328)),
        # The tools' captions stand where the party's do, at the left above their grids, clear of the tabs.
        panel("Panel_wpz", [text("Text_own", "In the warehouse", 22, WARM, position=(108, 485))] + tools,
              size=(606, 540), position=(2000, 420)),
        panel("Panel_wpy", [text("Text_work", "At the site", 22, WARM, position=(73, 520))] + slots,
              size=(606, 540), position=(2000, -120)),
        # The site's line and its figures under the tools' second row of slots (it ends at y 100).
        text("Text_c_0", "", 22, WARM, position=(150, 70)),
        text("Text_rycl_0", "", 22, WARM, position=(150, 40)),
        text("Text_rycl", "", 22, WARM, position=(330, 40)),
        text("Text_wpcl", "", 22, WARM, position=(470, 40)),
        touch("Button_ok", "ok", BUTTON, position=(600, 90), title="Send", **LABEL),
        close(), help_button(),
        panel("Panel_4", [
            image("tip_bg", BOARD, position=(360, 640), size=(560, 300)),
            text("Text_tip", "Tools once committed keep working until their time runs out and cannot be taken "
                 "back. Tap Send again to commit.", 24, WARM, position=(360, 660), areaSize=(480, 160)),
            button("Button_zd", "zd", BUTTON, position=(360, 540), title="I see", **LABEL),
        ], position=OFF, backgroundColor=(0, 0, 0), backgroundOpacity=120, touchEnabled=True),
    ]
    write(asset("res/tansuo_xuanren.csb"), root("tansuo_xuanren", body),
          comment="A site's party and tools. Made by tools/home/make_expedition_assets.py.")


def guaji_jiesuan():
    body = [
        image("guaji_bg", BOARD, position=(360, 640), size=(680, 700)),
        text("Text_title", "While you were away", 30, WARM, position=(360, 940)),
        # One entry a site's find: the same thing found at two sites is listed twice.
        text("Text_sites", "Listed site by site: a find of two sites shows twice.", 20, WARM, position=(360, 893)),
        # Five finds a row, 114 apart from 22 in: the fifth icon ends at 562, so the view is wider
        # than the list's own width.
        node("ScrollView", "ScrollView_1", position=(60, 420), size=(600, 440), innerSize=(555, 440),
             children=[panel("Panel_wp", size=(555, 120), anchor=(0, 1), position=(0, 440))]),
        button("Button_X", "an_X", BUTTON, position=(360, 360), title="Collect", **LABEL),
    ]
    write(asset("res/guaji_jiesuan.csb"), root("guaji_jiesuan", body),
          comment="The idle settlement. Made by tools/home/make_expedition_assets.py.")


# Tomb descent -----------------------------------------------------------------------------------

# Each tomb's button holds its share explored at one place: the bar along its lower left, the
# figure to the right of the bar's full length, so that neither covers the other at 100 %.
MAP_BUTTON = (460, 120)
SHARE_BAR_AT = (30, 16)
SHARE_AT = (395, 23)


def tomb_name(n):
    """Tomb n opens "map<n>": its button is called as the map's bars and the shop call it."""
    return PLACES["map%d" % n]


def map_button(n, at, visible=True):
    return button("Button_%d" % n, "an%d" % n, "du_img/xm_ditu.png", position=at, visible=visible,
                  title=tomb_name(n), **LABEL, children=[
                      text("Text_t", "", 22, position=SHARE_AT),
                      sprite("ts_jindutiao", "du_img/ts_jindutiao.png", position=SHARE_BAR_AT, anchor=(0, 0),
                             scale=(0, 1)),
                  ])


def first_map_button(n, at):
    """Tombs 1 and 2 keep their share's text and bar on the panel itself, placed as inside the others."""
    def on_panel(offset):
        return (at[0] - MAP_BUTTON[0] // 2 + offset[0], at[1] - MAP_BUTTON[1] // 2 + offset[1])
    return [
        button("Button_%d" % n, "an%d" % n, "du_img/xm_ditu.png", position=at, title=tomb_name(n), **LABEL),
        text("Text_tsd%d" % n, "", 22, position=on_panel(SHARE_AT)),
        sprite("ts_jindutiao_%d" % n, "du_img/ts_jindutiao.png", position=on_panel(SHARE_BAR_AT), anchor=(0, 0),
               scale=(0, 1)),
    ]


def xiamu_chufa():
    body = [
        image("chufa_bg", BOARD, position=(360, 640), size=(680, 1100)),
        text("Text_title", "Choose a tomb", 32, WARM, position=(360, 1130)),
        *first_map_button(1, (360, 980)),
        *first_map_button(2, (360, 820)),
        map_button(3, (360, 660), visible=False),
        map_button(4, (360, 500), visible=False),
        map_button(5, (360, 340), visible=False),
        button("Button_buy", "buy", BUTTON, position=(360, 170), title="More tombs", **LABEL),
        close(at=(650, 1150)), help_button(at=(70, 1150)),
        panel("Panel_1", [
            image("buy_bg", BOARD, position=(360, 640), size=(560, 340)),
            # True with any maps held, all five included: the shop then has none left to sell.
            text("Text_buy", "The maps of tombs 3 to 5 are sold in the diamond shop; a tomb whose map you hold "
                 "stands above. Once all five stand there the shop has no map left, and the Endless Vault "
                 "goes on down to its thirtieth level.", 22, WARM, position=(360, 700), areaSize=(480, 190)),
            button("Button_goumai", "goumai", BUTTON, position=(250, 540), title="Shop", **LABEL),
            button("Button_likai", "likai", BUTTON, position=(470, 540), title="Back", **LABEL),
        ], position=(-2000, 0), backgroundColor=(0, 0, 0), backgroundOpacity=120, touchEnabled=True),
    ]
    write(asset("res/xiamu_chufa.csb"), root("xiamu_chufa", body),
          comment="The tomb choice. Made by tools/home/make_expedition_assets.py.")


def xiamu_xuanren():
    places = [touch("Button_a_%d" % k, "an%d" % (k + 1), "du_img/xiamu_wei.png",
                    position=(30 + (k % 3) * 225, 1010 - (k // 3) * 160), anchor=(0, 0)) for k in range(6)]
    body = [
        image("xuanren_bg", BOARD, position=(360, 640), size=PAGE),
        text("Text_title", "Choose the party", 30, WARM, position=(360, 1230)),
        panel("Panel_2_8", places, size=(720, 340), position=(0, 0)),
        # Below the list, beside the button: the places' second row covers the line under the first.
        text("Text_fz_name", "Carries", 22, WARM, position=(110, 90)),
        text("Text_FZ", "0", 26, WARM, position=(200, 90)),
        # The list's view ends where the places' second row begins (y 850), so that a row scrolled
        # up passes under the places, not over their level squares; its first row stands at the
        # view's top.
        scroll("ScrollView_wai", "Panel_2_0",
               grid("Button_b_%d", "ab%d", 40, 5, (131, 153), size=(120, 140), top=20), (20, 150), (680, 700)),
        touch("Button_ok", "ok", BUTTON, position=(360, 90), title="Pack", **LABEL),
        close(at=(650, 1230)), help_button(at=(70, 1230)),
    ]
    write(asset("res/xiamu_xuanren.csb"), root("xiamu_xuanren", body),
          comment="The descent's party. Made by tools/home/make_expedition_assets.py.")


def quantity_popup():
    return panel("Panel_xiangqing", [
        panel("Panel_tanchuang", [
            image("tc_bg", BOARD, position=(360, 640), size=(600, 520)),
            node("Node", "Node_img", position=(130, 780)),
            text("Text_t1", "", 26, WARM, position=(420, 830)),
            text("Text_t2", "", 20, WARM, position=(420, 760), areaSize=(360, 100)),
            # The track and its slim knob end clear of "-" and "+", so that its last steps are seen and
            # reached, and a knob short of the end shows the track left beyond it.
            node("Slider", "Slider_1", position=(374, 640), size=(348, 30), percent=0,
                 pictures=[("bar", "du_img/ts_jindutiao_di.png", None), ("progress", "du_img/ts_jindutiao.png", None),
                           ("ball", "du_img/xm_hua.png", None)]),
            touch("Nb_jian", "Nb_jian", SMALL, position=(152, 640), title="-", **LABEL),
            touch("Nb_jia", "Nb_jia", SMALL, position=(598, 640), title="+", **LABEL),
            text("Text_n", "1", 28, WARM, position=(360, 580)),
            touch("NB_ok", "NB_ok", BUTTON, position=(360, 480), **LABEL),
            text("Text_at", "", 24, WARM, position=(360, 480), z=5),
            button("ZX", "ZX", SMALL, position=(620, 860), title="X", **LABEL),
        ]),
    ], position=(2000, 2000), backgroundColor=(0, 0, 0), backgroundOpacity=120, touchEnabled=True, z=50)


def xiamu_wupin():
    body = [
        image("wupin_bg", BOARD, position=(360, 640), size=PAGE),
        # Right of the help button, which stands at (70, 1230).
        text("Text_sh", "Backpack", 26, WARM, position=(190, 1210)),
        text("Text_FZ", "0/0", 26, WARM, position=(560, 1210)),
        # The game puts the list's top at the view's top; hung 10 under its own place, the first
        # row's counts, written from the slots' top edge, keep their tops inside the view.
        node("ScrollView", "ScrollView_sh", position=(0, 920), size=(720, 265), innerSize=(720, 265),
             children=[panel("Panel_sh", size=(720, 10), anchor=(0, 1), position=(15, 265))]),
        text("Text_sq", "Artefacts", 24, WARM, position=(120, 880)),
    ]
    for k in range(3):
        x = 220 + k * 150
        body += [sprite("sq_kuang%d" % k, "du_img/xm_sq.png", position=(x + 50, 840)),
                 # The game lays an 84-point icon from the holder's corner: 8 in, it sits centred in the
                 # 100-point slot.
                 node("Node", "Node_sq%d" % k, tag=300 + k, position=(x + 8, 798)),
                 touch("Button_sq%d" % k, "sq%d" % k, "du_img/xm_sq.png", position=(x + 50, 840), opacity=0)]
    body += [
        text("Text_wo", "Warehouse", 26, WARM, position=(120, 760)),
        node("ScrollView", "ScrollView_wo", position=(0, 150), size=(720, 580), innerSize=(720, 580),
             children=[panel("Panel_wo", size=(720, 0), position=(15, 580))]),
        node("Node", "Button_22", children=[
            touch("Button_ok", "ok", BUTTON, position=(560, 90), title="Descend", **LABEL)]),
        button("Button_back", "back", BUTTON, position=(160, 90), title="Party", **LABEL),
        close(at=(650, 1250)), help_button(at=(70, 1250)),
        quantity_popup(),
    ]
    write(asset("res/xiamu_wupin.csb"), root("xiamu_wupin", body),
          comment="The tomb backpack. Made by tools/home/make_expedition_assets.py.")


def renwu():
    slots = grid("Button_b_%d", "ab%d", 40, 5, (131, 153), size=(120, 140))
    slots.append(sprite("kuang", "du_img/rw_xuanze.png", position=(1, 1232), anchor=(0, 1), z=10))
    page = [
        image("up_bg", BOARD, position=(360, 640), size=PAGE),
        text("Text_name2", "", 30, WARM, position=(360, 1150)),
        node("Node", "Node_4", position=(110, 880)),
        node("Node", "Node_7", position=(40, 1090)),
        text("Text_lv", "", 26, (255, 220, 120), position=(300, 850)),
    ]
    for row, (label, value, gain, y) in enumerate((("Blood", "Text_x_0", "Text_x_0_0", 780),
                                                   ("Attack", "Text_g_0", "Text_g_0_0", 738),
                                                   ("Speed", "Text_s_0", None, 696),
                                                   ("Dodge", "Text_b_0", None, 654))):
        page += [text("Text_l%d" % row, label, 22, WARM, position=(260, y)),
                 text(value, "", 22, position=(343, y), anchor=(0, 0.5))]
        if gain:
            page.append(text(gain, "", 22, (120, 255, 120), position=(400, y), anchor=(0, 0.5)))
    for p in range(3):
        x = 156 + 150 * p
        page += [touch("Button_wa%d" % p, "wa%d" % p, "an.png", position=(x, 480), size=(96, 96)),
                 node("Node", "Node_p%d" % p, position=(x - 40, 440)),
                 text("Text_wp_n%d" % p, "", 16, position=(x, 420), areaSize=(140, 0)),
                 text("Text_wp_s%d" % p, "", 22, position=(x, 390))]
    page += [
        touch("Button_upok", "upok", BUTTON, position=(360, 300), title="Level up", **LABEL),
        touch("Button_ZX", "ZX", SMALL, position=(650, 1210), title="<", **LABEL),
        panel("Panel_2", [
            image("cl_bg", BOARD, position=(300, 80), size=(600, 170)),
            sprite("renwu_jian_1", "du_img/rw_jian.png", position=(90, 170)),
        ] + [node("Node", "cl_%d" % k, position=(40 + 140 * k, 60)) for k in range(4)],
            size=(600, 170), position=(57, 245), visible=False),
    ]
    stats = []
    for row, (label, name) in enumerate((("Blood", "Text_x"), ("Attack", "Text_g"), ("Speed", "Text_s"),
                                         ("Dodge", "Text_b"), ("Food", "Text_sl"), ("Carries", "Text_fz"))):
        y = 380 - row * 36
        stats += [text("Text_sl%d" % row, label, 20, WARM, position=(380, y)), text(name, "", 20, position=(480, y))]
    body = [
        image("renwu_bg", BOARD, position=(360, 640), size=PAGE),
        scroll("ScrollView_wai", "Panel_2_0", slots, (20, 440), (680, 780)),
        text("Text_name", "", 28, WARM, position=(200, 400)),
        text("Text_n", "", 18, WARM, position=(180, 250), areaSize=(260, 160)),
        node("Node", "Node_xing", position=(60, 340)),
        node("Node", "Node_k1", position=(60, 120)),
        node("Node", "Node_k2", position=(120, 120)),
        node("Node", "Node_k3", position=(180, 120)),
        # A skill's or a talent's name is laid on its button, in two lines where it is long; it comes
        # after its button, so it shows over it, and stays under the level-up page, as the button does.
        touch("Button_jn", "jn", BUTTON, position=(420, 120), **LABEL),
        text("Text_jn", "", 18, WARM, position=(420, 120), **NAME_ON_BUTTON),
        touch("Button_tf", "tf", BUTTON, position=(580, 120), **LABEL),
        text("Text_tf", "", 18, WARM, position=(580, 120), **NAME_ON_BUTTON),
        touch("Button_openup", "openup", BUTTON, position=(360, 50), title="Level up", **LABEL),
        sprite("lv_dian", "du_img/lv_dian.png", position=(440, 70), visible=False),
        touch("Button_X", "X", SMALL, position=(650, 1250), title="X", **LABEL),
        touch("Button_wen", "wen", SMALL, position=(70, 1250), title="?", **LABEL),
    ] + stats + [
        panel("Panel_xiangqing", page, position=(-2000, 0), backgroundColor=(0, 0, 0), backgroundOpacity=200,
              touchEnabled=True),
        panel("Panel_1", [
            image("jn_bg", BOARD, position=(360, 640), size=(600, 500)),
            text("Text_ming", "", 28, WARM, position=(360, 840)),
            text("Text_jianjie", "", 22, WARM, position=(360, 740), areaSize=(520, 100)),
            text("Text_xiangqing", "", 20, WARM, position=(360, 600), areaSize=(520, 160)),
            touch("Button_X_X", "X_X", SMALL, position=(620, 860), title="X", **LABEL),
        ], position=(2000, 0), backgroundColor=(0, 0, 0), backgroundOpacity=150, touchEnabled=True),
    ]
    write(asset("res/renwu.csb"), root("renwu", body),
          comment="The roster and its level-up page. Made by tools/home/make_expedition_assets.py.")


# Pictures, particle, texts ------------------------------------------------------------------------

FRAME_COLOURS = [(150, 150, 150), (120, 200, 120), (90, 150, 230), (190, 110, 230), (240, 180, 60), (250, 90, 60)]


def pictures():
    for n, colour in enumerate(FRAME_COLOURS):
        png.write(asset("du_img/rw_kuang%d.png" % n), *FRAME_SIZE, frame(colour))
        png.write(asset("du_img/xing%d.png" % n), 30 * (n + 1), 26, disc(26, colour) if n == 0 else
                  (lambda c: lambda x, y: (*c, 255) if (x % 30) < 24 else (0, 0, 0, 0))(colour))
        png.write(asset("du_img/x%d.png" % n), 60, 60, disc(60, colour))
    for state, colour in ((1, (200, 120, 60)), (2, (90, 180, 90)), (3, (220, 90, 60)), (4, (220, 190, 60)),
                          (6, (80, 140, 220)), (7, (160, 160, 160))):
        png.write(asset("du_img/rwzt%d.png" % state), 36, 36, disc(36, colour))
    png.write(asset("du_img/ts_jindutiao.png"), 300, 14, rounded_box(300, 14, 6, (90, 200, 110), (60, 150, 80)))
    # The empty track the count slider's green fill runs along.
    png.write(asset("du_img/ts_jindutiao_di.png"), 300, 14, rounded_box(300, 14, 6, (40, 32, 24), (60, 150, 80)))
    png.write(asset("du_img/ts_anniu.png"), 600, 110, rounded_box(600, 110, 18, (70, 55, 40), (150, 120, 80)))
    # The settlement stacks copies 236 apart under its finds: edged at the sides only, they join into
    # one ground, not boxes of two rows each.
    png.write(asset("du_img/guaji_kuang.png"), 570, 236,
              lambda x, y: (120, 90, 60, 160) if x < 4 or x >= 566 else (60, 45, 30, 160))
    png.write(asset("du_img/xiamu_kuang.png"), 210, 150, rounded_box(210, 150, 16, (50, 40, 30), (180, 140, 90), 200))
    png.write(asset("du_img/xiamu_wei.png"), 210, 150, rounded_box(210, 150, 16, (35, 30, 25), (110, 90, 60), 200))
    png.write(asset("du_img/xm_ditu.png"), *MAP_BUTTON, rounded_box(*MAP_BUTTON, 20, (80, 60, 40), (170, 130, 80)))
    png.write(asset("du_img/xm_sq.png"), 100, 100, rounded_box(100, 100, 16, (40, 30, 50), (170, 120, 220)))
    png.write(asset("du_img/xm_hua.png"), 16, 36, rounded_box(16, 36, 8, (250, 230, 190), (200, 170, 120)))
    png.write(asset("du_img/lvx.png"), 30, 30, disc(30, (255, 220, 80)))
    png.write(asset("du_img/lv_dian.png"), 22, 22, disc(22, (230, 40, 40)))
    png.write(asset("du_img/rw_xuanze.png"), *FRAME_SIZE, frame((255, 240, 120), foot=False))
    png.write(asset("du_img/rw_jian.png"), 30, 20, solid((180, 160, 140)))
    for level in range(-1, 5):
        for kind, colour in (("s", (200, 80, 80)), ("g", (80, 180, 80)), ("c", (80, 120, 220))):
            png.write(asset("du_img/%s%d.png" % (kind, level)), 26, 26, disc(26, colour if level >= 0 else (90, 90, 90)))
    for s in range(SITES):
        tint = (60 + 20 * s, 90 + 10 * (s % 4), 70 + 15 * (s % 3))
        png.write(asset("res/img/tan_suo_p%d.jpg" % (s + 1)), 600, 200, rounded_box(600, 200, 24, tint, (40, 30, 20)))
    particle.write(asset("du_img/mjf.plist"), particle.effect(
        24, -1, 1.2, 30, (1.0, 0.9, 0.6, 0.7), sourcePositionVariancex=60, sourcePositionVariancey=20,
        startParticleSize=18, finishParticleSize=4))
    png.write(asset("du_img/spark.png"), 16, 16, disc(16, (255, 255, 255), soft=True))


TEXTS = dict(
    [("TS_cc_%d" % s, name) for s, name in enumerate(SITE_NAMES)]
    + [("TS_didian_%d" % s, name) for s, name in enumerate(SITE_NAMES)]
    + [
        ("TS_rs_text", " at work"), ("ERR_3", "This site is not open yet."),
        ("TS_renyuan", ": party"), ("TS_renyuan2", "Tap a character to move it between home and the site."),
        ("TS_gongju", ": tools"), ("TS_gongju2", "Tap a tool to put it to work at the site."),
        ("TS_nahuierr", "A tool at work cannot be taken back."),
        ("TanSuo_fenpei", "The party sets out for the site."),
        ("help_tansuo_name", "Exploration"),
        ("help_tansuo_text", "Characters stationed at a site bring home what they find after each trip. Tools "
                             "add to the finds while their time lasts."),
        ("XM_ceng", "/30 floors"), ("ERR_map2", "Explore the first tomb further before the second."),
        ("help_xiamu_name", "Descent"),
        ("help_xiamu_text", "Pick a tomb, the party and what they carry. The load is limited; what the party brings "
                            "back goes to the warehouse. Past the story's end the Endless Vault goes on: thirty "
                            "levels down, a boss on two of every five, and every five levels reached open a start "
                            "five levels deeper."),
        ("ERR_1", "Every place is taken."), ("ERR_2", "The leader must go down."),
        ("ERR_7", "Fill every place of the party."), ("ERR_4", "That is more than the party can carry."),
        ("ERR_8", "One lamp is enough."), ("XM_SQ_ERR", "No artefact slot is free for that."),
        ("ERR_zhongyao", "This must stay in the backpack."),
        ("XM_ERR_fz", "The backpack is too heavy."), ("XM_ERR", "The backpack is empty."),
        ("XM_ERR_sq", " stays at home: take an artefact along."),
        # The quantity popups' confirm here, and their line in the trade and the bag: one word for each way.
        ("JY_antext1", "Put in"), ("JY_antext2", "Take back"), ("CangKu_shenqi", " (next level "),
        ("ERR_5", "Already at the highest level."), ("ERR_6", "Not enough materials."),
        ("RW_shengji_ok", "rises a grade."),
        ("RW_text1", " (skill)"), ("RW_text2", " (talent)"),
        ("help_renwu_name", "Characters"),
        ("help_renwu_text", "Level a character up with its own items first, then with the shared materials."),
    ])


def texts():
    add_texts(TEXTS)


if __name__ == "__main__":
    tansuo()
    tansuo_xuanren()
    guaji_jiesuan()
    xiamu_chufa()
    xiamu_xuanren()
    xiamu_wupin()
    renwu()
    pictures()
    texts()
