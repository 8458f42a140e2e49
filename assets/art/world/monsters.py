"""The bands that hold the wild tiles: four faces of three figures each, marking time in six frames."""

import math

from content.art import sheet
from content.iso import *

SHEET = "Images/world_monsters.plist"
BANDS = {
    1: Look("#8c2f23", hat="kerchief", tool="sword"),
    2: Look("#4f6b2c", hat="cap", tool="spear", shield=RED),
    3: Look("#3c3550", hair="#222", hat="helmet", tool="axe", robed=True),
    4: Look("#d8dce4", hat="plume", tool="sword", shield=BLUE),
}
PLACES = ((-22, -6), (0, 6), (22, -4))


def band(look, frame):
    s = Scene(frame)
    s.add(ellipse(0, 2, 46, 12, "url(#gloom)", opacity=0.5))
    for index, (x, y) in enumerate(PLACES):
        step = (frame / 6 + index / 3) % 1
        bob = math.sin(step * math.tau) * 2
        s.add(group(person(look, step, arm=20 + 25 * math.sin(step * math.tau)), x, y - bob, 1.9))
    return canvas(140, 130, s, origin=(70, 26))


sheet(SHEET, {f"world_monster_100{face}_{frame}.png": band(look, frame)
              for face, look in BANDS.items() for frame in range(1, 7)}, trim=False)
