"""The buttons of the cross-server map's bars, in the bottom bar's look of round gold-rimmed keys."""

from content.art import *
from art.hud.bars import round_key

KEY = 96
# The bottom bar's keys and the troops' beside it, at the size that the bars show them.
SMALL_KEY = 88

pictures({f"KarthaneUI/crossbattle_ui/cross_battle_btn_{name}.png": round_key(glyph, tint, SMALL_KEY)
          for name, glyph, tint in (
    ("myinfo", "person", "ivory"),
    ("report", "scroll-unfurled", "ivory"),
    ("item", "swap-bag", "gold"),
    ("rank", "rank-3", "gold"),
    ("tactic", "chess-knight", "ivory"),
    ("goout", "exit-door", "red"),
    ("march", "crossed-swords", "gold"),
    ("refresh", "cycle", "ivory"),
)})
picture("KarthaneUI/crossbattle_ui/cross_battle_btn_back.png", round_key("castle", "stone", KEY))
