"""The result screen of a battle: the side marks, the rows of its soldier lists, and the win and lose banners that
drop in over it."""

from art.theme.parts import *
from content.art import Drawing, icon, part, pictures, skeleton, text, tween

BANNER_W, BANNER_H = 520, 150


def row_back(colour):
    return box(600, 44, colour, None, 6, 0)


def banner(colour, glyph_name, words):
    """A swallow-tailed banner with the outcome's glyph on a disc and its word."""
    body = ribbon(colour, BANNER_W, 96)
    mark = icon(glyph_name, "gold", "none", 120)
    return Drawing(BANNER_W, BANNER_H, body.centred(BANNER_W / 2, 98), mark.centred(BANNER_W / 2, 48, 0.8),
                   text(words, BANNER_W / 2, 112, 34, CREAM, outline=INK))


pictures({
    "KarthaneUI/battlecontrol_ui/battlecontrol_ui_icon_attack.png": icon("crossed-swords", "red", "dark", 44),
    "KarthaneUI/battlecontrol_ui/battlecontrol_ui_icon_defense.png": icon("round-shield", "blue", "dark", 44),
    "KarthaneUI/battlecontrol_ui/battlecontrol_ui_result_dialog_rect_black.png": row_back("#151b27"),
    "KarthaneUI/battlecontrol_ui/battlecontrol_ui_result_dialog_rect_brown.png": row_back("#3a2a1c"),
})

# Each banner drops in from above, settles and stays; the clip plays once.
for name, colour, glyph_name, words in (("battle_1", "#b8862a", "laurels-trophy", "VICTORY"),
                                        ("lose", "#5b2a2a", "broken-shield", "DEFEAT")):
    skeleton(f"Animation/{name}", {"banner": part(banner(colour, glyph_name, words), opacity=0)},
             {"animation": {"banner.opacity": tween(0.4, 0, 1), "banner.y": tween(0.6, 160, 0),
                            "banner.scaleX": tween(0.6, 1.4, 1), "banner.scaleY": tween(0.6, 1.4, 1)}},
             size=(BANNER_W, BANNER_H))
