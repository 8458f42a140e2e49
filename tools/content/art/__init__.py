"""The drawing library of the modules under assets/art/, made for `from content.art import *`."""

from .animation import flip_book, part, particles, skeleton, swing, tween
from .colour import BLACK, CONFIRM, CREAM, DANGER, GOLD, INK, NEUTRAL, NIGHT, PAPER, PREMIUM, QUALITIES, WHITE
from .colour import channels, darker, lighter, mix
from .declarations import drawn_again, file, frames, picture, pictures, sheet, sheet_picture, table
from .icons import OUTLINE, TINTS, icon, icons, rim_of, tile
from .lettering import DIGITS, bitmap_font, character_sheet
from .svg import Drawing, circle, element, ellipse, glyph, group, line, path, polar, polygon, rect, star, text
from .svg import blur, clip, define, glow, greyed, linear, radial, shadow
