"""The growth goals: a goal's folded and unfolded backs, its signs and marks, and the box."""

from art.theme.parts import *

SIGN = "#e8c15a"

for name, colour in {"dark_back": mix(NIGHT, BRASS, 0.15), "bright_back": mix(NIGHT, BRASS, 0.35)}.items():
    picture(f"KarthaneUI/target_ui/target_ui_{name}.png", Drawing(532, 106, rect(1, 1, 530, 104, colour, 12, stroke=BRASS, stroke_width=2)))

# Plus while folded, minus while unfolded.
picture("KarthaneUI/target_ui/target_ui_spread_plus.png", Drawing(40, 40, rect(4, 16, 32, 8, SIGN, 3), rect(16, 4, 8, 32, SIGN, 3)))
picture("KarthaneUI/target_ui/target_ui_spread_odd.png", Drawing(40, 40, rect(4, 16, 32, 8, SIGN, 3)))
picture("KarthaneUI/target_ui/target_ui_unfinish_mark.png", icon("hourglass", "silver", size=44))
picture("KarthaneUI/target_ui/target_ui_box.png", icon("open-treasure-chest", "gold", size=128))
