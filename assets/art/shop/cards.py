"""The month card and the first top-up: the card itself, the top-up's banner and the ground of a hero in its reward."""

from art.theme.parts import *

CARD_WIDTH, CARD_HEIGHT = 480, 240


def month_card():
    return Drawing(CARD_WIDTH, CARD_HEIGHT,
                   rect(4, 6, CARD_WIDTH - 8, CARD_HEIGHT - 10, INK, 22, opacity=0.35),
                   rect(2, 2, CARD_WIDTH - 8, CARD_HEIGHT - 10, linear("#f6d77c", PREMIUM, "#a8661a"), 20,
                        stroke=OUTLINE, stroke_width=3),
                   rect(16, 16, CARD_WIDTH - 36, CARD_HEIGHT - 38, radius=14, stroke=CREAM, stroke_width=2,
                        opacity=0.6),
                   icon("calendar", "ivory", size=140).centred(120, 114, 1),
                   icon("cut-diamond", "gem", size=120).centred(330, 110, 1),
                   text("30", 226, 200, 44, WHITE, "bold", OUTLINE))


picture("KarthaneUI/main_ui/main_ui_month_card.png", month_card())
picture("KarthaneUI/main_ui/main_ui_first_topup_banner.png",
        Drawing(580, 200, rect(0, 0, 580, 200, linear("#5a2a6a", NIGHT), 18, stroke=gilt(), stroke_width=4),
                circle(290, 100, 96, glow(GOLD, 0.5)),
                icon("open-treasure-chest", "gold", size=170).centred(290, 104, 1),
                icon("cut-diamond", "gem", size=80).centred(140, 110, 1),
                icon("cut-diamond", "gem", size=80).centred(440, 110, 1)))
picture("KarthaneUI/main_ui/main_ui_first_topup_star_back.png",
        Drawing(104, 104, circle(52, 52, 50, glow(GOLD, 0.7)), star(52, 52, 44, (lighter(GOLD, 0.2)), opacity=0.5)))
