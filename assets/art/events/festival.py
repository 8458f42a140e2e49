"""The festival's blocks: the small goods icons of the black market's owned counts."""

from art.icons.plates import *

pictures(plates("KarthaneUI/event_ui/event_ui_small_icon_%s.png", """
    43      locked-chest        gold     purple
    506     ticket              gold     purple
    507     open-treasure-chest gold     orange
    508     key                 gold     blue
""", size=48))

# The letters, and the pictures of what trading them gives.
pictures(plates("KarthaneUI/goods_ui/goodicon/good_icon_%s.jpg", """
    501     envelope            ivory    blue
    502     envelope            gold     blue
    503     love-letter         red      blue
    504     scroll-quill        ivory    purple
    505     wax-seal            red      purple
    525     quill-ink           ivory    green
    526     scroll-unfurled     gold     green
"""))
pictures(plates("KarthaneUI/event_ui/event_ui_oneyear_letter_good_%s.jpg", """
    2nd         open-book       ivory    blue
    year        scroll-unfurled gold     purple
    oneyear     locked-chest    gold     purple
    oneyear2    locked-chest    red      orange
"""))

# The beer that letters cost.
pictures(icons("KarthaneUI/event_ui/event_ui_one_year_%s.png", "beer_icon  beer-stein  gold", size=30))

# What treasure maps and mooncake keys are traded for.
pictures(icons("KarthaneUI/event_ui/event_ui_%s.png", """
    midautu_score_icon     moon            gold
    small_mooncake_icon    cake-slice      orange
""", size=40))
