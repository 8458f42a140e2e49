"""Sprites that the grounds place on their maps: trees, slot markers and the shade over the way into town."""

from art.city_grounds.plots import FIRST_ZOOM, GROUNDS, SEASONS, TREE_FOOT
from content.art import sheet
from content.iso import *

MARKER_SIZE = (236, 118)
# The game enlarges the shade by the inverse of this.
GATE_SCALE = 0.3


# The inner city shows its trees at three quarters of their size at its first zoom: they are drawn at that size, a pixel
# for each of the screen's.
INNER_TREES = 0.75 * FIRST_ZOOM


def trees(pattern, count, leaves, scale, shown=1):
    def tree(number):
        if number in (5, 12):
            return poplar(leaves[1], number) if number == 5 else pine(seed=number)
        return oak(BLOSSOM if number == 7 else leaves[number % 3], number, RED if number == 6 else None)

    side, foot = round(100 * shown), (TREE_FOOT[0] * shown, TREE_FOOT[1] * shown)
    return {pattern % number: canvas(side, side, tree(number), foot, scale * shown) for number in range(1, count + 1)}


def cleared_field(trim):
    """An open slot of the outer city: tilled earth, pegged out, with a builder's sign."""
    s = Scene()
    yard(s, around(0, 0, 52), Material("#c79f62"))
    outline = corners(around(0, 0, 47))
    s.add(polygon([project(*point, 4) for point in outline], "none", trim, 1.2))
    for x, y in outline:
        s.beam([(x, y, 0), (x, y, 7)], WOOD.colour, 2.4)
    mallet = group(stick([(0, 6), (0, -3)], BEAM, 1.6) + stick([(-3.5, -4), (3.5, -4)], "#7d8796", 4), y=-23, turn=35)
    s.stand(ellipse(6, 0, 16, 6, "url(#gloom)", opacity=0.4) + stick([(0, 0), (0, -14)], WOOD.colour, 2.6)
            + path("M-13-33h26v20h-26z", "#f3dca4", INK, 1.2) + mallet, 6, 6)
    return canvas(*MARKER_SIZE, s)


def lit_plot(trim):
    """Shown over a vacant slot of the inner city while it is touched or pointed at."""
    outline = [project(*point) for point in corners(around(0, 0, 53))]
    glow = f'<g filter="url(#soft)">{polygon(outline, "none", trim, 7)}</g>'
    return canvas(*MARKER_SIZE, polygon(outline, "#fff0a8", opacity=0.4) + glow + polygon(outline, "none", "#fffbe6", 2))


def gate_shade():
    gate = GROUNDS["outer"]["gate"]
    left, bottom = gate["at"]
    outline = [((x - left) * GATE_SCALE, (bottom - y) * GATE_SCALE) for x, y in gate["polygon"]]
    return canvas(166, 104, f'<g filter="url(#soft)">{polygon(outline, "#1c2033")}</g>', (0, 0))


for (suffix, (leaves, _)), trim in zip(SEASONS.items(), (GOLD, RED)):
    sheet("Images/city_buildings.plist", trees(f"incity_tree_%d{suffix}.png", 12, leaves, 1.15, INNER_TREES))
    sheet("Images/city_buildings_out.plist", trees(f"outcity_tree_%d{suffix}.png", 9, leaves, 1.4))
    # A slot's touch area is measured from its marker, so markers keep their margins.
    sheet("Images/city_buildings.plist", {f"block_ground{suffix}.png": lit_plot(trim)}, trim=False)
    sheet("Images/city_buildings_out.plist", {f"block_ground_out{suffix}.png": cleared_field(trim)}, trim=False)
sheet("Images/city_buildings_out.plist", {"outbuilding_goverment.png": gate_shade()}, trim=False)
