"""The small things that say what a place is for."""

import math

from .paint import (BEAM, CANVAS, CREAM, DARKNESS, GOLD, INK, IRON, MARBLE, PLANKS, RED, STEEL, STONE, THATCH, WATER,
                    WOOD, Material, tone)
from .scene import Face, ellipse, group, path, polygon, polyline, project, stick
from .solids import around, box, cone, corners, cylinder, disc, dome, face, hip_roof, lathe


def cloth(colour, phase=0.0, length=16):
    """A swallow-tailed flag flying to the right of its origin; `phase` from 0 to 1 is one wave."""
    def edge(offset, taper):
        return [(length * t / 6, offset + taper * t + math.sin(t * 1.1 - phase * math.tau) * t * length / 55)
                for t in range(7)]

    upper, lower = edge(0, length / 90), edge(length * 0.55, -length / 90)
    notch = (length * 0.78, (upper[5][1] + lower[5][1]) / 2)
    fold = polygon(upper[2:4] + lower[3:1:-1], tone(colour, -0.2))
    return polygon([*upper, notch, *reversed(lower)], colour, INK, 0.7) + fold


def flag(scene, x, y, z, colour, height=30, length=14):
    """A flagpole; without a colour it is bare, ready for an animated cloth."""
    scene.beam([(x, y, z), (x, y, z + height)], "#e8dcc0", 1.1)
    scene.add(ellipse(*project(x, y, z + height + 1), 1.6, 1.6, GOLD, INK, 0.5))
    if colour:
        scene.stand(cloth(colour, scene.random.random(), length), x, y, z + height - 1)


def flame(size=1.0):
    tongue = "M0 0C-8 0-8-8-4-13C-4-9-2-9-2-11C-2-16 1-18 2-22C4-16 8-13 7-6C7-2 4 0 0 0z"
    fire = path(tongue, "#f2641f", "#b5301a", 0.7) + group(path(tongue, "#ffd54d"), scale=0.6)
    return group(ellipse(0, -9, 19, 19, "url(#glow)", opacity=0.65) + fire, scale=size)


def brazier(scene, x, y, z=0, size=1.0):
    lathe(scene, x, y, [(2.5 * size, z), (1.2 * size, z + 6 * size), (4.5 * size, z + 10 * size)], IRON, "#e2541c")
    scene.stand(flame(size * 0.55), x, y, z + 9 * size)


def barrel(scene, x, y, z=0):
    lathe(scene, x, y, [(3.6, z), (4.6, z + 3.5), (4.6, z + 7.5), (3.6, z + 11)], Material("#b0743a"), "#d6a566")
    scene.stand(path("M-6.2-3q6.2 5 12.4 0M-6.2-7.5q6.2 5 12.4 0", "none", "#43342c", 0.9), x, y, z)


def crate(scene, x, y, z=0, size=10):
    for side in box(scene, around(x, y, size / 2), size, Material("#d19c55"), z)[:2]:
        side.line([(1, 1), (size - 1, 1), (size - 1, size - 1), (1, size - 1), (1, 1), (size - 1, size - 1)], BEAM, 0.9)


def sack(scene, x, y, z=0, colour="#ead7a6"):
    lathe(scene, x, y, [(3.5, z), (4.5, z + 3), (3.6, z + 7), (1.2, z + 9), (2.2, z + 11)], Material(colour))


def haystack(scene, x, y, size=10):
    dome(scene, x, y, size, size * 1.9, THATCH)
    scene.beam([(x, y, size * 1.9), (x, y, size * 1.9 + 4)], BEAM, 1)


def log(scene, x, y, z, length, radius=3.6):
    """A trunk that lies along y with its cut end at (x, y)."""
    ends = [(x, y - length, z + radius), (x, y, z + radius)]
    scene.cast([*ends, (x, y, 0), (x, y - length, 0)])
    scene.beam(ends, "#7d5028", radius * 2)
    scene.add(polyline([project(a, b, c + radius * 0.5) for a, b, c in ends], "#a5703a", radius * 0.6))
    cut = scene.add(Face([(x, y, z), (x + 1, y, z), (x, y, z + 1)]))
    cut.disc(0, radius, radius, "#f0cf8e", stroke=INK, width=0.7)
    cut.disc(0, radius, radius * 0.45, "none", stroke="#bf9152", width=0.6)


def log_pile(scene, x, y, length=28, rows=3):
    for row in range(rows):
        for index in range(rows - row):
            log(scene, x + (index + row / 2) * 7.4, y, row * 6.2, length)


def fence(scene, points, height=10, colour="#c08d4e"):
    for start, end in zip(points, points[1:]):
        for level in (0.4, 0.8):
            scene.beam([(*start, height * level), (*end, height * level)], colour, 1.1)
        count = max(1, round(math.dist(start, end) / 14))
        for index in range(count + 1):
            x, y = (a + (b - a) * index / count for a, b in zip(start, end))
            scene.beam([(x, y, 0), (x, y, height)], colour, 1.8)


def palisade(scene, start, end, height=22):
    count = round(math.dist(start, end) / 4.4)
    scene.cast([(*point, z) for point in (start, end) for z in (0, height)])
    stakes = [tuple(a + (b - a) * index / count for a, b in zip(start, end)) for index in range(count + 1)]
    for x, y in sorted(stakes, key=sum):
        top, colour = height + scene.random.uniform(-1.5, 1.5), tone("#a9713a", scene.random.uniform(-0.15, 0.12))
        scene.stand(path(f"M-2.5 0V{4 - top:.1f}l2.5-5l2.5 5V0z", colour, INK, 0.7), x, y)


def wheel(scene, x, y, z, radius=6, teeth=False):
    """A spoked wheel in the plane of a lit wall, its hub at the point."""
    side = scene.add(Face([(x, y, z), (x + 1, y, z), (x, y, z + 1)]))
    reach = radius + 3 if teeth else radius
    for spoke in range(6 if teeth else 4):
        angle = 0.3 + math.pi * spoke / (6 if teeth else 4)
        ends = [(end * reach * math.cos(angle), end * reach * math.sin(angle)) for end in (-1, 1)]
        side.line(ends, INK, 3 if teeth else 1.5)
        side.line(ends, "#d5a45f", 2 if teeth else 0.7)
    side.disc(0, 0, radius, "none", stroke=INK, width=3.4 if teeth else 2.6)
    side.disc(0, 0, radius, "none", stroke="#b9813f", width=2.2 if teeth else 1.4)


def cart(scene, x, y, load=None, hood=None):
    """A cart that stands along x, with a heap of the colour `load`, or under a cloth `hood`."""
    scene.beam([(x + 10, y - 4, 7), (x + 25, y - 4, 2)], WOOD.colour, 1.3)
    box(scene, (x - 12, y - 7, x + 12, y + 7), 8, PLANKS, 5, Material("#6f4724"))
    if load:
        for offset in (-5, 4):
            dome(scene, x + offset, y, 6, 7, Material(load, (3, 3), 0.2), 12)
    if hood:
        _hood(scene, x, y, hood)
    scene.beam([(x + 12, y + 5, 7), (x + 25, y + 5, 2)], WOOD.colour, 1.3)
    for offset in (-7, 7) if hood else (0,):
        wheel(scene, x + offset, y + 8, 5.5, 5.5)


def _hood(scene, x, y, colour):
    arc = [(y - 8 * math.cos(math.pi * step / 6), 13 + 14 * math.sin(math.pi * step / 6)) for step in range(7)]
    for a, b in zip(arc, arc[1:]):
        face(scene, [(x - 12, *a), (x + 12, *a), (x + 12, *b), (x - 12, *b)], Material(colour), inked=False)
    scene.add(polygon([project(x + 12, *point) for point in arc], tone(colour, -0.6), INK, 0.9))
    for along in (-12, -4, 4):
        scene.add(polyline([project(x + along, *point) for point in arc[2:]], INK, 0.7, 0.6))


def awning(scene, area, z, colour, drop=7):
    """A striped cloth that slopes down to the lower left, with a scalloped edge."""
    x0, y0, x1, y1 = area
    points = [(x0, y1, z - drop), (x1, y1, z - drop), (x1, y0, z), (x0, y0, z)]
    scene.cast(points)
    hem = scene.add(Face([(x0, y1, z - drop), (x1, y1, z - drop), (x1, y1, z)]))
    top = face(scene, points, CANVAS)
    count = round(top.width / 10) * 2 + 1
    width = top.width / count
    for index in range(count):
        shade = CREAM if index % 2 else colour
        top.rect(index * width, 0, width, top.height, shade)
        hem.disc((index + 0.5) * width, -1, width / 2, tone(shade, -0.12), stroke=INK, width=0.5)
    top.shape(top.outline, "none", INK, 0.8, 0.75)


def stall(scene, x, y, colour, wares=("#e2492f", "#f2c04a", "#7fbf45")):
    area = (x - 14, y - 10, x + 14, y + 8)
    box(scene, (x - 13, y, x + 13, y + 11), 8, PLANKS)
    for index, ware in enumerate(wares):
        dome(scene, x - 8 + index * 8, y + 7, 3.2, 4, Material(ware), 8)
    for px, py in corners(area)[:3]:
        scene.beam([(px, py, 0), (px, py, 25 if py > y else 31)], WOOD.colour, 1.4)
    awning(scene, area, 32, colour)


def tent(scene, x, y, radius, colour, pennant=GOLD):
    lathe(scene, x, y, [(radius, 0), (radius * 0.92, radius)], CANVAS, stripe=colour)
    scene.stand(path("M-5 0L0-13L4 2z", DARKNESS), x + radius * 0.3, y + radius * 0.92, 0, radius / 15)
    cone(scene, x, y, radius * 1.1, radius * 1.4, CANVAS, radius, stripe=colour)
    flag(scene, x, y, radius * 2.4, pennant, 11, 10)


def well(scene, x, y, roof):
    cylinder(scene, x, y, 7, 8, STONE)
    disc(scene, x, y, 8, 4.8, "#2a6f9c")
    for side in (-1, 1):
        scene.beam([(x + side * 4, y - side * 4, 8), (x + side * 4, y - side * 4, 22)], WOOD.colour, 1.4)
    hip_roof(scene, around(x, y, 3), 22, 9, roof)


def fountain(scene, x, y, radius=12, z=0):
    cylinder(scene, x, y, radius, radius * 0.3, MARBLE, z)
    disc(scene, x, y, z + radius * 0.3, radius * 0.84, WATER, "#2a6f9c")
    bowl = [(0.2, 0.3), (0.1, 0.7), (0.4, 0.95)]
    lathe(scene, x, y, [(r * radius, z + h * radius) for r, h in bowl], Material(MARBLE.colour), "#8fd6f2")


def target(scene, x, y):
    rings = "".join(ellipse(0, -14, r * 0.85, r, colour, INK, 0.5)
                    for r, colour in ((9, "#e6c36a"), (7, CREAM), (5, RED), (2.2, GOLD)))
    scene.stand(stick([(-6, 0), (0, -20), (6, 2)], WOOD.colour, 1.4) + rings, x, y)


def dummy(scene, x, y):
    cross = stick([(0, 0), (0, -22)], WOOD.colour, 1.8) + stick([(-8, -19), (8, -15)], WOOD.colour, 1.6)
    scene.stand(cross + ellipse(0, -14, 4, 6, "#e0b24e", INK, 0.7) + ellipse(0, -23, 3.2, 3.2, "#ead7a6", INK, 0.7), x, y)


def shield(colour):
    outline = "M-5-6H5V0Q5 5 0 7Q-5 5-5 0z"
    return path(outline, colour, INK, 0.8) + path("M0-5V6M-4-1H4", "none", GOLD, 1.3)


def weapon_rack(scene, x, y, colour=RED):
    fence(scene, [(x - 10, y), (x + 10, y)], 15, WOOD.colour)
    for offset in (-6, -1, 4):
        scene.stand(stick([(0, 0), (1, -22)], "#d5a45f", 0.8) + path("M-1-21l2-7l2 7z", STEEL, INK, 0.5), x + offset, y + 1)
    scene.stand(shield(colour), x + 9, y + 2, 6, 0.8)


def anvil(scene, x, y):
    cylinder(scene, x, y, 4.5, 6, WOOD)
    scene.stand(path("M-4 0l2-3l-7-4H7v3L2-3l2 3z", "#707a88", INK, 0.8), x, y, 6)


def lamp(scene, x, y):
    light = ellipse(0, -25, 9, 9, "url(#glow)", opacity=0.6) + path("M-2-22l-1-6l3-3l3 3l-1 6z", "#ffe08a", INK, 0.8)
    scene.stand(stick([(0, 0), (0, -22)], "#4a4550", 1) + light, x, y)


def crane(scene, x, y, height=62, reach=(-22, 22)):
    """A timber jib with a block of stone on its rope."""
    tip = (x + reach[0], y + reach[1], height + 12)
    for dx, dy in ((-11, 0), (0, -11), (11, 0), (0, 11)):
        scene.beam([(x + dx, y + dy, 0), (x, y, height * 0.4)], WOOD.colour, 1.8)
    scene.beam([(x, y, 0), (x, y, height + 6)], "#b57c42", 3.4)
    scene.beam([(x - reach[0] * 0.3, y - reach[1] * 0.3, height - 14), tip], "#c8944f", 2.6)
    scene.add(polyline([project(x, y, height + 6), project(*tip), project(*tip[:2], height - 14)], INK, 0.9))
    box(scene, around(*tip[:2], 5), 8, Material(STONE.colour), height - 24)


def catapult(scene, x, y):
    box(scene, (x - 17, y - 7, x + 17, y + 7), 3, PLANKS, 4)
    for side in (-7, 7):
        scene.beam([(x - 8, y + side, 7), (x + 3, y + side, 25), (x + 13, y + side, 7)], WOOD.colour, 2.2)
        if side < 0:
            scene.beam([(x + 3, y - 7, 25), (x + 3, y + 7, 25)], WOOD.colour, 2.2)
            scene.beam([(x - 8, y, 8), (x + 16, y, 46)], "#d5a45f", 2.6)
            scene.add(ellipse(*project(x + 17, y, 48), 4.6, 4.2, "#8d8a8a", INK, 0.9))
    for offset in (-11, 11):
        wheel(scene, x + offset, y + 9, 5, 5)
