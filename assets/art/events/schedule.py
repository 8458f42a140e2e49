"""The weekly schedule's day cards: today's stands out in gold, the others lie on plain paper."""

from art.theme.parts import *

LOG = "KarthaneUI/event_ui/event_ui_log_item_back_"

picture(LOG + "today.png", box(64, 64, mix(PAPER, GOLD, 0.35), GOLD, radius=12, edge_width=4))
picture(LOG + "early.png", box(64, 64, mix(PAPER, WHITE, 0.25), TAN, radius=12))
