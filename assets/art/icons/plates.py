"""Square icons for the pictures that code names as JPEG, which has no clear corners."""

from content.art import *

SIDE = 130


def plate(subject, quality, size=SIDE):
    """A drawing of 96 pixels on a lit ground, in a rim of the quality's colour."""
    colour = QUALITIES[quality]
    ground = radial(mix(NIGHT, colour, 0.6), mix(darker(NIGHT, 0.3), colour, 0.18), centre=(0.5, 0.42), radius=0.7)
    return Drawing(
        SIDE,
        SIDE,
        rect(0, 0, SIDE, SIDE, ground, stroke=darker(colour, 0.7), stroke_width=12),
        rect(3, 3, SIDE - 6, SIDE - 6, stroke=linear(lighter(colour, 0.4), colour, darker(colour, 0.15)), stroke_width=4),
        subject.centred(SIDE / 2, SIDE / 2, 1.08),
    ).resized(size)


def marked(drawing, words):
    """With an amount or a time in its lower left corner."""
    return drawing.with_shapes(text(words, 11, drawing.height - 12, 29, WHITE, "bold", OUTLINE, anchor="start"))


def plates(pattern, table, size=SIDE):
    """{path: drawing} for rows of "key glyph tint quality [mark]"."""
    drawings = {}
    for key, name, tint, quality, *mark in filter(None, map(str.split, table.splitlines())):
        drawing = plate(icon(name, tint), quality, size)
        drawings[pattern % key] = marked(drawing, *mark) if mark else drawing
    return drawings
