"""The frame that every building but the government shares, and the grounds that buildings stand on."""

from content.iso import *

SIDE = 300
CENTRE = (150, 76)
PLOT = around(0, 0, 70)
EARTH = Material("#c9a86e")
LAWN = Material("#8fbd52")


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
