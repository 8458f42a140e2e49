"""The battle field: its ground, marks and front lines, the wall, the defences' effects, the round and damage
digits and the clips that play over the units."""

import math
import random

from content.art import Drawing, character_sheet, part, picture, sheet, skeleton, tween
from content.art import circle, glow, icons, pictures, rect, text
from content.iso import *

SHEET = "Images/battlereplay_ground.plist"
# The splash of a hit plays over the soldiers that it struck and under the groups drawn after them, so it is drawn
# from their sheet and joins their draw call.
SOLDIER_SHEET = "Images/battlereplay_soldier_animation.plist"
WIDTH, HEIGHT = 1280, 560


def ground():
    """A trampled meadow seen from the side: far grass darker, a worn strip across the middle."""
    rng = random.Random(13)
    tufts = "".join(
        path(f"M{x:.0f} {y:.0f}l-2-6m2 6l1-7m-1 7l3-5", "none", "#4f7a2e" if y < 300 else "#5f8c34", 1.4, 0.7)
        for x, y in ((rng.uniform(0, WIDTH), rng.uniform(40, HEIGHT)) for _ in range(420)))
    stones = "".join(ellipse(rng.uniform(0, WIDTH), rng.uniform(80, HEIGHT - 10), rng.uniform(3, 7), rng.uniform(2, 4),
                             "#b5a88e", INK, 0.6) for _ in range(60))
    ruts = "".join(path(f"M0 {y}Q{WIDTH / 2} {y + 18} {WIDTH} {y}", "none", "#a48b5c", 5, 0.35) for y in (250, 330))
    sky = f'<rect width="{WIDTH}" height="70" fill="#9cc7e0"/>'
    hills = (path(f"M0 70Q200 20 420 60T860 50T{WIDTH} 55V90H0z", "#5e8c4a")
             + path(f"M0 86Q300 60 640 84T{WIDTH} 80V110H0z", "#6e9a40"))
    field = f'<rect y="90" width="{WIDTH}" height="{HEIGHT - 90}" fill="#7ea543"/>'
    band = path(f"M0 200Q{WIDTH / 2} 230 {WIDTH} 200V380Q{WIDTH / 2} 410 0 380z", "#a8b460", opacity=0.55)
    return Drawing(WIDTH, HEIGHT, sky, hills, field, band, ruts, stones, tufts)


def shadow():
    return Drawing(200, HEIGHT, f'<rect width="200" height="{HEIGHT}" fill="url(#fade)"/>',
                   '<defs><linearGradient id="fade"><stop offset="0" stop-color="#10180c" stop-opacity="0.75"/>'
                   '<stop offset="1" stop-color="#10180c" stop-opacity="0"/></linearGradient></defs>')


def select_circle(colour):
    return Drawing(96, 48, ellipse(48, 24, 44, 20, "none", colour, 4), ellipse(48, 24, 36, 15, "none", colour, 1.6, 0.7))


def front_line(colour):
    return Drawing(12, 440, rect(4, 0, 4, 440, fill=colour, opacity=0.55), rect(5, 0, 2, 440, fill="#ffffff", opacity=0.4))


def count_back(colour):
    """A plate with a point on its left, which the field mirrors where the count stands behind the group."""
    return Drawing(54, 24, path("M6 2H50Q53 2 53 5V19Q53 22 50 22H6L1 12z", colour, INK, 1.4),
                   path("M8 4H48", "none", "#ffffff", 1, 0.35))


def round_label():
    return Drawing(220, 64, path("M14 6H206L216 32L206 58H14L4 32z", "#3a2a1a", GOLD, 3),
                   text("ROUND", 110, 44, 30, GOLD))


WALL_W, WALL_H = 132, 470


def wall_drawing(destroyed):
    """The defenders' rampart seen from the side, standing up the whole depth of the field, its battlements towards
    the attackers; broken into heaps when destroyed."""
    rng = random.Random(7 if destroyed else 5)
    shapes = [rect(0, WALL_H - 18, WALL_W, 18, fill="#5e7a3a", opacity=0.5)]
    if destroyed:
        for y0, y1 in ((20, 90), (130, 180), (220, 300), (340, 380), (410, 460)):
            h = rng.uniform(30, 60)
            shapes.append(path(f"M{60 - h:.0f} {y1}L{60 - h * 0.6:.0f} {y0}L{60 + h * 0.4:.0f} {y0 + 6}L{66} {y1}z",
                               "#c9b994", INK, 2))
        shapes += [ellipse(rng.uniform(10, 90), rng.uniform(20, 460), rng.uniform(5, 11), rng.uniform(4, 7),
                           "#aaa295", INK, 1) for _ in range(26)]
        return Drawing(WALL_W, WALL_H, *shapes)
    shapes.append(rect(34, 8, 56, WALL_H - 16, fill="#e3d5b8", stroke=INK, stroke_width=2.4))
    shapes.append(rect(76, 8, 14, WALL_H - 16, fill="#b8a98a"))
    shapes += [path(f"M36 {y}H88", "none", "#b8a98a", 1.2) for y in range(24, WALL_H - 8, 16)]
    shapes += [rect(22, y, 14, 10, fill="#e3d5b8", stroke=INK, stroke_width=1.6) for y in range(14, WALL_H - 20, 22)]
    for y in (40, 170, 300, 420):
        shapes += [rect(26, y - 26, 72, 52, fill="#d9cba8", stroke=INK, stroke_width=2.4, radius=10),
                   path(f"M20 {y - 26}L62 {y - 50}L104 {y - 26}z", "#3473c4", INK, 2),
                   rect(52, y - 8, 12, 18, fill="#33231a", radius=5)]
    return Drawing(WALL_W, WALL_H, *shapes)


def wall_base():
    return Drawing(100, 320, path("M20 0L100 0L80 320L0 320z", "#8a7a5a", opacity=0.35))


def trap(t):
    jaws = 10 * math.sin(t * math.pi)
    return Drawing(48, 32, ellipse(24, 24, 18, 5, "#3a3a3a", INK, 1),
                   path(f"M8 24L16 {24 - jaws:.1f}L24 24L32 {24 - jaws:.1f}L40 24", "#c3ccd6", INK, 1.2))


def barricade(t):
    return Drawing(56, 40, *(path(f"M{x} 38L{x + 10 + 4 * t:.1f} 6", "none", "#96622f", 4) for x in (6, 20, 34)),
                   path("M2 26H54", "none", "#65401f", 4))


def under_attack():
    splash = Drawing(64, 64, circle(32, 32, 28, glow("#ff5a3a")), *(path(
        f"M32 32l{20 * math.cos(a):.1f} {20 * math.sin(a):.1f}", "none", "#fff0c0", 3) for a in
        (k * math.pi / 4 for k in range(8))))
    skeleton("Animation/underattack", {"splash": part(splash, opacity=0, additive=True)},
             {"animation": {"splash.opacity": tween(0.35, 0, 1, 0), "splash.scale": tween(0.35, 0.4, 1.1)}},
             size=(64, 64), sheet=SOLDIER_SHEET)


def wall_shake():
    dust = Drawing(160, 120, ellipse(80, 70, 76, 44, "#d8c8a0", opacity=0.7), ellipse(60, 60, 40, 26, "#efe3c4",
                                                                                      opacity=0.6))
    # The clip stands where the body does, anchored at its lower left, so its parts are moved by half their size.
    skeleton("Animation/bg", {"body": part(wall_drawing(False), x=WALL_W / 2, y=WALL_H / 2),
                              "dust": part(dust, opacity=0, x=60, y=WALL_H / 2)},
             {"animation": {"body.x": tween(0.4, WALL_W / 2, WALL_W / 2 - 6, WALL_W / 2 + 6, WALL_W / 2),
                            "dust.opacity": tween(0.5, 0, 0.9, 0), "dust.scale": tween(0.5, 0.6, 1.4)}},
             size=(WALL_W, WALL_H))


def volley(name, drawing, fall):
    """Missiles that fall from the upper right onto the group and burst."""
    parts, clips = {}, {}
    for index, (dx, start) in enumerate(((-14, 0), (0, 0.12), (14, 0.24))):
        key = f"m{index}"
        parts[key] = part(drawing, opacity=0)
        clips |= {f"{key}.x": tween(fall, 60 + dx, dx, delay=start), f"{key}.y": tween(fall, 120, 0, delay=start),
                  f"{key}.opacity": tween(fall, 0, 1, 1, 0, delay=start)}
    skeleton(f"Animation/{name}", parts, {"animation": clips}, size=(160, 160))


ARROW = Drawing(24, 8, path("M0 4H20", "none", "#65401f", 2), path("M18 0L24 4L18 8z", "#c3ccd6"))
LOG = Drawing(40, 16, rect(2, 2, 36, 12, fill="#a9713a", stroke=INK, radius=6), ellipse(36, 8, 4, 6, "#d5a45f", INK, 1))
STONE_BALL = Drawing(22, 20, ellipse(11, 10, 10, 9, "#8d8a8a", INK, 1.2), ellipse(8, 7, 3, 2, "#c8c4c0"))

picture("Images/battlereplay_wild_ground.jpg", ground())
sheet(SHEET, {
    "battlereplay_ground_shadow.png": shadow(),
    "battlereplay_my_select_circle.png": select_circle("#7fe060"),
    "battlereplay_target_select_circle.png": select_circle("#ff5a3a"),
    "battlereplay_attack_line.png": front_line("#e0553a"),
    "battlereplay_resist_line.png": front_line("#5aa7e0"),
    "battlereplay_attack_troop_count_bg.png": count_back("#9c2f24"),
    "battlereplay_resist_troop_count_bg.png": count_back("#2d5e9a"),
    "battlereplay_label_round.png": round_label(),
    "battlereplay_wall_base.png": wall_base(),
    "battlereplay_wall_body.png": wall_drawing(False),
    "battlereplay_wall_body_destroy.png": wall_drawing(True),
} | {f"trap_trigger_{n}.png": trap(n / 4) for n in range(1, 5)}
  | {f"defence_barricade_{n}.png": barricade(n - 1) for n in range(1, 3)}, trim=False)

character_sheet("Images/battlereplay_ui_round_digits.png", 30, 31, GOLD)
# A loss floats over the soldiers that it struck and under the groups drawn after them, so it joins their call too.
# The field writes a loss as the cell before the digits ("/") and the number, so that cell is drawn as a minus.
character_sheet("Images/battlereplay_ui_damage_digits.png", 23, 32, "#ff5a3a", characters="-0123456789",
                sheet=SOLDIER_SHEET)
under_attack()
wall_shake()
volley("jian", ARROW, 0.5)
volley("gummu", LOG, 0.6)
volley("leishi", STONE_BALL, 0.6)

# The defence list of the battle screens: the wall first, then the five defences.
pictures(icons("KarthaneUI/battle/defence_%s.png", """
    0  defensive-wall  stone
    1  wolf-trap       iron
    2  stakes-fence    wood
    3  watchtower      stone
    4  half-log        wood
    5  stone-pile      stone
""", frame="dark", size=48))
