"""The drawings that the theme is made of. Features use them for pictures that their code names."""

from content.art import *

DEEP = "#121927"
SLATE = "#2d3c59"
TAN = "#c9b582"
BRASS = "#8f7437"
BUTTON_COLOURS = {"green": CONFIRM, "gold": PREMIUM, "blue": NEUTRAL, "red": DANGER}
BAR_COLOURS = {"green": "#4db545", "gold": "#eba62c", "blue": "#4a8fdc", "red": "#d5402f"}
HEADER_HEIGHT = 104
POPUP_HEADER_HEIGHT = 88


def gilt():
    return linear("#f7e3a1", GOLD, "#a8822f")


def inset(width, height, by, fill="none", radius=0, **style):
    """A rounded rectangle that keeps a distance from the canvas's edges."""
    return rect(by, by, width - 2 * by, height - 2 * by, fill, max(radius - by, 0), **style)


def box(width, height, fill, edge=None, radius=14, edge_width=2, **style):
    return Drawing(
        width, height, inset(width, height, edge_width / 2, fill, radius, stroke=edge, stroke_width=edge_width, **style)
    )


def diamond(x, y, radius, fill, **style):
    return polygon([(x, y - radius), (x + radius, y), (x, y + radius), (x - radius, y)], fill, **style)


def button(colour, width=96, height=72, radius=14, pressed=False):
    """A glossy key on a dark lip; pressing sinks it into the lip."""
    top, lip = (3, 1) if pressed else (0, 4)
    colour = darker(colour, 0.18) if pressed else colour
    face = height - top - lip
    return Drawing(
        width,
        height,
        rect(0, top, width, height - top, darker(colour, 0.68), radius),
        rect(2, top + 2, width - 4, face - 3, linear(lighter(colour, 0.26), colour, darker(colour, 0.2)), radius - 2),
        rect(5, top + 4, width - 10, face * 0.45, linear((0, WHITE, 0.22), (1, WHITE, 0.05)), radius - 5),
        rect(
            3,
            top + 3,
            width - 6,
            face - 5,
            radius=radius - 3,
            stroke=linear((0, WHITE, 0.55), (0.5, WHITE, 0.1), (1, WHITE, 0.14)),
            stroke_width=1.5,
        ),
    )


SIGNS = {
    "close": "M-13 -13L13 13M13 -13L-13 13",
    "back": "M-2 -14L-16 0L-2 14M-14 0H16",
    "plus": "M-14 0H14M0 -14V14",
    "minus": "M-14 0H14",
    "left": "M6 -14L-8 0L6 14",
    "right": "M-6 -14L8 0L-6 14",
    "up": "M-14 6L0 -8L14 6",
    "down": "M-14 -6L0 8L14 -6",
    "tick": "M-15 1L-5 12L15 -12",
    "help": "M-8 -8C-8 -19 9 -19 9 -8C9 -2 0 -2 0 5M0 15V15.1",
    "info": "M0 -14V-13.9M0 -3V15",
}


def sign(name, x, y, colour=CREAM, scale=1, outline=OUTLINE):
    """One of SIGNS as a thick stroke, about 36 pixels across."""
    edge = path(SIGNS[name], stroke=outline, stroke_width=10, opacity=0.85)
    return group(edge, path(SIGNS[name], stroke=colour, stroke_width=6.5), at=(x, y), scale=scale)


def sign_button(name, colour, size=64, round=False, pressed=False):
    key = button(colour, size, size, size / 2 if round else 14, pressed)
    return key.with_shapes(sign(name, size / 2, size / 2 + (1 if pressed else -1.5), scale=size / 70))


def tab(selected, width=96, height=72):
    if selected:
        return button(PREMIUM, width, height, 12)
    return Drawing(
        width,
        height,
        rect(0, 0, width, height, "#0c111b", 12),
        rect(2, 2, width - 4, height - 6, linear("#34466a", NIGHT), 10),
        rect(
            3, 3, width - 6, height - 8, radius=9, stroke=linear((0, WHITE, 0.25), (1, WHITE, 0.04)), stroke_width=1.5
        ),
    )


def card(fill=CREAM, edge=TAN, width=64, height=64, edge_width=2):
    """A light panel that stands a little off the page."""
    face = box(width, height - 2, fill, edge, edge_width=edge_width)
    return Drawing(width, height, rect(0, 2, width, height - 2, INK, 14, opacity=0.16), face)


def dark_panel(width=64, height=64, edge=BRASS, opacity=1):
    return box(width, height, linear("#26334c", "#182031"), edge, fill_opacity=opacity)


def track(width=48, height=28):
    return box(width, height, linear("#090d15", "#222c3f"), BRASS, height / 2)


def bar(colour, width=48, height=22):
    body = rect(0, 0, width, height, linear(lighter(colour, 0.3), colour, darker(colour, 0.28)), height / 2)
    return Drawing(width, height, body, rect(5, 2, width - 10, height * 0.36, WHITE, height * 0.18, opacity=0.25))


def disc(size, colour, edge=CREAM):
    fill = radial(lighter(colour, 0.3), darker(colour, 0.15), centre=(0.5, 0.25), radius=0.8)
    return Drawing(
        size,
        size,
        inset(size, size, 0, OUTLINE, size / 2, opacity=0.6),
        inset(size, size, 2, fill, size / 2, stroke=edge, stroke_width=2),
    )


def band(width, height):
    """Night-blue cloth with a faint lattice that fades towards the middle, where the title stands."""
    fading = linear((0, GOLD, 0.16), (0.3, GOLD, 0), (0.7, GOLD, 0), (1, GOLD, 0.16), to=(1, 0))
    lattice = "".join(f"M{x} 0l{height} {height}M{x} {height}l{height} {-height}" for x in range(-height, width, 26))
    cloth = rect(0, 0, width, height, linear("#30415f", "#161d2d"))
    return [cloth, path(lattice, stroke=fading, stroke_width=1.2, clip_path=clip(cloth))]


def rule(width, y):
    """The gold line that closes a band."""
    return [rect(0, y - 3, width, 6, "#3a2c10"), rect(0, y - 2, width, 4, gilt())]


def header(width=720):
    y = HEADER_HEIGHT - 3
    return Drawing(
        width,
        HEADER_HEIGHT + 12,
        rect(0, HEADER_HEIGHT, width, 12, linear((0, BLACK, 0.28), (1, BLACK, 0))),
        band(width, y),
        rule(width, y),
        (
            diamond(width / 2 + dx, y, radius, gilt(), stroke="#3a2c10", stroke_width=1.5)
            for dx, radius in ((-20, 6), (20, 6), (0, 11))
        ),
        diamond(width / 2, y, 4.5, DANGER),
    )


def footer(width=720, height=128):
    return Drawing(width, height, band(width, height), rule(width, 3))


def ground(dark, width=720, height=256):
    """A page's paper or night, a little darker towards its sides."""
    fill = linear(NIGHT, DEEP) if dark else linear("#f3e9cd", "#e6d6ad")
    return Drawing(width, height, rect(0, 0, width, height, fill), vignette(width, height))


def vignette(width, height):
    return rect(
        0, 0, width, height, linear((0, INK, 0.13), (0.045, INK, 0), (0.955, INK, 0), (1, INK, 0.13), to=(1, 0))
    )


def fading_line(colour, opacity=0.7):
    """A fill that dies away to the left and right."""
    return linear((0, colour, 0), (0.15, colour, opacity), (0.85, colour, opacity), (1, colour, 0), to=(1, 0))


def popup(dark=False, titled=True, width=160, height=192):
    """A gilt frame with studded corners. Its outer 48 pixels (100 at a titled top) must not stretch."""
    body = inset(width, height, 7, linear("#222e45", DEEP) if dark else linear("#f5ecd3", "#e8d9b2"), 24)
    top = POPUP_HEADER_HEIGHT
    heading = [
        rect(0, top, width, 10, linear((0, BLACK, 0.25), (1, BLACK, 0))),
        rect(0, 0, width, top, linear("#34466a", "#182031")),
        rule(width, top - 3),
    ]
    corner = [
        path("M16 42V26Q16 16 26 16H42", stroke=GOLD if dark else BRASS, stroke_width=1.5, opacity=0.7),
        diamond(24, 24, 3.5, GOLD if dark else BRASS),
    ]
    corners = [(0, height), (width, height)] + ([] if titled else [(0, 0), (width, 0)])
    return Drawing(
        width,
        height,
        inset(width, height, 0, "#241a08", 24),
        inset(width, height, 1.5, gilt(), 24),
        inset(width, height, 5.5, "#3a2c10", 24),
        body,
        titled and group(heading, clip_path=clip(body)),
        (group(corner, at=(x, y), scale=(-1 if x else 1, -1 if y else 1)) for x, y in corners),
    )


def ribbon(colour, width=160, height=56):
    """A swallow-tailed banner for headings. Its outer 48 pixels on each side must not stretch."""
    tail = polygon(
        [(1, 12), (40, 12), (40, height - 1), (1, height - 1), (13, height / 2 + 5)],
        darker(colour, 0.35),
        stroke=OUTLINE,
        stroke_width=1.5,
    )
    return Drawing(
        width,
        height,
        tail,
        group(tail, at=(width, 0), scale=(-1, 1)),
        rect(
            26,
            1,
            width - 52,
            height - 10,
            linear(lighter(colour, 0.15), darker(colour, 0.2)),
            3,
            stroke=OUTLINE,
            stroke_width=1.5,
        ),
        (rect(27, y, width - 54, 1.5, GOLD) for y in (5, height - 15)),
    )


def flourish(colour, width=320):
    """A scrolled ornament for above or below a notice."""
    curl = path("M14 16C30 -2 58 4 56 16C55 24 43 24 44 16M14 16C40 34 66 26 84 16", stroke=colour, stroke_width=2)
    half = [curl, polygon([(84, 14.8), (width / 2, 16), (84, 17.2)], colour), diamond(88, 16, 4, colour)]
    return Drawing(
        width,
        32,
        (group(half, at=(width / 2, 0), scale=(side, 1)) for side in (1, -1)),
        diamond(width / 2, 16, 8, colour),
    )
