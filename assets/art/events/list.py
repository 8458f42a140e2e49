"""The event list: its backgrounds and side strips, the running mark, the light that sweeps over the icons, and the
countdown's backs."""

from art.theme.common import opaque
from art.theme.parts import *

EVENT = "KarthaneUI/event_ui/event_ui_"
SPECIAL = "KarthaneUI/special_ui/special_event_ui_"
WIDTH, HEIGHT = 720, 1280
TIME_WIDTH, TIME_HEIGHT = 320, 52
FESTIVE = "#7a2a3a"


def backdrop(colour):
    return opaque(Drawing(WIDTH, HEIGHT,
                          rect(0, 0, WIDTH, HEIGHT, linear(lighter(colour, 0.1), darker(colour, 0.35))),
                          rect(0, 0, WIDTH, HEIGHT, radial("#ffffff", NIGHT, radius=0.8), opacity=0.08)))


def time_back(colour):
    return Drawing(TIME_WIDTH, TIME_HEIGHT,
                   rect(1, 1, TIME_WIDTH - 2, TIME_HEIGHT - 2, linear(lighter(colour, 0.1), darker(colour, 0.3)),
                        TIME_HEIGHT / 2 - 1, stroke=OUTLINE, stroke_width=1.5))


picture(EVENT + "detail_back.jpg", backdrop(NIGHT))
picture(SPECIAL + "detail_back.jpg", backdrop(FESTIVE))
picture(EVENT + "dialog_side.png", Drawing(24, HEIGHT,
                                           rect(0, 0, 24, HEIGHT, linear(darker(GOLD, 0.5), GOLD, to=(1, 0))),
                                           rect(20, 0, 4, HEIGHT, darker(GOLD, 0.6))))
picture(EVENT + "item_time_back.png", time_back("#2c3448"))
picture(EVENT + "item_time_end.png", time_back("#5a2a2a"))
picture(SPECIAL + "item_icon_doing.png", time_back(FESTIVE))
picture(EVENT + "item_icon_light.png", Drawing(136, 136, circle(68, 68, 66, glow("#fff6c8", 0.8))))
picture(EVENT + "item_on.png", Drawing(72, 72,
                                       polygon([(0, 0), (72, 0), (0, 72)], CONFIRM, stroke=OUTLINE, stroke_width=1.5),
                                       glyph("play-button", 6, 6, 28, WHITE)))

# What a reward cell shows for goods that come to nothing.
picture(EVENT + "detail_gift_blank.jpg", opaque(Drawing(84, 84, rect(2, 2, 80, 80, darker(PAPER, 0.2), 10,
                                                                      stroke=darker(PAPER, 0.45), stroke_width=2))))
