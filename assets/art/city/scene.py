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
# The glow's opacity at shares of its radius, beyond its clear middle.
STOPS = ((CLEAR_TO, 0), (0.86, 0.55), (1, 0.9))


def alarm_edges(width, height):
    """Red that creeps in from every edge of the screen and leaves its middle clear."""
    edge = radial((0, EMBER, 0), *((share, EMBER, opacity) for share, opacity in STOPS), radius=RADIUS)
    return Drawing(width, height, rect(0, 0, width, height, edge))


def alarm_opacity(share):
    for (near, low), (far, high) in zip(STOPS, STOPS[1:]):
        if share <= far:
            return max(0, low + (high - low) * (share - near) / (far - near))
    return STOPS[-1][1]


def alarm_shade(width, height, rays=48):
    """The same glow as a mesh of its colour, for `shade`: along rays from the middle (and through each corner of the
    screen), a corner where it stops being clear, one at its middle stop where the screen reaches that, and one at the
    screen's edge. Along each ray its opacity runs straight between them as the gradient's does."""
    middle_x, middle_y, across, up = width / 2, height / 2, width * RADIUS, height * RADIUS
    turns = {round(2 * math.pi * index / rays, 6) for index in range(rays)}
    turns |= {round(math.atan2((y - middle_y) / up, (x - middle_x) / across) % (2 * math.pi), 6)
              for x in (0, width) for y in (0, height)}
    corners, colours, triangles = [], [], []
    for turn in sorted(turns):
        along_x, along_y = math.cos(turn), math.sin(turn)
        reach = min(middle_x / abs(across * along_x) if abs(along_x) > 1e-9 else math.inf,
                    middle_y / abs(up * along_y) if abs(along_y) > 1e-9 else math.inf)
        for share in (CLEAR_TO, min(STOPS[1][0], reach), reach):
            corners.append((min(max(middle_x + across * share * along_x, 0), width),
                            min(max(middle_y + up * share * along_y, 0), height)))
            colours.append((EMBER, alarm_opacity(share)))
    count = len(corners) // 3
    for ray in range(count):
        this, next_ = 3 * ray, 3 * ((ray + 1) % count)
        for band in (0, 1):
            inner, outer, next_inner, next_outer = this + band, this + band + 1, next_ + band, next_ + band + 1
            for triangle in ((inner, outer, next_outer), (inner, next_outer, next_inner)):
                (ax, ay), (bx, by), (cx, cy) = (corners[index] for index in triangle)
                if abs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) > 1e-6:
                    triangles += triangle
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
skeleton("Animation/alert", {"edges": part(alarm_edges(WIDTH // 4, HEIGHT // 4), opacity=0, scale=4,
                                           shade=alarm_shade(WIDTH // 4, HEIGHT // 4))},
         {"animation": {"edges.opacity": swing(1.6, 0.25, 0.85)}}, size=(WIDTH, HEIGHT))
skeleton("Animation/gs", {"burst": part(burst(320, 120), opacity=0, additive=True)},
         {"animation": {"burst.opacity": tween(0.6, 0, 1, 0), "burst.scaleX": tween(0.6, 0.4, 1.6),
                        "burst.scaleY": tween(0.6, 0.6, 1.2)}}, size=(320, 120))
