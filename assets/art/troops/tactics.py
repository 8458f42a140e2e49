"""The tactics screens: actions, joining, the soldier and defence marks of targets, and the drop-down's rows."""

from content.art import *
from art.icons.army import DEFENCES, SOLDIERS

ACTIONS = {"forward": ("sword-brandish", "green"), "defence": ("checked-shield", "blue"), "back": ("return-arrow", "orange")}
ORDERS = {"forward": ("crossed-swords", "gold"), "stay": ("camping-tent", "silver")}
BATTLE = "KarthaneUI/battlecontrol_ui/"

for name, (glyph_name, tint) in ACTIONS.items():
    picture(f"KarthaneUI/school_ui/school_ui_tantic_action_{name}_small.png", icon(glyph_name, tint, "dark", size=48))
for name, face in (("forward", "forward"), ("defence", "defense"), ("back", "backward")):
    glyph_name, tint = ACTIONS[name]
    picture(f"{BATTLE}battlecontrol_ui_edit_item_action_icon_{face}.png", icon(glyph_name, tint, size=56))
for name, (glyph_name, tint) in ORDERS.items():
    picture(f"KarthaneUI/school_ui/school_ui_tantic_order_{name}_small.png", icon(glyph_name, tint, "dark", size=48))

# Targets: a soldier kind or a defence in a gold-orange rim, big on the tiles and small in the lists.
for kind, (glyph_name, tint, _arm) in enumerate(SOLDIERS, 1):
    picture(f"{BATTLE}soldier_gold_icon_big_{kind}.png", icon(glyph_name, tint, "orange", size=56))
    picture(f"{BATTLE}soldier_gold_icon_small_{kind}.png", icon(glyph_name, tint, "orange", size=44))
# The small defence marks come with the city's summary.
for kind, (glyph_name, tint) in enumerate(DEFENCES, 1):
    picture(f"{BATTLE}defence_gold_icon_big_{kind}.png", icon(glyph_name, tint, "orange", size=56))
picture(f"{BATTLE}defence_gold_icon_big_wall.png", icon("stone-wall", "stone", "orange", size=56))
picture(f"{BATTLE}defence_gold_icon_small_wall.png", icon("stone-wall", "stone", "orange", size=44))

# The rows of a drop-down's list, plain and chosen.
for name, ground, edge in (("", lighter(PAPER, 0.2), darker(PAPER, 0.35)), ("_select", mix(PAPER, GOLD, 0.55), darker(GOLD, 0.2))):
    picture(f"KarthaneUI/school_ui/school_ui_combo_list_item_back{name}.png",
            Drawing(300, 60, rect(1, 1, 298, 58, ground, radius=6, stroke=edge, stroke_width=2)))
