"""The chest that opens before a reward."""

import math

from art.theme.parts import *
from art.theme.resources import framed, people

WOOD = "#8a5428"
EDGE = {"stroke": OUTLINE, "stroke_width": 6}


def rays(size, count=14):
    def ray(n):
        ends = (math.tau * (n + side) / count for side in (-0.22, 0.22))
        return polygon([(size / 2, size / 2), *((size / 2 * (1 + math.cos(a)), size / 2 * (1 + math.sin(a))) for a in ends)], WHITE)

    return Drawing(size, size, circle(size / 2, size / 2, size / 2, glow(GOLD), clip_path=clip(*map(ray, range(count)))),
                   circle(size / 2, size / 2, size / 3, glow(GOLD)))


def straps(top, height):
    return [rect(x, top, 44, height, gilt(), 6, **EDGE) for x in (58, 378)]


def chest_body():
    planks = [rect(16, y, 448, 4, darker(WOOD, 0.5)) for y in (86, 146)]
    return Drawing(480, 230, rect(12, 6, 456, 216, linear(WOOD, darker(WOOD, 0.4)), 16, **EDGE), planks, straps(6, 218),
                   rect(6, 4, 468, 32, gilt(), 8, **EDGE), path("M196 8H284V76L240 112L196 76z", gilt(), **EDGE),
                   circle(240, 50, 13, OUTLINE), rect(234, 52, 12, 32, OUTLINE, 4))


def chest_lid(inside=False):
    fill = linear(darker(WOOD, 0.6), "#d9a040") if inside else linear(lighter(WOOD, 0.25), WOOD)
    dome = path("M12 154V96Q12 8 110 8H370Q468 8 468 96V154z", fill, **EDGE)
    trim = path("M32 150V96Q32 28 110 28H370Q448 28 448 96V150", stroke=GOLD, stroke_width=12)
    return Drawing(480, 160, dome, trim if inside else [rect(20, 70, 440, 4, darker(WOOD, 0.4)), straps(10, 144), rect(6, 128, 468, 28, gilt(), 8, **EDGE)])


def hoard():
    heap = [(x, 96 - 60 * math.sin(math.pi * (x - 20) / 400) + drop) for drop in (0, 26, 52) for x in range(44 + drop % 52, 400, 38)]
    return Drawing(440, 130, (ellipse(x, y, 28, 19, gilt(), stroke="#6b4c12", stroke_width=4) for x, y in heap if y < 112),
                   (diamond(x, y, 24, colour, **EDGE) for x, y, colour in ((130, 62, DANGER), (300, 56, "#5ec8f0"))))


OPENS = 0.95
skeleton("Animation/baoxiang", {
    "rays": part(rays(500), y=60, opacity=0, scale=2.4, additive=True),
    "chest": part(None, y=-190),
    "open_lid": part(chest_lid(inside=True), "chest", pivot=(0, -80), y=220, scaleY=0),
    "hoard": part(hoard(), "chest", pivot=(0, -45), y=215, scaleY=0),
    "body": part(chest_body(), "chest", y=115),
    "lid": part(chest_lid(), "chest", pivot=(0, -80), y=220),
}, {"animation": {
    "chest.rotation": tween(0.7, 0, -4, 4, -6, 6, -7, 7, 0, delay=0.2),
    "lid.scaleY": tween(0.12, 1, 0, delay=OPENS),
    "open_lid.scaleY": tween(0.25, 0, 1.4, 1.2, delay=OPENS + 0.12),
    "hoard.scaleY": tween(0.25, 0, 1.2, 1, delay=OPENS),
    "rays.opacity": tween(0.3, 0, 1, delay=OPENS),
    "rays.rotation": tween(2.33, 0, 70),
}}, size=(480, 400))


picture("rewards/population.png", framed(people(), "blue"))
picture("KarthaneUI/main_ui/black_back.png", Drawing(128, 32, rect(0, 0, 128, 32, fading_line(BLACK, 0.65))))
