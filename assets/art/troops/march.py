"""The march dialog: its banners, the resource bar's arrows, the hero attributes and the buff icons."""

from art.icons.plates import *
from content.art import *

DUSK = "#2b2440"
HILL = "#3e5a3a"


def banner(glyphs, sky):
    """A wide picture of a road over hills at dusk, with the march's emblems above it."""
    hills = [path("M0 150 C120 110 220 130 330 150 C450 170 560 120 720 140 V200 H0Z", HILL),
             path("M0 175 C160 150 300 170 420 182 C540 192 640 165 720 172 V200 H0Z", darker(HILL, 0.3)),
             path("M340 200 C350 178 372 160 400 150 L410 152 C388 164 372 182 366 200Z", "#b59a62", opacity=0.8)]
    emblems = [group(glyph(name, 0, 0, 84, tint), at=(250 + index * 110, 72)) for index, (name, tint) in enumerate(glyphs)]
    return Drawing(720, 200, rect(0, 0, 720, 200, linear(sky, DUSK)), *hills, *emblems)


picture("KarthaneUI/troop_ui/troop_ui_top_img.jpg",
        banner([("knight-banner", "#e0c068"), ("crossed-swords", "#e8e2d0"), ("horse-head", "#e0c068")], "#b4683c"))
picture("KarthaneUI/troop_ui/troop_ui_top_img_partrol.jpg",
        banner([("spyglass", "#e0c068"), ("cloaked-figure-on-horseback", "#e8e2d0"), ("eye-target", "#e0c068")], "#5a6e9a"))

pictures(icons("KarthaneUI/troop_ui/troop_ui_%s.png", """
    attr_affair         scroll-unfurled    wood
    attr_bravery        crossed-swords     red
    attr_wisdom         book-cover         blue
    attr_leadership     knight-banner      gold
    hero_change         cycle              gold
    error_arrow         plain-arrow        red
""", size=48))


def arrow(degrees):
    return Drawing(48, 48, group(glyph("plain-arrow", 0, 0, 40, "#e0c068", outline=OUTLINE), at=(24, 24), rotate=degrees))


picture("KarthaneUI/troop_ui/troop_ui_resource_btn_up.png", arrow(180))
picture("KarthaneUI/troop_ui/troop_ui_resource_btn_down.png", arrow(0))

# The buffs of marches that the city's production buffs leave (those are the city's own).
pictures(plates("KarthaneUI/buffer_ui/buffer_icon_subtype_%s.jpg", """
    8        shield-reflect     silver  orange
    9        healing            ivory   orange
    24       team-upgrade       gold    orange
"""))

# The goods that give the march buffs.
pictures(plates("KarthaneUI/goods_ui/goodicon/good_icon_%s.jpg", """
    531      drum               wood    blue
    532      checked-shield     silver  blue
    533      healing            ivory   blue
    534      team-upgrade       gold    purple
"""))
