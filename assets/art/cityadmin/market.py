"""The market's pictures: the heads of the offers' columns, the alliance's mark and the caravan."""

from art.theme.parts import *

HEAD_WIDTH, HEAD_HEIGHT = 196, 56

for part in ("middle", "right"):
    picture(f"KarthaneUI/market_ui/market_ui_table_title_{part}.png", tab(False, HEAD_WIDTH, HEAD_HEIGHT))
    picture(f"KarthaneUI/market_ui/market_ui_table_title_{part}_on.png", tab(True, HEAD_WIDTH, HEAD_HEIGHT))

pictures(icons("KarthaneUI/market_ui/%s.png", """
    market_ui_union_only  shaking-hands  blue
    market_ui_caravan     caravan        gold
""", size=40))
