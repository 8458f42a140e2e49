"""The twelve soldier kinds of the battle field, five actions each, drawn from the city's figures. Every frame faces
right, the way the attackers look; the field mirrors the defenders."""

import math
from dataclasses import replace

from content.art import Drawing, sheet
from content.iso import *

SHEET = "Images/battlereplay_soldier_animation.plist"

# kind: prefix, frame counts of idle walk attack hit die (as the field's table has them)
COUNTS = {
    "farmer": (3, 6, 10, 8, 11), "militia": (3, 6, 10, 9, 11), "scout": (4, 6, 11, 8, 11),
    "spearmen": (3, 6, 11, 7, 9), "mauler": (2, 6, 9, 9, 9), "archer": (2, 6, 10, 7, 13),
    "hussar": (4, 6, 11, 9, 8), "ironcavalry": (4, 6, 10, 9, 12), "baggage": (4, 6, 11, 9, 10),
    "ballista": (5, 3, 10, 10, 11), "aries": (5, 6, 10, 9, 9), "catapult": (3, 7, 10, 8, 9),
}
ACTIONS = ("idle", "walk", "attack", "hit", "die")

# kind: columns, rows, column spacing, row spacing, row shift of its formation (as the field's table has them)
FORMATIONS = {
    "farmer": (3, 3, 18, 10, 1), "militia": (3, 3, 18, 10, 1), "scout": (3, 3, 20, 11, 1),
    "spearmen": (3, 3, 20, 11, 1), "mauler": (3, 3, 22, 12, 1), "archer": (3, 3, 22, 12, 2),
    "hussar": (2, 2, 45, 24, 2), "ironcavalry": (2, 2, 45, 26, 2), "baggage": (1, 2, 100, 27, 3),
    "ballista": (2, 2, 53, 27, 3), "aries": (2, 2, 55, 27, 3), "catapult": (2, 2, 70, 30, 3),
}

# kind: width, height of its frames and where the feet stand in them, from the lower left corner. Each frame holds every
# pose of its kind whole: a raised weapon, a rider's head, a fallen body, a flying arrow. The field's anchor of each
# kind points at the feet.
CANVASES = {
    "farmer": (62, 63, (25, 20)), "militia": (62, 63, (25, 20)), "scout": (61, 67, (25, 20)),
    "spearmen": (73, 83, (25, 20)), "mauler": (65, 62, (25, 20)), "archer": (94, 57, (25, 20)),
    "hussar": (103, 92, (44, 24)), "ironcavalry": (113, 107, (44, 24)), "baggage": (141, 96, (78, 56)),
    "ballista": (130, 70, (50, 26)), "aries": (116, 87, (62, 42)), "catapult": (122, 93, (64, 31)),
}

LOOKS = {
    "farmer": Look("#8a6238", hat="straw", tool="pick"),
    "militia": Look("#6f7f3c", hat="cap", tool="axe"),
    "scout": Look("#2f6a4a", "#3a2618", "kerchief", "sword"),
    "spearmen": Look(BLUE, hat="helmet", tool="spear", shield=RED),
    "mauler": Look(RED, hat="plume", tool="hammer", shield=BLUE),
    "archer": Look(GREEN, hat="cap"),
}
HUSSAR = Look("#b8472f", hat="plume", tool="sword")
KNIGHT = Look("#5d6470", hat="helmet", tool="spear", shield=GOLD)


def wave(t):
    return 0.5 - math.cos(t * math.tau) / 2


def lift(t):
    """Raises slowly over two thirds of the time and comes down fast."""
    return t / 0.65 if t < 0.65 else max(0.0, 1 - (t - 0.65) / 0.2)


def frame(name, content, scale):
    """Mirrored to face right, on the kind's canvas."""
    width, height, feet = CANVASES[name]
    return canvas(width, height, group(content, mirrored=True), feet, scale)


def fallen(content, t):
    """Topples backwards and fades over the last third."""
    fade = 1 if t < 0.67 else max(0.0, 1 - (t - 0.67) * 3)
    return f'<g opacity="{fade:.2f}">' + group(content, turn=-85 * min(1, t * 1.6)) + "</g>"


def recoil(content, t):
    """Thrown back a little, with a red flash."""
    flash = ellipse(0, -14, 9, 12, RED, opacity=0.35 * (1 - t)) if t < 0.6 else ""
    return group(content, 3 * wave(t), 0, turn=-14 * wave(t)) + flash


def bow(draw):
    """A bow held out in front, its string pulled back by `draw` from 0 to 1."""
    pull = 2 + 5 * draw
    return (path("M-6-22q-6 7 0 14", "none", "#7a4a22", 1.6)
            + polyline([(-6, -22), (-6 + pull, -15), (-6, -8)], "#f4ecd8", 0.6))


def infantry(name):
    look = LOOKS[name]

    def pose(action, t):
        if action == "walk":
            body = person(look, t)
        elif action == "attack" and name == "archer":
            draw = min(1, t / 0.6) if t < 0.7 else 0
            arrow = path(f"M{-8 - 40 * (t - 0.7) / 0.3:.1f}-15h-10", "none", INK, 1) if t >= 0.7 else ""
            body = person(look, arm=80, lean=4) + bow(draw) + arrow
        elif action == "attack":
            body = person(look, arm=55 + lift(t) * 115, lean=18 - lift(t) * 26)
        else:
            body = person(look, arm=10 + 8 * wave(t), lean=2 * wave(t))
            if name == "archer":
                body += bow(0)
        if action == "hit":
            return recoil(body, t)
        if action == "die":
            return fallen(body, t)
        return body

    return lambda action, t: frame(name, pose(action, t), 1.15)


def rider(look, colour, action, t):
    bob = -1.5 * abs(math.sin(t * math.tau)) if action == "walk" else 0
    arm = 55 + lift(t) * 115 if action == "attack" else 25
    mount = horse(colour, tail=wave(t))
    seated = group(person(look, arm=arm, lean=-lift(t) * 20 if action == "attack" else 0), 1, -13)
    body = group(mount + seated, 0, bob)
    if action == "hit":
        return recoil(body, t)
    if action == "die":
        return fallen(body, t)
    return body


def cavalry(name, look, colour):
    return lambda action, t: frame(name, rider(look, colour, action, t), 1.25)


def machine(name, draw_machine, scale):
    """A siege engine or a cart: its crew stands behind it."""
    def pose(action, t):
        rolling = t if action == "walk" else 0
        body = draw_machine(action, t, rolling)
        if action == "hit":
            return recoil(body, t)
        if action == "die":
            return fallen(body, t)
        return body

    return lambda action, t: frame(name, pose(action, t), scale)


def spoked(x, y, radius, turn):
    spokes = "".join(stick([(x - radius * math.cos(a), y - radius * math.sin(a)),
                            (x + radius * math.cos(a), y + radius * math.sin(a))], "#d5a45f", 0.8)
                     for a in (turn + k * math.pi / 3 for k in range(3)))
    return ellipse(x, y, radius, radius, "none", INK, 2.6) + ellipse(x, y, radius, radius, "none", "#b9813f", 1.4) + spokes


def crewman(action, t, x):
    arm = 40 + 60 * wave(t) if action == "attack" else 20
    return group(person(Look("#7a5a3a", hat="cap"), t if action == "walk" else None, arm), x, 0)


def baggage(action, t, rolling):
    load = "".join(ellipse(x, -16, 7, 6, c, INK, 0.7) for x, c in ((-4, "#ead7a6"), (6, "#d9c08a"), (1, "#c9a46a")))
    cart = (path("M-14-12h30v-6h-30z", "#b57c42", INK, 0.8) + load + spoked(-6, -5, 5.5, rolling * math.tau)
            + spoked(10, -5, 5.5, rolling * math.tau) + stick([(-14, -14), (-26, -10)], "#96622f", 1.4))
    swing = 8 * lift(t) if action == "attack" else 0
    return ellipse(0, 0, 26, 4, "url(#gloom)", opacity=0.6) + group(horse("#8a5a30", tail=wave(t)), -36, 0) + group(
        cart, 0, 0, turn=-swing) + crewman(action, t, 22)


def ballista(action, t, rolling):
    pull = 6 * min(1, t / 0.5) if action == "attack" and t < 0.6 else 0
    bolt = path(f"M{-20 - 80 * (t - 0.6):.1f}-18h-16", "none", INK, 1.4) if action == "attack" and t >= 0.6 else ""
    frame_ = (path("M-16-10h26v-5h-26z", "#96622f", INK, 0.8) + stick([(-4, -13), (-2, -22)], "#96622f", 2)
              + path("M-12-30q-8 8 0 16", "none", "#7a4a22", 2) + path("M-12-30q-4-4-10 0", "none", "#7a4a22", 2)
              + polyline([(-12, -30), (-4 + pull, -22), (-12, -14)], "#f4ecd8", 0.7)
              + path("M-20-22h22", "none", "#5d6470", 1.6))
    return (ellipse(0, 0, 22, 4, "url(#gloom)", opacity=0.6) + frame_ + bolt + spoked(-10, -5, 5, rolling * math.tau)
            + spoked(6, -5, 5, rolling * math.tau) + crewman(action, t, 18))


def aries(action, t, rolling):
    thrust = -10 * lift(t) if action == "attack" else 0
    roof = path("M-24-30h40l-6-8h-28z", "#8a4a2a", INK, 0.8) + path("M-22-30v20M14-30v20", "none", "#65401f", 2.4)
    ram = (path(f"M{-34 + thrust:.1f}-20h44v-6h-44z", "#a9713a", INK, 0.8)
           + path(f"M{-38 + thrust:.1f}-17v-12l5 2v8z", "#5d6470", INK, 0.7))
    return (ellipse(0, 0, 28, 4, "url(#gloom)", opacity=0.6) + ram + roof + spoked(-16, -5, 5.5, rolling * math.tau)
            + spoked(8, -5, 5.5, rolling * math.tau) + crewman(action, t, 22))


def catapult(action, t, rolling):
    throw = lift(t) if action == "attack" else 0
    angle = 60 - 110 * throw
    arm = group(stick([(0, 0), (0, -30)], "#d5a45f", 2.4) + ellipse(0, -31, 4, 3.2, "#6f6a66", INK, 0.7), -2, -16,
                turn=angle)
    stone = ellipse(-30 - 60 * (t - 0.75), -50 + 20 * (t - 0.75), 3.6, 3.2, "#8d8a8a", INK, 0.8) \
        if action == "attack" and t > 0.75 else ""
    body = (path("M-20-10h34v-6h-34z", "#96622f", INK, 0.8) + stick([(-12, -14), (-2, -30), (8, -14)], "#96622f", 2.2)
            + arm + stone)
    return (ellipse(0, 0, 26, 4, "url(#gloom)", opacity=0.6) + body + spoked(-12, -5, 6, rolling * math.tau)
            + spoked(8, -5, 6, rolling * math.tau) + crewman(action, t, 24))


DRAW = {name: infantry(name) for name in LOOKS} | {
    "hussar": cavalry("hussar", HUSSAR, "#a8642e"),
    "ironcavalry": cavalry("ironcavalry", KNIGHT, "#4a4a52"),
    "baggage": machine("baggage", baggage, 1.0),
    "ballista": machine("ballista", ballista, 1.15),
    "aries": machine("aries", aries, 1.1),
    "catapult": machine("catapult", catapult, 1.15),
}


def ranks(name, figure):
    """A whole formation of one frame, laid out as the field lays out its figures: the figure of column i and row j
    stands i column spacings behind the first and j rows above it, shifted j row shifts forward, and the figures
    further back and higher up are drawn first. The first figure's picture lies at the lower edge, (columns - 1)
    column spacings from the left."""
    columns, rows, column_spacing, row_spacing, row_shift = FORMATIONS[name]
    left, top = (columns - 1) * column_spacing, (rows - 1) * row_spacing
    width, height = figure.width + left + (rows - 1) * row_shift, figure.height + top
    places = sorted(((i, j) for i in range(columns) for j in range(rows)), key=lambda place: -(place[1] + place[0] * rows))
    # Each figure is cut to its own picture, as its frame is.
    return Drawing(width, height, [f'<svg x="{left + j * row_shift - i * column_spacing}" y="{top - j * row_spacing}" '
                                   f'width="{figure.width}" height="{figure.height}">{figure.body}</svg>'
                                   for i, j in places])


def soldier_frames():
    drawings = {}
    for name, counts in COUNTS.items():
        for action, count in zip(ACTIONS, counts):
            loop = action in ("idle", "walk")
            steps = count if loop else max(count - 1, 1)
            for number in range(1, count + 1):
                drawings[f"{name}_{action}_{number}.png"] = DRAW[name](action, (number - 1) / steps)
                # An idle formation shows one frame on every figure, so it is drawn as one picture of all of them.
                if action == "idle":
                    drawings[f"{name}_idle_{number}_ranks.png"] = ranks(name, drawings[f"{name}_idle_{number}.png"])
    return drawings


sheet(SHEET, soldier_frames())
