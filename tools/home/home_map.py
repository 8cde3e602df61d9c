"""Where things stand on the home map (design points, origin bottom left), shared by the layout and
the picture generators: the buildings with their buttons, labels and pictures."""

# Building buttons of the menu group: (button, callback, label, picture, position, tag).
BUILDINGS = [
    ("Button_cangku", "an_cangku", "Warehouse", "cangku", (95, 215), None),
    ("Button_zhizuo", "an_zhizuo", "Workbench", "zhizuo", (105, 455), 66001),
    ("Button_zhiyao", "an_zhiyao", "Herb room", "zhiyao", (110, 690), 66002),
    ("Button_pengren", "an_pengren", "Stove", "pengren", (645, 615), 66003),
    ("Button_jia", "an_home", "Residents", "jia", (255, 915), None),
    ("Button_tansuo", "an_tansuo", "Explore", "tansuo", (90, 1110), None),
    ("Button_jishi", "an_jishi", "Market", "jishi", (395, 1125), None),
    ("Button_xiamu", "an_xiamu", "Tombs", "xiamu", (640, 1010), None),
    ("Button_suangua", "an_suangua", "Fortune", "suangua", (320, 120), None),
    ("Button_diaoyu", "an_diaoyu", "Fishing", "diaoyu", (630, 120), None),
]

# Construction sites over the three facilities, shown while a facility is new.
SITES = [
    ("Button_zhizuo_fx", "an_zhizuo_fx", "Build", (105, 455)),
    ("Button_zhiyao_fx", "an_zhiyao_fx", "Build", (110, 690)),
    ("Button_pengren_fx", "an_pengren_fx", "Build", (645, 615)),
]

# Red dots of the menu group, over the corner of the building they belong to.
# The workbench's and the herb room's stand right of and above their raised titles.
RED_DOTS = [("hongdian", (150, 1160)), ("hongdian_gj", (178, 520)), ("hongdian_zy", (183, 752)),
            ("hongdian_pr", (700, 660)), ("hongdian_js", (455, 1175)), ("hongdian_xm", (700, 1060))]
# The top menu's dots of the events, the notices and the shop, over their corner buttons.
CORNER_DOTS = [("hongdian_hd", (360, 1262)), ("hongdian_gg", (440, 1262)), ("hongdian_sd", (600, 1262))]

# The corner buttons along the top: (button, callback, label, position).
CORNER = [
    ("Button_hd", "an_hd", "Events", (330, 1235)),
    ("Button_phb", "an_phb", "News", (410, 1235)),
    ("Button_cj", "an_cj", "Deeds", (490, 1235)),
    ("Button_sd", "an_sd", "Shop", (570, 1235)),
    ("Button_yxg", "an_yxg", "Setup", (650, 1235)),
]

# Level decorations beside each facility: (name format, first position, step between levels).
DECORATIONS = [("home_gongjutai_%d", (30, 520), (38, 0)), ("home_zhiyao_%d", (30, 760), (38, 0)),
               ("home_zaotai_%d", (606, 535), (38, 0))]

TRADE_POST = (600, 860)
# The pictures' sizes: every building's and the trade post's.
BUILDING_SIZE, TRADE_POST_SIZE = (130, 110), (130, 100)
MEMO = (650, 1150)
RUINS = (420, 235)

# Pictures whose title stands above their middle, by how many points: the warehouse's rising gains
# (from (100, 300)) and the workshop's (from (150, 540), (180, 760) and (600, 700)), each rising 150,
# pass between the titles of the workbench, the herb room, the stove, their building sites and the
# trade post, which at their middles would lie in those gains' way.
TITLE_RISE = {"zhizuo": 35, "zhiyao": 35, "pengren": 35, "jianzao": 35, "jiaoyi": 22}
