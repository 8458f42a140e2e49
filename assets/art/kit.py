"""The kit's own pictures: the seek bar's parts, and the picture of the cell for trying out lists."""

from art.theme.parts import *

BAR_HEIGHT = 28
BALL = 48

picture("KarthaneUI/slider_bar.png", track(48, BAR_HEIGHT))
picture("KarthaneUI/silder_progressBar.png", bar(BAR_COLOURS["blue"], 48, BAR_HEIGHT - 6))
picture("KarthaneUI/slider_bar_button.png", disc(BALL, NEUTRAL))
picture("KarthaneUI/10_t.png", Drawing(64, 64, star(32, 32, 28, CREAM, stroke=INK)))
