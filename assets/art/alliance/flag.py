"""The alliance's flag: the eight white pieces of its ground, in its two shapes, that the game tints; its back and
its shadow. The ground spans GROUND in the flag's 152 by 144 units, y up, and the pieces meet at the shape's centre."""

from art.theme.parts import *

FLAG_W, FLAG_H = 152, 144
LEFT, BOTTOM, RIGHT, TOP = 20, 20, 132, 124
PIECES = "Images/union_flag.plist"


def piece(box, corners):
    """A white polygon, in flag units, drawn in its own picture whose box is (left, bottom, right, top)."""
    left, bottom, right, top = box
    return Drawing(right - left, top - bottom, polygon([(x - left, top - y) for x, y in corners], WHITE))


def quadrants():
    cx, cy = (LEFT + RIGHT) / 2, 70
    boxes = [(LEFT, cy, cx, TOP), (cx, cy, RIGHT, TOP), (cx, BOTTOM, RIGHT, cy), (LEFT, BOTTOM, cx, cy)]
    return [piece(box, [(box[0], box[1]), (box[2], box[1]), (box[2], box[3]), (box[0], box[3])]) for box in boxes]


def triangles():
    cx, cy = (LEFT + RIGHT) / 2, 85
    reach = max(TOP - cy, cy - BOTTOM)
    centre = (cx, cy)
    return [piece((LEFT, cy - reach, cx, cy + reach), [(LEFT, TOP), (LEFT, BOTTOM), centre]),
            piece((LEFT, cy, RIGHT, TOP), [(LEFT, TOP), (RIGHT, TOP), centre]),
            piece((cx, cy - reach, RIGHT, cy + reach), [(RIGHT, TOP), (RIGHT, BOTTOM), centre]),
            piece((LEFT, BOTTOM, RIGHT, cy), [(LEFT, BOTTOM), (RIGHT, BOTTOM), centre])]


sheet(PIECES, {**{f"union_ui_flag_0_{index}.png": drawing for index, drawing in enumerate(quadrants())},
               **{f"union_ui_flag_1_{index}.png": drawing for index, drawing in enumerate(triangles())}}, trim=False)

# Behind the ground: a dark frame with a gilt edge, hung from a bar.
picture("KarthaneUI/union_ui/union_ui_flag_back.png",
        Drawing(FLAG_W, FLAG_H,
                rect(LEFT - 6, FLAG_H - TOP - 6, RIGHT - LEFT + 12, TOP - BOTTOM + 12, DEEP, 6, stroke=GOLD,
                     stroke_width=3),
                rect(LEFT - 14, FLAG_H - TOP - 12, RIGHT - LEFT + 28, 8, gilt(), 4)))

# Over everything, faintly: light from the upper left and a shade along the lower edge.
picture("KarthaneUI/union_ui/union_ui_flag_shadow.png",
        Drawing(FLAG_W, FLAG_H,
                rect(LEFT, FLAG_H - TOP, RIGHT - LEFT, TOP - BOTTOM, linear(WHITE, "#000000"), 0, opacity=0.6)))
