"""The pop-ups of the world-boss event and the artifact war: the small bosses of a wave, the stripes of its rows, the
hall of final blows that leads to their ranking, the places of the rankings, and the artifacts of the war."""

from art.icons.plates import plates
from art.theme.parts import *

UI = "KarthaneUI/boss_event_ui/boss_event_ui_"
HALL = "#e0a030"

picture(UI + "small_boss_icon.png", icon("dragon-head", "red", frame="round", size=64))
picture(UI + "small_boss_icon_grey.png", icon("dragon-head", "stone", frame="round", size=64))
picture(UI + "small_boss_dead.png", icon("skull-crossed-bones", "ivory", size=48))
picture(UI + "detail_scale9_dark.png", box(64, 64, mix(PAPER, BRASS, 0.25), TAN, radius=10))
picture(UI + "detail_scale9_light.png", box(64, 64, mix(PAPER, WHITE, 0.3), TAN, radius=10))

picture("KarthaneUI/crossserver_ui/crossserver_ui_rank_number_back.png",
        Drawing(64, 64, circle(32, 32, 28, SLATE, stroke=TAN, stroke_width=3)))

# The hall of fame: a laurel that breathes, looped.
hall = icon("laurel-crown", "gold", frame="round", size=96)
glow_ring = Drawing(110, 110, circle(55, 55, 52, glow(HALL, 0.8)))
skeleton("Animation/mingrentang", {"glow": part(glow_ring, opacity=0.3, additive=True), "hall": part(hall)},
         {"animation": {"glow.opacity": swing(1.6, 0.8, 0.2), "hall.scaleX": swing(1.6, 1.06, 1),
                        "hall.scaleY": swing(1.6, 1.06, 1)}}, size=(110, 110))

# The artifacts of the war, as goods.
pictures(plates("KarthaneUI/goods_ui/goodicon/good_icon_%s.jpg", """
    60001   crown              gold     orange
    60002   crystal-ball       blue     blue
    60003   hunting-horn       ivory    green
    60006   flying-flag        red      purple
    60011   dinosaur-egg       gold     orange
""", size=112))
