"""The city wall in its two strengths, cut into the parts that the game lays along the map, and its scaffolding.

Points are pixels of the map with y up. A part is drawn where the table first places it.
"""

from art.city_grounds.plots import FACES, GROUNDS, MAP_PICTURE, MAP_PIXELS, MAP_POINTS
from content.art import picture, sheet
from content.iso import *
from content.iso.terrain import spot

PART_SIZE = (480, 400)
# The standing wall's parts have a pixel for each pixel of the ground's picture, as the city first shows them.
SHOWN = MAP_PICTURE / MAP_PIXELS
LINE = GROUNDS["wall"]["line"]
_, WEST_TOWER, SOUTH_TOWER, EAST_TOWER, FAR_TOWER, *_ = (x for x, _ in LINE)
GATE = 168
THICKNESS = 20


def on_line(x):
    (x0, y0), (x1, y1) = next(pair for pair in zip(LINE, LINE[1:]) if x <= pair[1][0])
    return spot((x, y0 + (y1 - y0) * (x - x0) / (x1 - x0)))


class Mason:
    """Builds stretches of the light or the heavy wall. Its parts cast no shadow: the map has it."""

    def __init__(self, heavy):
        self.scene = Scene()
        self.heavy = heavy
        self.height = 58 if heavy else 44
        self.stone = Material("#e9ddc2" if heavy else "#d3bd94", (15, 9), 0.08, 0.22)

    def run(self, start, end):
        """A stretch without end faces, so that it joins its neighbours unseen. Returns its outer side."""
        s, height = self.scene, self.height
        left, right, *back = footprint = strip(on_line(start), on_line(end + 1), THICKNESS)
        face(s, [(*point, height) for point in footprint], Material("#bfae8c"), inked=False)
        side = face(s, [(*left, 0), (*right, 0), (*right, height), (*left, height)], self.stone, inked=False)
        side.rect(0, 0, side.width, 9, "#6d6a52", opacity=0.4)
        side.rect(0, height - 9, side.width, 4, SHADE, opacity=0.22)
        side.rect(0, height - 5, side.width, 5, "#f3e9d0")
        for v in (0, height - 5):
            side.line([(0, v), (side.width, v)], INK, 0.9, 0.7)
        s.add(polyline([project(*point, height) for point in back], INK, 0.9, 0.7))
        inner = strip(on_line(start), on_line(end), THICKNESS - 5)
        for ends in ((inner[3], inner[2]), inner[:2]):
            merlons(s, *ends, height, self.stone, 9, max(1, round((end - start) / 28)))
        return side

    def tower(self, x, radius=27, extra=34):
        roof = RED_TILES if self.heavy else None
        round_tower(self.scene, *on_line(x), radius, self.height + extra, self.stone, roof, rise=radius * 2.2,
                    pennant=GOLD if self.heavy else RED)

    def gate(self):
        x, y = on_line(GATE)
        self.tower(GATE - 60, 22, 50)
        block = keep(self.scene, (x - 42, y - 18, x + 42, y + 18), self.height + 38, self.stone, merlon=8)
        portcullis(block.left, 0.44, 44, 58)
        if self.heavy:
            loft = house(self.scene, (x - 28, y - 12, x + 28, y + 8), 24, TIMBERED, RED_TILES, "hip", self.height + 40, 22)
            windows(loft.left, 4, 8)
        block.left.disc(37, self.height + 24, 7, BLUE, stroke=GOLD, width=2)
        self.tower(GATE + 60, 22, 50)

    def water_gate(self, start, end):
        side = self.run(start, end)
        portcullis(side, (832 - start) / (end - start), 40, 32)

    def hung(self, start, end):
        side = self.run(start, end)
        if self.heavy:
            banner(side, 0.5, self.height - 9, BLUE, 30)


def steps_of(heavy):
    """For each part, what to build in which order: a method of the mason and its arguments."""
    run, tower = Mason.run, Mason.tower
    plain, west, arch, south = ((422, 453), 639, 791, 894) if heavy else ((414, 444), 654, 763, 911)
    return {
        "door": [(run, -28, GATE - 60), (Mason.gate,), (Mason.hung, GATE + 80, 330), (Mason.hung, 330, plain[0])],
        "q1": [(run, *plain)],
        "d1": [(run, west, WEST_TOWER), (tower, WEST_TOWER), (run, WEST_TOWER + 26, arch)],
        "hole": [(Mason.water_gate, arch, south)],
        "d2": [(run, 925 if heavy else south, SOUTH_TOWER), (tower, SOUTH_TOWER), (run, SOUTH_TOWER + 38, 1088)],
        "q2": [(Mason.hung, *((1084, 1161) if heavy else (1071, 1155)))],
        "d3": [(run, 1309, EAST_TOWER), (run, EAST_TOWER, 1472), (tower, EAST_TOWER)],
        "q3": [(run, 1471, 1505 if heavy else 1552)],
        "d4": [(run, 1551, FAR_TOWER), (run, FAR_TOWER, 1704), (tower, FAR_TOWER)],
    }


def built(heavy, steps):
    mason = Mason(heavy)
    for action, *arguments in steps:
        action(mason, *arguments)
    return "".join(map(str, mason.scene.standing))


def wall_parts(heavy):
    corner = {part["frame"]: part["at"] for part in reversed(GROUNDS["wall"]["walls"][heavy])}
    frames = {f"inbuilding_wall{1 + heavy}_{name}.png": steps for name, steps in steps_of(heavy).items()}
    width, height = (round(side * SHOWN) for side in PART_SIZE)
    return {frame: canvas(width, height, built(heavy, steps), [-value * SHOWN for value in corner[frame]], SHOWN)
            for frame, steps in frames.items()}


def gate_picture(heavy, width, height):
    steps = [(Mason.run, GATE - 130, GATE - 60), (Mason.gate,), (Mason.run, GATE + 80, GATE + 136)]
    scale, (x, y) = height / (290 if heavy else 250), project(*on_line(GATE))
    return canvas(width, height, built(heavy, steps), (width / 2 - x * scale, (y + 78) * scale), scale)


def highlight():
    """Lies over the wall's place while a finger is on it; the game shows it four times as large."""
    band = polyline([(x, -y - 26) for x, y in LINE], "#fff0b0", 110)
    return canvas(325, 121, band, (0, 0), MAP_POINTS / MAP_PIXELS / 4)


def poles(start, end, height=70):
    return lambda s: scaffold(s, spot(start), spot(end), height)


def ring(x, y):
    def draw(s):
        scaffold(s, spot((x - 54, y - 8)), spot((x, y - 40)), 104, 3)
        scaffold(s, spot((x, y - 40)), spot((x + 54, y - 8)), 104, 3)
    return draw


def hoist(height):
    return lambda s: crane(s, *spot((18, 12)), height, (24, -24))


def stones(x, y):
    def draw(s):
        a, b = spot((x, y))
        for dx, z in ((0, 0), (13, 0), (6, 9)):
            box(s, around(a + dx, b, 6), 9, Material(STONE.colour), z)
    return draw


SCAFFOLDING = {
    1: poles((8, 58), (66, 28)), 2: poles((10, 40), (66, 12), 90), 3: hoist(80), "a": stones(16, 20),
    4: poles((14, 46), (86, 10)), 5: stones(14, 18), 6: poles((50, 74), (150, 24)), 7: poles((8, 38), (46, 19)),
    8: ring(94, 57), 9: hoist(66), 10: poles((60, 32), (220, 32)), 11: poles((8, 34), (104, 34)), 12: ring(60, 53),
    13: ring(58, 56), 14: hoist(84), 15: ring(80, 56),
}


def scaffolding(draw):
    scene = Scene()
    draw(scene)
    return canvas(260, 200, "".join(map(str, scene.standing)), (0, 0))


sheet("Images/city_buildings.plist", wall_parts(False) | wall_parts(True) | {
    "inbuilding_wall.png": gate_picture(False, 150, 150), "inbuilding_wall2.png": gate_picture(True, 150, 150)})
sheet("Images/city_buildings.plist", {"wall_ground.png": highlight()}, trim=False)
# Only the windows show the gate this large: a file of its own, loaded with them.
picture(FACES % "inbuilding_wall_icon.png", gate_picture(True, 360, 272), packed=False)
sheet("Images/city_wall_construct.plist",
      {f"inbuilding_wall_construct_{name}.png": scaffolding(draw) for name, draw in SCAFFOLDING.items()})
