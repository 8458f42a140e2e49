"""The palette, and arithmetic on "#rrggbb" colours."""

NIGHT = "#1c2638"
GOLD = "#d9b45a"
PAPER = "#efe3c4"
INK = "#2e2415"
CONFIRM = "#3f9a3a"
PREMIUM = "#d98f1f"
NEUTRAL = "#3f74b8"
DANGER = "#b3261e"
CREAM = "#fbf4df"
WHITE = "#ffffff"
BLACK = "#000000"

# The colours of goods, heroes and equipment, commonest first.
QUALITIES = {
    "grey": "#b9bec6",
    "green": "#4fb548",
    "blue": "#4a90e2",
    "purple": "#a65ce0",
    "orange": "#f59f27",
    "red": "#e5483c",
}


def channels(colour):
    """Red, green and blue, from 0 to 255, of "#rrggbb" or "#rgb"."""
    digits = colour.removeprefix("#")
    if len(digits) == 3:
        digits = "".join(digit * 2 for digit in digits)
    return tuple(bytes.fromhex(digits))


def mix(colour, other, amount=0.5):
    pairs = zip(channels(colour), channels(other))
    return "#" + bytes(min(255, max(0, round(a + (b - a) * amount))) for a, b in pairs).hex()


def lighter(colour, amount=0.25):
    return mix(colour, WHITE, amount)


def darker(colour, amount=0.25):
    return mix(colour, BLACK, amount)
