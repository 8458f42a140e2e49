"""The isometric kit: draws buildings, land and figures as SVG, lit from the left.

    scene      the canvas, its projection, and the faces that take windows and doors
    paint      colours, light and materials
    solids     boxes, prisms, roofs and turned shapes
    masonry    houses, towers, ramparts, and what is set into their walls
    props      barrels, fences, carts, stalls, flags, fire
    nature     trees, rocks, mountains, crops
    figures    people, horses and birds, posed by a few angles
    terrain    meadows, roads and rivers
"""

from .figures import Look, eagle, horse, person, sheep
from .masonry import (banner, chimney, door, finial, house, jettied_house, keep, merlons, open_shed, portcullis, portico,
                      rampart, round_tower, scaffold, steps, strip, window, windows)
from .nature import (AUTUMN_LEAF, BLOSSOM, DEEP_LEAF, LEAF, ROCK, SPRING_LEAF, bush, cabbage, field, hedge, mountain, oak,
                     pine, plant, poplar, pumpkin, rock, wheat, yard)
from .paint import *
from .props import (anvil, awning, barrel, brazier, cart, catapult, cloth, crane, crate, dummy, fence, flag, flame,
                    fountain, haystack, lamp, log, log_pile, palisade, sack, shield, stall, target, tent, weapon_rack,
                    well, wheel)
from .scene import Face, Scene, canvas, ellipse, group, path, polygon, polyline, project, stick, unproject
from .solids import (around, box, cone, corners, cylinder, disc, dome, face, gable_roof, grown, hip_roof, lathe, prism)
