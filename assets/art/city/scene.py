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


CLEAR_TO, RADIUS = 0.62, 0.72


def alarm_edges(width, height):
    """Red that creeps in from every edge of the screen and leaves its middle clear."""
    edge = radial((0, EMBER, 0), (CLEAR_TO, EMBER, 0), (0.86, EMBER, 0.55), (1, EMBER, 0.9), radius=RADIUS)
    return Drawing(width, height, rect(0, 0, width, height, edge))


def alarm_middle(width, height, corners=32, margin=2):
    """A polygon within the clear ellipse in the middle of the glow, a few texels in from it, which the glow leaves
    undrawn: it covers over half the screen."""
    across, up = width * CLEAR_TO * RADIUS - margin, height * CLEAR_TO * RADIUS - margin
    turns = [2 * math.pi * (index + 0.5) / corners for index in range(corners)]
    return [(round(width / 2 + across * math.cos(turn), 2), round(height / 2 + up * math.sin(turn), 2))
            for turn in turns]


def burst(width, height):
    rays = [path(f"M{width / 2} {height / 2}L{width / 2 + dx} {height / 2 + dy}", stroke="#fff3c4", stroke_width=6,
                 opacity=0.8) for dx, dy in ((-150, 0), (150, 0), (-110, -40), (110, -40), (-110, 40), (110, 40))]
    return Drawing(width, height, ellipse(width / 2, height / 2, width / 2, height / 2, glow(GOLD)), rays)


picture("KarthaneUI/main_ui/cityscene_switch_back.png", band(720, 132, 0.8))
picture("KarthaneUI/main_ui/main_ui_upgrade_back.png", band(300, 56, 0.7))
# The prestige icon is the theme's.
picture("KarthaneUI/main_ui/main_ui_upgrade_exp.png", icon("upgrade", "green", size=48))

# The clip only ever plays looped, and the set-up pose shows nothing.
skeleton("Animation/alert", {"edges": part(alarm_edges(WIDTH // 4, HEIGHT // 4), opacity=0, scale=4,
                                           hole=alarm_middle(WIDTH // 4, HEIGHT // 4))},
         {"animation": {"edges.opacity": swing(1.6, 0.25, 0.85)}}, size=(WIDTH, HEIGHT))
skeleton("Animation/gs", {"burst": part(burst(320, 120), opacity=0, additive=True)},
         {"animation": {"burst.opacity": tween(0.6, 0, 1, 0), "burst.scaleX": tween(0.6, 0.4, 1.6),
                        "burst.scaleY": tween(0.6, 0.6, 1.2)}}, size=(320, 120))
