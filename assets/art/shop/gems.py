"""The gem shop: the not-enough-gems emblem, the top-up box, and the frame of a large pack's card."""

from art.theme.parts import *

CARD_WIDTH = 700


def card_piece(height, top_edge=False, bottom_edge=False):
    """A strip of a large pack's card: royal purple with gold rules down its sides."""
    parts = [rect(0, 0, CARD_WIDTH, height, linear("#3b2457", "#27173d")),
             rect(0, 0, 6, height, gilt()), rect(CARD_WIDTH - 6, 0, 6, height, gilt())]
    if top_edge:
        parts.append(rect(0, 0, CARD_WIDTH, 6, gilt()))
    if bottom_edge:
        parts.append(rect(0, height - 6, CARD_WIDTH, 6, gilt()))
    return Drawing(CARD_WIDTH, height, *parts)


picture("shop/gems/card_high_top.png", card_piece(120, top_edge=True))
picture("shop/gems/card_high_middle.png", card_piece(110))
picture("shop/gems/card_high_bottom.png", card_piece(100, bottom_edge=True))
picture("shop/gems/card_light_border.png",
        Drawing(716, 996, rect(3, 3, 710, 990, "none", 20, stroke=lighter(GOLD, 0.3), stroke_width=6, opacity=0.8)))
picture("shop/gems/best_value.png",
        Drawing(120, 120, star(60, 60, 56, lighter(GOLD, 0.1)), icon("cut-diamond", "gem", size=120).centred(60, 60, 0.5)))
picture("shop/gems/gems_short.png",
        Drawing(128, 128, circle(64, 64, 60, glow(GOLD, 0.5)), icon("cut-diamond", "gem", size=128).centred(64, 64, 0.8)))
pictures(icons("shop/gems/%s.png", """
    gem_small   cut-diamond          gem
    topup_box   open-treasure-chest  gold
    clock       stopwatch            ivory
""", size=96))


# ---- The heroes on sale

def legend_medal(glyph, tint, rim=GOLD):
    """A round medal: the one of the legends still to come, and the portraits of the hero for hire."""
    return Drawing(140, 140, circle(70, 70, 66, linear(SLATE, DEEP), stroke=rim, stroke_width=6),
                   icon(glyph, tint, size=140).centred(70, 70, 0.62))


def month_plate(text_):
    """Written as the months of the other medals are."""
    return Drawing(140, 40, text(text_, 70, 29, 26, CREAM, "title", OUTLINE))


picture("KarthaneUI/one_year_sale_hero_ui/one_year_hero_medal_soon.png", legend_medal("help", "ivory", rim=BRASS))
picture("KarthaneUI/one_year_sale_hero_ui/one_year_time_soon.png", month_plate("Soon"))
picture("shop/gems/legend_got.png", sign_button("tick", CONFIRM, 72, round=True))
picture("shop/gems/sale_hero.png",
        Drawing(260, 260, circle(130, 130, 126, linear(SLATE, DEEP), stroke=GOLD, stroke_width=8),
                icon("mounted-knight", "gold", size=260).centred(130, 130, 0.62)))
picture("shop/gems/sale_hero_dragon.png",
        Drawing(260, 260, circle(130, 130, 126, linear("#5a2a6a", DEEP), stroke=GOLD, stroke_width=8),
                icon("dragon-head", "orange", size=260).centred(130, 130, 0.62)))
picture("KarthaneUI/salehero_ui/sale_super_hero_ad_999991.jpg",
        Drawing(200, 120, rect(0, 0, 200, 120, linear("#6a2a2a", DEEP)),
                icon("mounted-knight", "gold", size=120).centred(100, 60, 0.8)))
picture("shop/gems/legend_got_back.png", Drawing(140, 140, circle(70, 70, 68, INK, opacity=0.55)))


# ---- The looks of the large cards, by style word: the band at the top, the foot, the back's pieces, the badge and
# the buy button.

SHOP = "KarthaneUI/shop_ui/main_shop_ui_"
LOOKS = {
    # word: (back top, back bottom, band, emblem of the badge)
    "high_common": ("#3b2457", "#27173d", "#a3262a", None),
    "high": ("#22365e", "#141f38", "#b0302a", None),
    "summer": ("#1f6a7a", "#0f3a48", "#e08a1e", None),
    "hero": ("#4a2020", "#2a1010", "#8f1f1f", "crossed-swords"),
    "holiday": ("#1e4d2b", "#0f2a17", "#b3262e", "present"),
    "superbox": ("#3a1f5c", "#1d0f33", "#6b2fa3", "dragon-head"),
    "biggold": ("#5a4210", "#33250a", "#c9961e", "two-coins"),
    "chunji": ("#6a1414", "#3a0a0a", "#d4a017", "lantern-flame"),
    "dragon": ("#4a1a0a", "#240a05", "#c2410c", "dragon-head"),
    "harvest": ("#e7d3a1", "#c9ab66", "#8a5a1c", "wheat"),
    "frost": ("#1d3f66", "#0d2038", "#4f8fd6", "snowflake-1"),
}
BOTTOMS = {"bottom_common": "high_common", "bottom_build": "high", "bottom_war": "high"}
BUTTONS = ["hero", "dragon", "chunji", "harvest", "frost"]


def band_picture(colour):
    return Drawing(700, 84, rect(0, 6, 700, 72, linear(lighter(colour, 0.15), darker(colour, 0.25)), 8,
                                 stroke=gilt(), stroke_width=3))


def foot_picture(colour):
    return Drawing(700, 60, rect(0, 0, 700, 60, linear(darker(colour, 0.1), darker(colour, 0.5))),
                   rect(0, 0, 700, 3, gilt()))


def back_piece(top, bottom, height, edge=None):
    parts = [rect(0, 0, CARD_WIDTH, height, linear(top, bottom)),
             rect(0, 0, 6, height, gilt()), rect(CARD_WIDTH - 6, 0, 6, height, gilt())]
    if edge == "top":
        parts.append(rect(0, 0, CARD_WIDTH, 6, gilt()))
    if edge == "bottom":
        parts.append(rect(0, height - 6, CARD_WIDTH, 6, gilt()))
    return Drawing(CARD_WIDTH, height, *parts)


for word, (top, bottom, colour, emblem) in LOOKS.items():
    picture(f"{SHOP}{word}_back_top.jpg", back_piece(top, top, 120, "top"))
    picture(f"{SHOP}{word}_back_middle.jpg", back_piece(top, top, 110))
    picture(f"{SHOP}{word}_back_bottom.jpg", back_piece(top, bottom, 100, "bottom"))
    if word in ("high_common", "high"):
        picture(f"{SHOP}{word}.png", band_picture(colour))
    else:
        picture(f"{SHOP}{word}_high.png", band_picture(colour))
        picture(f"{SHOP}{word}.png", foot_picture(colour))
    if emblem:
        picture(f"{SHOP}best_value_{word}.png",
                Drawing(120, 120, star(60, 60, 56, lighter(colour, 0.2)), icon(emblem, "ivory", size=120).centred(60, 60, 0.5)))
for name, look in BOTTOMS.items():
    picture(f"{SHOP}{name}.png", foot_picture(LOOKS[look][2]))
for word in BUTTONS:
    picture(f"{SHOP}btn_high_{word}.png", button(LOOKS[word][2], 320, 72))
picture(f"{SHOP}high_reward_back.png", Drawing(600, 636, rect(0, 0, 600, 636, INK, 16, opacity=0.55,
                                                               stroke=darker(GOLD, 0.3), stroke_width=2)))
picture(f"{SHOP}low_reward_back.png", Drawing(600, 636, rect(0, 0, 600, 636, INK, 16, opacity=0.7)))
picture(f"{SHOP}light_border.png",
        Drawing(716, 996, rect(3, 3, 710, 990, "none", 20, stroke=lighter(GOLD, 0.3), stroke_width=6, opacity=0.8)))
picture(f"{SHOP}light_border_dragon.png",
        Drawing(716, 996, rect(3, 3, 710, 990, "none", 20, stroke="#ff7a2a", stroke_width=8, opacity=0.9)))
