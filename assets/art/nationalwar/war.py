"""The national war: the capital's emblem, its places and the brown grounds of its rows."""

from art.theme.parts import *
from content.art import *

pictures(icons("nationalwar/%s.png", """
    capital     castle           gold
    champion    laurel-crown     gold
""", size=128))

picture("nationalwar/place.png",
        Drawing(52, 52, circle(26, 26, 24, "#5a4026", stroke="#c9a45c", stroke_width=3)))

# The even rows' brown is the capital's.

# The podium's medals are the events' own.

picture("KarthaneUI/union_ui/union_ui_apply_item_back.jpg",
        Drawing(664, 122, rect(0, 0, 664, 122, "#e6d8b4", radius=8, stroke="#b89a64", stroke_width=2)))
