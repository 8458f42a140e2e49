"""Shaded solids. An area is (x0, y0, x1, y1); the left side of a box is lit and the right is in shade."""

import math
from collections import namedtuple

from .paint import BEAM, INK, SHADE, Material, light_on, tone
from .scene import Face, clip, edges, ellipse, hull, polygon, project

Sides = namedtuple("Sides", "left right top")
EAVES = 4


def grown(area, margin):
    x0, y0, x1, y1 = area
    return x0 - margin, y0 - margin, x1 + margin, y1 + margin


def around(x, y, reach):
    return grown((x, y, x, y), reach)


def corners(area):
    """Left, front, right and back corner."""
    x0, y0, x1, y1 = area
    return [(x0, y1), (x1, y1), (x1, y0), (x0, y0)]


def _lay_cells(scene, side, material):
    width, height = material.cell
    joint = tone(tone(material.colour, side.light), -material.joint)
    first, last = min(u for u, _ in side.outline), max(u for u, _ in side.outline)
    for row in range(math.ceil(side.height / height)):
        v, u = row * height, first - row % 2 * width / 2
        while u < last:
            cell = clip([(u, v), (u + width, v), (u + width, v + height), (u, v + height)], side.outline)
            if cell:
                side.shape(cell, tone(material.colour, scene.random.uniform(-1, 1) * material.variety), joint, 0.6)
            u += width


def _frame_with_timber(side):
    width, height = side.width, side.height
    if len(side.outline) == 3:
        side.line([(width / 2, 0), (width / 2, height)], BEAM, 1.8)
        side.line([(width / 4, height / 2), (width / 2, 0), (width * 3 / 4, height / 2)], BEAM, 1.5)
        return
    bays = max(2, round(width / 13))
    for post in range(bays + 1):
        u = 0.8 + (width - 1.6) * post / bays
        side.line([(u, 1), (u, height - 1)], BEAM, 1.8)
    for v in (1, height - 1):
        side.line([(1, v), (width - 1, v)], BEAM, 2)
    side.line([(1, height - 1), (width / bays, 1)], BEAM, 1.4)
    side.line([(width - 1, height - 1), (width - width / bays, 1)], BEAM, 1.4)


def face(scene, points, material, inked=True):
    side = scene.add(Face(points))
    side.light = light_on(side.normal)
    side.shape(side.outline, material.colour, tone(material.colour, side.light), 0.5)
    if material.cell:
        _lay_cells(scene, side, material)
    if material.timbered:
        _frame_with_timber(side)
    if inked:
        side.shape(side.outline, "url(#grime)")
        side.shape(side.outline, "none", INK, 0.9, 0.75)
    return side


def prism(scene, footprint, height, material, z=0, top=None):
    """Raises a convex footprint, ordered like `corners`. Returns its visible walls and then its top."""
    roof = z + height
    scene.cast([(x, y, level) for x, y in footprint for level in (z, roof)])
    walls = [face(scene, [(*a, z), (*b, z), (*b, roof), (*a, roof)], material)
             for a, b in edges(footprint) if project(*b)[0] > project(*a)[0] + 0.01]
    return [*walls, face(scene, [(*point, roof) for point in footprint], top or Material(material.colour))]


def box(scene, area, height, material, z=0, top=None):
    return Sides(*prism(scene, corners(area), height, material, z, top))


def _along(area, ridge):
    """The area with its ridge direction first, and the function that turns such points back."""
    x0, y0, x1, y1 = area
    if ridge == "x":
        return area, lambda a, b, z: (a, b, z)
    return (y0, x0, y1, x1), lambda a, b, z: (b, a, z)


def gable_roof(scene, area, z, rise, material, walls, ridge="x"):
    """Two slopes over an area. Returns the gable that shows."""
    (a0, b0, a1, b1), at = _along(area, ridge)
    middle, low, start, end = (b0 + b1) / 2, z - 2, a0 - EAVES, a1 + EAVES
    crest = [at(end, middle, z + rise + 1), at(start, middle, z + rise + 1)]
    back, front = ([at(start, b, low), at(end, b, low), *crest] for b in (b0 - EAVES, b1 + EAVES))
    scene.cast(back + front)
    face(scene, back, material)
    gable = face(scene, [at(a1, b0, z), at(a1, b1, z), at(a1, middle, z + rise)], walls)
    face(scene, front, material)
    scene.beam([front[0], front[1], crest[0], back[1]], tone(material.colour, -0.35), 1.7)
    scene.beam(crest, tone(material.colour, 0.3), 2)
    return gable


def hip_roof(scene, area, z, rise, material):
    """Four slopes; over a square they meet in a point."""
    ridge = "x" if area[2] - area[0] >= area[3] - area[1] else "y"
    (a0, b0, a1, b1), at = _along(grown(area, EAVES), ridge)
    half, low = (b1 - b0) / 2, z - 1
    far, near = at(a0 + half - 0.01, b0 + half, z + rise), at(a1 - half, b0 + half, z + rise)
    left, front, right, back = at(a0, b1, low), at(a1, b1, low), at(a1, b0, low), at(a0, b0, low)
    scene.cast([left, front, right, back, far, near])
    for slope in ([back, left, far], [back, right, near, far], [front, right, near], [left, front, near, far]):
        face(scene, slope, material)
    scene.beam([left, front, right], tone(material.colour, -0.35), 1.4)
    scene.beam([far, near, front], tone(material.colour, 0.3), 1.3)


def _ring_point(x, y, radius, z, angle):
    return x + radius * math.cos(angle), y + radius * math.sin(angle), z


def _courses(profile, material):
    """The profile cut into bands as high as the material's cells."""
    for (r0, z0), (r1, z1) in zip(profile, profile[1:]):
        count = max(1, round(math.hypot(r1 - r0, z1 - z0) / material.cell[1])) if material.cell else 1
        rings = [(r0 + (r1 - r0) * i / count, z0 + (z1 - z0) * i / count) for i in range(count + 1)]
        yield from zip(rings, rings[1:])


def lathe(scene, x, y, profile, material, top=None, stripe=None):
    """Turns a profile of (radius, z), from the bottom up. `top` colours its lid, `stripe` every other facet."""
    facets = 16 if max(profile)[0] < 14 else 24
    step = math.tau / facets
    rings = [[_ring_point(x, y, r, z, i * step) for i in range(facets)] for r, z in profile]
    scene.cast([point for ring in rings for point in ring])
    for lower, upper in zip(rings, rings[1:]):
        scene.add(polygon(hull([project(*point) for point in lower + upper]), INK, INK, 1.8, 0.8))
    for row, ((r0, z0), (r1, z1)) in enumerate(_courses(profile, material)):
        for index in range(facets):
            angle = (index + (row % 2 / 2 if material.cell else 0)) * step
            normal = ((z1 - z0) * math.cos(angle + step / 2), (z1 - z0) * math.sin(angle + step / 2), r0 - r1)
            if sum(normal) > 0:
                variety = scene.random.uniform(-1, 1) * material.variety if material.cell else 0
                colour = tone(stripe if stripe and index // 2 % 2 else material.colour, light_on(normal) + variety)
                quad = ((r0, z0, angle), (r0, z0, angle + step), (r1, z1, angle + step), (r1, z1, angle))
                joint = tone(colour, -material.joint * 0.7) if material.cell else colour
                scene.add(polygon([project(*_ring_point(x, y, *corner)) for corner in quad], colour, joint, 0.55))
    radius, z = profile[-1]
    if radius > 0:
        disc(scene, x, y, z, radius, top or tone(material.colour, 0.15), tone(material.colour, -0.5))


def disc(scene, x, y, z, radius, colour, stroke=None, opacity=1):
    scene.add(ellipse(*project(x, y, z), radius * math.sqrt(2), radius / math.sqrt(2), colour, stroke, 0.7, opacity))


def cylinder(scene, x, y, radius, height, material, z=0, top=None):
    lathe(scene, x, y, [(radius, z), (radius, z + height)], material, top)


def cone(scene, x, y, radius, rise, material, z=0, stripe=None):
    """A spire with a slight flare at the eaves."""
    lathe(scene, x, y, [(radius, z), (radius * 0.62, z + rise * 0.28), (0, z + rise)], material, stripe=stripe)


def dome(scene, x, y, radius, rise, material, z=0):
    angles = [math.pi / 2 * step / 6 for step in range(6)]
    lathe(scene, x, y, [(radius * math.cos(a), z + rise * math.sin(a)) for a in angles] + [(0, z + rise)], material)


def shade_under_eaves(side, depth=9):
    side.rect(0, side.height - depth, side.width, depth, SHADE, opacity=0.15)
