"""The buildings of the inner city. Their yards leave room where the game stands workers, flags and smoke."""

from art.city_grounds.plots import EARTH, LAWN, PLOT, SHOWN, both_sizes, town_yard, with_faces
from content.art import sheet
from content.iso import *


def cottage(s, grand):
    yard(s, PLOT, LAWN, "#5f8a35")
    yard(s, (-14, 14, 62, 42), PAVING if grand else EARTH)
    plant(s, oak, -52, -20, 1.5, fruit=RED)
    if grand:
        wing = house(s, (0, -52, 48, -12), 30, TIMBERED, RED_TILES)
        windows(wing.right, 2, 10)
        lower, upper = jettied_house(s, (-36, -32, 10, 20), 25, TIMBERED, RED_TILES, "y", rise=32)
        door(lower.left, 0.65)
        window(lower.left, 11, 8, shutters=GREEN)
        windows(lower.right, 2, 8)
        windows(upper.left, 2, 8, shutters=GREEN)
        windows(upper.right, 3, 6)
        chimney(s, 0, -14, 68, 20, material=BRICK)
    else:
        home = house(s, (-38, -34, 30, 14), 30, TIMBERED, THATCH, rise=34)
        door(home.left, 0.62)
        window(home.left, 18, 9, shutters=GREEN)
        windows(home.right, 2, 10)
        chimney(s, -20, -4, 55, 17)
    field(s, (-62, 34, -22, 58), pumpkin if grand else cabbage)
    fence(s, [(-66, 64), (-16, 64)], 9, CREAM)
    well(s, 52, -4, RED_TILES if grand else SHINGLES)
    plant(s, bush, 60, -50, 1.2, flowers="#ffe36e")
    plant(s, bush, 24, 58, 1.1, flowers="#f58fb0")


def college(s, grand):
    town_yard(s, grand, LAWN)
    height = 84 if grand else 62
    cylinder(s, -30, -26, 21, height, MARBLE)
    cylinder(s, -30, -26, 23, 4, Material(MARBLE.colour), height)
    dome(s, -30, -26, 21, 30, tiles("#3a8fd0"), height + 4)
    s.beam([(-22, -32, height + 22), (-10, -46, height + 38)], GOLD, 5)
    finial(s, -30, -26, height + 35)
    hall = house(s, (-22, -26, 52, 18), 46 if grand else 32, MARBLE, BLUE_TILES, rise=22)
    for v in (7, 26) if grand else (9,):
        windows(hall.right, 3, v, height=13)
        windows(hall.left, 5, v, height=13)
    hall.top.disc(22, 8, 4.5, LAMPLIGHT, stroke=INK, glowing=True)
    door(hall.left, 0.5, colour=BLUE)
    portico(s, (-3, 16, 33, 34), 26, BLUE_TILES)
    if grand:
        round_tower(s, -44, 22, 10, 56, MARBLE, BLUE_TILES)
    plant(s, poplar, -58, 52, 1.1)
    cylinder(s, 54, 50, 4, 10, MARBLE)
    s.stand(ellipse(0, -8, 6, 6, WATER, INK, 0.7) + ellipse(0, -8, 9, 3, "none", GOLD, 1.4), 54, 50, 10)
    plant(s, bush, 62, -48, 1.1)


def drill_yard(s, grand):
    yard(s, PLOT, Material("#ddbf84"))
    if grand:
        rampart(s, (-66, 40), (-66, -66), 18)
        rampart(s, (-66, -66), (60, -66), 18)
    else:
        palisade(s, (-66, 46), (-66, -66))
        palisade(s, (-66, -66), (60, -66))
    deck = 34 if grand else 22
    stand = box(s, (-58, -62, -16, -28), deck, STONE if grand else PLANKS, top=PLANKS)
    for share in (0.25, 0.75):
        banner(stand.left, share, deck - 1, RED, 17)
    cylinder(s, -30, -38, 6, 9, Material(RED), deck, CREAM)
    open_shed(s, (-55, -59, -19, -31), 28, RED_TILES, "hip", deck, 22)
    flag(s, -31 if grand else -34, -51 if grand else -36, deck + 44, None, 58)
    flag(s, -57, 49, 0, None, 78 if grand else 66)
    for x in (8, 30, 52):
        target(s, x, -48)
    if grand:
        tent(s, 48, -8, 14, BLUE)
    dummy(s, 56, 28)
    dummy(s, 42, 48)
    weapon_rack(s, -30, 62)
    fence(s, [(66, 66), (66, 14)])


def barracks(s, grand):
    town_yard(s, grand)
    walls = DARK_STONE if grand else LOGS
    tower = keep(s, (-60, -60, -26, -26), 84 if grand else 62, DARK_STONE)
    windows(tower.right, 2, 62 if grand else 42)
    banner(tower.left, 0.5, 76 if grand else 56, RED, 24)
    flag(s, -43, -43, 84 if grand else 62, RED, 30, 20)
    east = house(s, (-24, -58, 54, -26), 32, walls, RED_TILES, rise=18)
    door(east.left, 0.45, 14)
    for u in (14, 56, 69):
        window(east.left, u, 11)
    windows(east.right, 1, 11)
    if grand:
        west = house(s, (-58, -24, -30, 40), 28, walls, RED_TILES, "y")
        windows(west.right, 4, 8)
        banner(west.left, 0.5, 26, RED)
        rampart(s, (-58, 60), (-4, 60), 11, DARK_STONE, 6)
        rampart(s, (60, 10), (60, -24), 11, DARK_STONE, 6)
    else:
        tent(s, -44, 6, 15, RED)
        tent(s, -40, 44, 13, RED)
        palisade(s, (62, 10), (62, -24), 15)
    weapon_rack(s, 18, 58)
    brazier(s, 58, 30, size=1.3)


def tavern(s, grand):
    town_yard(s, grand)
    if grand:
        round_tower(s, 34, -42, 13, 66, PLASTER, ORANGE_TILES, pennant=RED)
    lower, upper = jettied_house(s, (-50, -42, 26, 4), 27 if grand else 23, TIMBERED, ORANGE_TILES, rise=32)
    windows(lower.right, 2, 7, shutters=RED)
    windows(upper.right, 3, 8)
    windows(upper.left, 6, 7)
    window(upper.top, 25, 8)
    chimney(s, 12, -14, 76 if grand else 68, 18, material=BRICK)
    porch, loft = jettied_house(s, (-44, 4, -12, 24), 23, TIMBERED, ORANGE_TILES, "y")
    door(porch.left, width=14)
    windows(loft.left, 2, 7, shutters=RED)
    awning(s, (-8, 6, 28, 24), 28, RED)
    s.beam([(-45, 26, 44), (-45, 50, 44)], BEAM, 1.6)
    mug = path("M-4-4h7v9h-7zM3-2h3v4H3", GOLD, INK, 0.8) + ellipse(-0.5, -4.5, 4.6, 2.2, "#fff")
    s.stand(ellipse(0, 0, 9, 9, "#7a2a22", GOLD, 1.3) + mug, -45, 44, 34)
    for x, y, z in ((42, -14, 0), (52, -14, 0), (42, -3, 0), (52, -3, 0), (47, -8, 11)):
        barrel(s, x, y, z)
    for x, y in ((8, 48), (44, 34)):
        lathe(s, x, y, [(2, 0), (2, 7), (9, 7), (9, 9)], WOOD, "#d6a566")
        cylinder(s, x, y, 1.6, 4, GILT, 9, "#fff")
        cylinder(s, x + 13, y + 3, 3, 5, WOOD)
        cylinder(s, x - 2, y + 13, 3, 5, WOOD)
    lamp(s, -22, 60)


def heroes_hall(s, grand):
    town_yard(s, grand, Material("#cdbb95"))
    box(s, (-58, -60, 52, 2), 7, STONE, top=PAVING)
    hall = house(s, (-50, -54, 44, -6), 32, SANDSTONE, PURPLE_TILES, "hip", 7, 26)
    for share in (0.1, 0.3, 0.7, 0.9):
        banner(hall.left, share, 26, PURPLE if share in (0.1, 0.9) else RED)
    door(hall.left, 0.5, 16, 23, RED)
    windows(hall.right, 3, 8, height=14)
    lantern = house(s, (-24, -38, 18, -22), 24 if grand else 13, SANDSTONE, PURPLE_TILES, "hip", 56, 18)
    windows(lantern.left, 4, 8 if grand else 1, height=8)
    if grand:
        for x in (-16, 10):
            flag(s, x, -30, 97, GOLD, 18)
    steps(s, -16, 10, 2, 7)
    for x in (-46, 44):
        brazier(s, x, 14, size=1.4)
    box(s, around(16, 46, 8), 13, MARBLE)
    metal = GOLD if grand else "#cfd3d6"
    s.stand(person(Look(metal, metal, "plume", "sword", shield=PURPLE), arm=150), 16, 46, 13, 1.25)
    hedge(s, (-60, 54, -14, 62))
    hedge(s, (56, 26, 63, 62))


def embassy(s, grand):
    yard(s, PLOT, LAWN, "#5f8a35")
    yard(s, (-16, 10, 16, 70), PAVING)
    height = 44 if grand else 30
    hall = box(s, (-52, -40, 52, 12), height, MARBLE)
    hip_roof(s, (-52, -40, 52, 12), height, 14, GREEN_TILES)
    for v in (6, 25) if grand else (8,):
        windows(hall.left, 7, v, height=13)
        windows(hall.right, 3, v, height=13)
    drum = 28 if grand else 16
    cylinder(s, 0, -14, 18, drum, MARBLE, height + 7)
    base = height + 7 + drum
    onion = [(17, 0), (21, 7), (21, 14), (16, 23), (7, 31), (2, 38), (0, 47)]
    lathe(s, 0, -14, [(r, base + z) for r, z in onion], GILT if grand else GREEN_TILES)
    door(hall.left, colour=GREEN)
    portico(s, (-19, 10, 19, 30), 26, GREEN_TILES)
    if grand:
        flag(s, 0, -14, base + 44, None, 10)
        flag(s, 58, -62, 0, None, 120)
    for x, colour in ((-58, RED), (-42, BLUE), (-26, GOLD)):
        flag(s, x, 56, 0, colour, 42)
    for y, colour in ((24, PURPLE), (44, "#ee8524")):
        flag(s, 60, y, 0, colour, 40)
    plant(s, bush, 30, 58, 1.1, flowers="#fff")


def market(s, grand):
    town_yard(s, True)
    if grand:
        belfry = house(s, (-58, -58, -34, -34), 88, SANDSTONE, ORANGE_TILES, "hip", rise=28)
        for side in belfry[:2]:
            side.disc(12, 71, 7, CREAM, stroke=INK)
            side.line([(12, 76), (12, 71), (16, 71)], INK)
        hall = house(s, (-32, -60, 50, -28), 34, SANDSTONE, ORANGE_TILES)
        for arch in range(4):
            door(hall.left, (arch + 0.5) / 4, 12, 21, DARKNESS)
        windows(hall.right, 2, 12)
    else:
        tent(s, -34, -36, 23, "#ee8524", RED)
        stall(s, 26, -46, GREEN)
    stall(s, -46, 18, BLUE, (CREAM, PURPLE, RED))
    stall(s, 44, -2, RED)
    if grand:
        fountain(s, 0, 8, 10)
    stall(s, -6, 50, "#e8a91f" if grand else RED)
    crate(s, 40, 40)
    crate(s, 52, 42, size=8)
    sack(s, 42, 54)
    barrel(s, 56, 56)
    sack(s, -54, 52, colour="#d9714a")
    sack(s, -44, 58)


def smithy(s, grand):
    yard(s, PLOT, Material("#a2937c", (10, 10) if grand else None))
    shop = house(s, (-56, -44, -8, 20), 44 if grand else 30, DARK_STONE, SLATE, "y")
    door(shop.left, 0.35)
    window(shop.left, 37, 10)
    shop.top.disc(24, 11, 4, "#ff9a3a", stroke=INK, glowing=True)
    stack = 166 if grand else 132
    box(s, (-6, -34, 30, 4), 34, BRICK)
    hip_roof(s, (-3, -31, 27, 1), 35, 18, BRICK)
    chimney(s, -3, -9, 34, stack - 48, 7, BRICK)
    hearth = box(s, (6, 4, 32, 14), 24, BRICK, top=DARK_STONE)
    door(hearth.left, 0.55, 15, 17, DARKNESS)
    s.stand(flame(0.7), 20, 14, 0)
    if grand:
        weapon_rack(s, 48, -38, BLUE)
        open_shed(s, (36, -56, 62, -20), 28, SLATE, "y")
    dome(s, 52, 2, 9, 9, Material("#3c3a42", (3, 3), 0.15))
    barrel(s, 56, 24)
    weapon_rack(s, -36, 54)
    anvil(s, 30, 52)


def workshop(s, grand):
    town_yard(s, grand)
    crane(s, -48, -44, 98 if grand else 80, (26, -26))
    shed = house(s, (-56, -30, 6, 22), 40 if grand else 30, STONE if grand else PLANKS, GREEN_TILES, "x", rise=26)
    door(shed.right, 0.5, 28, 27, DARKNESS)
    window(shed.left, 50, 10)
    shed.top.disc(26, 10, 4, LAMPLIGHT, stroke=INK, glowing=True)
    wheel(s, -36, 28, 22, 17, teeth=True)
    wheel(s, -13, 28, 9, 7, teeth=True)
    if grand:
        siege = box(s, (28, -56, 52, -32), 56, PLANKS, 5)
        siege.left.rect(5, 36, 14, 14, DARKNESS)
        keep(s, (28, -56, 52, -32), 8, PLANKS, 60, 4)
        wheel(s, 32, -30, 5, 5)
        wheel(s, 48, -30, 5, 5)
    else:
        log_pile(s, 34, -30, 26)
    catapult(s, 42, 14)
    box(s, (-10, 54, 4, 64), 9, PLANKS)
    crate(s, -52, 54)


def stable(s, grand):
    yard(s, PLOT, Material("#b9b862"))
    stalls = house(s, (-60, -56, 50, -16), 36 if grand else 28, RED_PLANKS, SLATE if grand else THATCH, rise=26)
    for index in range(5):
        u = 11 + index * 22
        stalls.left.rect(u - 7, 0, 14, 21, DARKNESS, stroke=CREAM, width=1.3)
        stalls.left.rect(u - 7, 0, 14, 10, "#a9713a", stroke=CREAM, width=1.1)
        stalls.left.line([(u - 7, 0), (u + 7, 10), (u + 7, 0), (u - 7, 10)], CREAM, 0.9)
    door(stalls.right, 0.5, 16, 21)
    shoe = [(15, 15), (14, 10), (16, 5), (20, 3.5), (24, 5), (26, 10), (25, 15)]
    stalls.top.line(shoe, GOLD, 2.4)
    if grand:
        house(s, around(-5, -36, 7), 14, PLASTER, SLATE, "hip", 58, 18)
        flag(s, -5, -36, 90, RED, 14)
        wing = house(s, (-62, -12, -34, 30), 26, RED_PLANKS, SLATE, "y")
        door(wing.left, 0.5, 14)
    else:
        haystack(s, -46, 12, 13)
    haystack(s, -48, 48, 8)
    box(s, (52, -6, 60, 16), 6, PLANKS, top=Material(WATER))
    fence(s, [(-66, 67), (67, 67), (67, -14)], 9, CREAM)


def warehouse(s, grand):
    town_yard(s, grand)
    for x, y in ((-44, -40), (-46, 0)):
        cylinder(s, x, y, 16, 58 if grand else 46, SANDSTONE)
        cone(s, x, y, 20, 26, RED_TILES if grand else THATCH, 58 if grand else 46)
    if grand:
        lathe(s, -12, -42, [(18, 0), (12, 88)], PLASTER)
        cone(s, -12, -42, 15, 24, RED_TILES, 88)
    store = house(s, (-16, -24, 44, 28), 32, STONE if grand else PLANKS, SHINGLES, "y", rise=30)
    door(store.left, 0.5, 26, 27)
    store.top.rect(24, 3, 12, 12, DARKNESS, stroke=BEAM, width=1.4)
    windows(store.right, 3, 13, height=8)
    for x, y, z in ((56, -20, 0), (56, -8, 0), (56, -14, 10), (56, 6, 0)):
        crate(s, x, y, z)
    for x, y in ((-44, 38), (-34, 40), (-40, 49), (-28, 52)):
        sack(s, x, y)
    barrel(s, 56, 34)
    cart(s, 22, 54, "#ecbd3f")


def post_inn(s, grand):
    town_yard(s, grand)
    lodge = house(s, (-12, -56, 52, -18), 42 if grand else 28, TIMBERED, BLUE_TILES if grand else SHINGLES)
    windows(lodge.left, 5, 24 if grand else 9)
    windows(lodge.right, 2, 10)
    gate = box(s, (-54, -52, -12, -8), 42, STONE)
    door(gate.left, 0.5, 24, 32, DARKNESS)
    loft = house(s, (-56, -54, -10, -6), 30 if grand else 22, TIMBERED, BLUE_TILES if grand else SHINGLES, "hip", 42, 40)
    windows(loft.left, 3, 6)
    windows(loft.right, 3, 6)
    flag(s, -33, -30, 112 if grand else 104, GOLD, 14)
    if grand:
        awning(s, (2, -18, 46, -2), 22, BLUE, 5)
        cart(s, -34, 34, hood="#e8b9a0")
    else:
        haystack(s, -48, 30, 9)
    s.stand(horse("#8a5a30"), 52, 20, mirrored=True)
    cart(s, 16, 30, hood=CREAM)
    signs = path("M0-26h11l3 3l-3 3H0zM0-18h-11l-3 3l3 3H0z", "#f0cf8e", INK, 0.7)
    s.stand(stick([(0, 0), (0, -28)], BEAM, 1.6) + signs, -20, 62)
    lamp(s, 60, 58)


def beacon(s, grand):
    yard(s, around(0, 0, 62), Material("#b9ad98"))
    plant(s, pine, -46, -14, 1.3)
    guardroom = house(s, (14, -50, 50, -18), 22, STONE, RED_TILES)
    windows(guardroom.right, 2, 7)
    base = keep(s, around(0, 0, 25), 36 if grand else 26)
    door(base.left)
    banner(base.right, 0.5, 28 if grand else 20, RED, 18)
    height = 100 if grand else 92
    round_tower(s, 0, 0, 16 if grand else 14, height, z=36 if grand else 26)
    left, front, right, _ = corners(around(0, 0, 25.5))
    merlons(s, left, front, 36 if grand else 26, STONE)
    merlons(s, front, right, 36 if grand else 26, STONE)
    brazier(s, 0, 0, height + (36 if grand else 24), 2.2)
    log_pile(s, 36, 44, 22)
    plant(s, bush, -42, 46, 1.2)


TOWN = {
    "house": cottage, "institute": college, "forceyard": drill_yard, "barrack": barracks, "hotel": tavern,
    "recruithall": heroes_hall, "temple": embassy, "market": market, "blacksmith": smithy, "warhouse": workshop,
    "stable": stable, "barn": warehouse, "inn": post_inn, "tower": beacon}
sheet("Images/city_buildings.plist",
      with_faces(both_sizes("inbuilding_%s.png", TOWN, SHOWN), both_sizes("inbuilding_%s.png", TOWN)))
