"""What moves on and over the city without being alive: flags, sails, smoke, sparks, water and the sky."""

import math
import random

from art.city_grounds.plots import EFFECTS, FIRST_ZOOM, GROUNDS, numbered
from content.art import sheet
from content.iso import *

FALL_SIZE = (48, 64)


def on_building(width, height, content, origin=None):
    """Like `canvas`, for what the city shows on a building at the size that it shows the building."""
    x, y = origin or (width / 2, height / 2)
    return canvas(round(width * EFFECTS), round(height * EFFECTS), content, (x * EFFECTS, y * EFFECTS), EFFECTS)


def fading(share):
    """Nothing at both ends of 0 to 1, and 1 in the middle."""
    return max(0, math.sin(share * math.pi))


def flying(colour):
    """The pole's top is 7 pixels left of the frame's middle and 8 above it."""
    return lambda t: on_building(48, 40, cloth(colour, t, 26), (17, 28))


def sails(t):
    """A quarter turn, after which the four sails look the same again."""
    side = Face([(0, 0, 0), (1, 0, 0), (0, 0, 1)])
    for arm in range(4):
        angle = -(arm + t) * math.pi / 2

        def at(along, across):
            return along * math.cos(angle) - across * math.sin(angle), along * math.sin(angle) + across * math.cos(angle)

        side.shape([at(9, 0), at(42, 0), at(42, 13), at(9, 9)], CREAM, INK)
        for along in (17, 25, 33):
            side.line([at(along, 0), at(along, 11)], BEAM, 0.6)
        side.line([at(0, 0), at(44, 0)], BEAM, 2)
    side.disc(0, 0, 3, GOLD, stroke=INK)
    return on_building(110, 110, side)


def chimney_smoke(t):
    ages = [(puff + t) / 5 for puff in range(5)]
    puffs = (ellipse(age * age * 20 + math.sin(age * 7) * 3, -age * 62, 5 + age * 11, 4.5 + age * 9, "#ece8e4",
                     opacity=min(1, age * 8) * (1 - age) * 0.85) for age in ages)
    return on_building(80, 110, f'<g filter="url(#soft)">{"".join(puffs)}</g>', (40, 20))


def sparks(t):
    flights = [(math.cos(angle) * 15 * t, -math.sin(angle) * 18 * t + 9 * t * t) for angle in (0.4, 0.9, 1.4, 2, 2.6)]
    return canvas(48, 48, "".join(ellipse(x, y, 1.2, 1.2, "#ffd873", opacity=1 - t) for x, y in flights))


def glint(t):
    size = fading(min(1, t * 2.5))
    star = path("M0-11L1.3-1.3L11 0L1.3 1.3L0 11L-1.3 1.3L-11 0L-1.3-1.3z", "#fff3c4")
    return canvas(32, 32, group(ellipse(0, 0, 9, 9, "url(#glow)") + star, scale=size + 0.01, turn=t * 90))


def hammer(t):
    """Strikes at the frame's anchor, a quarter of the way along its foot."""
    lift = math.sin(t / 0.7 * math.pi / 2) if t < 0.7 else max(0, 1 - (t - 0.7) / 0.12)
    head = path("M-66-16h22v32h-22z", "#aab4c2", INK, 2) + path("M-64-14h6v28h-6z", "#e9eef5")
    tool = stick([(0, 0), (-46, 0)], "#c8944f", 7) + head + path("M-67 9h24v8h-24zM-67-17h24v8h-24z", "#7d8796", INK, 1.5)
    rays = path("M-16-2l-10-6M16-2l10-6M-13-12l-7-11", "none", "#ffe27a", 3) if t > 0.8 else ""
    return on_building(128, 128, group(tool, 55, -18, turn=lift * 62) + rays, (32, 7))


def dust(t):
    reach = 6 + 17 * math.sqrt(t)
    lobes = [(math.cos(a) * reach, math.sin(a) * reach * 0.55 - t * 10, 9 + 6 * fading(t * 0.8)) for a in range(6)]
    cloud = "".join(ellipse(x - lit, y - lit, r - lit, r - lit, colour)
                    for colour, lit in (("#cdb994", 0), ("#f6ecd6", 2)) for x, y, r in lobes)
    return canvas(88, 80, f'<g opacity="{1 - t * t * 0.92:.2f}" filter="url(#soft)">{cloud}</g>')


FLOW_SIZE = (40, 120)


def ripples(seed, count):
    """Ripples that drift down the frame and fade at its ends."""
    def draw(t):
        dice, ripples = random.Random(seed), []
        for index in range(count):
            x, share, length = dice.uniform(-12, 12), (index / count + t * 0.5) % 1, dice.uniform(5, 11)
            twin = (share + 0.5) % 1
            ripples += [path(f"M{x:.1f} {at * 96 - 54:.1f}q2 {length / 2:.1f} 0 {length:.1f}", "none", "#effcff", 1.3,
                             fading(at) * 0.7) for at in (share, twin)]
        return "".join(ripples)
    return draw


def current(seed, count):
    draw = ripples(seed, count)
    return lambda t: canvas(*FLOW_SIZE, draw(t))


# Of each kind of flow: its ripples, and the count and first number of its frames.
FLOWS = {1: (ripples(1, 5), 31, 0), 2: (ripples(2, 7), 30, 1), 3: (ripples(3, 4), 30, 0)}


def shown_flows(stem, flows):
    """Each flow of a ground turned and sized as the ground shows it at its first zoom, so that it is drawn upright and
    pixel for pixel: the frames of the n-th are `{stem}_{n}_{frame}.png`."""
    drawings = {}
    for index, flow in enumerate(flows):
        draw, count, first = FLOWS[flow["type"]]
        scale = flow.get("scale") or [1]
        across, down = scale[0] * FIRST_ZOOM, scale[-1] * FIRST_ZOOM
        turn = math.radians(flow["rotation"])
        width, height = FLOW_SIZE[0] * across, FLOW_SIZE[1] * down
        side = (math.ceil(abs(width * math.cos(turn)) + abs(height * math.sin(turn))),
                math.ceil(abs(width * math.sin(turn)) + abs(height * math.cos(turn))))

        def shown(t, draw=draw, flow=flow, across=across, down=down, side=side):
            return canvas(*side, f'<g transform="rotate({flow["rotation"]:.2f}) scale({across:.4f} {down:.4f})">'
                                 f'{draw(t)}</g>')
        drawings |= numbered(f"{stem}_{index}", count, shown, first=first)
    return drawings


def falling_water(t):
    dice, streaks = random.Random(3), [path("M-16-30H16L19 28H-19z", "#8fd8f2", opacity=0.75)]
    for index in range(26):
        x, share = dice.uniform(-15, 15), (dice.random() + t) % 1
        top = share * 50 - 31
        streaks.append(polyline([(x, top), (x * 1.04, top + 5 + share * 7)], "#ffffff" if index % 3 else "#3f9fd6",
                                dice.uniform(1, 2.4), 0.3 + 0.6 * fading(share)))
    return "".join(streaks)


def foam(t):
    swells = [(x, 4.5 + 1.8 * math.sin(t * math.tau + x * 2.3)) for x in range(-16, 17, 4)]
    return ellipse(0, 20, 24, 12, "url(#mist)") + "".join(ellipse(x, 26, r, r * 0.8, "#fff", opacity=0.8) for x, r in swells)


def fountain_spray(t, shown=1):
    drops = [ellipse(0, -30, 12, 12, "url(#mist)", opacity=0.5)]
    for jet in range(9):
        angle = jet * math.tau / 9
        for drop in range(6):
            age = (drop + t) / 6
            y = -25 - 74 * age + 91 * age * age + math.sin(angle) * 11 * age
            drops.append(ellipse(math.cos(angle) * 23 * age, y, 1.1, 1.7, "#eefbff", opacity=0.9))
    return canvas(round(64 * shown), round(100 * shown), "".join(drops), None, shown)


# The city shows a cloud's shadow twice as large as these points, over a ground at its first zoom: it is drawn at that
# size, a pixel for each of the screen's.
SHADOW_SHOWN = 2 * FIRST_ZOOM


def cloud_shadow(seed):
    dice = random.Random(seed)
    lobes = (ellipse(dice.uniform(-48, 48), dice.uniform(-18, 18), 62, 34, "url(#gloom)", opacity=0.085) for _ in range(7))
    width, height = round(224 * SHADOW_SHOWN), round(112 * SHADOW_SHOWN)
    return canvas(width, height, "".join(lobes), (width / 2, height / 2), SHADOW_SHOWN)


# The inner city shows its falls and fountain at these sizes, at its first zoom: their pictures are drawn at them.
INNER_FALL = 1.1111112 * FIRST_ZOOM
INNER_LEFT_FALL = 0.5 * FIRST_ZOOM
INNER_FOUNTAIN = 0.75 * FIRST_ZOOM


def waterfalls():
    def picture(*layers, shown=1):
        size = (round(FALL_SIZE[0] * shown), round(FALL_SIZE[1] * shown))
        return lambda t: canvas(*size, "".join(layer(t) for layer in layers), None, shown)

    drawings = numbered("incity_waterfall", 15, picture(falling_water, foam, shown=INNER_FALL))
    drawings |= numbered("incity_waterfall_left_top", 15, picture(falling_water, shown=INNER_LEFT_FALL))
    drawings |= numbered("incity_waterfall_left_bottom", 15, picture(foam, shown=INNER_LEFT_FALL))
    for place in ("topleft", "topright"):
        drawings |= numbered(f"outcity_waterfall_{place}_top", 15, picture(falling_water))
        drawings |= numbered(f"outcity_waterfall_{place}_bottom", 15, picture(foam))
    return drawings


sheet("Images/city_buildings.plist",
      numbered("inbuilding_forceyard_effect", 9, flying(RED))
      | numbered("inbuilding_temple_effect", 8, flying(BLUE))
      | numbered("inbuilding_barn_effect", 9, sails)
      | numbered("inbuilding_blacksmith_effect", 12, chimney_smoke, first=0)
      | numbered("blacksmith_spark", 9, sparks)
      | numbered("recruithall_shine", 24, glint, extension="jpg")
      | {"blacksmith_stove.png": canvas(56, 56, ellipse(0, 0, 26, 24, "url(#glow)", opacity=0.7))})

# The sites' hammer and dust are drawn among the labels, from the labels' sheet: the dust's puffs are shown at sizes of
# their own, and the buildings' pictures, shown pixel for pixel, are sampled so without them.
sheet("Images/common_misc.plist",
      numbered("city_construct_hammer", 16, hammer) | numbered("city_construct_smoke", 9, dust, loop=False))

sheet("Images/city_buildings.plist", waterfalls() | numbered("incity_fountain", 15, lambda t: fountain_spray(t, INNER_FOUNTAIN))
      | numbered("city_waterflow1", 31, current(1, 5), first=0) | numbered("city_waterflow2", 30, current(2, 7))
      | numbered("city_waterflow3", 30, current(3, 4), first=0)
      | shown_flows("incity_waterflow", GROUNDS["inner"]["flows"]))

sheet("Images/ground_decor.plist",
      numbered("sky_eagle", 9, lambda t: canvas(56, 56, group(eagle(t), turn=-27)))
      | {f"sky_wind_shadow_{number}.png": cloud_shadow(number) for number in (1, 2, 3)})
