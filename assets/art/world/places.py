"""The pictures of the player's saved places and of the overview: the labels of a favourite, the picture of the whole
world, its markers, and the provinces that the alliances' colours fill."""

import math
import random

from content.art import (GOLD, WHITE, Drawing, circle, darker, group, icon, icons, lighter, linear, mix, path, picture,
                         pictures, polygon, radial, rect, sheet, star)

UI = "KarthaneUI/world_ui/"
MAIN = "KarthaneUI/main_ui/"
POWERS = "Images/world_powers.plist"

pictures(icons(UI + "world_ui_favorite_item_label_%s.png", """
    favorite  star-formation  gold
    friend    shaking-hands   green
    enemy     crossed-swords  red
""", size=48))

picture(UI + "world_ui_favorite_item_label_bg_normal.jpg",
        Drawing(180, 90, rect(0, 0, 180, 90, linear("#4a3f52", "#2f2838")), rect(3, 3, 174, 84, stroke="#8a7a5a",
                                                                              stroke_width=3, radius=8)))
picture(UI + "world_ui_favorite_item_label_bg_select.jpg",
        Drawing(180, 90, rect(0, 0, 180, 90, linear("#7a5a22", "#4a3412")), rect(3, 3, 174, 84, stroke=GOLD,
                                                                              stroke_width=4, radius=8)))

# ---- The world, 500 by 500 tiles at two pixels a tile, in 100 regions of 50 by 50 tiles.

SIDE = 500
REGION = 50
SCALE = 2
SEA = {(75, 25), (125, 25), (225, 25), (275, 25), (375, 25), (125, 75), (375, 75), (125, 175), (175, 175), (375, 175),
       (25, 225), (275, 225), (425, 225), (25, 275), (325, 275), (475, 375), (425, 425), (475, 425), (25, 475),
       (75, 475), (325, 475), (425, 475), (475, 475)}
MIDDLES = [(x, y) for y in range(25, SIDE, REGION) for x in range(25, SIDE, REGION)]
PROVINCES = [middle for middle in MIDDLES if middle not in SEA]
LANDS = ["#7f9a4a", "#8ea356", "#6f8c43", "#a4a061", "#93904f", "#5f7d3c", "#b09a62"]
JITTER = 7


def wobble(key):
    """The same small shift for a corner or an edge's middle, whichever region asks."""
    return random.Random(repr(key)).uniform(-JITTER, JITTER)


def corner(x, y):
    dx = 0 if x in (0, SIDE) else wobble(("cx", x, y))
    dy = 0 if y in (0, SIDE) else wobble(("cy", x, y))
    return x + dx, y + dy


def edge(ax, ay, bx, by):
    mx, my = (ax + bx) / 2, (ay + by) / 2
    on_border = (ax == bx and ax in (0, SIDE)) or (ay == by and ay in (0, SIDE))
    shift = 0 if on_border else wobble(("e", min(ax, bx), min(ay, by), max(ax, bx), max(ay, by)))
    return (mx + shift, my) if ax == bx else (mx, my + shift)


def outline(middle):
    """The region's border in tiles, corner and middle of each side, clockwise from the top left."""
    x0, y0 = middle[0] - REGION // 2, middle[1] - REGION // 2
    corners = [(x0, y0), (x0 + REGION, y0), (x0 + REGION, y0 + REGION), (x0, y0 + REGION)]
    points = []
    for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]):
        points += [corner(ax, ay), edge(ax, ay, bx, by)]
    return points


def islet(cx, cy, radius, seed):
    rng = random.Random(seed)
    return [(cx + math.cos(a) * radius * rng.uniform(0.7, 1.1), cy + math.sin(a) * radius * rng.uniform(0.7, 1.1))
            for a in (i * math.tau / 9 for i in range(9))]


# The outlying land of the two islets that the NPC layer shows, in tiles.
ISLETS = {"npc1": (80, 31, 12, 1), "npc2": (434, 472, 12, 2)}


def scaled(points, scale=SCALE, at=(0, 0)):
    return [((x - at[0]) * scale, (y - at[1]) * scale) for x, y in points]


def features(middle, rng):
    """Forests, hills and a lake or two inside a region, in pixels of the world picture."""
    shapes = []
    for _ in range(rng.randint(5, 9)):
        x = (middle[0] + rng.uniform(-18, 18)) * SCALE
        y = (middle[1] + rng.uniform(-18, 18)) * SCALE
        kind = rng.random()
        if kind < 0.45:
            shapes.append(circle(x, y, rng.uniform(5, 10), "#3f6030", opacity=0.8))
            shapes.append(circle(x + 5, y - 3, rng.uniform(4, 8), "#4c7236", opacity=0.8))
        elif kind < 0.75:
            size = rng.uniform(8, 14)
            shapes.append(polygon([(x - size, y + size * 0.6), (x, y - size), (x + size, y + size * 0.6)], "#8c7a5c",
                                  stroke="#5a4a36", stroke_width=1.5))
            shapes.append(polygon([(x - size * 0.3, y - size * 0.4), (x, y - size), (x + size * 0.3, y - size * 0.4)],
                                  "#efe9dc"))
        else:
            shapes.append(circle(x, y, rng.uniform(4, 8), "#4f8fb8", stroke="#39708f", stroke_width=1))
    return shapes


def world_picture():
    rng = random.Random(20140611)
    shapes = [rect(0, 0, SIDE * SCALE, SIDE * SCALE, radial("#3d7fa6", "#1f4d6e", radius=0.8))]
    for x in range(0, SIDE * SCALE, 40):
        for y in range(20 + x % 80 // 2, SIDE * SCALE, 80):
            shapes.append(path(f"M{x} {y} q8 -5 16 0 t16 0", stroke="#5b9cc2", stroke_width=1.5, opacity=0.5))
    lands = PROVINCES
    for middle in lands:
        shapes.append(polygon(scaled(outline(middle)), "#c9b98a", stroke="#c9b98a", stroke_width=10))
    for name, (cx, cy, radius, seed) in ISLETS.items():
        shapes.append(polygon(scaled(islet(cx, cy, radius, seed)), "#c9b98a", stroke="#c9b98a", stroke_width=6))
    for middle in lands:
        shapes.append(polygon(scaled(outline(middle)), rng.choice(LANDS)))
        shapes += features(middle, rng)
    for name, (cx, cy, radius, seed) in ISLETS.items():
        shapes.append(polygon(scaled(islet(cx, cy, radius - 2, seed)), "#8a8a6a"))
    for middle in lands:
        shapes.append(polygon(scaled(outline(middle)), stroke="#4a3f2a", stroke_width=1.5, opacity=0.45,
                              stroke_dasharray="6 4"))
    # The capital's walls at the middle of the world.
    shapes.append(circle(500, 500, 26, "#d8c9a0", stroke="#6b5a3a", stroke_width=4))
    shapes.append(star(500, 500, 16, GOLD, points=8, stroke="#6b5a3a", stroke_width=2))
    return Drawing(SIDE * SCALE, SIDE * SCALE, shapes)


picture(UI + "world_map.jpg", world_picture())

# ---- Markers on the overview

picture(MAIN + "main_ui_world_myposition.png",
        Drawing(40, 52, path("M20 50 C8 34 3 26 3 18 A17 17 0 0 1 37 18 C37 26 32 34 20 50Z", "#2fb24a", stroke=WHITE,
                             stroke_width=3), circle(20, 18, 7, WHITE)))
picture(MAIN + "main_ui_world_nowposition.png",
        Drawing(64, 64, circle(32, 32, 26, stroke="#ffe14d", stroke_width=5), circle(32, 32, 16, stroke="#ffe14d",
                                                                                     stroke_width=3, opacity=0.7),
                rect(30, 2, 4, 16, "#ffe14d"), rect(30, 46, 4, 16, "#ffe14d"), rect(2, 30, 16, 4, "#ffe14d"),
                rect(46, 30, 16, 4, "#ffe14d")))
picture(UI + "world_ui_map_big_city.png", icon("castle", "gold", "round", 64))
picture(UI + "world_ui_map_small_city.png", icon("castle", "silver", "round", 44))

# ---- The provinces: white, so that the game colours each by who holds it; one pixel a tile, drawn twice as large.

MARGIN = JITTER + 3
FRAME = REGION + 2 * MARGIN


def province(points):
    return Drawing(FRAME, FRAME, polygon(points, WHITE, opacity=0.55, stroke=WHITE, stroke_width=2))


def province_frame(middle):
    at = (middle[0] - FRAME / 2, middle[1] - FRAME / 2)
    return province(scaled(outline(middle), 1, at))


def islet_frame(cx, cy, radius, seed):
    side = radius * 3
    return Drawing(side, side, polygon(scaled(islet(cx, cy, radius, seed), 1, (cx - side / 2, cy - side / 2)), WHITE,
                                       opacity=0.6, stroke=WHITE, stroke_width=1.5))


frames_of_powers = {f"map_shire_{y * 1000 + x}.png": province_frame((x, y)) for x, y in PROVINCES}
frames_of_powers |= {f"map_shire_{name}.png": islet_frame(*spec) for name, spec in ISLETS.items()}
frames_of_powers["map_self_union_pin.png"] = Drawing(
    14, 20, path("M7 19 C3 12 1 9 1 6.5 A6 6 0 0 1 13 6.5 C13 9 11 12 7 19Z", "#1c69e9", stroke=WHITE, stroke_width=1.5))
sheet(POWERS, frames_of_powers, trim=False)
