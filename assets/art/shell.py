"""The strip beside the game on a wide screen: a dark hanging with a gilt edge. It is stretched to any width, so its
pattern runs from top to bottom."""

from content.art import *

WIDTH, HEIGHT = 256, 1280


def fold(x, width):
    return rect(x, -40, width, HEIGHT + 80, "#000000", opacity=0.28, filter=blur(7))


picture("Images/left_bg_strip.jpg", Drawing(
    WIDTH, HEIGHT,
    rect(0, 0, WIDTH, HEIGHT, linear(darker(NIGHT), NIGHT, darker(NIGHT))),
    (fold(x, width) for x, width in [(-10, 44), (66, 22), (124, 16), (176, 12), (236, 24)]),
    rect(WIDTH - 2, 0, 2, HEIGHT, linear(darker(GOLD), GOLD, darker(GOLD)))))
