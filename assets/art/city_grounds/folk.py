"""Everyone who works, walks or stands about in the city, frame by frame."""

import math
from dataclasses import replace

from art.city_grounds.plots import FIRST_ZOOM, numbered
from content.art import sheet
from content.iso import *

INNER, OUTER = "Images/city_buildings.plist", "Images/city_buildings_out.plist"

PEASANT = Look("#8a6238", hat="straw")
LABOURER = Look("#4f7fb5", hat="cap")
WOODSMAN = Look("#b8472f", tool="axe")
SCHOLAR = Look("#34508f", "#e6e0d4", "cap", "scroll", robed=True)
MAID = Look("#3f7fc9", "#d9a441", "kerchief", robed=True)
LADY = Look("#c9403a", "#3a2618", robed=True)
SPEARMAN = Look(BLUE, hat="helmet", tool="spear", shield=RED)
CAPTAIN = Look(RED, hat="plume", tool="hammer", shield=BLUE)
GENERAL = replace(CAPTAIN, tool="sword")
WALKERS = {"male_brown": PEASANT, "male_white": Look("#f1e7cf"), "female_blue": replace(MAID, tool="basket"),
           "female_red": LADY}


def wave(t):
    """From 0 up to 1 and back."""
    return 0.5 - math.cos(t * math.tau) / 2


def striking(look):
    """Raises the tool slowly and brings it down fast."""
    def pose(t):
        lift = t / 0.65 if t < 0.65 else max(0, 1 - (t - 0.65) / 0.22)
        return person(look, arm=55 + lift * 115, lean=18 - lift * 26)
    return pose


def talking(look, reach=50):
    return lambda t: person(look, arm=30 + wave(t) * reach, lean=wave(t) * 5)


def in_field(pose, mirrored=False):
    """The game stretches these frames over the whole building picture, so they are as large as that."""
    return lambda t: canvas(300, 300, group(pose(t), mirrored=mirrored), (150, 138), 1.1)


# The city shows the town's figures at a little less than half the buildings' reference size, and the castle's and the
# stable's at half, at its first zoom: each is drawn at that size, a pixel for each of the screen's.
TOWN_FIGURES = 0.5 * 300 / 236 * FIRST_ZOOM
HALF_FIGURES = 0.5 * FIRST_ZOOM
CROWD = 0.75 * FIRST_ZOOM


def shown_canvas(width, height, content, origin, scale, shown):
    """`canvas(width, height, content, origin, scale)` drawn `shown` times as large, about the same middle."""
    side = (round(width * shown), round(height * shown))
    at = (side[0] / 2 + (origin[0] - width / 2) * shown, side[1] / 2 + (origin[1] - height / 2) * shown)
    return canvas(*side, content, at, scale * shown)


def in_town(pose, mirrored=False, shown=TOWN_FIGURES):
    return lambda t: shown_canvas(64, 80, group(pose(t), mirrored=mirrored), (32, 30), 0.85, shown)


def standing(look, mirrored=False, away=False, shown=TOWN_FIGURES):
    return in_town(lambda t: person(look, away=away), mirrored, shown)(0)


def grazing_horse(t):
    """Seven frames lower the head, five raise it."""
    frame = t * 12
    return shown_canvas(72, 72, horse("#a8642e", min(frame / 5, 1, (11 - frame) / 4), wave(t * 2)), (38, 24), 1.05,
                        HALF_FIGURES)


def walkers(suffix):
    def walking(look, away):
        return lambda t: canvas(64, 100, person(look, t, away=away), (32, 44), 0.92)

    return {name: drawing for kind, look in WALKERS.items() for way, away in (("northwest", True), ("southwest", False))
            for name, drawing in numbered(f"civilian_{kind}_{way}{suffix}", 12, walking(look, away)).items()}


def patrol():
    def soldier(look, away):
        return lambda t: canvas(200, 200, group(person(look, t, 35, away=away), mirrored=away), (150, 131))

    drawings = {}
    for way, away in (("northeast", True), ("southwest", False)):
        drawings |= numbered(f"civilian_soldier_mauler_{way}", 10, soldier(CAPTAIN, away))
        drawings |= numbered(f"civilian_soldier_spearmen_{way}", 10, soldier(SPEARMAN, away))
        drawings[f"civilian_soldier_spearmen_{way}_stop.png"] = soldier(SPEARMAN, away)(None)
    return drawings | {"civilian_soldier_guard.png": canvas(64, 100, person(SPEARMAN, arm=35), (32, 44))}


def crowd():
    """A town crier and his listeners. All frames share one canvas, which the game anchors at its lower left."""
    def at(x, y, pose, mirrored=False):
        """Drawn at the size that the inner city shows the crowd at its first zoom, from the lower left."""
        side = (round(120 * CROWD), round(80 * CROWD))
        return lambda t: canvas(*side, group(pose(t), mirrored=mirrored), (x * CROWD, y * CROWD), 0.8 * CROWD)

    def crier(reach, beats):
        look = Look(PURPLE, hat="plume", tool="scroll", robed=True)
        return at(40, 16, lambda t: talking(look, reach)(t * beats), mirrored=True)

    def couple(t):
        return group(talking(LADY)(t), 11, -3) + talking(LABOURER, 20)(t)

    return (numbered("city_crowd_chief1", 8, crier(30, 1)) | numbered("city_crowd_chief2", 13, crier(80, 1))
            | numbered("city_crowd_chief3", 25, crier(120, 2)) | numbered("city_crowd_couple", 16, at(66, 6, couple))
            | numbered("city_crowd_farmer1", 9, at(84, 16, talking(PEASANT, 110)))
            | numbered("city_crowd_farmer2", 12, at(70, 26, talking(MAID)))
            | {"city_crowd_farmer3.png": at(55, 32, talking(WALKERS["male_white"]))(0)})


sheet(OUTER, walkers("_out")
      | numbered("building_farmer1", 10, in_field(striking(replace(PEASANT, tool="hoe"))))
      | numbered("building_lumberjack1", 8, in_field(striking(WOODSMAN)))
      | numbered("building_lumberjack2", 8, in_field(striking(replace(WOODSMAN, coat=GREEN)), mirrored=True))
      | numbered("building_miner1", 8, in_field(striking(replace(LABOURER, tool="pick"))))
      | numbered("building_miner2", 8, in_field(striking(Look("#8a6238", hat="helmet", tool="pick"))))
      | numbered("building_masonry1", 8, in_field(striking(Look("#e8dcc0", tool="hammer")))))

sheet(INNER, walkers("") | patrol() | crowd()
      | numbered("house_female", 6, in_town(lambda t: person(replace(MAID, tool="broom"), arm=15 + wave(t) * 35, lean=10)))
      | numbered("building_scholar1", 7, in_town(talking(SCHOLAR)))
      | numbered("government_scholar", 7, in_town(talking(SCHOLAR), shown=HALF_FIGURES))
      | numbered("schoolfield_general_raisehand", 3, in_town(lambda t: person(GENERAL, arm=60 + t * 105)), loop=False)
      | numbered("schoolfield_general_lowhand", 5, in_town(lambda t: person(GENERAL, arm=165 - t * 125)), loop=False)
      | numbered("barrack_soldier", 7, in_town(striking(replace(SPEARMAN, tool="sword"))))
      | numbered("building_blacksmith1", 7, in_town(striking(Look("#5a4636", tool="hammer"))))
      | numbered("building_workshop1", 8, in_town(striking(replace(LABOURER, tool="hammer"))))
      | numbered("building_horse_grazing", 12, grazing_horse)
      | {"building_scholar2_1.png": standing(replace(SCHOLAR, coat=PURPLE), mirrored=True, shown=HALF_FIGURES),
         "building_college_woman.png": standing(LADY, mirrored=True),
         "schoolfield_soldier.png": standing(SPEARMAN, mirrored=True, away=True)})
