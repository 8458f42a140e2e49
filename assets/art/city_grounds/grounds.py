"""The two city maps, painted around the slots, roads and water of the table that the game itself reads."""

import math
import plistlib
import random

from art.city_grounds import castle, town
from art.city_grounds.plots import GROUNDS, MAP_PICTURE, MAP_PIXELS, MAP_POINTS, SEASONS, TREE_FOOT
from content.art import file, picture
from content.iso import *
from content.iso.terrain import bands, bridge, dirt_roads, distance_to_line, meadow, paved_roads, smoothed, waters

LANE = 28
CASTLE_AT = (992, 872)
TOWN_AT = (1035, 985)
WALL_LINE = [(x * MAP_POINTS / MAP_PIXELS, y * MAP_POINTS / MAP_PIXELS) for x, y in GROUNDS["wall"]["line"]]


class Land:
    """One ground's table, and the things that stand on its map, drawn from the top down."""

    def __init__(self, table, estate):
        self.table, self.dice = table, random.Random(7)
        self.roads = [(points, LANE) for points in table["walkPaths"]]
        self.roads += [(road["points"], road["width"]) for road in table["roads"]]
        self.water = [(smoothed(river["points"]), river["width"]) for river in table["rivers"]]
        self.water += [([pond["at"]] * 2, pond["radius"] * 2) for pond in table["ponds"]]
        self.lines = self.roads + self.water
        self.diamonds = [(slot["at"], 80) for slot in table["slots"]] + [estate]
        self.diamonds += [((tree["at"][0] + TREE_FOOT[0] * 0.7, tree["at"][1] + 8), 22) for tree in table["trees"]]
        self._things = []

    def is_free(self, x, y, margin=6):
        return (all(abs(x - cx) + 2 * abs(y - cy) > reach + margin for (cx, cy), reach in self.diamonds)
                and all(distance_to_line((x, y), points) > width / 2 + margin for points, width in self.lines))

    def put(self, point, recipe, *arguments, scale=1, reach=0):
        """Draws `recipe(scene, *arguments)` about a map point, and keeps plants `reach` away from it."""
        scene = Scene(len(self._things))
        recipe(scene, *arguments)
        self.stand(point, scene, scale)
        if reach:
            self.diamonds.append((point, reach))

    def stand(self, point, drawing, scale=1, mirrored=False):
        self._things.append((-point[1], group(drawing, point[0], -point[1], scale, mirrored=mirrored)))

    def grow(self, leaves, wildness):
        """Woods where `wildness(x, y)` nears 1, single trees and bushes elsewhere; none hides a road or a slot."""
        dice = self.dice
        for row in range(-10, MAP_POINTS, 15):
            for column in range(0, MAP_POINTS + 20, 26):
                x, y = column + dice.uniform(-12, 12), row + dice.uniform(-7, 7)
                wild = wildness(x, y) * (0.7 + 0.45 * math.sin(x / 61 + math.sin(y / 47) * 2))
                luck, seed = dice.random(), dice.randrange(1000)
                if luck > max(wild, 0.16) or not self.is_free(x, y):
                    continue
                if luck < max(wild, 0.07) and self.is_free(x, y + 18) and self.is_free(x, y + 34, 0):
                    conifer = math.sin(x / 130 + y / 90) + dice.uniform(-0.7, 0.7) > 0.45
                    tree = pine(seed=seed) if conifer else oak(dice.choice(leaves), seed)
                    self.stand((x, y), tree, dice.uniform(0.72, 1.08))
                elif seed % 4:
                    self.stand((x, y), bush(leaves[seed % 3], seed, dice.choice((None, CREAM, BLOSSOM))), 0.7)
                else:
                    self.put((x, y), rock, 0, 0, dice.uniform(3, 6), 5)

    def picture(self, *layers):
        things = "".join(drawing for _, drawing in sorted(self._things, key=lambda thing: thing[0]))
        return canvas(MAP_PICTURE, MAP_PICTURE, "".join(layers) + things, (0, 0), MAP_PICTURE / MAP_POINTS)


def vacant_plot(s):
    yard(s, around(0, 0, 62), Material("#bfb56c"), "#7d9440")
    outline = [project(*point) for point in corners(around(0, 0, 55))]
    s.add(f'<g stroke-dasharray="7 8">{polygon(outline, "none", "#f6ecc6", 2, 0.8)}</g>')
    for x, y in corners(around(0, 0, 55)):
        box(s, around(x, y, 3), 5, Material(STONE.colour))


def uncleared_plot(s):
    """What a field looks like until the government's level opens it. It stays low, for the marker covers it."""
    s.add(ellipse(0, 0, 135, 66, "url(#lush)", opacity=0.55))
    for x, y in ((-30, -12), (22, -30), (-8, 30), (30, 16), (0, -2)):
        x, y, kind = x + s.random.uniform(-9, 9), y + s.random.uniform(-9, 9), s.random.randrange(4)
        if kind == 0:
            rock(s, x, y, 8, 10)
        elif kind == 1:
            cylinder(s, x, y, 4.5, 6, WOOD, top="#f0cf8e")
        else:
            plant(s, bush, x, y, 1.4, colour=DEEP_LEAF)


def flat(points, recipe, scale=0.5):
    """A low thing repeated at map points, under everything that stands."""
    scenes = [Scene(seed) for seed in range(len(points))]
    for scene in scenes:
        recipe(scene)
    return "".join(group(scene, x, -y, scale) for scene, (x, y) in zip(scenes, points))


def cliff(s, width, height):
    """Crags on both sides of a waterfall whose foot is the origin, and the still water behind its frames."""
    turf = "#86b44c"
    rock(s, -width * 0.55, -width * 0.55, width * 0.8, height * 0.75, cap=turf, summit=0.7)
    s.add(polyline([(width * 0.3, -height - width * 0.3), (0, -height + 4)], WATER, width * 0.55))
    s.add(polygon([(-width * 0.36, -height), (width * 0.36, -height), (width * 0.42, 0), (-width * 0.42, 0)], "#62bde4"))
    for side in (-1, 1):
        for across, down, size in ((1.5, -0.25, 0.8), (0.88, -0.12, 1), (1.3, 0.12, 0.4)):
            rock(s, *unproject(side * across * width, down * width), width * 0.42 * size, height * size, cap=turf)


def mountain_range(land, feet):
    for x, y, size in feet:
        land.put((x, y), mountain, 0, 0, size * 1.2, size * 1.9, size > 55, reach=size * 1.5)


def add_bridges(land):
    for crossing in land.table["bridges"]:
        land.put(crossing["at"], bridge, (0, 0), crossing["length"], crossing["width"])


def wall_footing():
    """Where the wall stands once it is built, with the shade that it casts."""
    return bands([(WALL_LINE, 22)], (("#1c3020", 16, 5, 0.2), ("#7d7058", 2, 1.5, 1), ("#b9ab8c", 0, 0, 1),
                                     ("url(#cobbles)", -6, 0, 0.6)))


def inner_city(leaves, grass):
    table = GROUNDS["inner"]
    land = Land(table, (CASTLE_AT, 205))
    square = [([table["fountain"]] * 2, 132)]
    land.lines += square + [(WALL_LINE, 50)]
    land.diamonds += [(guard["at"], 70) for guard in table["guards"]]
    add_bridges(land)
    land.put(table["fountain"], fountain, 0, 0, 26, scale=0.75)
    for (x, y), width, height in ((table["falls"]["left"], 22, 30), (table["falls"]["right"], 52, 70)):
        land.put((x, y - height / 2), cliff, width, height, reach=width * 2)
    mountain_range(land, ((1270, 1090, 60), (1020, 1130, 58), (1160, 1170, 75), (880, 1200, 70), (60, 1150, 66),
                          (200, 1190, 56), (700, 1230, 60)))
    for x, y in ((668, 742), (778, 700), (742, 672), (200, 420), (250, 388), (500, 604), (548, 574)):
        land.put((x, y), lamp, 0, 0, scale=0.7)
    land.grow(leaves, lambda x, y: max((y - 930) / 110, (330 - y - x * 0.25) / 110, (x - 1190) / 90, (y - x - 660) / 90))
    plots = [slot["at"] for slot in table["slots"] if (slot["row"], slot["column"]) != (0, 2)]
    return land.picture(meadow(land.dice, MAP_POINTS, grass), paved_roads(land.roads + square), wall_footing(),
                        waters(land.water), flat(plots, vacant_plot))


def walled_town(s):
    """The inner city as it is seen from the fields."""
    edge, height = 250, 40

    def tower(x, y):
        round_tower(s, x, y, 20, 66, STONE, RED_TILES, pennant=GOLD)

    def place(recipe, x, y, scale):
        building = Scene()
        recipe(building, True)
        s.stand(building, x, y, scale=scale)

    yard(s, around(0, 0, edge), Material("#9dc25c"))
    yard(s, (-22, -40, 22, edge), PAVING)
    yard(s, (-edge, 96, edge, 122), PAVING)
    tower(-edge, -edge)
    rampart(s, (-edge, edge), (-edge, -edge + 20), height, width=16, merlon=7)
    rampart(s, (-edge + 20, -edge), (edge, -edge), height, width=16, merlon=7)
    tower(edge, -edge)
    place(town.beacon, -190, -60, 0.66)
    place(castle.castle, 10, -90, 0.92)
    for recipe, x, y in ((town.college, -186, 40), (town.embassy, 192, -160), (town.tavern, -180, 176),
                         (town.barracks, 192, -60), (town.cottage, -80, 176), (town.smithy, 190, 40),
                         (town.market, 80, 176), (town.cottage, 180, 176)):
        place(recipe, x, y, 0.66)
    tower(-edge, edge)
    rampart(s, (-edge + 20, edge), (-36, edge), height, width=16, merlon=7)
    gate = keep(s, (-36, edge - 16, 36, edge + 14), 68, merlon=7)
    portcullis(gate.left, 0.5, 34, 46)
    for share in (0.12, 0.88):
        banner(gate.left, share, 58, BLUE, 28)
    rampart(s, (38, edge), (edge, edge), height, width=16, merlon=7)
    rampart(s, (edge, edge), (edge, -edge + 20), height, width=16, merlon=7)
    tower(edge, edge)


def outer_city(leaves, grass):
    table = GROUNDS["outer"]
    land = Land(table, (TOWN_AT, 290))
    add_bridges(land)
    land.put(TOWN_AT, walled_town, scale=0.5)
    for x, y in table["falls"].values():
        land.put((x + 22, y + 2), cliff, 46, 60, reach=100)
    mountain_range(land, ((60, 1170, 72), (200, 1150, 56), (330, 1200, 78), (490, 1170, 54), (610, 1235, 64),
                          (850, 1215, 62), (1130, 1225, 70), (1270, 1190, 60)))
    for x, y in ((1160, 620), (1136, 600), (1184, 604), (1010, 560), (1040, 545), (985, 538), (420, 930), (396, 912)):
        land.stand((x, y), sheep(), 0.8, mirrored=x % 3 == 0)
        land.diamonds.append(((x, y), 44))
    land.grow(leaves, lambda x, y: max((y - 980) / 120, (290 - y - x * 0.12) / 130, (x - y - 850) / 140, (90 - x) / 90))
    plots = [slot["at"] for slot in table["slots"]]
    return land.picture(meadow(land.dice, MAP_POINTS, grass), dirt_roads(land.roads), waters(land.water),
                        flat(plots, uncleared_plot))


def map_sheet(name, frame, drawing):
    """A sheet whose one frame is the whole of a JPEG."""
    picture(f"Images/{name}.jpg", drawing)
    frames = {frame: {"rect": f"0 0 {drawing.width} {drawing.height}"}}
    file(f"Images/{name}.plist", plistlib.dumps({"frames": frames, "texture": f"{name}.jpg"}))


for suffix, season in SEASONS.items():
    map_sheet(f"city_background{suffix}", f"map_innercity{suffix}.jpg", inner_city(*season))
    map_sheet(f"city_out_background{suffix}", f"map_outcity{suffix}.jpg", outer_city(*season))
