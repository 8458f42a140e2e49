"""Bitmap fonts and character sheets."""

import json
import math
from pathlib import PurePosixPath

from ..fonts import FACES
from .animation import cell, grid
from .colour import GOLD, lighter
from .declarations import file, picture, sheet_picture
from .icons import OUTLINE
from .svg import Drawing, linear, text

DIGITS = "0123456789"
_FACE_FILES = {"title": "title.ttf", "body": "body.ttf", "bold": "body-bold.ttf"}


def bitmap_font(path, size, colour=GOLD, characters=DIGITS + " +-.,:/%x", font="bold", outline=OUTLINE, scale=1,
                sheet=None):
    """Declares a ".fnt" and its picture, drawn `scale` pixels to a point. With `sheet` the picture is a frame of that
    sheet, so that the text batches with the sheet's other frames."""
    from PIL import ImageFont

    face = ImageFont.truetype(str(FACES[_FACE_FILES[font]]), size)
    margin, height = math.ceil(size / 6), math.ceil(size * 1.3)
    advances = {character: round(face.getlength(character)) for character in characters}
    letters = {
        key: _letter(key, advance + 2 * margin, height, size, colour, font, outline)
        for key, advance in advances.items()
    }
    texture, rectangles = grid(letters)
    glyphs = {
        key: {"rect": rectangles[key], "offset": [-margin, 0], "advance": advance + margin // 2}
        for key, advance in advances.items()
    }
    image = PurePosixPath(path).with_suffix(".png")
    if sheet:
        sheet_picture(sheet, str(image), texture)
    else:
        picture(str(image), texture, packed=False)
    described = {"image": image.name, "lineHeight": height, "glyphs": glyphs}
    file(path, json.dumps(described | ({"scale": scale} if scale != 1 else {})))


def character_sheet(path, width, height, colour=GOLD, characters=DIGITS, font="bold", outline=OUTLINE, sheet=None):
    """Declares a row of cells of the given size, one for each character. With `sheet` the row is a frame of that
    sheet, which code asks for by `path`, so that the characters draw in one call with the sheet's other frames."""
    size = min(height * 0.95, width * 1.35)
    letters = [_letter(character, width, height, size, colour, font, outline) for character in characters]
    cells = (cell(letter, index * width, 0) for index, letter in enumerate(letters))
    row = Drawing(width * len(letters), height, cells)
    if sheet:
        sheet_picture(sheet, path, row)
    else:
        picture(path, row, packed=False)


def _letter(character, width, height, size, colour, font, outline):
    fill = linear(lighter(colour, 0.75), lighter(colour, 0.3), colour)
    return Drawing(width, height, text(character, width / 2, height / 2 + size * 0.36, size, fill, font, outline))
