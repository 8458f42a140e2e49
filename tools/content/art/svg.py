"""Shapes as SVG text. The origin is the top left corner and y points down.

Every shape takes SVG's presentation attributes as keywords, with "_" for "-": `stroke_width=2`, `opacity=0.5`.
Wherever shapes are taken, so are nested lists, generators, None and hand-written SVG.
"""

import hashlib
import html
import math
import re
import types
import weakref

from .. import glyphs

_FONTS = {"title": ("Vollkorn", "bold"), "body": ("Noto Sans", "normal"), "bold": ("Noto Sans", "bold")}
_REFERENCE = re.compile(r"url\(#(d[0-9a-f]{12})\)")
_definitions = {}
_generated = weakref.WeakKeyDictionary()


class Drawing:
    """Shapes on a canvas of whole pixels. It can itself be placed among shapes."""

    def __init__(self, width, height, *shapes):
        self.width, self.height = math.ceil(width), math.ceil(height)
        self.body = _join(shapes)

    def __str__(self):
        return self.body

    def with_shapes(self, *shapes):
        """A copy with more shapes on top."""
        return Drawing(self.width, self.height, self.body, shapes)

    def resized(self, width, height=None):
        height = height or self.height * width / self.width
        return Drawing(width, height, group(self.body, scale=(width / self.width, height / self.height)))

    def centred(self, x, y, scale=1):
        """The drawing as a shape with its middle on a point."""
        return group(self.body, at=(x - self.width * scale / 2, y - self.height * scale / 2), scale=scale)

    def svg(self):
        used, text = {}, self.body
        while fresh := [name for name in dict.fromkeys(_REFERENCE.findall(text)) if name not in used]:
            used.update({name: _definitions[name] for name in fresh})
            text = "".join(used[name] for name in fresh)
        content = element("defs", used.values()), self.body
        return element(
            "svg", content, xmlns="http://www.w3.org/2000/svg", width=self.width, height=self.height
        ).encode()


def element(tag, /, *children, **attributes):
    """Any SVG element."""
    written = "".join(
        f' {name.rstrip("_").replace("_", "-")}="{_value(value)}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{written}>{_join(children)}</{tag}>"


def rect(x, y, width, height, fill="none", radius=None, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def circle(x, y, radius, fill="none", **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill="none", **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def polygon(points, fill="none", **style):
    return element("polygon", points=list(points), fill=fill, **{"stroke_linejoin": "round"} | style)


def line(points, stroke, width=1, **style):
    """An open line through points, with round ends."""
    rounded = {"stroke_linecap": "round", "stroke_linejoin": "round"}
    return element("polyline", points=list(points), fill="none", stroke=stroke, stroke_width=width, **rounded | style)


def path(data, fill="none", **style):
    return element("path", d=data, fill=fill, **{"stroke_linecap": "round", "stroke_linejoin": "round"} | style)


def star(x, y, radius, fill="none", points=5, inner=0.45, **style):
    corners = [polar(x, y, radius * (inner if step % 2 else 1), step * 180 / points) for step in range(2 * points)]
    return polygon(corners, fill, **style)


def polar(x, y, distance, degrees):
    """The point at a distance from another, clockwise from straight up."""
    return x + distance * math.sin(math.radians(degrees)), y - distance * math.cos(math.radians(degrees))


def text(words, x, y, size, fill, font="title", outline=None, anchor="middle", **style):
    """Lettering on the baseline y, in the font "title", "body" or "bold"."""
    family, weight = _FONTS[font]
    style = dict(x=x, y=y, font_size=size, font_family=family, font_weight=weight, text_anchor=anchor, **style)
    words = html.escape(str(words))
    edge = outline and element("text", words, stroke=outline, stroke_width=size / 6, stroke_linejoin="round", **style)
    return _join((edge, element("text", words, fill=fill, **style)))


def glyph(name, x, y, size, fill, outline=None, outline_width=None, **style):
    """A glyph of the collection, `size` pixels square around a point."""
    body, scale = glyphs.body(name), size / glyphs.SIDE
    width = 2 * (outline_width or max(1, size / 40)) / scale
    edge = outline and group(
        body.replace("currentColor", outline), stroke=outline, stroke_width=width, stroke_linejoin="round"
    )
    return group(edge, body.replace("currentColor", fill), at=(x - size / 2, y - size / 2), scale=scale, **style)


def group(*shapes, at=None, scale=None, rotate=None, about=(0, 0), **style):
    """Shapes scaled (a number or a pair), turned clockwise about a point, then moved to `at`."""
    steps = (
        at and f"translate({_value(at)})",
        rotate and f"rotate({_value((rotate, *about))})",
        scale is not None and f"scale({_value(scale)})",
        style.pop("transform", None),
    )
    return element("g", shapes, transform=" ".join(filter(None, steps)) or None, **style)


def define(tag, *children, **attributes):
    """A gradient, filter, pattern, mask or clip path; returns the value that refers to it."""
    name = (
        "d" + hashlib.blake2b((anonymous := element(tag, children, **attributes)).encode(), digest_size=6).hexdigest()
    )
    _definitions[name] = f'<{tag} id="{name}"{anonymous[len(tag) + 1 :]}'
    return f"url(#{name})"


def linear(*stops, to=(0, 1)):
    """A fill from top to bottom, or along `to`. A stop is a colour, (offset, colour) or (offset, colour, opacity)."""
    x, y = to
    return define("linearGradient", _stops(stops), x1=max(-x, 0), y1=max(-y, 0), x2=max(x, 0), y2=max(y, 0))


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    """A fill from the middle outwards."""
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius)


def glow(colour, opacity=1):
    """A fill that fades from the middle to nothing."""
    return radial((0, colour, opacity), (0.45, colour, opacity * 0.45), (1, colour, 0))


def blur(deviation):
    """For `filter=`."""
    return _filter(element("feGaussianBlur", stdDeviation=deviation))


def shadow(down=2, deviation=2, opacity=0.5, colour="#000000"):
    """For `filter=`."""
    return _filter(
        [  # Spelt out, because librsvg 2.54 draws nothing for feDropShadow.
            element("feFlood", flood_color=colour, flood_opacity=opacity),
            element("feComposite", in2="SourceAlpha", operator="in"),
            element("feGaussianBlur", stdDeviation=deviation),
            element("feOffset", dy=down),
            element("feMerge", element("feMergeNode"), element("feMergeNode", in_="SourceGraphic")),
        ]
    )


def greyed():
    """For `filter=`."""
    return _filter(element("feColorMatrix", type="saturate", values=0))


def clip(*shapes):
    """For `clip_path=`."""
    return define("clipPath", shapes)


def _filter(primitive):
    return define(
        "filter", primitive, x="-50%", y="-50%", width="200%", height="200%", color_interpolation_filters="sRGB"
    )


def _stops(stops):
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / max(len(stops) - 1, 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def _value(value):
    if isinstance(value, float):
        return f"{value:.6g}"
    if isinstance(value, (tuple, list)):
        return " ".join(map(_value, value))
    return str(value)


def _join(shapes):
    return "".join(map(_text, filter(None, shapes)))


def _text(shape):
    if isinstance(shape, (str, Drawing)):
        return str(shape)
    if not isinstance(shape, types.GeneratorType):
        return _join(shape)
    # A generator runs only once, but a list that holds one may be placed many times.
    if shape not in _generated:
        _generated[shape] = _join(shape)
    return _generated[shape]
