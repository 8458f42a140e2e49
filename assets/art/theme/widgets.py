"""The pictures that the styles of assets/layouts/theme.json name."""

from art.theme.parts import *

DIMMED = "#7d828a"
SIGN_BUTTONS = {
    "close": (DANGER, 72, False),
    "back": (NEUTRAL, 72, False),
    "plus": (CONFIRM, 64, True),
    "minus": (NEUTRAL, 64, True),
    "left": (NEUTRAL, 64, True),
    "right": (NEUTRAL, 64, True),
    "help": (NEUTRAL, 64, True),
    "info": (NEUTRAL, 64, True),
}


def themed(name, drawing):
    picture(f"theme/{name}.png", drawing, packed=True)


for suffix, dark in (("", False), ("_dark", True)):
    themed(f"ground{suffix}", ground(dark, height=64))
    themed(f"page{suffix}", ground(dark).with_shapes(header()))
    themed(f"popup{suffix}", popup(dark))
    themed(f"frame{suffix}", popup(dark, titled=False, height=160))
themed("header", header())
themed("footer", footer())

themed("card", card())
themed("card_selected", card("#fff3c8", PREMIUM, edge_width=3))
themed("well", box(64, 64, "#dccb9f", "#c2ac76"))
# The well behind a soldier's face with the strip along its foot, at the size they are shown: drawn whole, its solid
# middle is written, where the well's nine slices would each be too small to be.
themed("well_soldier", box(154, 172, "#dccb9f", "#c2ac76").with_shapes(rect(0, 142, 154, 30, fading_line(DEEP, 0.85))))
# The draft tab's band of idle people and its strip of tips over the paper, at the sizes they are shown: whole, their
# middles are written, where a band's nine slices would each be too small to be and the strip would be blended over
# the paper. The paper there is the foot of a ground 856 points high, its gradient from 0.867 to 0.93 of the way down.
themed("panel_dark_people", dark_panel(648, 52))
PAPER_TOP, PAPER_FOOT = "#f3e9cd", "#e6d6ad"
themed("strip_on_paper", Drawing(688, 60, rect(0, 0, 688, 60, linear(mix(PAPER_TOP, PAPER_FOOT, 0.867),
                                                                      mix(PAPER_TOP, PAPER_FOOT, 0.93))),
                                 group(vignette(720, 60), at=(-16, 0)), rect(0, 0, 688, 60, fading_line(DEEP, 0.85))))
themed("scene", box(64, 128, linear("#cfe3ee", "#e6e8c8"), BRASS))
themed("panel_dark", dark_panel())
themed("panel_glass", dark_panel(opacity=0.88))
themed("row_dark", dark_panel(edge="#3b4c6e"))
themed("row_dark_selected", box(64, 64, linear("#38507c", "#243452"), GOLD, edge_width=3))
themed("well_dark", box(64, 64, "#0d121d", "#2a3650"))
themed("highlight", box(64, 64, "none", "#ffd45e", edge_width=4))
themed("strip", Drawing(128, 16, rect(0, 0, 128, 16, fading_line(DEEP, 0.85))))
themed("divider", Drawing(128, 2, rect(0, 0, 128, 2, fading_line(BRASS))))
themed("ribbon", ribbon(DANGER))
themed("ribbon_blue", ribbon(darker(NEUTRAL, 0.15)))
themed("clear", Drawing(8, 8))

for name, colour in BUTTON_COLOURS.items():
    themed(f"button_{name}", button(colour))
    themed(f"button_{name}_pressed", button(colour, pressed=True))
themed("button_dimmed", button(DIMMED))
for name, (colour, size, is_round) in SIGN_BUTTONS.items():
    themed(name, sign_button(name, colour, size, is_round))
    themed(f"{name}_pressed", sign_button(name, colour, size, is_round, pressed=True))
themed("tab", tab(False))
themed("tab_selected", tab(True))

themed("track", track())
for name, colour in BAR_COLOURS.items():
    themed(f"bar_{name}", bar(colour))
themed("thumb", disc(52, PREMIUM).with_shapes(line([(x, 19), (x, 33)], darker(PREMIUM, 0.5), 2) for x in (20, 26, 32)))

themed("check_box", Drawing(64, 64, box(48, 48, linear("#e2d4ad", CREAM, CREAM), BRASS, 10, 3).centred(32, 32)))
themed("check_mark", Drawing(64, 64, sign("tick", 34, 30, "#45b03f", 1.1)))
themed("radio_box", Drawing(64, 64, circle(32, 32, 22, linear("#e2d4ad", CREAM, CREAM), stroke=BRASS, stroke_width=3)))
themed("radio_mark", Drawing(64, 64, disc(32, CONFIRM, darker(CONFIRM)).centred(32, 32)))
themed("input", box(64, 64, linear((0, "#e4d9bb"), (0.14, "#fffcf2"), (1, "#fffcf2")), BRASS, 12))
themed("input_dark", box(64, 64, "#0b1019", BRASS, 12))

themed("badge", disc(36, "#d2352a"))
themed("level", disc(40, PREMIUM, "#f7e3a1"))
themed("pill", box(64, 40, DEEP, BRASS, 20, 1.5, fill_opacity=0.88))
themed("slot", Drawing(96, 96, tile(96, "#6d7890")))
for name, colour in QUALITIES.items():
    themed(f"quality_{name}", Drawing(96, 96, tile(96, colour)))
    themed(f"rim_{name}", Drawing(96, 96, rim_of(96, colour)))
themed("rim_gold", Drawing(96, 96, rim_of(96, GOLD)))

bitmap_font("theme/numbers.fnt", 40, TINTS["gold"])
character_sheet("theme/digits.png", 24, 34, TINTS["gold"], characters="0123456789:")
