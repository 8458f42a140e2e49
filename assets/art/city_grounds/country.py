"""The farms, mills, quarries and mines of the outer city."""

from art.city_grounds.plots import EARTH, PLOT, both_sizes
from content.art import sheet
from content.iso import *

PALE_ROCK = "#dcd5c4"
ORE_ROCK = "#7f7480"


def farm(s, grand):
    yard(s, PLOT, EARTH)
    if grand:
        cylinder(s, -16, -54, 11, 54, STONE)
        dome(s, -16, -54, 12, 15, RED_TILES, 54)
    field(s, (-66, -60, -34, 8), cabbage)
    barn = house(s, (-4, -60, 44, -22), 32 if grand else 22, RED_PLANKS if grand else TIMBERED,
                 SHINGLES if grand else THATCH, "y" if grand else "x", rise=28)
    door(barn.left, 0.5, 18 if grand else 10, 22 if grand else 15)
    windows(barn.right, 2, 8)
    haystack(s, 57, -38, 9)
    haystack(s, -18, -14, 8)
    field(s, (-66, 16, 4, 66), wheat, 7)
    field(s, (22, -8, 66, 66), wheat if grand else pumpkin, 7 if grand else 9)
    scarecrow = person(Look(RED, hat="straw", robed=True), arm=90)
    s.stand(scarecrow, -34, 44, 5, 0.9)


def lumber_mill(s, grand):
    yard(s, PLOT, Material("#bf9d62"))
    for x, y, size in ((-50, -54, 1.7), (-22, -58, 1.5), (-58, -24, 1.45), (10, -60, 1.2)):
        plant(s, pine, x, y, size)
    mill = house(s, (-28, -34, 22, 6), 36 if grand else 24, LOGS, GREEN_TILES if grand else SHINGLES, "y")
    door(mill.left, 0.35)
    window(mill.left, 38, 8)
    if grand:
        window(mill.top, 25, 4)
        log_pile(s, 32, -14, 36)
        open_shed(s, (26, -48, 58, -12), 26, GREEN_TILES, "y")
        box(s, (-8, 24, 26, 34), 9, PLANKS)
        s.stand(ellipse(0, 0, 7, 8, STEEL, INK, 0.8) + ellipse(0, 0, 1.5, 1.5, INK), 10, 29, 12)
    else:
        log_pile(s, 34, -10, 38, 4)
    log_pile(s, 38, 58, 32)
    for x, y in ((-62, 22), (-45, 62), (4, 54)):
        cylinder(s, x, y, 4.5, 6, WOOD, top="#f0cf8e")


def quarry(s, grand):
    yard(s, PLOT, Material("#cfc5ae"))
    rock(s, -30, -30, 36, 74 if grand else 56, PALE_ROCK, cap="#93b858")
    rock(s, 22, -44, 23, 44 if grand else 32, PALE_ROCK)
    rock(s, -46, 18, 20, 34, PALE_ROCK)
    cut = Material("#e9e3d3", (14, 11), 0.05)
    box(s, (-26, -24, 14, 2), 33 if grand else 22, cut)
    box(s, (-26, 2, 2, 18), 11, cut)
    box(s, (14, -24, 30, -6), 11, cut)
    if grand:
        scaffold(s, (-24, 6), (14, 6), 44)
    crane(s, 48, -26, 74 if grand else 56, (-14, 26))
    for x, y, z in ((34, 36, 0), (48, 36, 0), (34, 50, 0), (48, 50, 0), (41, 43, 10), (-12, 62, 0)):
        box(s, around(x, y, 6), 10, Material(cut.colour), z)
    rock(s, 56, 2, 6, 8, PALE_ROCK)
    rock(s, -46, 54, 8, 9, PALE_ROCK)


def iron_mine(s, grand):
    yard(s, PLOT, Material("#9c8a74"))
    rock(s, -22, -26, 42, 96 if grand else 82, ORE_ROCK, summit=0.12)
    rock(s, -46, 12, 20, 40, ORE_ROCK, summit=0.25)
    rock(s, 26, -42, 23, 48, ORE_ROCK, summit=0.25)
    adit = box(s, (-12, -4, 20, 18), 28, LOGS, top=PLANKS)
    adit.left.rect(4, 0, 24, 24, DARKNESS, stroke="#c8944f", width=3)
    s.stand(ellipse(0, 0, 9, 9, "url(#glow)") + ellipse(0, 0, 1.6, 2.2, LAMPLIGHT), 4, 18, 17)
    with s.on_ground():
        for y in range(20, 68, 6):
            s.beam([(-5, y, 0), (13, y, 0)], BEAM, 1.6)
        for x in (-1, 9):
            s.beam([(x, 16, 1), (x, 68, 1)], STEEL, 0.9)
    box(s, (-3, 40, 11, 58), 9, IRON, 3)
    dome(s, 4, 49, 7, 8, Material("#8fb0d4", (3, 3), 0.25), 12)
    if grand:
        for x, y in corners(around(42, -8, 11))[::-1]:
            s.beam([(x, y, 0), (42, -8, 62)], WOOD.colour, 2.4)
        wheel(s, 42, -6, 64, 11)
        lathe(s, 46, 34, [(11, 0), (10, 16), (5, 32)], BRICK, "#ff8a2a")
        s.stand(flame(0.6), 46, 34, 31)
    else:
        dome(s, 44, 30, 12, 13, Material("#7f9bbd", (4, 4), 0.25))
    for x, y, size in ((-40, 40, 7), (58, -36, 6), (30, 58, 5)):
        rock(s, x, y, size, size * 1.6, "#86a6cc", summit=0.25)


sheet("Images/city_buildings_out.plist", both_sizes("outbuilding_%s.png", {
    "farmland": farm, "lumbermill": lumber_mill, "quarry": quarry, "ironmine": iron_mine}))
