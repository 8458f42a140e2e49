"""What the city's pictures share: the table of points, the seasons, and the frame and yard of a building."""

from content.art import frames, table
from content.iso import *

GROUNDS = table("city/city_grounds.json")
MAP_POINTS = 1300
MAP_PIXELS = 2048
# The grounds' pictures have a pixel for each pixel of the screen when the city first shows them, 1.13 times their
# points, so that they are drawn pixel for pixel there, and weigh half as much.
MAP_PICTURE = round(MAP_POINTS * 1.13)
TREE_FOOT = (40, 14)
# By the suffix of their frame names: the colours of leaves, commonest first, and of grass.
SEASONS = {
    "": ((LEAF, DEEP_LEAF, SPRING_LEAF, LEAF, LEAF, DEEP_LEAF, SPRING_LEAF, LEAF, "#c2b23a"), "#7cb047"),
    "_special": ((AUTUMN_LEAF, "#d1562e", "#e6bd3c", AUTUMN_LEAF, SPRING_LEAF, BLOSSOM), "#9db04a"),
}

SIDE = 300
CENTRE = (150, 76)
PLOT = around(0, 0, 70)
EARTH = Material("#c9a86e")
LAWN = Material("#8fbd52")


def numbered(stem, count, draw, loop=True, first=1, extension="png"):
    return frames(f"{stem}_%d.{extension}", range(first, first + count), draw, loop)


def on_plot(recipe, *arguments):
    """The picture of `recipe(scene, *arguments)`, whose origin is the middle of the plot."""
    scene = Scene()
    recipe(scene, *arguments)
    return canvas(SIDE, SIDE, scene, CENTRE)


def both_sizes(pattern, recipes, draw=on_plot):
    """Each recipe takes the scene and whether the building is grand, as it is from level 5."""
    return {pattern % (name + suffix): draw(recipe, grand)
            for name, recipe in recipes.items() for suffix, grand in (("", False), ("2", True))}


def town_yard(scene, grand, plain=EARTH):
    yard(scene, PLOT, PAVING if grand else plain)
