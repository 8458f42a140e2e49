"""Colours, the one light that falls on everything, and the materials that solids are made of."""

import math
from dataclasses import dataclass

from ..art.colour import mix

INK = "#33231a"
SUNLIGHT = "#fff6d8"
SHADE = "#33243c"
GOLD = "#f2c04a"
RED = "#c5372b"
BLUE = "#3570bd"
GREEN = "#3f9a4a"
PURPLE = "#7d4aa8"
CREAM = "#fbf1d8"
STEEL = "#c3ccd6"
BEAM = "#65401f"
DARKNESS = "#241a1a"
LAMPLIGHT = "#ffd873"
WATER = "#43a5d6"

_TO_SUN = (-0.35, 0.6, 0.72)
_NEUTRAL_LIGHT = 0.42


def tone(colour, amount):
    """Warmer and lighter for a positive amount, cooler and darker for a negative one."""
    return mix(colour, SUNLIGHT if amount > 0 else SHADE, min(abs(amount), 1))


def light_on(normal):
    """The `tone` amount of a surface that faces along `normal`."""
    facing = sum(n * sun for n, sun in zip(normal, _TO_SUN)) / (math.hypot(*normal) or 1)
    return (facing - _NEUTRAL_LIGHT) * 0.43


@dataclass(frozen=True)
class Material:
    """A colour laid in staggered cells (bricks, tiles, planks) that each differ a little."""

    colour: str
    cell: tuple = None
    variety: float = 0.09
    joint: float = 0.28
    timbered: bool = False


def tiles(colour):
    return Material(colour, (6, 5), 0.11, 0.36)


PLASTER = Material("#f7ebcd")
TIMBERED = Material("#f7e8c4", timbered=True)
MARBLE = Material("#f6ecd4", (12, 7), 0.04, 0.13)
STONE = Material("#e3d5b8", (10, 6), 0.08, 0.22)
DARK_STONE = Material("#aaa295", (9, 6), 0.11)
SANDSTONE = Material("#e6c893", (10, 6), 0.08, 0.2)
BRICK = Material("#bd6c4a", (7, 4))
PAVING = Material("#d9c395", (10, 10), 0.08, 0.16)
PLANKS = Material("#b57c42", (5, 200), 0.1, 0.4)
LOGS = Material("#a9713a", (200, 5), 0.1, 0.5)
RED_PLANKS = Material("#b8472f", (5, 200), 0.07, 0.3)
WOOD = Material("#96622f")
IRON = Material("#5d6470")
GILT = Material(GOLD)
CANVAS = Material(CREAM)
THATCH = Material("#e0b24e", (2.5, 9), 0.12, 0.17)
SHINGLES = tiles("#96643a")
RED_TILES = tiles("#cf4f2b")
ORANGE_TILES = tiles("#e2832e")
BLUE_TILES = tiles("#3473c4")
GREEN_TILES = tiles("#3b9177")
PURPLE_TILES = tiles("#8152ad")
SLATE = tiles("#5d6b82")
