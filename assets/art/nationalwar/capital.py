"""The capital's screens: the offices' icons, the chosen button of its bar, the crown of the alliance that holds it,
the empty throne and the skeleton of the war ranking's button."""

from art.theme.parts import *

# Offices 1 to 6 favour their holders (gold), 7 to 12 punish them (red); 13 is the king.
pictures(icons("KarthaneUI/nationalwar_ui/national_war_position_icon_%s.png", """
    1    scroll-quill     gold    round
    2    winged-sword     gold    round
    3    coins            gold    round
    4    key              gold    round
    5    castle           gold    round
    6    bugle-call       gold    round
    7    jester-hat       red     round
    8    broken-shield    red     round
    9    hood             red     round
    10   crossed-chains   red     round
    11   run              red     round
    12   backstab         red     round
    13   crown            gold    round
""", size=96))

picture("KarthaneUI/nationalwar_ui/national_war_roma_btn_blue_selected.png", button(PREMIUM))
picture("KarthaneUI/nationalwar_ui/national_war_roma_holder.png", icon("crown", "gold", size=56))
picture("KarthaneUI/nationalwar_ui/national_war_roma_no_king.png", icon("stone-throne", "stone", "dark", size=150))
picture("KarthaneUI/nationalwar_ui/national_war_roma_throne.png", icon("throne-king", "gold", size=110))

skeleton("Animation/national_war/paihangbang", {"body": icon("podium-winner", "gold", "round", size=100)},
         {"animation": {"body.scale": swing(1.8, 0.95, 1.05)}}, size=(100, 100))

# The rows of the reinforcing members, brown in turn with the cross-server battle's brown.
picture("KarthaneUI/nationalwar_ui/nationalwar_scale9_back_brown.png", Drawing(32, 32, rect(0, 0, 32, 32, "#5a3b22", 6)))
