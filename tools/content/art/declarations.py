"""The calls by which an art module says what to build."""

import json

from ..modules import declare, read_table

# Larger pictures gain little from sharing a texture.
PACKED_MAX_SIDE = 256


def picture(path, drawing, packed=None):
    """A PNG or JPEG file. Small PNGs also go into the feature's atlas, unless `packed` is False."""
    size = (drawing.width, drawing.height)
    if packed is None:
        packed = path.endswith(".png") and max(size) <= PACKED_MAX_SIDE
    declare("picture", path, drawing.svg(), size=size, packed=packed)


def pictures(drawings, packed=None):
    """A file for each entry of {path: drawing}."""
    for path, drawing in drawings.items():
        picture(path, drawing, packed)


def sheet(path, drawings, trim=True, density=1, anchor=None):
    """Adds {frame name: drawing} to a sheet, whose texture is the PNG of the same name. Calls add up. A drawing of
    `density` pixels to a point shows that many times fewer points; `anchor`, by default its middle, is the point in
    its pixels from the top left that stays in place when it is drawn again at another density."""
    for name, drawing in drawings.items():
        declare("frame", path, drawing.svg(), name=name, size=(drawing.width, drawing.height), trimmed=trim,
                density=density, anchor=_anchor(drawing, anchor))


def drawn_again(path, drawings, density, trim=True, anchor=None):
    """The frames {name: drawing} of a sheet drawn again at another density, in the same texture: a sprite that shows
    the frame at about that many pixels to a point draws this drawing of it, each texel on a pixel."""
    for name, drawing in drawings.items():
        declare("frame", path, drawing.svg(), name=f"{name}@{density:g}", size=(drawing.width, drawing.height),
                trimmed=trim, density=density, anchor=_anchor(drawing, anchor), drawing_of=name)


def _anchor(drawing, anchor):
    return tuple(anchor) if anchor else (drawing.width / 2, drawing.height / 2)


def sheet_picture(path, picture_path, drawing, density=1):
    """A picture that lives in a sheet: code that asks for `picture_path` gets the sheet's frame of that name."""
    declare("frame", path, drawing.svg(), name=picture_path, size=(drawing.width, drawing.height), packed=True,
            density=density, anchor=_anchor(drawing, None))


def frames(pattern, numbers, draw, loop=True):
    """{pattern % number: draw(t)} for `pictures` or `sheet`. t runs from 0 towards 1, and reaches it unless `loop`."""
    numbers = list(numbers)
    steps = len(numbers) if loop else max(len(numbers) - 1, 1)
    return {pattern % number: draw(index / steps) for index, number in enumerate(numbers)}


def table(path):
    """The value of a JSON file under assets/tables/, for art that must fit numbers which the game reads too."""
    return json.loads(read_table(path))


def file(path, data):
    """Any other file, from text or bytes."""
    declare("file", path, data.encode() if isinstance(data, str) else data)
