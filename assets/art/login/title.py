"""The game's title, and the small pictures of the login dialogs and the loading bar."""

from content.art import *

SHINE = linear((0, "#fffbe6"), (0.45, "#f7dc8a"), (0.55, "#dca63c"), (1, "#f3cf72"))
EDGE = "#2a1806"


def _flourish(side):
    return group(
        path("M24 0 Q130 -5 262 0 Q130 5 24 0Z", SHINE, stroke=EDGE, stroke_width=1.2),
        polygon([(270, -6), (279, 0), (270, 6), (261, 0)], SHINE, stroke=EDGE, stroke_width=1.2),
        at=(340, 238),
        scale=(side, 1),
    )


def _crest():
    shield = "M-44 -46 Q0 -58 44 -46 V0 Q44 38 0 60 Q-44 38 -44 0Z"
    return group(
        glyph("crossed-swords", 0, 0, 150, linear("#ffffff", "#9fb0c8"), EDGE, 2),
        path(shield, SHINE, stroke=EDGE, stroke_width=3),
        group(path(shield, linear("#c8372c", "#7c1512"), stroke=EDGE, stroke_width=2), scale=0.86),
        glyph("white-tower", 0, -1, 66, SHINE, EDGE, 1.5),
        at=(340, 72),
        scale=0.88,
    )


picture(
    "Images/logon_title.png",
    Drawing(
        680,
        300,
        group(
            _crest(),
            text("VALTORRE", 340, 220, 106, "#8a5a16", outline=EDGE),
            text("VALTORRE", 340, 216, 106, SHINE),
            _flourish(1),
            _flourish(-1),
            star(340, 238, 13, SHINE, points=4, stroke=EDGE, stroke_width=1.2),
            text("Rise of the Realm", 340, 282, 32, "#fff4d2", outline=EDGE, letter_spacing=3),
            filter=shadow(4, 5, 0.5),
        ),
    ),
)

pictures(
    icons(
        "login/%s.png",
        """
    upgrade        upgrade
    maintenance    anvil-impact
    no_connection  dove
    gate           medieval-gate
    key            key
    account        scroll-unfurled
    crown          crown
    vacation       camping-tent
""",
        tint="gold",
        frame="round",
        size=120,
    )
)
picture("login/letter.png", icon("envelope", "gold", size=40))
DOTS = [circle(*polar(26, 26, 19, 36 * n), 2 + n * 0.3, GOLD, opacity=0.2 + n * 0.08) for n in range(10)]
sheet("Images/common_misc.plist", {"login_spinner.png": Drawing(52, 52, DOTS)})
picture(
    "login/bar_head.png",
    Drawing(
        120,
        44,
        rect(0, 11, 113, 22, linear((0, WHITE, 0), (1, WHITE, 0.85), to=(1, 0)), 8),
        ellipse(110, 22, 10, 22, glow(WHITE)),
    ),
)
