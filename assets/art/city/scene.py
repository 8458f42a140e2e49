"""The city scene's own pictures: the band of the ground banner, the band and icons of an upgrade's gains, the red
glow while enemies march on the city, and the flash of an upgrade."""

import math

from art.theme.parts import *

WIDTH, HEIGHT = 720, 1280
EMBER = "#e0301e"


def band(width, height, opacity):
    """Night that fades out to both sides, between two gilt threads."""
    thread = fading_line(GOLD, 0.9)
    return Drawing(width, height, rect(0, 0, width, height, fading_line(NIGHT, opacity)),
                   rect(0, 3, width, 2, thread), rect(0, height - 5, width, 2, thread))


# The glow, in points of the screen: a band this deep along every edge, whose inner edge rounds each corner of the
# screen with this radius, so that a corner glows deeper than a side. It is drawn a quarter of its size, magnified.
GLOW_DEPTH, GLOW_CORNER, GLOW_SCALE = 22, 170, 4
# Its opacity at the screen's edge, and the shares of the way from there to the inner edge at which the mesh has a
# corner. Along a side it fades as the square of what is left of the way; a corner's spokes fade more slowly the
# nearer they stand to the screen's corner, straight along the one that meets it, so that a corner glows deeper.
GLOW_EDGE, GLOW_SHARES = 0.9, (0, 0.25, 0.5, 0.75, 1)
GLOW_ARC_STEPS = 8


def alarm_edges(width, height):
    """Red that glows along every edge of the screen and leaves its middle clear: what `alarm_shade` paints."""
    depth = GLOW_DEPTH * width / WIDTH
    return Drawing(width, height, rect(0, 0, width, height, stroke=EMBER, stroke_width=depth * 1.5, opacity=0.7,
                                       filter=blur(depth / 3)))


def alarm_shade(width, height):
    """The glow as a mesh of its colour, for `shade`, in the pixels of a drawing of `width` by `height`: spokes from
    the centres of the inner edge's rounded corners out to the screen's edge, each with a corner at every share, and
    between neighbouring spokes two triangles for each step between shares. A corner's spokes turn in even steps, so
    that one meets the screen's corner; its first and last stand square to the sides, so that a side is one quad a
    step."""
    depth, radius = GLOW_DEPTH * width / WIDTH, GLOW_CORNER * width / WIDTH
    inset = depth + radius
    corners, colours, triangles = [], [], []
    # Clockwise from the top left corner, y down.
    for centre_x, centre_y, first in ((inset, inset, 180), (width - inset, inset, 270),
                                      (width - inset, height - inset, 0), (inset, height - inset, 90)):
        for step in range(GLOW_ARC_STEPS + 1):
            turn = math.radians(first + 90 * step / GLOW_ARC_STEPS)
            along_x, along_y = round(math.cos(turn), 12), round(math.sin(turn), 12)
            reach = min((centre_x if along_x < 0 else width - centre_x) / abs(along_x) if along_x else math.inf,
                        (centre_y if along_y < 0 else height - centre_y) / abs(along_y) if along_y else math.inf)
            fading = 1 + abs(2 * step / GLOW_ARC_STEPS - 1)
            for share in GLOW_SHARES:
                corners.append((centre_x + along_x * (reach + (radius - reach) * share),
                                centre_y + along_y * (reach + (radius - reach) * share)))
                colours.append((EMBER, GLOW_EDGE * (1 - share) ** fading))
    stops = len(GLOW_SHARES)
    spokes = len(corners) // stops
    for index in range(spokes):
        this, next_ = stops * index, stops * ((index + 1) % spokes)
        for step in range(stops - 1):
            outer, inner, next_outer, next_inner = this + step, this + step + 1, next_ + step, next_ + step + 1
            triangles += (outer, next_outer, inner, inner, next_outer, next_inner)
    return corners, colours, triangles


def burst(width, height):
    rays = [path(f"M{width / 2} {height / 2}L{width / 2 + dx} {height / 2 + dy}", stroke="#fff3c4", stroke_width=6,
                 opacity=0.8) for dx, dy in ((-150, 0), (150, 0), (-110, -40), (110, -40), (-110, 40), (110, 40))]
    return Drawing(width, height, ellipse(width / 2, height / 2, width / 2, height / 2, glow(GOLD)), rays)


picture("KarthaneUI/main_ui/cityscene_switch_back.png", band(720, 132, 0.8))
picture("KarthaneUI/main_ui/main_ui_upgrade_back.png", band(300, 56, 0.7))
# The prestige icon is the theme's.
picture("KarthaneUI/main_ui/main_ui_upgrade_exp.png", icon("upgrade", "green", size=48))

# The clip only ever plays looped, and the set-up pose shows nothing.
drawn = WIDTH // GLOW_SCALE, HEIGHT // GLOW_SCALE
skeleton("Animation/alert",
         {"edges": part(alarm_edges(*drawn), opacity=0, scale=GLOW_SCALE, shade=alarm_shade(*drawn))},
         {"animation": {"edges.opacity": swing(1.6, 0.25, 0.85)}}, size=(WIDTH, HEIGHT))
skeleton("Animation/gs", {"burst": part(burst(320, 120), opacity=0, additive=True)},
         {"animation": {"burst.opacity": tween(0.6, 0, 1, 0), "burst.scaleX": tween(0.6, 0.4, 1.6),
                        "burst.scaleY": tween(0.6, 0.6, 1.2)}}, size=(320, 120))
