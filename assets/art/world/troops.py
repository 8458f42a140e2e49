"""The marches of the world map: the dashes of their road, the glow at their head, and the companies that walk it,
in five directions of six frames (the eastward three are these mirrored)."""

import math

from content.art import Drawing, circle, drawn_again, glow, sheet, WHITE
from content.art import group as placed
from content.iso import *

# The marches' dashes, glows and figures share the tile sheet, so that a map's tiles, marches and labels batch.
MARCHES = "Images/world_tilemap.plist"
KINDS = {
    "scout": (Look("#3d5a3a", hat="cap", tool="spear"), 1),
    "attack": (Look("#a8322a", hat="helmet", tool="sword", shield=RED), 3),
    "dispatch": (Look("#3b68a8", hat="kerchief", tool="spear"), 2),
    "nationalwar": (Look("#6a3d8c", hat="plume", tool="sword", shield=PURPLE), 3),
}
SETS = {"west": False, "southwest": False, "south": False, "northwest": True, "north": True}


def company(look, count, away, frame):
    s = Scene(frame)
    for index in range(count):
        step = (frame / 6 + index / count) % 1
        x, y = (index - (count - 1) / 2) * 9, (index % 2) * 5 - 2
        s.add(group(person(look, step, away=away), x, y))
    if look.hat == "plume":
        flag(s, 14, -6, 0, PURPLE, 34)
    return canvas(60, 60, s, origin=(30, 16))


figures = {}
for kind, (look, count) in KINDS.items():
    numbers = range(0, 6) if kind == "nationalwar" else range(1, 7)
    for name, away in SETS.items():
        for number in numbers:
            figures[f"world_troop_icon_{kind}_{name}_{number}.png"] = company(look, count, away, number)

DASH = '<rect x="%g" y="2" width="16" height="4" rx="2" fill="#ffffff"/>'
# Sixteen and eight dashes a march's spacing apart, which a long line draws as one picture each.
DASH_SPACING = 33


def dashes(count):
    return Drawing(20 + DASH_SPACING * (count - 1), 8, "".join(DASH % (2 + DASH_SPACING * i) for i in range(count)))


sheet(MARCHES, figures | {
    "world_troop_path_seg.png": Drawing(20, 8, DASH % 2),
    "world_troop_halo.png": Drawing(48, 48, circle(24, 24, 22, glow(WHITE))),
}, trim=False)
# A line's pictures of several dashes are trimmed to the dashes and the clear texel about them that filtering reads: a
# quarter of each picture's rows, clear, is then left out of what a line blends.
sheet(MARCHES, {f"world_troop_path_seg_{count}.png": dashes(count) for count in (8, 16)})


def arrow(fill):
    """The arrow at the edge of the view, pointing up before the game turns it."""
    return Drawing(56, 64, '<path d="M28 4 L52 40 H38 V60 H18 V40 H4 Z" fill="%s" stroke="#33231a" stroke-width="3" '
                           'stroke-linejoin="round"/>' % fill)


# The arrows turn and bob, and are never drawn pixel for pixel: they are frames of the sheet of the labels, which the
# map draws scaled as well, so that the tiles and their marches are sampled nearest beside them.
sheet("Images/common_misc.plist", {"world_direction_arrow.png": arrow("#f2c04a"),
                                   "world_mycity_arrow.png": arrow("#6fe05a")}, trim=False)


def wisp(seed):
    """A soft cloud of a few overlapping puffs, white and thin, in a box of `WISP` points."""
    import random
    dice = random.Random(seed)
    puffs = "".join(f'<ellipse cx="{dice.uniform(70, 230):.0f}" cy="{dice.uniform(55, 95):.0f}" '
                    f'rx="{dice.uniform(40, 80):.0f}" ry="{dice.uniform(18, 32):.0f}" fill="url(#w{seed})"/>'
                    for _ in range(6))
    gradient = (f'<defs><radialGradient id="w{seed}"><stop stop-color="#ffffff" stop-opacity=".55"/>'
                f'<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>')
    return gradient + puffs


WISP = (300, 150)
# The map grows its winds as the square root of its zoom, twice over, within the zoomed map: at the zoom it first
# shows, nine tenths, a wind's point covers this many pixels. They are drawn again at that density, so that a wind at
# rest there is sampled nearest, each texel on a pixel, in a picture of whole pixels that shares its middle.
FIRST_ZOOM = 0.9
SHOWN_DENSITY = FIRST_ZOOM * 2 * math.sqrt(FIRST_ZOOM)


def wisp_at(seed, density):
    width, height = (math.ceil(side * density - 1e-6) for side in WISP)
    margin = ((width - WISP[0] * density) / 2, (height - WISP[1] * density) / 2)
    return Drawing(width, height, placed(wisp(seed), at=margin, scale=density))


# Trimmed to the puffs: the clear margins about them are left out of what is drawn.
sheet("Images/world_sky.plist", {f"sky_wind_{n}.png": wisp_at(n, 1) for n in (1, 2, 3)})
drawn_again("Images/world_sky.plist", {f"sky_wind_{n}.png": wisp_at(n, SHOWN_DENSITY) for n in (1, 2, 3)},
            SHOWN_DENSITY)
