"""The world boss on the map: a wyrm over scorched ground, and the burning gate that stands where it fell."""

import math

from art.theme.parts import *

UI = "KarthaneUI/world_ui/"
MONSTERS = "Images/world_monsters.plist"
EMBER = "#e0501e"
FLAME = "#ffb030"
SCALES = "#6b2a2a"
FRAMES = 10


def wyrm(frame):
    """The wyrm rears and breathes: it rises and falls once over the frames, and its breath swells and fades."""
    step = (frame - 1) / FRAMES
    rise = math.sin(step * math.tau) * 8
    breath = 0.5 + 0.5 * math.sin(step * math.tau)
    return Drawing(300, 300,
                   ellipse(150, 276, 96, 18, "#000", opacity=0.35),
                   ellipse(84, 120 - rise, 60 * (0.6 + breath * 0.4), 44, glow(FLAME, 0.5 + 0.4 * breath)),
                   glyph("spiked-dragon-head", 160, 160 - rise, 230, SCALES, outline=INK),
                   ellipse(70, 124 - rise, 34 * (0.6 + 0.4 * breath), 22 * (0.6 + 0.4 * breath), glow(EMBER)))


sheet(MONSTERS, {f"world_boss_9002_{n}.png": wyrm(n) for n in range(1, FRAMES + 1)}, trim=False)

# Scorched ground under the wyrm's feet, which stand well below the figure's point.
picture(UI + "world_boss_bg.png", Drawing(400, 500,
                                          ellipse(200, 440, 196, 56, radial((0, "#2b1a12", 0.9), (0.7, "#3d2516", 0.6),
                                                                            (1, "#3d2516", 0))),
                                          ellipse(200, 440, 130, 36, glow(EMBER, 0.35))), packed=False)


def gate():
    return Drawing(220, 220, ellipse(110, 200, 100, 18, "#000", opacity=0.4),
                   glyph("dungeon-gate", 110, 110, 200, "#6d6a66", outline=INK))


def flames(size):
    return Drawing(size, size, ellipse(size / 2, size * 0.6, size * 0.45, size * 0.4, glow(EMBER, 0.8)),
                   glyph("fire", size / 2, size / 2, size * 0.8, FLAME, opacity=0.9))


skeleton("Animation/door", {"gate": part(gate())},
         {"animation": {"gate.scaleY": swing(1.6, 1.0, 1.02)}}, size=(220, 220))
skeleton("Animation/door_up", {"flames": part(flames(140), additive=True, y=60)},
         {"animation": {"flames.opacity": swing(0.8, 0.55, 1.0), "flames.scale": swing(0.8, 0.9, 1.1)}},
         size=(140, 140))
picture("Images/boss_door_roll.png", Drawing(200, 200, circle(100, 100, 84, "none", stroke=FLAME, stroke_width=10,
                                                                  stroke_dasharray="30 22", opacity=0.7),
                                             circle(100, 100, 90, glow(EMBER, 0.3))))
picture("Images/boss_door_huopen_up.png", flames(80))
particles("Images/Particles/huopen2.plist", rate=12, life=(1.0, 0.3), speed=(50, 15), startColor=FLAME,
          additive=True)
