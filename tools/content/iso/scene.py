"""The canvas. x runs to the lower right, y to the lower left, z up; later things cover earlier ones."""

import math
import random
from contextlib import contextmanager

from ..art.svg import Drawing
from .paint import INK, SHADE, tone

_SHADOW_PER_HEIGHT = (0.42, -0.2)
_PENUMBRA = (0, 1.3, 2.6, 4)
_DEFINITIONS = (
    '<filter id="soft" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="2"/></filter>'
    f'<linearGradient id="grime" x2="0" y2="1"><stop stop-color="{SHADE}" stop-opacity="0"/>'
    f'<stop offset="1" stop-color="{SHADE}" stop-opacity=".11"/></linearGradient>'
    + "".join(
        f'<radialGradient id="{name}"><stop stop-color="{colour}"/>'
        f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
        for name, colour in (("glow", "#ffa63a"), ("mist", "#ffffff"), ("gloom", "#14203a"))))


def project(x, y, z=0):
    return x - y, (x + y) / 2 - z


def unproject(across, down):
    """The ground point that is drawn at a screen offset from the origin."""
    return down + across / 2, down - across / 2


def _coordinates(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def _style(fill, stroke, width, opacity):
    outline = f' stroke="{stroke}" stroke-width="{width:.2f}"' if stroke else ""
    # Plain `opacity` would cost the renderer a layer for each shape.
    faded = f' fill-opacity="{opacity:.2f}" stroke-opacity="{opacity:.2f}"' if opacity < 1 else ""
    return f'fill="{fill}"{outline}{faded}'


def polygon(points, fill, stroke=None, width=1, opacity=1):
    return f'<polygon points="{_coordinates(points)}" {_style(fill, stroke, width, opacity)}/>'


def polyline(points, stroke, width=1, opacity=1):
    return f'<polyline points="{_coordinates(points)}" {_style("none", stroke, width, opacity)}/>'


def ellipse(x, y, rx, ry, fill, stroke=None, width=1, opacity=1):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" {_style(fill, stroke, width, opacity)}/>'


def path(outline, fill, stroke=None, width=1, opacity=1):
    return f'<path d="{outline}" {_style(fill, stroke, width, opacity)}/>'


def stick(points, colour, width):
    """A thick line with an inked edge."""
    return polyline(points, INK, width + 1.1, 0.85) + polyline(points, colour, width)


def soft_polygon(points, colour, opacity):
    """A polygon with a feathered edge, far cheaper to render than a blurred one."""
    return "".join(polygon(points, "none", colour, width, opacity / 3) for width in (10, 7, 4)) + polygon(points, colour)


def group(content, x=0, y=0, scale=1, turn=0, mirrored=False):
    across = -scale if mirrored else scale
    return f'<g transform="translate({x:.1f} {y:.1f}) scale({across:.3f} {scale:.3f}) rotate({turn:.1f})">{content}</g>'


def canvas(width, height, content, origin=None, scale=1, within=None):
    """A drawing with the content's origin at a pixel counted from the lower left corner; by default the middle.
    `within`, an outline in the picture's own pixels from the top left, leaves out what lies beyond it."""
    x, y = origin or (width / 2, height / 2)
    outline = ""
    if within:
        points = " ".join(f"{px:g},{py:g}" for px, py in within)
        outline = f'<clipPath id="within"><polygon points="{points}"/></clipPath>'
    cut = ' clip-path="url(#within)"' if within else ""
    rounded = f'<g stroke-linejoin="round" stroke-linecap="round"{cut}>{group(content, x, height - y, scale)}</g>'
    return Drawing(width, height, f"<defs>{_DEFINITIONS}{outline}</defs>", rounded)


def _side(a, b, point):
    return (b[0] - a[0]) * (point[1] - a[1]) - (b[1] - a[1]) * (point[0] - a[0])


def edges(points):
    return list(zip(points, [*points[1:], points[0]]))


def hull(points):
    """The convex outline of some flat points."""
    def half(ordered):
        chain = []
        for point in ordered:
            while len(chain) > 1 and _side(chain[-2], chain[-1], point) <= 0:
                chain.pop()
            chain.append(point)
        return chain[:-1]

    return half(sorted(points)) + half(sorted(points, reverse=True))


def _widened(outline, margin):
    steps = [(margin * dx, margin * dy * 0.7) for dx in (-1, 1) for dy in (-1, 1)]
    return hull([(x + dx, y + dy) for x, y in outline for dx, dy in steps])


def clip(points, window):
    """The part of a polygon inside a convex, anticlockwise window."""
    for a, b in edges(window):
        kept = []
        for p, q in edges(points) if points else ():
            here, there = _side(a, b, p), _side(a, b, q)
            if here >= 0:
                kept.append(p)
            if here * there < 0:
                share = here / (here - there)
                kept.append((p[0] + (q[0] - p[0]) * share, p[1] + (q[1] - p[1]) * share))
        points = kept
    return points


class Scene:
    """Three layers: the ground, the soft shadows on it, and what stands there. Equal seeds draw equally."""

    def __init__(self, seed=1):
        self.random = random.Random(seed)
        self.ground, self.shadows, self.standing = [], [], []
        self._layer = self.standing

    def add(self, drawing):
        """Adds SVG in screen coordinates, or a face, which can still be decorated afterwards."""
        self._layer.append(drawing)
        return drawing

    @contextmanager
    def on_ground(self):
        """What is drawn inside this block lies under the shadows."""
        self._layer = self.ground
        yield
        self._layer = self.standing

    def stand(self, drawing, x, y, z=0, scale=1, mirrored=False):
        """Stands a flat drawing, whose foot is its origin, on a point."""
        self.add(group(drawing, *project(x, y, z), scale, mirrored=mirrored))

    def beam(self, points, colour, width=2):
        self.add(stick([project(*point) for point in points], colour, width))

    def cast(self, points):
        """Lays the shadow of the convex solid with these corners."""
        dx, dy = _SHADOW_PER_HEIGHT
        if self._layer is self.standing:
            fallen = [project(x + z * dx, y + z * dy) for x, y, z in points]
            self.shadows.append(hull(fallen))

    def __str__(self):
        # One path for each step of the penumbra, so that overlapping shadows do not darken each other.
        outlines = ("".join(f"M{_coordinates(_widened(shadow, margin))}z" for shadow in self.shadows) for margin in _PENUMBRA)
        shadows = "".join(path(outline, "#1c2033", opacity=0.085) for outline in outlines if outline)
        return "".join(map(str, self.ground)) + shadows + "".join(map(str, self.standing))


def _dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def _unit(vector):
    return [part / (math.hypot(*vector) or 1) for part in vector]


class Face:
    """A flat convex surface with coordinates of its own: u along its first edge, v away from it."""

    def __init__(self, corners):
        self._origin = corners[0]
        offsets = [[p - o for p, o in zip(corner, corners[0])] for corner in corners]
        self._u = u = _unit(offsets[1])
        self._v = v = _unit([p - _dot(offsets[2], u) * q for p, q in zip(offsets[2], u)])
        normal = [v[i - 2] * u[i - 1] - v[i - 1] * u[i - 2] for i in range(3)]
        self.normal = normal if sum(normal) > 0 else [-part for part in normal]
        self.outline = [(_dot(offset, u), _dot(offset, v)) for offset in offsets]
        self.width = self.outline[1][0]
        self.height = max(v for _, v in self.outline)
        self.light = 0
        self._parts = []

    def __str__(self):
        return "".join(self._parts)

    def _on_screen(self, points):
        return [project(*(o + u * a + v * b for o, a, b in zip(self._origin, self._u, self._v))) for u, v in points]

    def shape(self, points, colour, stroke=None, width=0.8, opacity=1, glowing=False):
        fill = tone(colour, self.light) if colour.startswith("#") and not glowing else colour
        self._parts.append(polygon(self._on_screen(points), fill, stroke, width, opacity))

    def rect(self, u, v, width, height, colour, /, **style):
        self.shape([(u, v), (u + width, v), (u + width, v + height), (u, v + height)], colour, **style)

    def arch(self, u, v, width, height, colour, /, **style):
        """A round-headed opening centred on u."""
        radius = width / 2
        angles = [math.pi * step / 8 for step in range(9)]
        head = [(u + radius * math.cos(a), v + height - radius + radius * math.sin(a)) for a in angles]
        self.shape([(u - radius, v), (u + radius, v), *head], colour, **style)

    def disc(self, u, v, radius, colour, **style):
        angles = [math.tau * step / 16 for step in range(16)]
        self.shape([(u + radius * math.cos(a), v + radius * math.sin(a)) for a in angles], colour, **style)

    def line(self, points, colour, width=1, opacity=1):
        self._parts.append(polyline(self._on_screen(points), tone(colour, self.light), width, opacity))
