"""What the city's buildings wear over their roofs: level badges, name plates, countdown plates and queue badges."""

from art.icons.army import SOLDIERS
from content.art import *

MISC = "Images/common_misc.plist"
PLATE_INK = "#1d1a24"
BADGE_BLUE = "#2f6fc4"


def level_badge():
    """A blue shield that the level's digits sit on."""
    shield = "M6 8 Q32 0 58 8 V34 Q58 52 32 62 Q6 52 6 34Z"
    return Drawing(64, 64, group(path(shield, linear(lighter(BADGE_BLUE, 0.35), BADGE_BLUE, darker(BADGE_BLUE, 0.3)),
                                      stroke=PLATE_INK, stroke_width=3),
                                 path("M12 12 Q32 6 52 12 V20 Q32 14 12 20Z", WHITE, opacity=0.25),
                                 filter=shadow(1, 2, 0.4)))


def name_plate():
    """Stretched between its corners of 5 pixels: a dark ribbon that ends in a point on the right."""
    return Drawing(128, 36, path("M2 4 H112 L126 18 L112 32 H2Z", linear("#3a3346", PLATE_INK), stroke=GOLD,
                                 stroke_width=1.5, opacity=0.92))


def time_plate():
    """The countdown's plate; its left end holds the state icon."""
    return Drawing(220, 48, rect(4, 6, 212, 36, linear("#2c2838", PLATE_INK), 18, stroke=GOLD, stroke_width=2,
                                 opacity=0.9))


def state_icon(glyph_name, colour):
    return Drawing(64, 64, circle(32, 32, 29, linear(lighter(colour, 0.3), darker(colour, 0.25)), stroke=PLATE_INK,
                                  stroke_width=3),
                   glyph(glyph_name, 32, 32, 40, WHITE, PLATE_INK, 1.5))


def queue_back():
    """A round badge with a little tail that points down at its building."""
    bubble = "M48 4 A40 40 0 1 1 47.9 4Z M38 82 L48 100 L58 82Z"
    return Drawing(96, 104, path(bubble, linear("#fff6dc", "#e9d3a2"), stroke=PLATE_INK, stroke_width=4,
                                 filter=shadow(1, 3, 0.45)))


STATE_ICONS = icons("building_state_%s_icon_big.png", """
    college        open-book       blue
    market         scales          gold
    school         bandage-roll    red
    school_escape  run             orange
    embassy        flying-flag     blue
    office         manacles        iron
    hotel          star-formation  gold
    stable         horse-head      wood
""", size=64)
BARRACK_ICONS = {f"building_state_barrack_icon_{kind}.png": icon(look[0], look[1], size=64)
                 for kind, look in enumerate(SOLDIERS, 1)}

sheet(MISC, {"common_badge_blue.png": level_badge(), "common_arrow_bg.png": name_plate(),
             "city_building_time_back.png": time_plate(),
             "city_building_upgrade_icon.png": state_icon("hammer-nails", CONFIRM),
             "city_building_destroy_icon.png": state_icon("war-pick", DANGER),
             "building_queue_state_back.png": queue_back()} | STATE_ICONS | BARRACK_ICONS, trim=False)

character_sheet("Images/city_building_label_digits.png", 18, 27, WHITE)
character_sheet("Images/city_barrack_label_digits.png", 14, 24, WHITE, "/" + DIGITS)
