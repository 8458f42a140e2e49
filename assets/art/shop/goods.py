"""The goods dialog: its type tabs, the badges of offers, the banners of the shop and of the player's goods, and the
banner's glow and sparks; the drop-down keys of the special goods."""

from art.icons.plates import plates
from art.theme.parts import *

TAB_WIDTH, TAB_HEIGHT = 112, 68
BADGE_WIDTH, BADGE_HEIGHT = 150, 36
BANNER_WIDTH, BANNER_HEIGHT = 720, 150

picture("KarthaneUI/goods_ui/goods_ui_tab_secondary_normal.png", tab(False, TAB_WIDTH, TAB_HEIGHT))
picture("KarthaneUI/goods_ui/goods_ui_tab_secondary_select.png", tab(True, TAB_WIDTH, TAB_HEIGHT))


def badge(colour):
    """A rounded label on the right of an offer's row."""
    return Drawing(BADGE_WIDTH, BADGE_HEIGHT,
                   rect(1, 1, BADGE_WIDTH - 2, BADGE_HEIGHT - 2, linear(lighter(colour, 0.15), darker(colour, 0.25)),
                        BADGE_HEIGHT / 2 - 1, stroke=OUTLINE, stroke_width=1.5),
                   rect(6, 4, BADGE_WIDTH - 12, 2, WHITE, 1, opacity=0.3))


for name, colour in (("onsale", DANGER), ("limit", NEUTRAL), ("vip", "#8a4fc8"), ("sale", "#2b6d3a")):
    picture(f"KarthaneUI/goods_ui/goods_ui_label_{name}.png", badge(colour))


def banner(top, bottom, glyphs):
    """A night band with goods laid out along it."""
    shapes = [rect(0, 0, BANNER_WIDTH, BANNER_HEIGHT, linear(top, bottom)),
              rect(0, BANNER_HEIGHT - 4, BANNER_WIDTH, 4, gilt()), rect(0, 0, BANNER_WIDTH, 3, gilt())]
    for index, (glyph, tint) in enumerate(glyphs):
        shapes.append(icon(glyph, tint, size=96).centred(470 + index * 92, 78 - (index % 2) * 10, 1))
    return Drawing(BANNER_WIDTH, BANNER_HEIGHT, *shapes)


picture("KarthaneUI/goods_ui/goods_ui_shop_back.jpg",
        banner("#3a2a55", NIGHT, (("locked-chest", "gold"), ("cut-diamond", "gem"), ("sands-of-time", "ivory"))))
picture("KarthaneUI/goods_ui/goods_ui_mine_back.jpg",
        banner("#24405a", NIGHT, (("swap-bag", "wood"), ("scroll-quill", "ivory"), ("key", "gold"))))

skeleton("Animation/shop_eff", {"glow": part(Drawing(360, 140, ellipse(180, 70, 180, 70, glow(GOLD, 0.6))),
                                             additive=True, opacity=0.4)},
         {"animation": {"glow.opacity": swing(2.4, 0.25, 0.6), "glow.scale": swing(2.4, 0.96, 1.04)}}, size=(360, 140))
particles("Images/Particles/huopen_shop.plist", Drawing(24, 24, circle(12, 12, 11, glow("#ffd27a"))),
          rate=12, life=(1.4, 0.4), speed=(20, 8), angle=(90, 40), startSize=(15, 7), endSize=(50, 20),
          startColor="#ffe2a0e0", endColor="#ff904000", additive=True)

for name, sign_name in (("down", "down"), ("up", "up")):
    picture(f"KarthaneUI/school_ui/school_ui_combo_btn_{name}.png", sign_button(sign_name, NEUTRAL, 64))

# The quest items.
pictures(plates("KarthaneUI/goods_ui/goodicon/thing_icon_%s.jpg", """
    1   envelope        ivory   blue
    2   treasure-map    ivory   green
    3   wax-seal        red     purple
"""))
