"""The small skeletal clips over roofs and heads: dozing, busy, healing and chatting."""

from art.city.buildings import MISC
from content.art import part, skeleton, tween
from content.iso import CREAM, INK, RED, canvas, ellipse, path

_BUBBLE = path("M-16-22H16q12 0 12 12v6q0 12-12 12H-4L-20 22L-16 8q-12 0-12-12v-6q0-12 12-12z", CREAM, INK, 2.5)
SNORE = canvas(32, 32, path("M-11-13H11V-7L-3 7H11V13H-11V7L3-7H-11z", "#ffffff", "#27457a", 3))
CROSS = canvas(40, 40, path("M-6-17H6V-6H17V6H6V17H-6V6H-17V-6H-6z", "#6fe06a", "#1e6a2a", 3))
SPARK = canvas(40, 40, ellipse(0, 0, 20, 20, "url(#glow)") + path("M0-16L3-3L16 0L3 3L0 16L-3 3L-16 0L-3-3z", "#fff6cf"))
DOTS = canvas(64, 52, _BUBBLE + "".join(ellipse(x, -7, 3.4, 3.4, INK) for x in (-12, 0, 12)))
CRY = canvas(64, 52, _BUBBLE + path("M0-16v10M0 1v.1", "none", RED, 5.5))


def apparitions(name, period, entries):
    """A clip in which each (drawing, start, seconds, size, from, to) swells into view, drifts and fades."""
    parts, timelines = {}, {}
    for index, (drawing, start, seconds, size, origin, goal) in enumerate(entries):
        key = f"part{index}"
        parts[key] = part(drawing, opacity=0)
        timelines |= {f"{key}.x": tween(seconds, origin[0], goal[0], delay=start),
                      f"{key}.y": tween(seconds, origin[1], goal[1], delay=start),
                      f"{key}.scale": tween(seconds, size * 0.4, size * 0.9, size, size, delay=start),
                      f"{key}.opacity": tween(seconds, 0, 1, 1, 1, 0, delay=start) + [(period, 0)]}
    # In the sheet of the badges and labels among which they play, so that they cost no draw call of their own.
    skeleton(f"Animation/{name}", parts, {"animation": timelines}, sheet=MISC)


apparitions("zz", 2.8, [(SNORE, start, 1.6, 0.5, (0, 14), (20, 50)) for start in (0, 0.55, 1.1)])
apparitions("heal", 2.5, [(CROSS, start, 1.6, 0.45, (x, 14), (x, 50)) for start, x in ((0, -18), (0.4, 18), (0.8, 0))])
apparitions("tubiao", 2.1, [(SPARK, index * 0.4, 0.8, 1, point, point)
                            for index, point in enumerate(((-24, 18), (24, 20), (22, -16), (-24, -14)))])
apparitions("dialogue", 9, [(CRY, 1, 2.2, 0.8, (16, 20), (16, 26)), (DOTS, 4.5, 2.2, 0.8, (76, 18), (76, 24))])
