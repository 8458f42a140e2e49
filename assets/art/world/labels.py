"""What the world map writes over its tiles: name plates, level badges and their digits, the field badges, and the
alliances' flags in their two shapes and eight waving frames."""

import math

from content.art import (DIGITS, GOLD, INK, OUTLINE, WHITE, Drawing, circle, darker, group, icon, lighter, linear, path,
                         polygon, rect, sheet, text)

from art.icons.emblems import FLAG_EMBLEMS

MISC = "Images/common_misc.plist"
TILES = "Images/world_tilemap.plist"
FLAGS = "Images/world_union_flag.plist"
PLATE_INK = "#2a2433"


def badge(ring):
    return Drawing(58, 72, group(path("M29 4 L54 16 V44 C54 58 40 66 29 70 C18 66 4 58 4 44 V16Z", ring,
                                      stroke=PLATE_INK, stroke_width=3),
                                 path("M29 11 L47 20 V43 C47 53 38 59 29 62 C20 59 11 53 11 43 V20Z",
                                      linear(lighter(GOLD, 0.45), GOLD, darker(GOLD, 0.25)))))


def digit_row(width, height):
    size = height * 0.9
    return Drawing(width * len(DIGITS), height, "".join(
        text(digit, width * index + width / 2, height / 2 + size * 0.36, size, PLATE_INK, "bold")
        for index, digit in enumerate(DIGITS)))


sheet(MISC, {"common_name_bg.png": Drawing(24, 24, rect(1, 1, 22, 22, PLATE_INK, 5, stroke=GOLD, stroke_width=1.2,
                                                        opacity=0.85)),
             "common_badge_red.png": badge("#c5372b"),
             "common_badge_monster_red.png": badge("#7a1f3d"),
             "world_wild_label_digits.png": digit_row(18, 27)}, trim=False)

sheet(TILES, {"field_tile_gather.png": icon("wheat", "food", "round", 56),
              "field_tile_attack.png": icon("crossed-swords", "red", "round", 56),
              "field_tile_guards.png": icon("checked-shield", "blue", "round", 56)}, trim=False)


# Flags: 58 by 42, in four parts that the game colours; each part is white where it shows.
FLAG_W, FLAG_H = 58, 42


def wave(frame, x):
    return 2.2 * math.sin(frame / 8 * 2 * math.pi + x / 12)


def cloth(frame, inside):
    """The flag's outline, waving with `frame`, and the part of it kept by `inside(x, y)`, as polygons of strips."""
    strips = []
    step = 4
    for x in range(0, FLAG_W, step):
        top, bottom = wave(frame, x), wave(frame, x + step)
        for y in range(0, FLAG_H, step):
            if inside(x + step / 2, y + step / 2):
                strips.append(polygon([(x, y + top), (x + step + 0.6, y + bottom), (x + step + 0.6, y + step + 0.6 + bottom),
                                       (x, y + step + 0.6 + top)], WHITE))
    return Drawing(FLAG_W, FLAG_H + 6, group(*strips, at=(0, 3)))


QUADRANTS = {1: lambda x, y: x < FLAG_W / 2 and y < FLAG_H / 2, 2: lambda x, y: x >= FLAG_W / 2 and y < FLAG_H / 2,
             3: lambda x, y: x >= FLAG_W / 2 and y >= FLAG_H / 2, 4: lambda x, y: x < FLAG_W / 2 and y >= FLAG_H / 2}


def triangle(part):
    cx, cy = FLAG_W / 2, FLAG_H / 2

    def inside(x, y):
        angle = math.degrees(math.atan2((y - cy) / FLAG_H, (x - cx) / FLAG_W)) % 360
        return int(((angle + 45) % 360) // 90) + 1 == part
    return inside


sheet(FLAGS, {f"world_union_flag_back_{shape}_{part}_{frame}.png": cloth(frame, QUADRANTS[part] if shape == "rectangle"
                                                                           else triangle(part))
              for shape in ("rectangle", "triangle") for part in (1, 2, 3, 4) for frame in range(8)}, trim=False)

# The emblems of the alliance flags, in their numbering, so that a flag on the map bears the emblem of its banner.
sheet(FLAGS, {f"world_union_flag_icon_{index}.png": icon(name, "ivory", "none", 30)
              for index, name in enumerate(FLAG_EMBLEMS)}, trim=False)
