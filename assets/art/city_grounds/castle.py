"""The government's castle, and the building sites that stand in for every building under construction."""

from art.city_grounds.plots import EARTH, LAWN, PLOT, SHOWN, at_shown_size, both_sizes
from content.art import sheet
from content.iso import *

SIDE = 780
CENTRE = (430, 212)
# The city draws the castle 495 points wide.
SHOWN_SIDE = round(495 * 1.13)
TERRACE = 14
REACH = 140


def _terrace(s, top):
    box(s, around(0, 0, REACH), TERRACE, DARK_STONE, top=top)
    steps(s, -42, 20, REACH, TERRACE, 4, 6)


def _palace(s, grand):
    z, storeys = TERRACE, 3 if grand else 2
    round_tower(s, -50, -70, 24, 166 if grand else 116, MARBLE, BLUE_TILES, z, GOLD)
    if grand:
        round_tower(s, -84, -20, 15, 140, MARBLE, BLUE_TILES, z, RED)
        round_tower(s, 14, -92, 15, 150, MARBLE, BLUE_TILES, z, RED)
    hall = house(s, (-84, -56, 70, 20), 12 + storeys * 28, MARBLE, BLUE_TILES, z=z, rise=50)
    for storey in range(storeys):
        windows(hall.left, 9, 10 + storey * 28, height=16)
        windows(hall.right, 4, 10 + storey * 28, height=16)
    hall.top.disc(38, 18, 9, LAMPLIGHT, stroke=INK, width=1.5, glowing=True)
    for x in (16, 46):
        dormer = house(s, (x - 7, 0, x + 7, 16), 12, PLASTER, BLUE_TILES, "y", z + 18 + storeys * 28)
        windows(dormer.left, 1, 2, height=8)
    porch = house(s, (-58, 20, -2, 48), 20 + storeys * 28, MARBLE, BLUE_TILES, "y", z, 40)
    door(porch.left, 0.5, 22, 34)
    for share in (0.14, 0.86):
        banner(porch.left, share, 12 + storeys * 28, RED, 32)
    window(porch.left, 28, storeys * 28 - 10, 20)
    porch.top.disc(28, 14, 7, GOLD, stroke=INK)
    round_tower(s, 70, 20, 15, 40 + storeys * 28, MARBLE, BLUE_TILES, z, GOLD)


def _gatehouse(s, height):
    gate = keep(s, (-34, 112, 12, 132), height + 16, z=TERRACE, merlon=6)
    portcullis(gate.left, 0.5, 24, 34)


def castle(s, grand):
    _terrace(s, PAVING)
    edge, z, height = 122, TERRACE, 36 if grand else 26

    def curtain(start, end):
        return rampart(s, start, end, height, STONE, 14, z, 6)

    def corner_tower(x, y, extra=40):
        round_tower(s, x, y, 19 if grand else 17, height + extra, STONE, BLUE_TILES, z, GOLD)

    corner_tower(-edge, -edge)
    curtain((-edge, edge), (-edge, -edge + 16))
    curtain((-edge + 16, -edge), (edge, -edge))
    corner_tower(edge, -edge)
    _palace(s, grand)
    face(s, [(x, y, z) for x, y in corners((4, 46, 106, 106))], LAWN)
    for x, y, colour in ((98, -50, LEAF), (98, -8, BLOSSOM), (-98, 40, LEAF), (-84, 84, BLOSSOM)):
        plant(s, oak, x, y, 1.3, z, colour=colour)
    fountain(s, 50, 62, 14, z)
    corner_tower(-edge, edge)
    front = curtain((-edge + 17, edge), (-34, edge))
    _gatehouse(s, height)
    curtain((12, edge), (edge, edge))
    balcony = box(s, (56, edge - 6, 90, edge + 16), height, STONE, z, PAVING)
    banner(balcony.left, 0.5, height - 2, RED, height * 0.7)
    side = curtain((edge, edge), (edge, -edge + 18))
    for wall, shares in ((front, (0.25, 0.6)), (side, (0.25, 0.45, 0.65, 0.85))):
        for share in shares:
            banner(wall, share, height - 2, BLUE, height * 0.7)
    corner_tower(edge, edge, 26)
    for x in (-46, 26):
        brazier(s, x, 135, z, 1.5)


def _shell(s, area, height, z=0):
    """Walls half built, inside their scaffolding."""
    x0, y0, x1, y1 = area
    box(s, (x0, y0, x1, y0 + 7), height, STONE, z)
    box(s, (x0, y0 + 7, x0 + 7, y1), height * 0.8, STONE, z)
    box(s, (x1 - 7, y0 + 7, x1, y1), height * 0.45, STONE, z)
    box(s, (x0 + 7, y1 - 7, (x0 + x1) / 2, y1), height * 0.35, STONE, z)
    scaffold(s, (x0, y1 + 7), (x1 + 7, y1 + 7), height * 1.1, round(height / 22), z)
    scaffold(s, (x1 + 7, y1 + 7), (x1 + 7, y0), height * 1.1, round(height / 22), z)


def site(s):
    yard(s, PLOT, EARTH)
    crane(s, -48, -48, 88, (26, -22))
    _shell(s, (-40, -38, 30, 22), 44)
    log_pile(s, 46, 10, 34, 2)
    for x, y, z in ((-40, 52, 0), (-27, 52, 0), (-33, 52, 9)):
        box(s, around(x, y, 6), 9, Material(STONE.colour), z)
    dome(s, 20, 52, 10, 10, Material("#e6cb8a"))
    barrel(s, 52, 50)


def castle_site(s):
    _terrace(s, EARTH)
    round_tower(s, -110, -110, 19, 84, z=TERRACE)
    round_tower(s, 116, -116, 19, 60, z=TERRACE)
    crane(s, -40, -100, 190, (50, -40))
    _shell(s, (-90, -76, 76, 50), 96, TERRACE)
    round_tower(s, -116, 116, 19, 46, z=TERRACE)
    for x, y in ((10, 100), (34, 104), (104, 30), (100, 100)):
        box(s, around(x, y, 9), 14, STONE, TERRACE)
    for x, y in ((-40, 96), (62, 116), (112, -30)):
        crate(s, x, y, TERRACE, 13)


castle_shown = at_shown_size(SIDE, CENTRE, SHOWN_SIDE)
# No window shows the castle larger than the city does, so it has no full-size picture.
sheet("Images/city_buildings.plist", both_sizes("inbuilding_%s.png", {"goverment": castle}, castle_shown) | {
    "building_inupgrade.png": SHOWN(site), "building_inupgrade_goverment.png": castle_shown(castle_site)})
