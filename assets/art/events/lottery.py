"""The lottery wheel in its two looks: the ground, the slots of the ring and the prize's frame; the lights that show
the way the pointer runs, the lit border of the slot it stands on, the light of the spin button and the star that a
slot throws as the pointer leaves it."""

from art.theme.parts import *

LOTTERY = "KarthaneUI/lottery_ui/"
LOOKS = {"lottery": ("#3a1f4f", "#1c1030", GOLD), "special_lottery": ("#4f2a14", "#24120a", "#ffd36b")}

for look, (top, bottom, rim) in LOOKS.items():
    picture(LOTTERY + look + "_ui_back.png", Drawing(96, 96, rect(0, 0, 96, 96, linear(top, bottom)),
                                                     rect(4, 4, 88, 88, "none", 14, stroke=rim, stroke_width=3,
                                                          opacity=0.5)))
    picture(LOTTERY + look + "_ui_slot.png", box(64, 64, mix(bottom, "#000000", 0.2), rim, radius=12, edge_width=3))
    picture(LOTTERY + look + "_ui_prize_back.png", box(64, 64, mix(top, PAPER, 0.15), rim, radius=16, edge_width=4))

# The way the pointer passes a slot: a gold chevron on that side.
CHEVRON = [(0, 0), (14, 14), (0, 28)]
for side, turn in (("right", 0), ("bottom", 90), ("left", 180), ("top", 270)):
    picture(LOTTERY + "lottery_ui_bright_" + side + ".png",
            Drawing(28, 28, group(polygon(CHEVRON, GOLD, stroke=OUTLINE, stroke_width=1.5), at=(7, 0), rotate=turn,
                                  about=(7, 14))))

picture(LOTTERY + "lottery_ui_border_light.png",
        Drawing(130, 130, rect(3, 3, 124, 124, "none", 14, stroke="#fff2a8", stroke_width=6),
                rect(8, 8, 114, 114, "none", 10, stroke=glow(GOLD, 0.6), stroke_width=6)))
picture(LOTTERY + "lottery_ui_button_light.png", Drawing(48, 96, rect(0, 0, 48, 96, linear("#ffffff", "#ffffff",
                                                                                         to=(1, 0)), opacity=0.35)))

# The star that twinkles on a slot as the pointer moves on.
skeleton("Animation/star", {
    "star": part(Drawing(60, 60, star(30, 30, 28, "#fff6c8", points=4, inner=0.3)), opacity=0, additive=True),
}, {"animation": {"star.opacity": tween(0.4, 0, 1, 0), "star.rotation": tween(0.4, 0, 45)}}, size=(60, 60))
