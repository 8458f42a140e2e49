"""What the city's pictures share: the table of points, the seasons, and the frame and yard of a building."""

from content.art import frames, picture, table
from content.iso import *

GROUNDS = table("city/city_grounds.json")
MAP_POINTS = 1300
MAP_PIXELS = 2048
# The grounds' pictures have a pixel for each pixel of the screen when the city first shows them, 1.13 times their
# points, so that they are drawn pixel for pixel there, and weigh half as much.
MAP_PICTURE = round(MAP_POINTS * 1.13)
FIRST_ZOOM = 1.13
TREE_FOOT = (40, 14)
# By the suffix of their frame names: the colours of leaves, commonest first, and of grass.
SEASONS = {
    "": ((LEAF, DEEP_LEAF, SPRING_LEAF, LEAF, LEAF, DEEP_LEAF, SPRING_LEAF, LEAF, "#c2b23a"), "#7cb047"),
    "_special": ((AUTUMN_LEAF, "#d1562e", "#e6bd3c", AUTUMN_LEAF, SPRING_LEAF, BLOSSOM), "#9db04a"),
}

SIDE = 300
CENTRE = (150, 76)
# The inner city draws a building 150 points wide, its pictures are drawn at the pixels it first shows them in, so that
# they are not filtered down to a third of their texels, and weigh a third as much. The windows that show a building
# larger take its picture at SIDE from a file of its own (FACES).
SHOWN_SIDE = round(150 * 1.13)
FACES = "Images/building_faces/%s"
# The sites' hammer and what moves on a building are drawn at that size too, for a building of SIDE pixels.
EFFECTS = SHOWN_SIDE / SIDE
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


def at_shown_size(side, centre, shown):
    """Like `on_plot` for a picture `side` pixels wide with its origin at `centre`, drawn `shown` pixels wide."""
    def draw(recipe, *arguments):
        scene = Scene()
        recipe(scene, *arguments)
        factor = shown / side
        return canvas(shown, shown, scene, (centre[0] * factor, centre[1] * factor), factor)
    return draw


SHOWN = at_shown_size(SIDE, CENTRE, SHOWN_SIDE)


def both_sizes(pattern, recipes, draw=on_plot):
    """Each recipe takes the scene and whether the building is grand, as it is from level 5."""
    return {pattern % (name + suffix): draw(recipe, grand)
            for name, recipe in recipes.items() for suffix, grand in (("", False), ("2", True))}


def town_yard(scene, grand, plain=EARTH):
    yard(scene, PLOT, PAVING if grand else plain)


def with_faces(drawings, full_size):
    """The drawings, and the same pictures at their full size for the windows, as files of their own."""
    for name in drawings:
        picture(FACES % name, full_size[name], packed=False)
    return drawings
