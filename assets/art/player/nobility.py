"""The nobility screen: the backs of a rank's tile in the list, locked, reached, held and the king's, its name bands
the arrow that leads up to it, the light of the collect button, and the casino chip."""

from art.theme.parts import *
from content.art import *

NOB = "KarthaneUI/nobility_ui/nobility_ui_%s"
for name, colour in {"unlock_back.png": mix(PAPER, BRASS, 0.3), "current_back.png": GOLD}.items():
    picture(NOB % name, Drawing(150, 150, rect(4, 4, 142, 142, colour, 18, stroke=BRASS, stroke_width=4)))
picture(NOB % "king_back.jpg", Drawing(640, 150, rect(0, 0, 640, 150, linear(GOLD, darker(GOLD, 0.3)), 18)))
for name, colour in {"nobility_name_back_unlock.png": BRASS, "nobility_name_back_lock.png": "#6b7280"}.items():
    picture(NOB % name, Drawing(150, 34, rect(0, 0, 150, 34, colour, 10)))
for name, tint in {"upgrade_unlock.png": "gold", "upgrade_lock.png": "stone"}.items():
    picture(NOB % name, icon("upgrade", tint, size=40))
picture("KarthaneUI/nobility_ui/nobility_ui_light.png", Drawing(40, 80, rect(0, 0, 40, 80, fading_line(GOLD))))

# The casino's chip, which a king's salary may hold.
picture("KarthaneUI/lottery_ui/lottery_ui_chip_icon.png", icon("poker-hand", "red", "round", size=48))
