"""Icons: a glyph, a tint and a frame."""

import inspect
import linecache

from ..errors import ContentError, origin_of, unknown
from .colour import BLACK, GOLD, NIGHT, QUALITIES, WHITE, darker, lighter, mix
from .svg import Drawing, circle, glow, glyph, linear, radial, rect

TINTS = {
    "ivory": "#f1ead6",
    "gold": "#f0c550",
    "silver": "#cfd6df",
    "bronze": "#cf8f4e",
    "wood": "#c98a4b",
    "stone": "#cfd0d4",
    "iron": "#9dbbdc",
    "food": "#ecc95c",
    "gem": "#6fd3f5",
    "green": "#7fd36b",
    "blue": "#7db4f5",
    "purple": "#c896f2",
    "orange": "#f7a844",
    "red": "#f0675a",
    "ink": "#4a3a22",
}
OUTLINE = "#17120b"


def tile(size, colour):
    """A rounded square in a colour's rim, lit from within."""
    rim, radius = max(2, size / 28), size / 9
    ground = radial(mix(NIGHT, colour, 0.55), mix(darker(NIGHT, 0.3), colour, 0.18), centre=(0.5, 0.42), radius=0.7)
    return [rect(1, 1, size - 2, size - 2, ground, radius), rim_of(size, colour, rim)]


def rim_of(size, colour, rim=None):
    """A tile's rim alone, to lay over another picture."""
    rim, radius = rim or max(2, size / 28), size / 9

    def ring(inset, stroke, width, **style):
        return rect(
            inset,
            inset,
            size - 2 * inset,
            size - 2 * inset,
            radius=radius - inset / 2,
            stroke=stroke,
            stroke_width=width,
            **style,
        )

    return [
        ring(rim / 2 + 1, darker(colour, 0.7), rim + 2),
        ring(rim / 2 + 1, linear(lighter(colour, 0.4), colour, darker(colour, 0.15)), rim),
    ]


def _dark_tile(size):
    return [
        rect(1, 1, size - 2, size - 2, linear("#2d3c59", "#161d2c"), size / 9),
        rim_of(size, darker(GOLD, 0.25), max(1.5, size / 48)),
    ]


def _medal(size):
    middle, rim = size / 2, max(2, size / 22)
    return [
        circle(middle, middle, middle - 0.5, darker(GOLD, 0.7)),
        circle(middle, middle, middle - 1.5, linear(lighter(GOLD, 0.5), GOLD, darker(GOLD, 0.3))),
        circle(
            middle,
            middle,
            middle - 1.5 - rim,
            radial("#3b4f75", "#161d2c", centre=(0.5, 0.35), radius=0.7),
            stroke=BLACK,
            stroke_opacity=0.5,
        ),
    ]


# Each frame's shapes for a size, and the share of that size that the glyph takes.
FRAMES = {
    "none": (lambda size: None, 0.9),
    "glow": (lambda size: circle(size / 2, size / 2, size / 2, glow(lighter(GOLD, 0.5))), 0.7),
    "dark": (_dark_tile, 0.72),
    "round": (_medal, 0.6),
    **{name: (lambda size, colour=colour: tile(size, colour), 0.7) for name, colour in QUALITIES.items()},
}


def icon(name, tint="ivory", frame="none", size=96):
    """The drawing of a glyph. The tint is one of TINTS or "#rrggbb", the frame one of FRAMES."""
    if frame not in FRAMES:
        raise unknown("frame", frame, FRAMES)
    if tint not in TINTS and not tint.startswith("#"):
        raise unknown("tint", tint, TINTS)
    colour = TINTS.get(tint, tint)
    draw_frame, share = FRAMES[frame]
    fill = linear(mix(colour, WHITE, 0.45), colour, darker(colour, 0.22))
    return Drawing(size, size, draw_frame(size), glyph(name, size / 2, size / 2, size * share, fill, OUTLINE))


def icons(pattern, table, tint="ivory", frame="none", size=96):
    """{path: drawing} for rows of "key glyph [tint [frame]]". The key replaces "%s" in the pattern; "-" skips a column."""
    drawings = {}
    for row in filter(None, map(str.strip, table.splitlines())):
        if row.startswith("#"):
            continue
        try:
            key, *columns = row.split()
            if not 1 <= len(columns) <= 3:
                raise ContentError('a row is "key glyph [tint [frame]]"')
            if pattern % key in drawings:
                raise ContentError(f'duplicate key "{key}"')
            given = {name: value for name, value in zip(("name", "tint", "frame"), columns) if value != "-"}
            drawings[pattern % key] = icon(**{"tint": tint, "frame": frame, "size": size} | given)
        except ContentError as error:
            raise ContentError(error.message, _origin_of_row(row, inspect.currentframe().f_back)) from None
    return drawings


def _origin_of_row(row, caller):
    source = caller.f_code.co_filename
    numbers = [number for number, line in enumerate(linecache.getlines(source), 1) if line.strip() == row]
    return origin_of(source, numbers[-1] if numbers else caller.f_lineno)
