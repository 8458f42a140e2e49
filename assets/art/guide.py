"""The tutorial: the counsellor who speaks, her speech bubble, the arrow and the frame around what is to be touched."""

from art.icons.portraits import bust
from art.theme.parts import *

BUBBLE = (576, 252)
FLAT_BUBBLE = (576, 162)


def bubble(width, height, margin=14):
    """Paper with a gilt rim, kept clear of the right edge of the screen."""
    inner = width - margin
    return Drawing(width, height,
                   rect(4, 6, inner - 6, height - 8, INK, 26, opacity=0.25),
                   rect(2, 2, inner - 4, height - 8, linear(PAPER, "#e4d3a8"), 24, stroke=gilt(), stroke_width=4))


def arrow():
    """Pointing down, its tip at the bottom centre."""
    outline = "M22 0H50V46H70L36 92L2 46H22z"
    return Drawing(72, 96, path(outline, linear("#fff1b0", GOLD, "#c07a10"), stroke=OUTLINE, stroke_width=3),
                   path("M28 6H44V50", stroke=WHITE, stroke_width=3, opacity=0.5))


def frame():
    return Drawing(64, 64, rect(3, 3, 58, 58, "none", 12, stroke=glow(GOLD, 0.9), stroke_width=6),
                   rect(5, 5, 54, 54, "none", 10, stroke=lighter(GOLD, 0.4), stroke_width=2.5))


picture("KarthaneUI/guide_ui/guide_ui_word_back.png", bubble(*BUBBLE))
picture("KarthaneUI/guide_ui/guide_ui_word_back_landspace.png", bubble(*FLAT_BUBBLE))
picture("KarthaneUI/guide_ui/guide_ui_btn_next.png", button(CONFIRM, 150, 64))
picture("KarthaneUI/guide_ui/guide_ui_btn_next_icon.png", sign_button("right", CONFIRM, 64, round=True))
picture("KarthaneUI/guide_ui/guide_ui_arrow.png", arrow())
picture("KarthaneUI/guide_ui/guide_ui_touch_rect.png", frame())
picture("KarthaneUI/guide_ui/guide_ui_next_mark.png", Drawing(28, 28, sign("right", 14, 14, CREAM, 0.6)))
picture("KarthaneUI/guide_ui/guide_ui_replay.png", icon("speaker", "gold", "round", size=64))
picture("KarthaneUI/guide_ui/guide_ui_task.png", icon("scroll-unfurled", "gold", "round", size=72))
picture("KarthaneUI/guide_ui/guide_ui_shadow.png", Drawing(720, 560, rect(0, 0, 720, 560, linear((0, NIGHT, 0), (1, NIGHT, 0.75)))))

COUNSELLOR = bust(14, True).resized(340)
skeleton("Animation/guide_small", {"counsellor": part(COUNSELLOR, pivot=(0, -170), y=170)},
         {"animation": {"counsellor.rotation": swing(2.4, -1.5, 1.5), "counsellor.scaleY": swing(2.4, 1.0, 1.015)}},
         size=(340, 340))

