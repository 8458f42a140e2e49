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


def sheet(path, drawings, trim=True):
    """Adds {frame name: drawing} to a sheet, whose texture is the PNG of the same name. Calls add up."""
    for name, drawing in drawings.items():
        declare("frame", path, drawing.svg(), name=name, size=(drawing.width, drawing.height), trimmed=trim)


def sheet_picture(path, picture_path, drawing):
    """A picture that lives in a sheet: code that asks for `picture_path` gets the sheet's frame of that name."""
    declare("frame", path, drawing.svg(), name=picture_path, size=(drawing.width, drawing.height), packed=True)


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
