"""The blacksmith's pictures: its tabs and entries, the frames of its forge rows, the backs of its pages, and the
forge's, the combining's and a suit's animations."""

import math

from art.theme.parts import *

FORGE = "KarthaneUI/blacksmith_ui/"

# The stuff tabs, lit when chosen.
picture(f"{FORGE}blacksmith_stuff_btn_tab_selected.png", tab(True, 200, 64))
picture(f"{FORGE}blacksmith_stuff_btn_tab_unselected.png", tab(False, 200, 64))
picture("KarthaneUI/workshop_ui/workshop_hero_book_type_tab.png", tab(False, 120, 64))
picture("KarthaneUI/workshop_ui/workshop_hero_book_type_tab_on.png", tab(True, 120, 64))

# The entries of the equipment tab: the bag, the suits and the five parts.
pictures(icons(FORGE + "blacksmith_equip_icon_%s.png", """
    wupinlan   knapsack        gold
    taozhuang  dragon-head     orange
    wuqi       broadsword      silver
    tou        visored-helm    silver
    xiongjia   chest-armor     silver
    xiezi      metal-boot      silver
    shipin     gem-pendant     purple
""", frame="round", size=100))

# The frames of the forge rows, alternating, with their top corners.
for number, edge in ((1, BRASS), (2, "#5c7bb0")):
    picture(f"{FORGE}blacksmith_equipsynth_item_border_{number}.png", box(96, 96, "none", edge, 16, 4))
for number, colour in ((1, BRASS), (2, "#5c7bb0"), (3, "#5c7bb0")):
    picture(f"{FORGE}blacksmith_equipsynth_item_top_{number}.png",
            Drawing(60, 60, polygon([(4, 4), (56, 4), (4, 56)], colour), diamond(18, 18, 8, GOLD)))
picture(f"{FORGE}blacksmith_stuff_upgrade.png", Drawing(36, 36, circle(18, 18, 16, CONFIRM, stroke=CREAM, stroke_width=2),
                                                       sign("up", 18, 18, CREAM, 0.5)))

picture(f"{FORGE}blacksmith_select_frame.png", box(64, 64, "none", GOLD, 12, 5))

# The backs of the pages.
picture("KarthaneUI/workshop_ui/workshop_hero_book_pnl_back.jpg",
        Drawing(720, 1280, rect(0, 0, 720, 1280, linear("#3a2c1f", "#1d1610"))))
picture("KarthaneUI/workshop_ui/workshop_hero_book_pnl_side.png",
        Drawing(20, 860, rect(2, 0, 16, 860, linear(BRASS, "#5d4a22", "#8f7437"))))
picture("KarthaneUI/rank_ui/rank_ui_table_back_dark.png", box(64, 46, "#d8c9a0", None, 6, 0))
picture("KarthaneUI/rank_ui/rank_ui_table_back_bright.png", box(64, 46, "#efe4c4", None, 6, 0))

# A suit's light runs round its slot; orange's is brighter and quicker.
def glow(colour):
    return Drawing(164, 164, rect(6, 6, 152, 152, "none", 18, stroke=colour, stroke_width=8, opacity=0.85))

skeleton("Animation/taozhuang_light", {
    "purple": part(glow("#c66bff"), opacity=0, additive=True),
    "orange": part(glow("#ffae3a"), opacity=0, additive=True),
}, {"animation": {"purple.opacity": tween(1.2, 0.4, 1, 0.4)},
    "animation1": {"orange.opacity": tween(0.8, 0.5, 1, 0.5)}}, size=(164, 164))
# And two sparks run round its edge.
particles("Images/Particles/zhuangbei_eff.plist",
          Drawing(24, 24, circle(12, 12, 11, radial((0, "#fff6d0", 1), (0.5, "#ffd36a", 0.7), (1, "#ffb03a", 0)))),
          startColor="#fff2c0e0", endColor="#ffb03a00", angle=(0, 180), additive=True)

# The forge: a hammer beating on the anvil while it works, at rest once the piece is made.
ANVIL = icon("anvil", "iron", "none", 220)
HAMMER = icon("warhammer", "silver", "none", 160)
skeleton("Animation/duanzao", {
    "anvil": part(ANVIL, y=-40),
    "hammer": part(HAMMER, pivot=(60, -60), x=40, y=80),
    "sparks": part(icon("sparkles", "gold", "none", 120), y=30, opacity=0, additive=True),
}, {"animation": {"hammer.rotation": tween(0.5, -40, 10, -40), "sparks.opacity": tween(0.5, 0, 0, 1, 0)},
    "stop": {"hammer.rotation": tween(1, -40, -40)}}, size=(320, 320))

skeleton("Animation/casino", {
    "rays": part(Drawing(400, 400, *(polygon([(200, 200), polar(200, 200, 200, a - 6), polar(200, 200, 200, a + 6)],
                                             "#ffe9a0", opacity=0.6) for a in range(0, 360, 30))),
                 opacity=0, additive=True),
}, {"animation": {"rays.opacity": tween(1.2, 0, 1, 0), "rays.rotation": tween(1.2, 0, 60)}}, size=(400, 400))

# Combining: a ring of light, and its flash when four become one.
skeleton("Animation/hecheng", {
    "ring": part(Drawing(300, 300, circle(150, 150, 130, "none", stroke="#8fd0ff", stroke_width=6, opacity=0.7)),
                 additive=True),
    "flash": part(Drawing(300, 300, circle(150, 150, 140, radial((0, "#ffffff", 1), (1, "#8fd0ff", 0)))), opacity=0, additive=True),
}, {"animation": {"ring.rotation": tween(4, 0, 360)},
    "animation2": {"ring.rotation": tween(1.5, 0, 720), "flash.opacity": tween(1.5, 0, 1, 0)}}, size=(300, 300))

# ---- The workshop's raising of a skill book: the level in digits, the glow behind the book and its burst of light

WORKSHOP = "KarthaneUI/workshop_ui/"
for digit in range(10):
    picture(f"{WORKSHOP}workshop_hero_book_upgrade_num_{digit}.png",
            Drawing(34, 52, text(str(digit), 17, 44, 50, GOLD, "bold", outline="#3a2410")))
picture(f"{WORKSHOP}workshop_hero_book_upgrade_num_lv.png",
        Drawing(52, 52, text("Lv", 26, 44, 36, CREAM, "bold", outline="#3a2410")))
picture(f"{WORKSHOP}workshop_hero_book_upgrade_num_arrow.png",
        Drawing(56, 52, sign("right", 28, 26, GOLD, 1.2)))

def halo(size, colour):
    # Not the suit's `glow` above: a fill that fades from the middle.
    fill = radial((0, colour, 1), (0.45, colour, 0.45), (1, colour, 0))
    return Drawing(size, size, circle(size / 2, size / 2, size / 2, fill))

# A slow breathing glow behind the book, and the flash of one raise.
skeleton("Animation/upgrade_eff", {"glow": part(halo(360, "#e0a93a"), opacity=0.4)},
         {"animation": {"glow.opacity": swing(2.4, 0.25, 0.55), "glow.scale": swing(2.4, 0.95, 1.05)}},
         size=(360, 360))
skeleton("Animation/upgrade", {
    "flash": part(halo(300, "#fff3c0"), opacity=0, additive=True),
    "ring": part(Drawing(300, 300, circle(150, 150, 130, "none", stroke="#ffd86a", stroke_width=8)), opacity=0,
                 additive=True),
}, {"animation": {"flash.opacity": tween(0.8, 0, 1, 0), "flash.scale": tween(0.8, 0.6, 1.3),
                  "ring.opacity": tween(0.8, 0, 1, 0), "ring.scale": tween(0.8, 0.4, 1.5)}}, size=(300, 300))
# The shelf's light rising above the books.
skeleton("Animation/shengqi_eff", {
    "beam": part(Drawing(240, 420, ellipse(120, 210, 120, 210, radial((0, "#e8b64a", 0.35), (1, "#e8b64a", 0)))),
                 opacity=0.6),
}, {"animation": {"beam.opacity": swing(3, 0.3, 0.7)}}, size=(240, 420))
particles("Images/Particles/up_2.plist", startColor="#e0a030d0", endColor="#c0801800", angle=(90, 20))
particles("Images/Particles/round.plist", startColor="#a0d8ffd0", endColor="#4a90ff00", angle=(0, 180),
          additive=True)
