"""The daily sign-in: the calendar's circle and today's ring, the stage boxes, the light on the collect button and the
arrow under the selected stage."""

from art.theme.parts import *

SIGN = "KarthaneUI/sign_ui/sign_ui_"

picture(SIGN + "sign_greencicle.png", Drawing(53, 51, circle(26.5, 25.5, 22, "none", stroke="#3d9a3a", stroke_width=5)))
picture(SIGN + "today.png", Drawing(72, 64, rect(3, 3, 66, 58, "none", 12, stroke=GOLD, stroke_width=4)))
picture(SIGN + "calendar_back.png", Drawing(96, 96, rect(2, 2, 92, 92, darker(PAPER, 0.25), 16,
                                                        stroke=OUTLINE, stroke_width=2)))
picture(SIGN + "button_light.png", Drawing(48, 96, rect(0, 0, 48, 96, linear("#ffffff", "#ffffff", to=(1, 0)),
                                                         opacity=0.35)))
picture(SIGN + "arrow.png", Drawing(40, 28, polygon([(20, 0), (40, 28), (0, 28)], GOLD, stroke=OUTLINE, stroke_width=1.5)))
picture(SIGN + "bar.png", Drawing(24, 20, rect(1, 1, 22, 18, linear(lighter(CONFIRM, 0.2), CONFIRM), 9)))
picture(SIGN + "bar_back.png", Drawing(24, 20, rect(1, 1, 22, 18, darker(NIGHT, 0.1), 9, stroke=OUTLINE,
                                                    stroke_width=1.5)))

pictures(icons(SIGN + "%s.png", """
    stage_box_un               locked-chest         ivory
    detail_gift_box_reward     open-treasure-chest  gold
    stage_box_already          check-mark           green
""", size=80))

# The light that sweeps over a button worth pressing.
skeleton("Animation/saoguang", {
    "sweep": part(Drawing(120, 90, rect(40, 0, 40, 90, linear("#fff6c8", "#fff6c8", to=(1, 0)), opacity=0.7)),
                  opacity=0, additive=True),
}, {"animation": {"sweep.opacity": tween(0.8, 0, 1, 0)}}, size=(120, 90))

# The online reward's box, shut while it waits and open once it may be collected.
pictures(icons("KarthaneUI/sign_ui/online_box_%s.png", """
    off  locked-chest         orange
    on   open-treasure-chest  gold
""", size=120))

# The newcomer's seven days: a card's ground, the mark of a day collected, the badge of a reward in two, the frame of
# the day to collect, the seventh day's ground, and its hero who breathes in a ring of light.
NEWCOMER = "KarthaneUI/newcommer_sign_ui/newcommer_sign_"
picture(NEWCOMER + "card.png", box(64, 64, mix(PAPER, WHITE, 0.2), TAN, radius=12))
picture(NEWCOMER + "seventh.png", box(64, 64, mix(PAPER, GOLD, 0.25), GOLD, radius=14, edge_width=3))
picture(NEWCOMER + "collected.png", Drawing(64, 64, rect(0, 0, 64, 64, NIGHT, 12, opacity=0.45)))
picture(NEWCOMER + "done.png", icon("check-mark", "green", size=72))
picture(NEWCOMER + "frame.png", Drawing(64, 64, rect(3, 3, 58, 58, "none", 12, stroke=GOLD, stroke_width=5)))
picture(NEWCOMER + "x2.png", Drawing(56, 40, rect(2, 2, 52, 36, CONFIRM, 12, stroke=OUTLINE, stroke_width=2)))
seventh_hero = icon("laurel-crown", "gold", frame="round", size=150)
seventh_glow = Drawing(190, 190, circle(95, 95, 92, glow(GOLD, 0.8)))
skeleton("Animation/tiaomueff", {"glow": part(seventh_glow, opacity=0.35, additive=True), "hero": part(seventh_hero)},
         {"animation": {"glow.opacity": swing(1.8, 0.9, 0.25), "hero.scaleX": swing(1.8, 1.04, 1),
                        "hero.scaleY": swing(1.8, 1.04, 1)}}, size=(190, 190))
