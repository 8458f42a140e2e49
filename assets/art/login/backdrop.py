"""The valley behind the title: at sunrise, and on a festival night.

All that stands still is one picture, so a frame costs one screenful and a few small sprites.
"""

import math
import random
from dataclasses import dataclass

from art.city_grounds.castle import castle
from content.art import *
from content.iso import Scene, canvas

WIDTH, HEIGHT = 720, 1280
LOOP = 48
CASTLE = (372, 640)


@dataclass(frozen=True)
class Hour:
    sky: tuple
    light: str
    haze: str
    rock: str
    grass: str
    forest: str
    cloud: tuple
    tint: str


SUNRISE = Hour(("#16305f", "#3f6cab", "#d9a9a0", "#ffd894"), "#fff3c8", "#e6bfa6", "#56679a", "#7fa648", "#10261f",
               ("#fff1dc", "#d9a5a6"), "1.04 0 0 0 0  0 .96 0 0 0  0 0 .88 0 0  0 0 0 1 0")
FESTIVAL = Hour(("#0b0f2e", "#2a2466", "#87407e", "#f08a62"), "#ffe9c0", "#8e5486", "#2c2b62", "#3d6048", "#0a1220",
                ("#a86ca0", "#4d3576"), ".86 0 0 0 0  0 .7 0 0 0  0 0 .76 0 .03  0 0 0 1 0")


def _sky(hour):
    stops = zip((0, 0.36, 0.76, 1), hour.sky)
    rays = [polygon([(110, 500), polar(110, 500, 900, a), polar(110, 500, 900, a + 7)], hour.light) for a in range(-40, 90, 19)]
    return (
        rect(0, 0, WIDTH, HEIGHT, hour.haze),
        rect(0, 0, WIDTH, 580, linear(*stops)),
        group(rays, opacity=0.07, filter=blur(6)),
        circle(110, 490, 330, glow(hour.light, 0.75)),
        circle(110, 490, 40, hour.light, filter=blur(3)),
    )


def _range(hour, rng, peaks, foot, distance):
    """Mountains, paler with distance, each with a lit left flank and snow."""
    shade = mix(hour.rock, hour.haze, distance)
    for x, top in peaks:
        rise = foot - top

        def flank(lean):
            return [(x + lean * rise * n / 6 + rng.uniform(-9, 9), top + rise * n / 6 + rng.uniform(-5, 5)) for n in range(1, 7)]

        left, spine, right = flank(-1.25), flank(0.1), flank(1.25)
        outline = [*reversed(left), (x, top), *right]
        snow = [(x - 90, top - 5), (x + 90, top - 5)] + [(x + 90 - 15 * n, top + rise * (0.2 + n % 2 * 0.09) + rng.uniform(-5, 5)) for n in range(13)]
        yield polygon(outline, mix(shade, hour.light, 0.25))
        yield polygon(snow, hour.light, opacity=0.8, clip_path=clip(polygon(outline, WHITE)))
        yield polygon([(x, top), *right, *reversed(spine)], shade, opacity=0.78)
    yield rect(0, foot - 110, WIDTH, 150, linear((0, hour.haze, 0), (0.7, hour.haze, 0.95), (1, hour.haze, 1)))


def _fir(x, y, height, colour, light):
    for tier in range(5):
        base, half = y - height * 0.16 * tier, height * (0.25 - 0.042 * tier)
        tip = (x, base - height * 0.34)
        yield polygon([(x - half, base), tip, (x + half, base), (x, base - height * 0.03)], colour)
        yield polygon([(x - half, base), tip, (x - half * 0.3, base - height * 0.03)], mix(colour, light, 0.1))


def _hill(hour, rng, level, swell, phase, colour, firs, size):
    """A wave of land across the picture, with firs along its crest."""

    def crest(x):
        return level + swell * math.sin(x / 130 + phase)

    spots = sorted(((rng.uniform(0, WIDTH), rng.uniform(2, size * 0.7)) for _ in range(firs)), key=lambda spot: spot[1])
    return (
        polygon([(x, crest(x)) for x in range(0, WIDTH + 1, 8)] + [(WIDTH, HEIGHT), (0, HEIGHT)], colour),
        [_fir(x, crest(x) + down, size * rng.uniform(0.7, 1.2), mix(colour, hour.forest, 0.3), hour.light) for x, down in spots],
    )


def _castle_hill(hour, rng):
    s = Scene()
    castle(s, grand=True)
    keep = canvas(780, 780, s, origin=(390, 300))
    lit, shaded = mix(hour.grass, hour.light, 0.22), mix(hour.grass, hour.forest, 0.55)
    x, y = CASTLE
    road = "M262 700 C200 740 190 770 290 790 S470 830 380 900 L470 900 C560 810 400 780 310 766 S250 736 296 712Z"
    slopes = [(rng.choice((rng.uniform(0, 150), rng.uniform(560, 720))), rng.uniform(720, 830)) for _ in range(46)]
    return (
        path("M-40 790 C60 720 70 610 372 580 S660 720 760 770 V1280 H-40Z", linear((0, lit), (0.16, hour.grass), (0.45, shaded), (1, shaded))),
        ellipse(x + 50, y + 40, 250, 96, hour.forest, opacity=0.35, filter=blur(14)),
        path(road, linear(mix("#dcc494", hour.grass, 0.2), mix("#dcc494", shaded, 0.7))),
        group(keep, at=(x - 390 * 0.8, y - 480 * 0.8), scale=0.8,
              filter=define("filter", element("feColorMatrix", values=hour.tint), color_interpolation_filters="sRGB")),
        [_fir(x, y, 30 + (y - 700) * 0.4, mix(hour.grass, hour.forest, 0.62), hour.light) for x, y in sorted(slopes, key=lambda spot: spot[1])],
    )


def _valley(hour):
    rng = random.Random(7)
    far = mix(hour.grass, hour.rock, 0.55)
    return Drawing(
        WIDTH,
        HEIGHT,
        _sky(hour),
        _range(hour, rng, ((-20, 490), (250, 470), (450, 430), (660, 400)), 600, 0.5),
        _range(hour, rng, ((20, 530), (570, 470), (740, 490)), 670, 0.15),
        _hill(hour, rng, 640, 14, 1, mix(far, hour.haze, 0.4), 90, 18),
        _hill(hour, rng, 690, 20, 3.4, mix(far, hour.haze, 0.1), 70, 28),
        _castle_hill(hour, rng),
        rect(0, 740, WIDTH, 540, linear((0, hour.forest, 0), (0.25, hour.forest, 0.6), (1, hour.forest, 0.9))),
        _hill(hour, rng, 960, 24, 2.0, mix(hour.forest, far, 0.26), 44, 84),
        _hill(hour, rng, 1090, 30, 1.8, mix(hour.forest, far, 0.12), 26, 130),
        _hill(hour, rng, 1250, 16, 2.0, hour.forest, 0, 0),
        [_fir(x, 1290, height, darker(hour.forest), hour.rock) for x, height in ((90, 300), (640, 330), (5, 480), (725, 520))],
    )


def _cloud(hour, seed):
    rng = random.Random(seed)
    puffs = [ellipse(x, 62 - rise / 2, 30 + rise / 2, 6 + rise / 2, linear(*hour.cloud))
             for x in range(50, 240, 23) for rise in [rng.uniform(0.5, 1) * 40 * math.sin((x - 40) / 64)]]
    return Drawing(290, 90, group(puffs, filter=blur(3)))


def _standard(t):
    """A long flag on its pole, at a moment of one wave."""

    def edge(side):
        return [(12 + 130 * u, 50 + side * 27 * (1 - 0.75 * u) + 11 * u * math.sin(2 * math.pi * (1.3 * u - t)) + 10 * u * u)
                for u in (n / 20 for n in range(21))]

    folds = [(n / 10, mix("#d8402f", "#821a16", 0.5 + 0.5 * math.cos(2 * math.pi * (0.13 * n - t)))) for n in range(11)]
    return Drawing(150, 100, polygon(edge(-1) + edge(1)[::-1], linear(*folds, to=(1, 0)), stroke=GOLD, stroke_width=2),
                   star(40, 50 + 2.4 * math.sin(2 * math.pi * (0.28 - t)), 13, GOLD, points=4))


def _pole():
    return Drawing(16, 270, rect(5, 14, 6, 256, linear((0, "#8a6a40"), (0.6, "#3a2c1c"), (1, "#1a2218", 0))),
                   polygon([(8, 0), (14, 16), (8, 22), (2, 16)], GOLD))


def _bird(t):
    lift = 7 * math.cos(2 * math.pi * t)
    return Drawing(32, 24, path(f"M2 {12 - lift} Q10 {7 - lift / 2} 16 14 Q22 {7 - lift / 2} 30 {12 - lift}", stroke="#2c2a44", stroke_width=2))


def _firework(colour):
    sparks = [(line([polar(90, 90, reach * 0.6, a), polar(90, 90, reach, a)], colour, 2), circle(*polar(90, 90, reach, a), 2.5, WHITE))
              for reach, first in ((82, 0), (52, 10)) for a in range(first, 360, 20)]
    return Drawing(180, 180, circle(90, 90, 88, glow(colour, 0.4)), sparks)


def _repeated(looks, seconds):
    return flip_book(LOOP, list(looks) * round(LOOP / seconds))


def _drift(start, left, right):
    """Keys that cross from left to right once a loop, beginning at `start`."""
    wrap = LOOP * (right - start) / (right - left)
    return [(0, start), (wrap, right, "step"), (wrap + 0.001, left), (LOOP, start)]


def backdrop(name, hour):
    parts, clip_keys = {"valley": part(_valley(hour), x=WIDTH / 2, y=HEIGHT / 2)}, {}
    for n, (x, y, scale) in enumerate(((120, 1190, 1.1), (600, 1130, 1.2), (330, 965, 0.7), (800, 935, 0.9))):
        parts[f"cloud{n}"] = part(_cloud(hour, n), x=x, y=y, scale=scale, opacity=0.7)
        clip_keys[f"cloud{n}.x"] = _drift(x, -180, 900)

    flags = frames("flag%d", range(12), _standard)
    for side, x in (("left", 34), ("right", 588)):
        parts[f"pole_{side}"] = part(_pole(), x=x, y=450)
        parts[f"flag_{side}"] = part(flags, pivot=(-63, 0), x=x + 2, y=536, scale=0.9)
        clip_keys[f"flag_{side}.attachment"] = _repeated(flags, 1 if side == "left" else 1.1)

    if hour is FESTIVAL:
        for n, (x, y, colour) in enumerate(((110, 890, "#ffd24a"), (620, 910, "#ff6a8a"), (520, 1190, "#6ad8ff"))):
            parts[f"firework{n}"] = part(_firework(colour), x=x, y=y, additive=True)
            bursts = [0.8 * n + 3 * burst for burst in range(LOOP // 3 - 1)]
            clip_keys[f"firework{n}.scale"] = [(t + dt, size) for t in bursts for dt, size in ((0, 0.1), (0.35, 0.8), (1.8, 1.1))]
            clip_keys[f"firework{n}.opacity"] = [(t + dt, shown) for t in bursts for dt, shown in ((0, 0), (0.1, 1), (0.9, 1), (1.8, 0))]
    else:
        wings = frames("bird%d", range(6), _bird)
        for n, (x, y) in enumerate(((150, 880), (112, 896), (84, 868))):
            parts[f"bird_{n}"] = part(wings, x=x, y=y, scale=0.9 - 0.1 * n)
            clip_keys[f"bird_{n}.x"] = _drift(x, -60, 780)
            clip_keys[f"bird_{n}.attachment"] = _repeated(wings, 0.7 + 0.06 * n)
    skeleton(name, parts, {"animation": clip_keys}, size=(WIDTH, HEIGHT))


backdrop("Animation/vt_loading", SUNRISE)
backdrop("Animation/vt_loading_summerversion", FESTIVAL)
