"""Packs pictures into a sheet: one texture, and a property list of where each frame lies."""

import plistlib

from . import raster
from .errors import ContentError

# Each frame's edge pixels are repeated this far outwards, so that filtering never reads a neighbour.
MARGIN = 2
MAX_SIDE = 4096
# A trimmed frame's outline has at most this many corners, and a corner goes while taking it away adds less than
# WORTH_A_CORNER pixels: a triangle more costs the driver about what blending that many pixels costs.
MOST_CORNERS = 8
WORTH_A_CORNER = 32
# A frame gets an outline only where it leaves out this share of the frame's rectangle, and at least MIN_SAVED pixels.
LEAVES_OUT = 1 / 8
MIN_SAVED = 256


def arrange(sizes, max_side=MAX_SIDE):
    """Shelves, tallest first. Returns the texture's size and each top left corner, or None if they cannot fit."""
    cells = {name: (width + 2 * MARGIN, height + 2 * MARGIN) for name, (width, height) in sizes.items()}
    order = sorted(cells, key=lambda name: (-cells[name][1], -cells[name][0], name))
    side = 32
    while side <= max_side:
        corners, x, y, bottom = {}, 0, 0, 0
        for name in order:
            width, height = cells[name]
            if x + width > side:
                x, y = 0, bottom
            corners[name] = (x + MARGIN, y + MARGIN)
            x, bottom = x + width, max(bottom, y + height)
        if bottom <= side and all(width <= side for width, _ in cells.values()):
            # No wider than what it holds, so that a sheet of solid frames is a solid texture.
            right = max((corners[name][0] - MARGIN + cells[name][0] for name in order), default=side)
            return (right, bottom), corners
        side *= 2
    return None


def pack(pictures, trimmed, texture_name, origin, densities=None, drawings=None):
    """The bytes of the texture and of the property list, for PNG bytes by frame name. A frame of `densities` has so
    many texels to a point; one of `drawings`, {name: (frame, offset)}, is another drawing of a frame, listed with it
    with where its top left corner lies in the frame's points."""
    import numpy
    from PIL import Image

    images, frames, same = {}, {}, {}
    # Frames with the same pixels (an animation's held or mirrored-in-time frames) share one place in the sheet.
    first_of = {}
    for name in sorted(pictures):
        data = pictures[name]
        image, frames[name] = _trim(raster.decode(data)) if name in trimmed else (raster.decode(data), {})
        if name in trimmed and (corners := outline(image)):
            left, top = (int(word) for word in frames[name].get("trim", "0 0").split())
            frames[name]["outline"] = " ".join(f"{x + left:g} {y + top:g}" for x, y in corners)
        key = (image.size, image.tobytes())
        same[name] = first_of.setdefault(key, name)
        if same[name] == name:
            images[name] = image
    arrangement = arrange({name: image.size for name, image in images.items()})
    if arrangement is None:
        raise ContentError(f"the frames of {texture_name} do not fit into {MAX_SIDE} x {MAX_SIDE} pixels", origin)

    size, corners = arrangement
    texture = Image.new("RGBA", size)
    for name, (x, y) in corners.items():
        extruded = numpy.pad(numpy.asarray(images[name]), ((MARGIN, MARGIN), (MARGIN, MARGIN), (0, 0)), "edge")
        texture.paste(Image.fromarray(extruded), (x - MARGIN, y - MARGIN))
    for name, first in same.items():
        (x, y), image = corners[first], images[first]
        frames[name]["rect"] = f"{x} {y} {image.width} {image.height}"
    for name, density in (densities or {}).items():
        frames[name]["density"] = f"{density:g}"
    for name, (frame, offset) in (drawings or {}).items():
        frames[frame].setdefault("drawings", []).append(frames.pop(name) | {"offset": "%g %g" % offset})
    frames = {name: frames[name] for name in pictures if name in frames}
    return raster.encode(texture, compress_level=3), plistlib.dumps({"frames": frames, "texture": texture_name})


def _trim(image):
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    # One clear pixel stays, or the extrusion would harden a soft outline.
    box = (max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height))
    if box == (0, 0, *image.size):
        return image, {}
    return image.crop(box), {"trim": f"{box[0]} {box[1]}", "size": f"{image.width} {image.height}"}


def outline(image):
    """The corners of a convex polygon, in the image's pixels from its top left, that holds every texel that is not
    wholly clear and the half texel around it that filtering reads, within the image, in order around it. None
    where the polygon would leave too little of the image out to be worth its corners."""
    import numpy

    alpha = numpy.asarray(image.getchannel("A"))
    rows = numpy.flatnonzero(alpha.any(axis=1))
    if len(rows) == 0:
        return None
    # Only each row's first and last texel that shows can be corners of the hull. A fiftieth more than the half texel
    # leaves room for the corners to be written in hundredths.
    reach = 0.52
    points = []
    for y in rows.tolist():
        shown = numpy.flatnonzero(alpha[y])
        for x in (int(shown[0]), int(shown[-1])):
            points += [(x - reach, y - reach), (x + 1 + reach, y - reach), (x - reach, y + 1 + reach),
                       (x + 1 + reach, y + 1 + reach)]
    box = (0, 0, image.width, image.height)
    corners = _fewer_corners(_clipped(_hull(points), box), box)
    saved = image.width * image.height - _area(corners)
    if saved < MIN_SAVED or saved < LEAVES_OUT * image.width * image.height:
        return None
    return [(min(max(round(x, 2), 0), image.width), min(max(round(y, 2), 0), image.height)) for x, y in corners]


def _cross(origin, one, other):
    return (one[0] - origin[0]) * (other[1] - origin[1]) - (one[1] - origin[1]) * (other[0] - origin[0])


def _hull(points):
    """Andrew's monotone chain: the corners of the convex hull, in order."""
    points = sorted(set(points))
    lower, upper = [], []
    for point in points:
        while len(lower) >= 2 and _cross(lower[-2], lower[-1], point) <= 0:
            lower.pop()
        lower.append(point)
    for point in reversed(points):
        while len(upper) >= 2 and _cross(upper[-2], upper[-1], point) <= 0:
            upper.pop()
        upper.append(point)
    return lower[:-1] + upper[:-1]


def _area(corners):
    pairs = zip(corners, corners[1:] + corners[:1])
    return abs(sum(one[0] * other[1] - other[0] * one[1] for one, other in pairs)) / 2


def _meet(a, b, c, d):
    """Where the line through a and b meets the line through c and d; None where they are parallel."""
    across = (b[0] - a[0]) * (d[1] - c[1]) - (b[1] - a[1]) * (d[0] - c[0])
    if abs(across) < 1e-12:
        return None
    along = ((c[0] - a[0]) * (d[1] - c[1]) - (c[1] - a[1]) * (d[0] - c[0])) / across
    return (a[0] + along * (b[0] - a[0]), a[1] + along * (b[1] - a[1]))


def _clipped(corners, box):
    """The part of a convex polygon within the box (left, top, right, bottom)."""
    left, top, right, bottom = box
    sides = ((0, left, 1), (0, right, -1), (1, top, 1), (1, bottom, -1))
    for axis, at, inward in sides:
        inside = lambda point: (point[axis] - at) * inward >= 0
        line = ((at, 0), (at, 1)) if axis == 0 else ((0, at), (1, at))
        kept = []
        for index, point in enumerate(corners):
            before = corners[index - 1]
            if inside(point) != inside(before):
                kept.append(_meet(before, point, *line))
            if inside(point):
                kept.append(point)
        corners = kept
    unique = []
    for point in corners:
        if not unique or max(abs(point[0] - unique[-1][0]), abs(point[1] - unique[-1][1])) > 1e-9:
            unique.append(point)
    while len(unique) > 1 and max(abs(unique[0][0] - unique[-1][0]), abs(unique[0][1] - unique[-1][1])) <= 1e-9:
        unique.pop()
    return unique


def _fewer_corners(corners, box):
    """Takes sides away while there are too many corners or one costs more than it saves: the sides before and after
    a side taken away are carried on until they meet, so the polygon grows and still holds all it held."""
    left, top, right, bottom = box

    def within(point):
        return left - 1e-9 <= point[0] <= right + 1e-9 and top - 1e-9 <= point[1] <= bottom + 1e-9

    while len(corners) > 3:
        best = None
        count = len(corners)
        for index in range(count):
            a, b, c, d = (corners[(index + step) % count] for step in (-1, 0, 1, 2))
            meeting = _meet(a, b, c, d)
            if meeting is None or not within(meeting):
                continue
            # The meeting point must lie ahead of b along a to b and ahead of c along d to c.
            ahead_b = (meeting[0] - b[0]) * (b[0] - a[0]) + (meeting[1] - b[1]) * (b[1] - a[1])
            ahead_c = (meeting[0] - c[0]) * (c[0] - d[0]) + (meeting[1] - c[1]) * (c[1] - d[1])
            if ahead_b < -1e-9 or ahead_c < -1e-9:
                continue
            added = _area([b, meeting, c])
            if best is None or added < best[0]:
                best = (added, index, meeting)
        if best is None or (count <= MOST_CORNERS and best[0] >= WORTH_A_CORNER):
            break
        _, index, meeting = best
        corners = [meeting if at == index else corner for at, corner in enumerate(corners) if at != (index + 1) % count]
    return corners
