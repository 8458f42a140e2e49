"""Houses, towers and ramparts, and the windows, doors and banners of their walls."""

import math

from .paint import (BEAM, CREAM, DARK_STONE, DARKNESS, GOLD, INK, LAMPLIGHT, MARBLE, PAVING, STONE, Material, tone)
from .props import flag
from .scene import ellipse, path, project
from .solids import (Sides, around, box, cone, corners, cylinder, disc, face, gable_roof, grown, hip_roof, lathe,
                     prism, shade_under_eaves)


def window(side, u, v, height=10, shutters=None):
    width = min(7, height * 0.6)
    if shutters:
        side.rect(u - width, v, width * 2, height - 2, shutters, stroke=INK, width=0.5)
    side.arch(u, v, width, height, LAMPLIGHT, stroke=INK, width=1, glowing=True)
    side.line([(u, v), (u, v + height)], BEAM, 0.6)
    side.line([(u - width / 2, v + height / 2), (u + width / 2, v + height / 2)], BEAM, 0.6)
    side.line([(u - width / 2 - 1, v - 0.6), (u + width / 2 + 1, v - 0.6)], CREAM, 1.2)


def windows(side, count, v, **style):
    for index in range(count):
        window(side, side.width * (index + 0.5) / count, v, **style)


def door(side, share=0.5, width=11, height=18, colour="#7d4a22"):
    u = side.width * share
    side.arch(u, 0, width + 4, height + 2, "#c9bda4", stroke=INK, width=0.6)
    side.arch(u, 0, width, height, colour, stroke=INK)
    if colour != DARKNESS:
        side.line([(u, 0), (u, height)], INK, 0.7)
        for v in (height * 0.22, height * 0.6):
            side.line([(u - width / 2, v), (u + width / 2, v)], INK, 0.9, 0.6)


def portcullis(side, share, width, height):
    door(side, share, width, height, DARKNESS)
    for bar in range(-2, 3):
        u = side.width * share + bar * width / 5.5
        side.line([(u, height * 0.45), (u, height - 1 - bar * bar * width / 22)], "#9a9488", 1.1)
    for v in (height * 0.52, height * 0.68):
        side.line([(side.width * share + end * width * 0.46, v) for end in (-1, 1)], "#9a9488", 1.1)


def banner(side, share, top, colour, length=20):
    u, half, foot = side.width * share, length * 0.2, top - length
    side.shape([(u - half, top), (u - half, foot), (u, foot + half), (u + half, foot), (u + half, top)], colour,
               stroke=GOLD)
    side.disc(u, top - length * 0.38, half * 0.5, GOLD)


def house(scene, area, height, walls, roof, ridge="x", z=0, rise=None):
    """Walls under a roof whose ridge runs along "x" or "y", or is "hip". `top` of the result is the gable."""
    span = {"x": area[3] - area[1], "y": area[2] - area[0]}.get(ridge, min(area[3] - area[1], area[2] - area[0]))
    sides = box(scene, area, height, walls, z)
    for side in sides[:2]:
        shade_under_eaves(side)
    if ridge == "hip":
        hip_roof(scene, area, z + height, rise or span * 0.7, roof)
        return sides
    gable = gable_roof(scene, area, z + height, rise or span * 0.62, roof, walls, ridge)
    return Sides(sides.left, sides.right, gable)


def jettied_house(scene, area, storey, walls, roof, ridge="x", base=STONE, rise=None):
    """A stone ground floor under an overhanging upper one. Returns the sides of both."""
    lower = box(scene, area, storey + 2, base)
    return lower, house(scene, grown(area, 2), storey, walls, roof, ridge, storey + 2, rise)


def chimney(scene, x, y, z, height=16, reach=3.5, material=DARK_STONE):
    box(scene, around(x, y, reach), height, material, z)
    box(scene, around(x, y, reach + 1), 2.5, Material(material.colour), z + height)
    disc(scene, x, y, z + height + 2.5, reach * 0.75, DARKNESS)


def merlons(scene, start, end, z, material, size=5, count=None):
    """A row of battlements between two ground points, in any direction."""
    length = math.dist(start, end)
    count = count or max(2, round(length / size / 2))
    ux, uy = ((b - a) / length for a, b in zip(start, end))
    places = [(index + 0.5) * length / count for index in range(count)]
    for place in sorted(places, key=lambda along: along * (ux + uy)):
        ends = [(start[0] + ux * (place + end), start[1] + uy * (place + end)) for end in (-size * 0.55, size * 0.55)]
        prism(scene, strip(*ends, size * 0.6), size, Material(material.colour), z)


def strip(start, end, width):
    """The footprint of a band between two ground points."""
    length = math.dist(start, end)
    nx, ny = (start[1] - end[1]) / length * width / 2, (end[0] - start[0]) / length * width / 2
    return [(start[0] + nx, start[1] + ny), (end[0] + nx, end[1] + ny), (end[0] - nx, end[1] - ny),
            (start[0] - nx, start[1] - ny)]


def rampart(scene, start, end, height, material=STONE, width=9, z=0, merlon=5, count=None):
    """A battlemented wall, given from left to right on the screen. Returns its long visible side."""
    footprint = strip(start, end, width)
    sides = prism(scene, footprint, height, material, z, Material(tone(material.colour, -0.1)))
    inner = strip(start, end, width - merlon * 0.6)
    if width > merlon * 2:
        merlons(scene, inner[3], inner[2], z + height, material, merlon, count)
    merlons(scene, inner[0], inner[1], z + height, material, merlon, count)
    return sides[0]


def keep(scene, area, height, material=STONE, z=0, merlon=5):
    """A square tower with a battlemented platform."""
    sides = box(scene, area, height - 4, material, z)
    box(scene, grown(area, 2), 4, Material(material.colour), z + height - 4, PAVING)
    left, front, right, back = corners(grown(area, 0.5))
    for start, end in ((left, back), (back, right), (left, front), (front, right)):
        merlons(scene, start, end, z + height, material, merlon)
    return sides


def _arrow_slit(scene, x, y, z, radius):
    size = min(1.7, radius / 9)
    slit = path("M-2 0v-6a2 2 0 0 1 4 0v6.6z", LAMPLIGHT, INK, 0.9)
    scene.stand(slit, x + radius * 0.42, y + radius * 0.9, z, size)


def round_tower(scene, x, y, radius, height, material=STONE, roof=None, z=0, pennant=None, rise=None):
    """Under a spire when there is a `roof`, otherwise battlemented."""
    top, crown, lip = z + height, radius * 1.16, radius * 0.3
    lathe(scene, x, y, [(radius * 1.1, z), (radius, z + radius * 0.6), (radius, top - lip * 2), (crown, top - lip),
                        (crown, top)], material, tone(material.colour, -0.2))
    for share in (0.5,) if height < radius * 5 else (0.32, 0.62):
        _arrow_slit(scene, x, y, z + height * share, radius)
    if roof:
        rise = rise or radius * 2.9
        cone(scene, x, y, crown + 2, rise, roof, top)
        finial(scene, x, y, top + rise)
    else:
        _ring_of_merlons(scene, x, y, crown * 0.9, top, material)
    if pennant:
        flag(scene, x, y, top + (rise if roof else 0), pennant, 15 if roof else 14 + radius)


def _ring_of_merlons(scene, x, y, radius, z, material):
    angles = sorted((math.tau * (step + 0.3) / 10 for step in range(10)), key=lambda a: math.cos(a) + math.sin(a))
    for angle in angles:
        ends = [(x + radius * math.cos(angle + turn), y + radius * math.sin(angle + turn)) for turn in (-0.18, 0.18)]
        prism(scene, strip(*ends, radius * 0.2), radius * 0.33, Material(material.colour), z)


def finial(scene, x, y, z):
    scene.add(ellipse(*project(x, y, z), 2, 2, GOLD, INK, 0.6))


def steps(scene, x0, x1, y, height, count=3, tread=4):
    """Stairs that go down to the lower left from a terrace's edge at y."""
    for step in range(count):
        area = (x0, y + step * tread, x1, y + (step + 1) * tread)
        box(scene, area, height * (count - step) / count, Material(MARBLE.colour))


def portico(scene, area, height, roof, columns=4, z=0):
    """Columns under a pediment that faces the lower left."""
    x0, _, x1, y1 = area
    for index in range(columns):
        cylinder(scene, x0 + 3 + (x1 - x0 - 6) * index / (columns - 1), y1 - 3, 2.2, height, Material("#fdf8ec"), z)
    box(scene, area, 4, Material(MARBLE.colour), z + height)
    pediment = gable_roof(scene, area, z + height + 4, (x1 - x0) * 0.34, roof, Material(MARBLE.colour), "y")
    pediment.disc(pediment.width / 2, pediment.height * 0.3, 2.6, GOLD, stroke=INK, width=0.5)


def open_shed(scene, area, height, roof, ridge="x", z=0, rise=None):
    """A roof on four posts. Draw what stands under it first."""
    for x, y in corners(area)[:3]:
        scene.beam([(x, y, z), (x, y, z + height)], "#96622f", 2.6)
    if ridge == "hip":
        hip_roof(scene, area, z + height, rise or 18, roof)
    else:
        gable_roof(scene, area, z + height, rise or 14, roof, Material("#a9713a", (5, 200)), ridge)


def scaffold(scene, start, end, height, decks=2, z=0):
    """Poles, braces and plank decks along a line."""
    bays = max(1, round(math.dist(start, end) / 24))
    posts = [tuple(a + (b - a) * index / bays for a, b in zip(start, end)) for index in range(bays + 1)]
    levels = [z + height * (deck + 1) / (decks + 0.45) for deck in range(decks)]
    for level in levels:
        face(scene, [(*point, level) for point in strip(start, end, 7)], Material("#e0b067"))
    for index, (a, b) in enumerate(zip(posts, posts[1:])):
        low, high = (z, levels[-1]) if index % 2 else (levels[-1], z)
        scene.beam([(*a, low), (*b, high)], "#b98546", 1.1)
    for post in posts:
        scene.beam([(*post, z), (*post, z + height)], "#c8944f", 2)
