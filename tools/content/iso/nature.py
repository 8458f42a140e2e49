"""Trees, rocks, mountains and crops. Plants are flat drawings with their foot at the origin."""

import math
import random

from .paint import INK, Material, light_on, mix, tone
from .scene import Face, edges, ellipse, group, hull, path, polygon, polyline, project, soft_polygon
from .solids import box, corners, face

LEAF = "#4c9a35"
DEEP_LEAF = "#35803a"
SPRING_LEAF = "#7db53a"
AUTUMN_LEAF = "#e0922b"
BLOSSOM = "#f2a5bd"
NEEDLES = "#2c7547"
ROCK = "#aaa192"


def _tree_shadow(reach):
    return ellipse(reach * 0.5, 0, reach * 1.35, reach * 0.58, "url(#gloom)", opacity=0.6)


def _foliage(dice, y, rx, ry, colour, lobes):
    """Overlapping tufts, darkest at the lower right."""
    size = min(rx, ry) * 0.5
    rim = [(math.cos(a) * (rx - size), y + math.sin(a) * (ry - size), size * dice.uniform(0.9, 1.2))
           for a in (math.tau * (index + dice.random() * 0.5) / lobes for index in range(lobes))]
    rim.append((0, y, size * 1.3))
    parts = [ellipse(x, v, r + 0.8, r + 0.8, mix(colour, "#16240f", 0.72)) for x, v, r in rim]
    for x, v, r in sorted(rim, key=lambda tuft: -tuft[1]):
        light = -(x / rx * 0.22 + (v - y) / ry * 0.26)
        parts += [ellipse(x, v, r, r, tone(colour, light - 0.2)),
                  ellipse(x - r * 0.14, v - r * 0.18, r * 0.8, r * 0.76, tone(colour, light - 0.02)),
                  ellipse(x - r * 0.32, v - r * 0.4, r * 0.36, r * 0.26, mix(colour, "#f2f78a", max(0, light + 0.2)))]
    return "".join(parts)


def oak(colour=LEAF, seed=0, fruit=None):
    dice = random.Random(seed)
    trunk = path("M-4 1Q-2-3-2-16H2Q2-3 4.5 1Q0 3-4 1z", "#7a4e28", INK, 0.8)
    fruits = "".join(ellipse(dice.uniform(-12, 12), dice.uniform(-38, -18), 1.6, 1.6, fruit, INK, 0.3)
                     for _ in range(8 if fruit else 0))
    return _tree_shadow(17) + trunk + _foliage(dice, -28, 19, 17, colour, 8) + fruits


def poplar(colour=DEEP_LEAF, seed=0):
    trunk = polyline([(0, 0), (0, -10)], "#6a4322", 2.6)
    return _tree_shadow(10) + trunk + _foliage(random.Random(seed), -28, 9, 23, colour, 13)


def pine(colour=NEEDLES, seed=0):
    dice = random.Random(seed)
    parts = [_tree_shadow(14), polyline([(0, 0), (0, -10)], "#6a4322", 3.4)]
    for tier in range(4):
        reach, y = 16 - tier * 3.3 + dice.uniform(-1, 1), -8 - tier * 9.5
        hem = [(reach * step / 3, y + 4 - abs(step) * 1.3 - step % 2 * 2.4) for step in range(-3, 4)]
        parts += [polygon([*hem, (0, y - 17)], tone(colour, tier * 0.04 - 0.25), "#16301f", 0.8),
                  polygon([*hem[:4], (0, y - 17)], mix(colour, "#b9dc62", 0.14 + tier * 0.07))]
    return "".join(parts)


def bush(colour=LEAF, seed=0, flowers=None):
    dice = random.Random(seed)
    blooms = "".join(ellipse(dice.uniform(-6, 6), dice.uniform(-10, -3), 1.2, 1.2, flowers)
                     for _ in range(7 if flowers else 0))
    return _tree_shadow(8) + _foliage(dice, -5.5, 9, 7, colour, 6) + blooms


def plant(scene, kind, x, y, size=1.0, z=0, **look):
    scene.stand(kind(seed=scene.random.randrange(1000), **look), x, y, z, size)


def rock(scene, x, y, radius, height, colour=ROCK, z=0, summit=0.5, cap=None):
    """A faceted crag. `summit` is the share of its radius left at the top; `cap` colours the top (turf, snow)."""
    dice, count = scene.random, 9

    def ring(share, level, wobble):
        angles = [-math.tau * (index + dice.uniform(-0.25, 0.25)) / count for index in range(count)]
        reaches = [radius * share * dice.uniform(0.78, 1.16) for _ in angles]
        return [(x + r * math.cos(a), y + r * math.sin(a), z + height * (level + dice.uniform(-wobble, wobble)))
                for a, r in zip(angles, reaches)]

    rings = [ring(1, 0, 0), ring(0.66 + summit * 0.5, 0.3, 0.08), ring(0.36 + summit * 0.75, 0.64, 0.1),
             ring(summit, 1, 0.03)]
    scene.cast([point for points in rings for point in points])
    facets = []
    for level, (lower, upper) in enumerate(zip(rings, rings[1:])):
        shade = cap if cap and level == 2 and summit < 0.2 else colour
        for (a, b), (c, d) in zip(edges(lower), edges(upper)):
            facets += [([a, b, c], shade), ([b, d, c], shade)]
    for points, _ in facets:
        scene.add(polygon([project(*point) for point in points], INK, tone(colour, -0.7), 1.8))
    for points, shade in sorted(facets, key=lambda facet: sum(p[0] + p[1] for p in facet[0])):
        lit = tone(shade, light_on(Face(points).normal) * 1.15 + dice.uniform(-0.07, 0.07))
        scene.add(polygon([project(*point) for point in points], lit, lit, 0.5))
    top = cap or tone(colour, 0.25)
    scene.add(polygon(hull([project(*point) for point in rings[-1]]), top, tone(top, -0.15), 0.8))


def mountain(scene, x, y, radius, height, snow=True):
    """A cone of ridges and gullies that rises from wooded slopes through bare rock to snow."""
    dice, spokes, levels = scene.random, 22, 8
    ridges = [dice.uniform(1.05, 1.3) if spoke % 3 == 0 else dice.uniform(0.8, 1) for spoke in range(spokes)]

    def vertex(level, spoke):
        share = level / levels
        angle = -math.tau * (spoke + dice.uniform(-0.35, 0.35)) / spokes
        reach = radius * (1 - share) ** 1.15 * ridges[spoke] * dice.uniform(0.9, 1.1)
        rise = share + (dice.uniform(-0.05, 0.05) if 0 < level < levels else 0)
        return x + reach * math.cos(angle), y + reach * math.sin(angle), height * rise

    rings = [[vertex(level, spoke) for spoke in range(spokes)] for level in range(levels + 1)]
    facets = [facet for lower, upper in zip(rings, rings[1:]) for (a, b), (c, d) in zip(edges(lower), edges(upper))
              for facet in ([a, b, c], [b, d, c])]
    scene.add("".join(polygon([project(*point) for point in facet], INK, "#46484c", 1.4) for facet in facets[spokes * 2:]))
    for facet in sorted(facets, key=lambda points: sum(p[0] + p[1] for p in points)):
        altitude = sum(point[2] for point in facet) / 3 / height + dice.uniform(-0.06, 0.06)
        colour = "#f4f7fd" if snow and altitude > 0.6 else mix("#6ba244", "#aaa39a", min(1, max(0, altitude * 5 - 0.4)))
        lit = tone(colour, light_on(Face(facet).normal) * 1.25 - 0.04)
        scene.add(polygon([project(*point) for point in facet], lit, lit, 0.5))


def yard(scene, area, material, rim="#8a7448"):
    """A patch of trodden earth or paving, under the shadows."""
    with scene.on_ground():
        outline = [project(*point) for point in corners(area)]
        scene.add(soft_polygon(outline, rim, 0.75))
        face(scene, [(*point, 0) for point in corners(area)], material, inked=False)
        x0, y0, x1, y1 = area
        for _ in range(0 if material.cell else int((x1 - x0) * (y1 - y0) / 170)):
            spot = project(scene.random.uniform(x0 + 5, x1 - 5), scene.random.uniform(y0 + 5, y1 - 5))
            size = scene.random.uniform(1, 5)
            scene.add(ellipse(*spot, size, size / 2, tone(material.colour, scene.random.uniform(-0.14, 0.16))))


def wheat(dice):
    colour = tone("#ecbd3f", dice.uniform(-0.08, 0.25))
    return path("M0 0L-2.5-8M0 0V-10M0 0L2.5-8", "none", "#b98a25", 1) + path(
        "M-2.4-7l-.7-3M0-9v-3.4M2.4-7l.7-3", "none", colour, 2.3)


def cabbage(dice):
    return ellipse(0, -2, 3.6, 2.8, "#3d8a33", "#244d1c", 0.5) + ellipse(-0.4, -3, 2, 1.6, tone("#9bd25a", dice.random() / 4))


def pumpkin(dice):
    fruit = ellipse(0, -2.4, 3.6, 2.9, "#ee8524", "#8a4212", 0.6) + ellipse(0, -2.4, 1.3, 2.8, "#f9a540")
    return ellipse(2, -1, 4, 2, LEAF) + group(fruit, scale=dice.uniform(0.7, 1.1))


def field(scene, area, crop, spacing=8):
    x0, y0, x1, y1 = area
    yard(scene, area, Material("#8a5c33", (200, spacing), 0.06, 0.35))
    for y in range(y0 + spacing // 2, y1, spacing):
        for x in range(x0 + 3, x1, 4 if crop is wheat else spacing):
            scene.stand(crop(scene.random), x, y)


def hedge(scene, area, height=6, z=0):
    box(scene, area, height, Material(LEAF, (3, 3), 0.16, 0.1), z, Material(SPRING_LEAF, (3, 3), 0.14, 0.1))
