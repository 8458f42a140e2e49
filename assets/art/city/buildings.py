"""What the city's buildings wear over their roofs: level badges, name plates, countdown plates and queue badges."""

from art.icons.army import SOLDIERS
from content.art import *

MISC = "Images/common_misc.plist"
PLATE_INK = "#1d1a24"
BADGE_BLUE = "#2f6fc4"


def level_badge():
    """A gold coin with a blue ring, that the level's digits sit on."""
    return Drawing(64, 64, group(circle(32, 32, 29, BADGE_BLUE, stroke=PLATE_INK, stroke_width=3),
                                 circle(32, 32, 23, linear(lighter(GOLD, 0.45), GOLD, darker(GOLD, 0.2)),
                                        stroke=darker(GOLD, 0.45), stroke_width=1.5),
                                 filter=shadow(1, 2, 0.4)))


def name_plate():
    """A dark ribbon that ends in a point on the right, stretched across all but the last 5 pixels of its point: its
    left end lies beneath the level badge. It is as tall as a plate that holds one line of the name, so that an open
    plate draws as two quads."""
    return Drawing(128, 42, path("M2 4 H112 L126 21 L112 38 H2Z", linear("#3a3346", PLATE_INK), stroke=GOLD,
                                 stroke_width=1.5, opacity=0.92))


def time_plate():
    """The countdown's plate; its left end holds the state icon."""
    return Drawing(184, 44, rect(3, 4, 178, 36, linear("#2c2838", PLATE_INK), 18, stroke=GOLD, stroke_width=2,
                                 opacity=0.9))


def state_icon(glyph_name, colour):
    return Drawing(48, 48, circle(24, 24, 22, linear(lighter(colour, 0.3), darker(colour, 0.25)), stroke=PLATE_INK,
                                  stroke_width=2.5),
                   glyph(glyph_name, 24, 24, 30, WHITE, PLATE_INK, 1.2))


def queue_back():
    """A round badge with a little tail that points down at its building."""
    bubble = "M48 4 A40 40 0 1 1 47.9 4Z M38 82 L48 100 L58 82Z"
    return Drawing(96, 104, path(bubble, linear("#2f3550", NIGHT), stroke=GOLD, stroke_width=4,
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
""", size=58)
BARRACK_ICONS = {f"building_state_barrack_icon_{kind}.png": icon(look[0], look[1], size=58)
                 for kind, look in enumerate(SOLDIERS, 1)}

sheet(MISC, {"common_badge_blue.png": level_badge(), "common_arrow_bg.png": name_plate(),
             "city_building_time_back.png": time_plate(),
             "city_building_upgrade_icon.png": state_icon("hammer-nails", CONFIRM),
             "city_building_destroy_icon.png": state_icon("war-pick", DANGER),
             "building_queue_state_back.png": queue_back()} | STATE_ICONS | BARRACK_ICONS, trim=False)



def digit_row(width, height, colour):
    """Digits in a row of equal cells, drawn solid so that they read on the gold of the badge."""
    size = height * 0.9
    return Drawing(width * len(DIGITS), height, "".join(
        text(digit, width * index + width / 2, height / 2 + size * 0.36, size, colour, "bold")
        for index, digit in enumerate(DIGITS)))


def count_row(width, height, colour, characters):
    """The counts of the queue badges: outlined characters in a row of equal cells."""
    size = min(height * 0.95, width * 1.35)
    fill = linear(lighter(colour, 0.75), lighter(colour, 0.3), colour)
    return Drawing(width * len(characters), height, "".join(
        text(character, width * index + width / 2, height / 2 + size * 0.36, size, fill, "bold", OUTLINE)
        for index, character in enumerate(characters)))


# The digits share the sheet of the badges that they sit on, so that badges and digits draw in one call.
sheet(MISC, {"city_building_label_digits.png": digit_row(18, 27, PLATE_INK),
             "city_barrack_label_digits.png": count_row(14, 24, WHITE, "/" + DIGITS)}, trim=False)
