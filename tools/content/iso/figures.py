"""People and animals as flat drawings that face left, with their feet at the origin. A person is 30 pixels tall."""

import math
from dataclasses import dataclass

from .paint import GOLD, INK, RED, STEEL, tone
from .props import shield
from .scene import ellipse, group, path, polygon, stick

SKIN = "#f3c59a"
_HAFT = "#b98546"

# Hats are drawn about the middle of the head, tools from the hand along the arm.
_HATS = {
    "straw": ellipse(0, -2.4, 6.6, 2, "#ecc85f", INK, 0.6) + path("M-3.2-3a3.2 3.2 0 0 1 6.4 0z", "#f4d97c", INK, 0.6),
    "helmet": path("M-4.4-.8a4.4 5 0 0 1 8.8 0v3l-3-3z", STEEL, INK, 0.6),
    "plume": path("M-4.4-.8a4.4 5 0 0 1 8.8 0v3l-3-3z", GOLD, INK, 0.6) + path("M-1-5.5q3-6 8 0q-4-2-8 0", RED, INK, 0.5),
    "cap": path("M-4.6-1.6q0-4.6 5-4q5 0 4 4z", "#3c3550", INK, 0.6),
    "kerchief": path("M-4.2-1a4.3 4.3 0 0 1 8.6 0l1 5l-4-3z", "#fbf4e2", INK, 0.6),
}
_TOOLS = {
    "hoe": stick([(0, -3), (0, 13)], _HAFT, 0.9) + stick([(0, 13), (4, 12.5)], STEEL, 1.5),
    "axe": stick([(0, -1), (0, 10)], _HAFT, 1) + path("M0 7l4.5-1.5v6L0 10z", STEEL, INK, 0.6),
    "pick": stick([(0, -1), (0, 10)], _HAFT, 1) + path("M-5 8q5 5 10 0q-5 2-10 0", STEEL, INK, 0.7),
    "hammer": stick([(0, -1), (0, 7)], _HAFT, 1) + path("M-3 6h6v3.4h-6z", "#8a929e", INK, 0.6),
    "sword": path("M-1 2v10l1 2.4l1-2.4V2z", "#eef3f8", INK, 0.5) + stick([(-2.4, 2), (2.4, 2)], GOLD, 0.8),
    "broom": stick([(0, -4), (0, 8)], _HAFT, 0.8) + path("M0 7l-3 6h6z", "#e6c36a", INK, 0.5),
    "scroll": stick([(-3, 1), (3, 1)], "#fff8e4", 2.6),
    "basket": path("M-3.4 1h6.8l-1 4h-4.8z", "#d19c55", INK, 0.6) + ellipse(0, 0.8, 2.6, 1.2, "#e2492f"),
}
_SPEAR = stick([(0, 9), (0, -22)], _HAFT, 0.8) + path("M-1.7-21L0-28l1.7 7z", "#eef3f8", INK, 0.5)


@dataclass(frozen=True)
class Look:
    coat: str
    hair: str = "#5d3a1e"
    hat: str = None
    tool: str = None  # one of _TOOLS, or "spear", which is held upright
    robed: bool = False
    shield: str = None


def _arm(look, x, angle, tool=None):
    held = group(_SPEAR, y=6.5, turn=-angle) if tool == "spear" else group(_TOOLS.get(tool, ""), y=6.5)
    limb = stick([(0, 0), (0, 5)], tone(look.coat, 0.1), 2) + held + ellipse(0, 6.5, 1.4, 1.4, SKIN, INK, 0.4)
    return group(limb, x, -8.5, turn=angle)


def _head(look, away):
    hair = "M-4 1a4.1 4.6 0 1 1 8 0q-4 4-8 0z" if away else "M-4-1a4.1 4 0 0 1 8.1 0l-.5 3.4l-2.4-3.8z"
    eyes = "" if away else ellipse(-2.4, 0.5, 0.5, 0.7, INK) + ellipse(0, 0.7, 0.5, 0.7, INK)
    return group(ellipse(0, 0, 4, 4.1, SKIN, INK, 0.6) + eyes + path(hair, look.hair) + _HATS.get(look.hat, ""), y=-14.6)


def person(look, step=None, arm=10, lean=0, away=False):
    """`step` from 0 to 1 is one stride of a walk; `arm` and `lean` are degrees forward; `away` shows the back."""
    swing = 0 if step is None else math.sin(step * math.tau)
    slope = -0.4 if away else 0.4
    legs = "".join(stick([(side * 1.4, -9), (side * (1.4 + 4 * swing), -1 - side * 4 * swing * slope)], "#54402f", 2)
                   for side in (1, -1))
    hem, flare = (7, 5.6) if look.robed else (1.5, 4.4)
    coat = (path(f"M-3.4-10Q0-12 3.4-10L{flare} {hem}Q0 {hem + 2} {-flare} {hem}z", look.coat, INK, 0.7)
            + path(f"M1-10.6L3.2-10L{flare - 0.3} {hem}L1.4 {hem + 0.7}z", tone(look.coat, -0.28))
            + path("M-3.7-2.5q3.7 1.4 7.4 0", "none", "#4a3220", 1.1))
    guard = group(shield(look.shield), 3, -3.5, 0.72) if look.shield else ""
    body = (_arm(look, -3, arm + swing * 20, look.tool) + coat + _arm(look, 3, -swing * 28) + guard + _head(look, away))
    shadow = ellipse(2, 0, 8, 3.4, "url(#gloom)", opacity=0.6)
    return shadow + legs + group(body, y=-10 + abs(swing) * 0.7, turn=-lean)


def horse(colour, grazing=0.0, tail=0.0, mane="#3a2618"):
    """`grazing` from 0 to 1 lowers the head to the grass."""
    legs = "".join(stick([(x, -13), (x + bend, -6), (x, y)], tone(colour, shade), 2)
                   for x, y, bend, shade in ((-5, -2, 0, -0.3), (7, -3, 1.5, -0.3), (-8, 0, 0, 0), (10, -1, 1.5, 0)))
    head = (path("M-3 3L-6-8L-11-5.5Q-14-6-13-8.5L-7-14.5L-5.6-17.5L-4-14Q2-10 4 0z", colour, INK, 0.7)
            + path("M-4-14Q2-10 4-1", "none", mane, 2.2) + ellipse(-7.4, -11.6, 0.6, 0.6, INK))
    return (ellipse(4, -1, 19, 6, "url(#gloom)", opacity=0.6) + legs
            + group(path("M0 0q7 0 5 13q-4-4-5-13", mane, INK, 0.5), 11, -19, turn=-tail * 35)
            + group(head, -7, -17, turn=-grazing * 92) + ellipse(1, -16, 11.5, 5.6, colour, INK, 0.7)
            + ellipse(0, -18, 8, 2.2, tone(colour, 0.2)))


def sheep():
    tufts = ((-3, -6), (3, -6), (0, -8), (0, -5))
    wool = "".join(ellipse(x, y, 4, 3.4, "#fbf7ea", ink, 1.2) for ink in (INK, None) for x, y in tufts)
    return (ellipse(2, 0, 10, 4, "url(#gloom)", opacity=0.6) + path("M-3-3V0M4-3V0", "none", INK, 1.3) + wool
            + ellipse(-7, -5.5, 2.4, 2, "#4a3c38"))


def eagle(beat):
    """Seen from above, flying to the right; `beat` from 0 to 1 is one stroke of the wings."""
    span = 17 + 7 * math.sin(beat * math.tau + 0.9)
    feathers = [(4, 0), (8, 0.45), (3, 1), (0, 0.86), (-2, 0.9), (-3, 0.7), (-5, 0.66), (-4, 0.4), (-5, 0)]
    wings = "".join(polygon([(x, side * y * span) for x, y in feathers], colour, INK, 0.7)
                    for side, colour in ((-1, "#8a5a30"), (1, "#6d4424")))
    return (wings + path("M-6 0l-8-4v8z", "#f6efe0", INK, 0.6) + ellipse(0, 0, 8, 2.8, "#5d3a1e", INK, 0.6)
            + path("M10-1.2l4 1.2l-4 1.2z", GOLD) + ellipse(8.4, 0, 3, 2.2, "#f6efe0", INK, 0.5))
