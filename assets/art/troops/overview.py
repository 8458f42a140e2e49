"""The troop overview: a march's state and order, the arrow from home to target, and the glow of a battle to command."""

from art.theme.parts import *
from content.art import *

pictures(icons("KarthaneUI/troopinfo_ui/troopinfo_ui_state_%s.png", """
    forward   plain-arrow      green
    back      backup           blue
    wait      hourglass        gold
    battle    crossed-swords   red
    guard     round-shield     blue
    gather    wheat            green
""", size=48))

pictures(icons("KarthaneUI/troopinfo_ui/troopinfo_ui_type_%s.png", """
    transport   swap-bag          wood
    dispatch    knight-banner     blue
    scout       spyglass          blue
    pillage     war-pick          red
    fightback   broken-shield     orange
    rebellion   tattered-banner   red
    occupy      castle            gold
""", size=64))

picture("KarthaneUI/troopinfo_ui/troopinfo_ui_arrow.png",
        Drawing(32, 32, group(glyph("plain-arrow", 0, 0, 28, "#e0c068", outline=OUTLINE), at=(16, 16), rotate=-90)))


def shine(width, height):
    return Drawing(width, height, ellipse(width / 2, height / 2, width / 2, height / 2, glow(GOLD)))


# The glow over the button of a battle that the player commands; the set-up pose shows nothing.
skeleton("Animation/bs_shanguang", {"shine": part(shine(170, 80), opacity=0, additive=True)},
         {"animation": {"shine.opacity": swing(1.2, 0.1, 0.8)}}, size=(170, 80))
