"""The stratagem dialog's row lines, and the buff kinds that no other screen draws."""

from art.icons.plates import plates
from content.art import *

picture("KarthaneUI/union_ui/union_ui_info_back_top.png",
        Drawing(720, 10, rect(0, 3, 720, 4, darker(PAPER, 0.35), radius=2)))

# The kinds of buff that the city's screens do not draw: two more of the army's, and the march's.
pictures(plates("KarthaneUI/buffer_ui/buffer_icon_subtype_%s.jpg", """
    8   boots           silver  orange
    9   crossed-swords  gold    orange
    24  horseshoe       iron    orange
"""))
