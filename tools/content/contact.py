"""Contact sheets: many pictures on one page, each with its name, for looking over."""

from PIL import Image, ImageDraw, ImageFont

from .fonts import FACES

PAGE_WIDTH = 1600
CAPTION = 18
GAP = 8


def contact_sheet(pictures, cell, ground):
    """A page of (name, image) pairs; larger pictures are scaled down to the cell."""
    columns = max(1, min(len(pictures), PAGE_WIDTH // (cell + GAP)))
    rows = -(-len(pictures) // columns)
    page = Image.new("RGBA", (columns * (cell + GAP), rows * (cell + CAPTION + GAP)), ground)
    pen = ImageDraw.Draw(page)
    font = ImageFont.truetype(str(FACES["body.ttf"]), 12)
    for index, (name, image) in enumerate(pictures):
        x = index % columns * (cell + GAP) + GAP // 2
        y = index // columns * (cell + CAPTION + GAP) + GAP // 2
        image.thumbnail((cell, cell), Image.LANCZOS)
        page.alpha_composite(image, (x + (cell - image.width) // 2, y + (cell - image.height) // 2))
        while font.getlength(name) > cell:
            name = name[1:]
        pen.text((x + cell / 2, y + cell), name, "white", font, "ma", stroke_width=1, stroke_fill="black")
    return page.convert("RGB")
