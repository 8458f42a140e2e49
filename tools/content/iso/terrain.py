"""Land seen from above, in map points with y up: meadows, roads, water and what is scattered over them."""

import math

from .masonry import strip
from .paint import STONE, WATER, Material, tone
from .scene import ellipse, polygon, polyline, unproject
from .solids import face, prism

# Bands and pools are flattened like everything else that lies on the ground.
FLATTENING = 0.62
COBBLES = ('<pattern id="cobbles" width="14" height="10" patternUnits="userSpaceOnUse" patternTransform="rotate(40)">'
           '<rect width="14" height="10" fill="#c2ab80"/>'
           + "".join(f'<rect x="{x}" y="{y}" width="6.3" height="4.3" rx="1.5" fill="{colour}"/>' for x, y, colour in (
               (0, 0, "#e6d5ab"), (7, 0, "#dcc89c"), (3.5, 5, "#ebdcb6"), (10.5, 5, "#d8c59d"), (-3.5, 5, "#d8c59d")))
           + "</pattern>")


def spot(point):
    """The scene's ground point for a map point."""
    return unproject(point[0], -point[1])


def distance_to_line(point, points):
    """The distance on the ground, so before flattening."""
    def to_segment(a, b):
        dx, dy = b[0] - a[0], (b[1] - a[1]) / FLATTENING
        px, py = point[0] - a[0], (point[1] - a[1]) / FLATTENING
        share = min(1, max(0, (px * dx + py * dy) / (dx * dx + dy * dy or 1)))
        return math.hypot(px - share * dx, py - share * dy)

    return min(map(to_segment, points, points[1:] or points))


def smoothed(points, rounds=2):
    for _ in range(rounds):
        cuts = [(a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share)
                for a, b in zip(points, points[1:]) for share in (0.22, 0.78)]
        points = [points[0], *cuts, points[-1]]
    return points


def wandering(points, amount=1.6):
    """The line in short steps that stray a little, as banks and cart tracks do."""
    steps = [(a[0] + (b[0] - a[0]) * step / count, a[1] + (b[1] - a[1]) * step / count)
             for a, b in zip(points, points[1:]) for count in [math.ceil(math.dist(a, b) / 6) or 1] for step in range(count)]
    return [(x + amount * math.sin(y / 5 + x / 17), y + amount * math.sin(x / 7) * math.cos(x / 23 + y / 11))
            for x, y in [*steps, points[-1]]]


def bands(lines, layers):
    """Strokes all (points, width) for each (paint, extra width, drop, opacity) in turn, so that crossings merge."""
    strokes = (polyline([(x, (drop - y) / FLATTENING) for x, y in points], paint, max(1, width + extra), opacity)
               for paint, extra, drop, opacity in layers for points, width in lines)
    return f'<g transform="scale(1 {FLATTENING})">{"".join(strokes)}</g>'


def meadow(dice, side, colour):
    """A square of grass with broad patches of sun and shade, tufts and flowers."""
    def anywhere():
        return dice.uniform(0, side), -dice.uniform(0, side)

    tints = {"sunny": "#c4d85c", "lush": "#3f8a3c"}
    parts = [f'<radialGradient id="{name}"><stop stop-color="{tint}"/><stop offset="1" stop-color="{tint}" '
             'stop-opacity="0"/></radialGradient>' for name, tint in tints.items()]
    parts.append(polygon([(0, 0), (side, 0), (side, -side), (0, -side)], colour))
    for _ in range(side // 6):
        size = dice.uniform(50, 170)
        parts.append(ellipse(*anywhere(), size, size / 2, f"url(#{dice.choice(list(tints))})", opacity=0.4))
    for _ in range(side * 2):
        size = dice.uniform(3, 15)
        parts.append(ellipse(*anywhere(), size, size * 0.4, dice.choice(list(tints.values())), opacity=0.13))
    for _ in range(side * 3):
        x, y = anywhere()
        blades = [(x - 2, y - 3), (x - 0.7, y), (x, y - 4), (x + 0.7, y), (x + 2.2, y - 3)]
        parts.append(polyline(blades, dice.choice(("#4a8c34", "#4a8c34", "#bfdc72")), 0.6, 0.6))
    for _ in range(side // 7):
        (x, y), petal = anywhere(), dice.choice(("#fffbea", "#ffe066", "#f7a8c4", "#c9b8f5"))
        parts += [ellipse(x + dice.gauss(0, 8), y + dice.gauss(0, 4), 1.1, 0.9, petal) for _ in range(7)]
    return "".join(parts)


def paved_roads(lines):
    layers = (("#55702e", 9, 1, 0.35), ("#96825c", 4, 0.8, 1), ("#efe3c2", 3, 0, 1), ("url(#cobbles)", -1, 0, 1))
    return f"<defs>{COBBLES}</defs>" + bands(lines, layers)


def dirt_roads(lines):
    layers = (("#a9ad55", 12, 0, 0.5), ("#b3905a", 2, 0, 1), ("#dcbf86", -2, 0.5, 1), ("#cfae72", -13, 0, 1),
              ("#e4cb96", -17, 0, 1))
    return bands([(wandering(points, 1), width) for points, width in lines], layers)


def waters(lines):
    """Rivers between sandy banks; a line of one repeated point is a pond."""
    lines = [(wandering(points), width) for points, width in lines]
    return bands(lines, (("#4c8236", 20, 0, 0.5), ("#dccb92", 11, 0, 1), ("#8b7548", 3, -1.5, 1), ("#a5e2e8", 0, 0.6, 1),
                         ("#5cbfe0", -4, 0.6, 1), (WATER, -12, 0.6, 1), ("#3c9bd2", -24, 0.6, 1)))


def bridge(scene, point, length, width):
    """A humped stone bridge whose road runs to the upper right."""
    x, y = spot(point)
    stations = [(y - length / 2 + length * step / 6, 7 * math.sin(math.pi * step / 6)) for step in range(7)]
    spans = list(zip(stations, stations[1:]))

    def parapet(across):
        for (y0, z0), (y1, z1) in spans:
            footprint = strip((across, y1), (across, y0), 3)
            prism(scene, footprint, 5 + (z0 + z1) / 2, Material(STONE.colour))

    parapet(x - width)
    for (y0, z0), (y1, z1) in spans:
        deck = [(x - width, y0, z0), (x + width, y0, z0), (x + width, y1, z1), (x - width, y1, z1)]
        face(scene, deck, Material("#dfcca2", (6, 4), 0.06, 0.18), inked=False)
    parapet(x + width)
    arch = [(length * 0.27 * math.cos(a), 7 * math.sin(a)) for a in (math.pi * step / 8 for step in range(9))]
    scene.stand(polygon([(u, -u / 2 - v) for u, v in arch], tone(WATER, -0.65)), x + width + 1.5, y)
