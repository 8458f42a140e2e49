"""The festival's blocks: the small goods icons of the black market's owned counts."""

from art.icons.plates import *

pictures(plates("KarthaneUI/event_ui/event_ui_small_icon_%s.png", """
    43      locked-chest        gold     purple
    506     ticket              gold     purple
    507     open-treasure-chest gold     orange
    508     key                 gold     blue
""", size=48))
