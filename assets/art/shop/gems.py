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
