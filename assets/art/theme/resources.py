"""The currencies and resources, drawn in colour on a 96-pixel canvas; use `.resized(n)` for other sizes."""

from content.art import *

EDGE = {"stroke": OUTLINE, "stroke_width": 2.5}


def coins():
    def lying(x, y):
        side = path(f"M{x - 26} {y}v8a26 11 0 0 0 52 0v-8z", linear("#d99a22", "#f7d05c", "#a86c12", to=(1, 0)), **EDGE)
        return [
            side,
            ellipse(x, y, 26, 11, linear("#fff0a8", "#f2c23e"), **EDGE),
            ellipse(x, y, 17, 6, stroke="#c98f1c", stroke_width=2),
        ]

    standing = [
        circle(65, 62, 26, linear("#fff0a8", "#f2c23e", "#c9861a"), **EDGE),
        circle(65, 62, 19, "#e9ad2c", stroke="#fff0a8", stroke_width=1.5),
        polygon(
            [(54, 70), (52, 55), (60, 61), (65, 51), (70, 61), (78, 55), (76, 70)],
            "#fff3b8",
            stroke="#a86c12",
            stroke_width=1.5,
        ),
    ]
    return Drawing(96, 96, (lying(x, y) for x, y in ((33, 62), (35, 51), (32, 40), (35, 29), (33, 19))), standing)


def wheat():
    grain = path(
        "M0 0C-7 -4 -6 -13 0 -19C6 -13 7 -4 0 0z", linear("#fff0a0", "#e0a52c"), stroke="#5c3c0c", stroke_width=1.8
    )
    ear = [
        line([(0, 23), (0, -40)], "#5c3c0c", 6.5),
        line([(0, 23), (0, -40)], "#dcb046", 3),
        group(grain, at=(0, -45)),
        (group(grain, at=(0, y), rotate=angle) for y in (-37, -27, -17) for angle in (-38, 38)),
    ]
    return Drawing(
        96,
        96,
        (group(ear, at=(48, 67), rotate=angle) for angle in (-31, 31, 0)),
        rect(39, 63, 18, 9, DANGER, 3, **EDGE),
    )


def logs():
    def log(x, y):
        bark = path(f"M{x - 7} {y - 13}l32 -17a14.5 14.5 0 0 1 14 26l-32 17z", linear("#b0733a", "#6a3d1a"), **EDGE)
        grain = line([(x + 14, y - 12), (x + 31, y - 21)], "#54300f", 1.6), line(
            [(x + 19, y - 2), (x + 38, y - 12)], "#54300f", 1.6
        )
        rings = (circle(x, y, radius, stroke="#b98544", stroke_width=1.6) for radius in (3.5, 9))
        return [bark, grain, circle(x, y, 15, linear("#fbe2ad", "#e3b56e"), **EDGE), rings]

    return Drawing(96, 96, group(log(19, 70), log(49, 72), log(35, 45), at=(-1, 1), scale=0.96))


def _block(top, depth, colour, flare=0):
    """A solid under the four corners (left, back, right, front) of its top face, lit from the left."""
    left, back, right, front = top
    low_left, low_front, low_right = (
        (left[0] - flare, left[1] + depth),
        (front[0], front[1] + depth + flare / 2),
        (right[0] + flare, right[1] + depth),
    )
    return [
        polygon([left, front, low_front, low_left], linear(colour, darker(colour, 0.15))),
        polygon([front, right, low_right, low_front], linear(darker(colour, 0.3), darker(colour, 0.45))),
        polygon(top, linear(lighter(colour, 0.7), lighter(colour, 0.3))),
        path("M%s %sL%s %sL%s %s" % (*left, *front, *right), stroke=WHITE, stroke_width=1.6, opacity=0.7),
        polygon([left, back, right, low_right, low_front, low_left], **EDGE),
    ]


def stone():
    cracks = path("M20 38l4 10l-4 7M66 42l-5 9l4 6M36 26l10 2l8 -3", stroke="#55565c", stroke_width=1.8)
    large = _block([(9, 27), (45, 10), (81, 25), (45, 43)], 37, "#b4b3b0")
    return Drawing(96, 96, large, cracks, _block([(55, 64), (73, 55), (91, 63), (73, 72)], 17, "#c2c0ba"))


def ingots():
    def ingot(x, y):
        return _block([(x, y), (x + 40, y - 20), (x + 56, y - 13), (x + 16, y + 8)], 17, "#8fa9c9", flare=5)

    return Drawing(96, 96, ingot(8, 50), ingot(32, 61), ingot(20, 35))


def gem(colour="#4cc3f0"):
    a, b, c, d, e, f, g, tip = (26, 16), (70, 16), (91, 40), (65, 40), (31, 40), (5, 40), (48, 16), (48, 87)
    facets = (
        ((f, a, e), 0.45),
        ((a, g, e), 0.75),
        ((e, g, d), 0.5),
        ((g, b, d), 0.25),
        ((b, c, d), 0),
        ((f, e, tip), 0.1),
        ((e, d, tip), 0.3),
        ((d, c, tip), -0.3),
    )
    shades = (
        polygon(corners, lighter(colour, light) if light >= 0 else darker(colour, -light), stroke=lighter(colour, 0.7))
        for corners, light in facets
    )
    return Drawing(96, 96, shades, polygon([a, b, c, tip, f], **EDGE), star(30, 26, 11, WHITE, points=4, inner=0.22))


def people(colours=(CONFIRM, PREMIUM, NEUTRAL)):
    def person(x, y, colour):
        coat = path(
            f"M{x - 23} {y + 46}c0 -24 9 -31 23 -31s23 7 23 31z", linear(lighter(colour), darker(colour, 0.2)), **EDGE
        )
        hair = path(f"M{x - 14} {y}a14 14 0 0 1 28 0q-9 -1 -16 -7q-4 6 -12 7z", "#6a3d1a", **EDGE)
        return [coat, circle(x, y, 14, linear("#fbdcb4", "#e8b584"), **EDGE), hair]

    return Drawing(96, 96, (person(x, y, colour) for (x, y), colour in zip(((26, 27), (70, 27), (48, 42)), colours)))


def framed(drawing, quality="blue", size=96):
    """A drawing on a quality tile, as goods are shown."""
    return Drawing(
        size, size, tile(size, QUALITIES[quality]), drawing.centred(size / 2, size / 2, 0.76 * size / drawing.width)
    )
