"""Packs pictures into a sheet: one texture, and a property list of where each frame lies."""

import plistlib

from . import raster
from .errors import ContentError

# Each frame's edge pixels are repeated this far outwards, so that filtering never reads a neighbour.
MARGIN = 2
MAX_SIDE = 4096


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
            return (side, bottom), corners
        side *= 2
    return None


def pack(pictures, trimmed, texture_name, origin):
    """The bytes of the texture and of the property list, for PNG bytes by frame name."""
    import numpy
    from PIL import Image

    images, frames, same = {}, {}, {}
    # Frames with the same pixels (an animation's held or mirrored-in-time frames) share one place in the sheet.
    first_of = {}
    for name in sorted(pictures):
        data = pictures[name]
        image, frames[name] = _trim(raster.decode(data)) if name in trimmed else (raster.decode(data), {})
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
    frames = {name: frames[name] for name in pictures}
    return raster.encode(texture, compress_level=3), plistlib.dumps({"frames": frames, "texture": texture_name})


def _trim(image):
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    # One clear pixel stays, or the extrusion would harden a soft outline.
    box = (max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height))
    if box == (0, 0, *image.size):
        return image, {}
    return image.crop(box), {"trim": f"{box[0]} {box[1]}", "size": f"{image.width} {image.height}"}
