"""The leaderboards: the medals of the first three places, the mark of a hero with talents, the icons of a city's
kind, and the ground under a lord's town on the city card."""

from art.theme.parts import *

pictures(icons("KarthaneUI/rank_ui/rank_ui_%s.png", """
    first    laurels-trophy  gold
    second   ribbon-medal    silver
    third    ribbon-medal    bronze
    skill    round-star      gold
""", frame="none", size=64))

pictures(icons("KarthaneUI/world_ui/world_ui_city_icon_%s.png", """
    player   house        wood
    county   tower-flag   stone
    shire    tower-flag   silver
""", size=40))

picture("KarthaneUI/world_ui/world_ui_city_low_bg.png",
        Drawing(220, 90, ellipse(110, 50, 100, 34, mix(PAPER, BRASS, 0.35), stroke=BRASS, stroke_width=3)))
