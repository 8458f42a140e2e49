"""The gift code's picture."""

from content.art import *

pictures(icons("events/giftcode/%s.png", """
    gift_code   present   gold
""", size=112))
