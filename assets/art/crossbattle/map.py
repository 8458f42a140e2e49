"""The cross-server map: its terrain in the world's tile sheet, drawn from the same meadow so that it joins the world's
look; the open sea that fills whole tiles; its strong points; the backdrop beyond the tiles; and the glowing wall of its
outer border with the ring of banners nine tiles in; and the lettering of its labels. The border and the lettering are
frames of the tile sheet, so that the whole map draws from one texture."""

import math
import random

from content.art import WHITE, Drawing, bitmap_font, sheet, sheet_picture
from content.iso import *
from art.world.tiles import (CITIES, SHEET, HALF, HEIGHT, LAKE, MEADOW, MEADOW_DARK, WIDTH, forest, grass, hill,
                             iron_peak, lake, seat, tile, tiles, water)

SEA = "#2f6fa6"
SEA_DEEP = "#245a8a"
FOAM = "#d8ecf5"


def sea(level):
    """Open water over the whole diamond, so that neighbouring sea tiles run together."""
    def draw(s, dice):
        outline = [project(*point) for point in corners(around(0, 0, HALF))]
        s.add(polygon(outline, SEA if level % 2 else SEA_DEEP))
        for _ in range(4 + level):
            x, y = dice.uniform(-HALF + 14, HALF - 14), dice.uniform(-HALF + 14, HALF - 14)
            across, down = project(x, y)
            s.add(ellipse(across, down, dice.uniform(8, 16), 1.8, FOAM, opacity=0.45))
    return draw


def stones(level):
    def draw(s, dice):
        for x, y in sorted(((dice.uniform(-48, 48), dice.uniform(-48, 48)) for _ in range(3 + 2 * level)),
                           key=lambda point: point[0] + point[1]):
            rock(s, x, y, dice.uniform(7, 11) + 2 * level, dice.uniform(6, 10) + 3 * level, "#9a958c", cap="#c9c3b6")
    return draw


KINDS = {"hill": hill, "hillside": grass, "lake": lake, "stone": stones, "tree": forest}

# The map first shows its tiles at four fifths, and they are drawn at that density, with the world's cities and camps
# that it shows drawn again so; the capital, which it shows twice as large, at twice that.
CROSS_DENSITY = 0.8
CAPITAL_DENSITY = 2 * CROSS_DENSITY

tiles({f"crossbattle_ground_tile_type_{name}_{level}.png": (draw(level), 700 + index * 10 + level)
       for index, (name, draw) in enumerate(KINDS.items()) for level in (1, 2, 3)} |
      {f"crossbattle_ground_tile_base_lake_{level}.png": (sea(level), 760 + level) for level in (1, 2, 3)} |
      {"crossbattle_ground_tile_base.png": (lambda s, dice: None, 770)}, CROSS_DENSITY)
tiles({name: (CITIES[name], list(CITIES).index(name))
       for name in ("world_tile_city_county.png", "world_tile_city_shire.png", "world_tile_city_babarian.png")},
      CROSS_DENSITY, again=True)
# The strong points stand among plain tiles, which the map leaves out, so that their shadows fall on the backdrop:
# they are drawn whole.
sheet(SHEET, {"world_little_city_province.png": tile(seat(BLUE_TILES, 16, ((-50, -50), (50, 50), (50, -50))), 771,
                                                     whole=True, density=CROSS_DENSITY)}, trim=False,
      density=CROSS_DENSITY)
sheet(SHEET, {"world_little_city_capital.png": tile(seat(RED_TILES, 20, ((-52, -52), (52, -52), (-52, 52), (52, 52))),
                                                    772, whole=True, density=CAPITAL_DENSITY)}, trim=False,
      density=CAPITAL_DENSITY)


# The backdrop: a meadow that repeats every 512 points without a seam, a little darker than the tiles. It is drawn at
# the map's density, 409.6 pixels to a repeat; its 410 reach a little into the next repeat on each side, where the
# pieces overlap.

def backdrop(density=CROSS_DENSITY):
    side = math.ceil(512 * density)
    margin = (side - 512 * density) / 2
    dice = random.Random(512)
    shapes = []
    for _ in range(70):
        x, y = dice.uniform(0, 512), dice.uniform(0, 512)
        rx, ry = dice.uniform(14, 40), dice.uniform(5, 14)
        colour = dice.choice(("#7c9c3e", "#93b550", "#7fa140"))
        for dx in (-512, 0, 512):
            for dy in (-512, 0, 512):
                shapes.append(f'<ellipse cx="{x + dx:.1f}" cy="{y + dy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" '
                              f'fill="{colour}" fill-opacity="0.55"/>')
    return Drawing(side, side, f'<rect width="{side}" height="{side}" fill="#86a844"/>',
                   f'<g transform="translate({margin:g} {margin:g}) scale({density:g})">{"".join(shapes)}</g>')


sheet_picture("Images/cross_battle_ground_back.plist", "Images/cross_battle_ground_common_back.png", backdrop(),
              density=CROSS_DENSITY)


# The border. A marker stands on the middle of a tile's side that runs along x, and is mirrored for the sides along y.

EDGE_W, EDGE_H = 180, 150
EDGE_ORIGIN = (EDGE_W / 2, EDGE_H * 0.247)
WALL = 46


def outer(frame):
    """A wall of light along the side, with a brighter pulse that runs along it over the twelve frames."""
    s = Scene()
    base = [project(-HALF, 0), project(HALF, 0)]
    top = [project(HALF, 0, WALL), project(-HALF, 0, WALL)]
    s.add(polygon(base + top, "#e0412f", "#ffb347", 2, 0.35))
    pulse = -HALF + (frame - 1) / 12 * 2 * HALF
    for offset, opacity in ((0, 0.8), (-18, 0.45), (18, 0.45)):
        x = max(-HALF, min(HALF, pulse + offset))
        s.add(polygon([project(x - 6, 0), project(x + 6, 0), project(x + 6, 0, WALL), project(x - 6, 0, WALL)],
                      "#ffd35a", None, 1, opacity))
    s.add(polygon(base + [project(HALF, 0, 6), project(-HALF, 0, 6)], "#7a1f14", None, 1, 0.9))
    return canvas(EDGE_W, EDGE_H, s, origin=EDGE_ORIGIN)


def inner():
    """Banners on short poles along the side: the ring that the strong points of the centre stand in."""
    s = Scene()
    for x in (-HALF + 12, 0, HALF - 12):
        s.add(polygon([project(x - 1.5, 0), project(x + 1.5, 0), project(x + 1.5, 0, 34), project(x - 1.5, 0, 34)],
                      "#5a3a22"))
        s.add(polygon([project(x + 1.5, 0, 34), project(x + 16, 0, 29), project(x + 1.5, 0, 22)], "#f2c04a"))
    s.add(polygon([project(-HALF, -2), project(HALF, -2), project(HALF, 2), project(-HALF, 2)], "#f2c04a", None, 1,
                  0.6))
    return canvas(157, 79, s, origin=(157 * 0.477707, 79 * 0.48101267))


sheet(SHEET,
      {f"cross_battle_map_adge_{frame}.png": outer(frame) for frame in range(1, 13)} |
      {"cross_battle_map_adge_inner.png": inner()}, trim=False)


# The lettering over the tiles: coordinates and the names of strong points and camps, 20 points high, in the tile sheet
# so that the labels cost no draw call of their own.

LABEL_SIZE = 20
LABEL_PIXELS = 2
bitmap_font("Fonts/crossbattle_map.fnt", LABEL_SIZE * LABEL_PIXELS, WHITE,
            characters="".join(sorted(set("0123456789(), CampsiteStrongPoint"))), scale=LABEL_PIXELS, sheet=SHEET)
# Clear room beside the lettering, into which the game draws the two words of every tile's coordinates, "(20," and
# "20)", from the letters above once the map opens: a label is then two quads of the same sheet. The 122 words fill
# eleven rows as tall as the lettering's line; so shaped, the room stands among the tallest tiles and the sheet grows
# least.
sheet(SHEET, {"crossbattle_map_words.png": Drawing(1024, 596, "")}, trim=False)
