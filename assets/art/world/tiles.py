"""The world map's tiles: terrain of seven kinds in three levels on one shared meadow, so that neighbours join without
a seam, and the cities that grow with their level, all lit from the left as the city is."""

import math
import random

from content.art import Drawing, drawn_again, sheet, text, circle, rect, path, linear, lighter, darker, GOLD, WHITE, INK
from content.iso import *

SHEET = "Images/world_tilemap.plist"
MISC = "Images/common_misc.plist"
WIDTH, HEIGHT = 298, 299
HALF = 74.5
MEADOW = "#8fb04a"
MEADOW_DARK = "#7c9c3e"
LAKE = "#3f8fc4"
MARSH = "#5f7a45"


# The map draws a tile's diamond solid, without blending, and then only what rises above its two back edges, which
# falls on the tiles behind it. So the meadow reaches a little past the diamond, that every pixel within it is solid.
GROWN = 3

# A map that shows its tiles smaller than their 298 points has their pictures drawn at that density, a pixel for each
# of the screen's: as many pixels across as hold the diamond, which lies in their middle, as far above the foot of the
# picture as from its sides. The world map first shows its tiles at nine tenths, 268.2 pixels: they are drawn at 268
# pixels to the 298 points of a diamond.
WORLD_DENSITY = 268 / WIDTH


def _layout(density):
    """The size of a tile's picture drawn at `density`, and the margin about its diamond."""
    def whole(length):
        return math.ceil(length - 1e-6)
    width = whole(WIDTH * density)
    return width, whole(HEIGHT * density), (width - WIDTH * density) / 2


def _within(density):
    """What of a picture drawn at `density` lies above its diamond's two back edges, from the top."""
    width, height, margin = _layout(density)
    half = HALF * density
    return [(0, 0), (width, 0), (width, height - margin - half), (width / 2, height - margin - 2 * half),
            (0, height - margin - half)]


def _diamond_middle(density):
    """Where the middle of the diamond lies in a picture drawn at `density`, from its top left: the point that its
    drawings at other densities share."""
    width, height, margin = _layout(density)
    return width / 2, height - margin - HALF * density


def _scene(draw, seed, meadow, grown=GROWN):
    s = Scene()
    if meadow:
        s.add(polygon([project(*point) for point in corners(around(0, 0, HALF + grown))], MEADOW))
    dice = random.Random(seed)
    for _ in range(26):
        x, y = dice.uniform(-HALF + 8, HALF - 8), dice.uniform(-HALF + 8, HALF - 8)
        across, down = project(x, y)
        width, height = dice.uniform(8, 18), dice.uniform(3, 7)
        if meadow:
            s.add(ellipse(across, down, width, height, MEADOW_DARK, opacity=0.45))
    draw(s, dice)
    return s


def tile(draw, seed, whole=False, density=1):
    """A picture of the tile's size with its diamond at the bottom, drawn at `density`; `draw(scene, dice)` adds what
    stands on it. One that a map draws `whole`, never split, keeps its meadow to the diamond."""
    width, height, margin = _layout(density)
    return canvas(width, height, _scene(draw, seed, True, 0 if whole else GROWN),
                  origin=(width / 2, margin + HALF * density), scale=density)


def rising(draw, seed, density=1):
    """What of the tile's picture rises above the back edges of its diamond, without the meadow."""
    width, height, margin = _layout(density)
    return canvas(width, height, _scene(draw, seed, False), origin=(width / 2, margin + HALF * density),
                  scale=density, within=_within(density))


def tiles(draws, density=1, again=False):
    """The pictures of tiles by name at `density`, and beside each what rises above it, each trimmed to what it holds;
    `again`, pictures of tiles already in the sheet drawn again at that density."""
    add = drawn_again if again else sheet
    anchor = _diamond_middle(density)
    add(SHEET, {name: tile(draw, seed, density=density) for name, (draw, seed) in draws.items()}, density=density,
        anchor=anchor)
    add(SHEET, {name.replace(".png", "_rising.png"): rising(draw, seed, density) for name, (draw, seed) in
                draws.items()}, density=density, anchor=anchor)


def spots(dice, count, reach=52):
    return [(dice.uniform(-reach, reach), dice.uniform(-reach, reach)) for _ in range(count)]


def behind_first(points):
    return sorted(points, key=lambda point: point[0] + point[1])


def ground(level):
    def draw(s, dice):
        for x, y in spots(dice, 2 + level * 2, 50):
            rock(s, x, y, dice.uniform(3, 5), dice.uniform(2, 4))
    return draw


def grass(level):
    def draw(s, dice):
        for x, y in behind_first(spots(dice, 4 + 4 * level, 56)):
            plant(s, bush, x, y, dice.uniform(0.45, 0.7), colour=SPRING_LEAF,
                  flowers=dice.choice((CREAM, BLOSSOM, GOLD)))
    return draw


def forest(level):
    def draw(s, dice):
        for x, y in behind_first(spots(dice, 3 + 3 * level, 50)):
            kind = pine if dice.random() < 0.5 else oak
            plant(s, kind, x, y, dice.uniform(0.6, 0.85) + 0.08 * level)
    return draw


def hill(level):
    def draw(s, dice):
        rock(s, 0, 0, 34 + 8 * level, 14 + 7 * level, "#9aa35a", summit=0.35)
        for x, y in behind_first(spots(dice, level + 1, 40)):
            plant(s, bush, x, y, 0.6)
    return draw


def iron_peak(level):
    def draw(s, dice):
        mountain(s, 0, 0, 40 + 7 * level, 60 + 22 * level, snow=level >= 2)
        for x, y in spots(dice, 2 + level, 48):
            rock(s, x, y, 5, 4, "#6f6878", cap="#b4aab8")
    return draw


def water(colour, reach):
    def draw(s, dice):
        shore = [project(x * reach, y * reach) for x, y in
                 ((0, -1), (0.7, -0.7), (1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7))]
        s.add(polygon(shore, "#c9b98a"))
        inner = [(x * 0.86, y * 0.86) for x, y in shore]
        s.add(polygon(inner, colour))
        for _ in range(5):
            x, y = dice.uniform(-reach / 2, reach / 2), dice.uniform(-reach / 2, reach / 2)
            across, down = project(x, y)
            s.add(ellipse(across, down, dice.uniform(6, 14), 2, WHITE, opacity=0.35))
    return draw


def lake(level):
    return water(LAKE, 38 + 8 * level)


def swamp(level):
    def draw(s, dice):
        water(MARSH, 34 + 6 * level)(s, dice)
        for x, y in behind_first(spots(dice, 3 + 2 * level, 34)):
            plant(s, bush, x, y, 0.45, colour=DEEP_LEAF)
    return draw


TERRAIN = {"ground": ground, "grass": grass, "forest": forest, "hill": hill, "ironpeak": iron_peak, "lake": lake,
           "swamp": swamp}

tiles({f"world_tile_{name}_lv{level}.png": (draw(level), index * 10 + level)
       for index, (name, draw) in enumerate(TERRAIN.items()) for level in (1, 2, 3)}, WORLD_DENSITY)


# Cities: a palisade at first, then stone, towers and a keep as the level grows.

def town_houses(s, dice, count, reach):
    for x, y in behind_first(spots(dice, count, reach)):
        hut = house(s, (x - 9, y - 7, x + 9, y + 7), dice.uniform(10, 15), dice.choice((TIMBERED, PLASTER)),
                    dice.choice((RED_TILES, THATCH, SHINGLES)))
        door(hut.left)


def player_city(level):
    def draw(s, dice):
        yard(s, around(0, 0, 60), PAVING)
        if level == 1:
            palisade(s, (-50, -50), (50, -50), 14)
            palisade(s, (-50, -50), (-50, 50), 14)
        else:
            for start, end in (((-56, -56), (56, -56)), ((-56, -56), (-56, 56))):
                rampart(s, start, end, 10 + 4 * level, STONE)
        town_houses(s, dice, 3 + level, 34)
        if level >= 3:
            keep(s, (-16, -16, 16, 16), 26 + 8 * level, STONE)
        if level >= 4:
            for x, y in ((-56, -56), (56, -56), (-56, 56)):
                round_tower(s, x, y, 9, 30 + 6 * level, STONE, BLUE_TILES)
        if level >= 5:
            round_tower(s, 0, 0, 12, 80, MARBLE, RED_TILES, z=0)
        if level < 4:
            for start, end in (((56, -56), (56, 56)), ((-56, 56), (56, 56))):
                palisade(s, start, end, 12) if level == 1 else rampart(s, start, end, 10 + 4 * level, STONE)
        else:
            for start, end in (((56, -56), (56, 56)), ((-56, 56), (56, 56))):
                rampart(s, start, end, 10 + 4 * level, STONE)
            round_tower(s, 56, 56, 9, 30 + 6 * level, STONE, BLUE_TILES)
    return draw


def seat(roof, size, towers):
    def draw(s, dice):
        yard(s, around(0, 0, 64), PAVING)
        town_houses(s, dice, 6, 44)
        keep(s, (-size, -size, size, size), 30 + size * 2, SANDSTONE)
        for x, y in towers:
            round_tower(s, x, y, 10, 50 + size, STONE, roof)
    return draw


def barbarians(s, dice):
    yard(s, around(0, 0, 54), Material("#9c7a4a"))
    for x, y in behind_first(spots(dice, 4, 30)):
        tent(s, x, y, 12, dice.choice(("#7a4a2a", "#5a3a22")), RED)
    palisade(s, (-48, -48), (48, -48), 16)
    palisade(s, (-48, -48), (-48, 48), 16)
    brazier(s, 0, 0)
    palisade(s, (48, -48), (48, 48), 16)
    palisade(s, (-48, 48), (48, 48), 16)


CITIES = {f"world_tile_city_player_lv{level}.png": player_city(level) for level in range(1, 6)} | {
    "world_tile_city_county.png": seat(SHINGLES, 14, ((-50, -50), (50, 50))),
    "world_tile_city_shire.png": seat(RED_TILES, 18, ((-50, -50), (50, -50), (-50, 50), (50, 50))),
    "world_tile_city_npc.png": seat(SLATE, 12, ()),
    "world_tile_city_babarian.png": barbarians,
}
tiles({name: (draw, index) for index, (name, draw) in enumerate(CITIES.items())}, WORLD_DENSITY)


def big_seat(roof, height, density=1):
    """A province or capital over four tiles: its picture is twice as wide, and stands a tile further back."""
    s = Scene()
    outline = [project(*point) for point in corners(around(-HALF, -HALF, 2 * HALF))]
    s.add(polygon(outline, MEADOW))
    dice = random.Random(height)
    yard(s, around(-HALF, -HALF, 120), PAVING)
    for x, y in behind_first(spots(dice, 12, 90)):
        hut = house(s, (x - HALF - 10, y - HALF - 8, x - HALF + 10, y - HALF + 8), dice.uniform(12, 18), PLASTER,
                    dice.choice((RED_TILES, roof)))
        door(hut.left)
    keep(s, (-HALF - 30, -HALF - 30, -HALF + 30, -HALF + 30), height, MARBLE)
    for x, y in ((-120, -120), (-120, 0), (0, -120), (0, 0)):
        round_tower(s, x - HALF / 3, y - HALF / 3, 14, height + 20, STONE, roof)
    return canvas(round(2 * WIDTH * density), round(2 * HEIGHT * density), s, origin=(WIDTH * density, HALF * density),
                  scale=density)


# Provinces and capitals are drawn at the map's first zoom itself, a pixel for each of the screen's there across their
# whole width too.
BIG_DENSITY = 0.9

sheet(SHEET, {"world_tile_city_province.png": big_seat(BLUE_TILES, 80, BIG_DENSITY),
              "world_tile_city_capital.png": big_seat(RED_TILES, 110, BIG_DENSITY)}, trim=False, density=BIG_DENSITY)


# The borders of the player's fields, and the badges over them.

def border(colour):
    outline = [project(*point) for point in corners(around(0, 0, HALF - 3))]
    s = Scene()
    s.add(polygon(outline, "none", colour, 5, 0.9))
    return canvas(round(WIDTH * WORLD_DENSITY), round(2 * HALF * WORLD_DENSITY), s,
                  origin=(WIDTH / 2 * WORLD_DENSITY, HALF * WORLD_DENSITY), scale=WORLD_DENSITY)


# A border lies on its tile, and is drawn at the density of the tile's picture.
sheet(SHEET, {"field_tile_border_red.png": border("#e0412f"), "field_tile_border_green.png": border("#6fe05a"),
              "field_tile_border_white.png": border("#fbf1d8")}, trim=False, density=WORLD_DENSITY)


# What moves on the tiles: fire over a city under attack, the shield of a protected one, the glint of lakes and the
# bubbles of swamps.

import math as _math


def fire(frame):
    s = Scene(frame)
    for index, (x, y) in enumerate(((-8, 0), (6, -4), (0, 6))):
        flicker = 0.8 + 0.3 * _math.sin((frame + index * 4) / 12 * _math.tau)
        s.add(group(flame(flicker), *project(x, y)))
    return canvas(48, 64, s, origin=(24, 16))


def shelter(colour):
    s = Scene()
    s.add(ellipse(0, -40, 120, 70, colour, colour, 2, 0.22))
    return canvas(250, 173, s, origin=(125, 50))


def glint(frame):
    t = frame / 24
    bright = max(0.0, _math.sin(t * _math.pi))
    return Drawing(24, 10, f'<ellipse cx="12" cy="5" rx="{4 + 7 * bright:.1f}" ry="1.6" fill="#ffffff" '
                           f'fill-opacity="{0.75 * bright:.2f}"/>')


def bubble(frame, density):
    """A bubble of 16 points drawn at `density`, in the middle of its picture."""
    t = frame / 29
    side = _math.ceil(16 * density)
    middle = side / 2
    return Drawing(side, side, f'<circle cx="{middle:g}" cy="{middle + (4 - 6 * t) * density:.2f}" '
                               f'r="{(1.5 + 4 * t) * density:.2f}" fill="none" stroke="#d8efc4" '
                               f'stroke-width="{1.2 * density:.2f}" stroke-opacity="{1 - t:.2f}"/>')


sheet(SHEET, {f"tile_fire_{n}.png": fire(n) for n in range(12)} |
      {"tile_shelter.png": shelter("#8fd3ff"), "tile_shelter_super.png": shelter("#ffd35a")} |
      {f"world_tile_lake_shine_{n}.jpg": glint(n) for n in range(1, 25)}, trim=False)
# The map first shows the swamps' bubbles at nine tenths, whole and at two thirds.
BUBBLE_DENSITY = 0.9
SMALL_BUBBLE = 0.67
sheet(SHEET, {f"world_tile_swamp_bubble_{n}.png": bubble(n, BUBBLE_DENSITY) for n in range(30)}, trim=False,
      density=BUBBLE_DENSITY)
drawn_again(SHEET, {f"world_tile_swamp_bubble_{n}.png": bubble(n, SMALL_BUBBLE * BUBBLE_DENSITY) for n in range(30)},
            SMALL_BUBBLE * BUBBLE_DENSITY, trim=False)


# The capital while the national war is open, with the box of its state; and the square that a town governs.
from content.art import picture as _picture

_picture("KarthaneUI/world_ui/world_groud_roma.png", big_seat(GOLD_TILES if "GOLD_TILES" in globals() else RED_TILES, 130),
         packed=False)
_picture("KarthaneUI/world_ui/world_groud_roma_title_back.png",
         Drawing(220, 100, '<rect x="4" y="4" width="212" height="92" rx="14" fill="#2a2433" fill-opacity=".88" '
                           'stroke="#f2c04a" stroke-width="3"/>'))


def govern_mask():
    outline = [project(*point) for point in corners(around(0, 0, 100))]
    s = Scene()
    s.add(polygon(outline, "#f2c04a", "#f2c04a", 4, 0.25))
    return canvas(400, 200, s, origin=(200, 100))


sheet(SHEET, {"world_tile_govern_region_mask.png": govern_mask()}, trim=False)
