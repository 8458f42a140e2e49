"""The government window: the pictures of the four ways of pacifying the people."""

from art.icons.plates import plate
from art.theme.parts import *


def opaque(drawing):
    """For JPEG, which has no clear corners."""
    return Drawing(drawing.width, drawing.height, rect(0, 0, drawing.width, drawing.height, DEEP), drawing)


PACIFY = "KarthaneUI/goverment_ui/goverment_pacify_%s.jpg"
for name, (glyph, tint, quality) in {
    "rescue": ("bread", "wood", "green"),
    "pray": ("prayer", "gold", "blue"),
    "sky": ("sunbeams", "gold", "purple"),
    "amy": ("crossed-swords", "silver", "orange"),
}.items():
    picture(PACIFY % name, opaque(plate(icon(glyph, tint), quality, size=140)))
