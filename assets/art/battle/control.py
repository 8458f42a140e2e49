"""The live battle's controls: the actions in the soldier rows, a fallen group's mark, the edit bar's tab and its
selection, a row's selection and the take-back button. The targets' marks come with the tactics screens."""

from art.theme.parts import *
from content.art import Drawing, ellipse, icon, picture, radial, rect

BATTLE = "KarthaneUI/battlecontrol_ui/"

for name, glyph_name, tint in (("battlecontrol_ui_soldier_item_action_icon_forward", "sword-brandish", "green"),
                               ("battlecontrol_ui_soldier_item_action_icon_defense", "checked-shield", "blue"),
                               ("battlecontrol_ui_soldier_item_action_icon_backward", "return-arrow", "orange")):
    picture(f"{BATTLE}{name}.png", icon(glyph_name, tint, size=28))
picture(f"{BATTLE}battlecontrol_ui_edit_item_action_dead.png", icon("skull-crossed-bones", "silver", size=28))
picture(f"{BATTLE}battlecontrol_ui_revert.png", icon("anticlockwise-rotation", "ivory", size=40))
picture(f"{BATTLE}battlecontrol_ui_edit_item_target_bg.png", box(64, 64, "#24324a", BRASS, 10))
picture(f"{BATTLE}battlecontrol_ui_edit_item_select_mask.png",
        Drawing(68, 68, rect(2, 2, 64, 64, "none", radius=12, stroke=GOLD, stroke_width=4)))
picture(f"{BATTLE}battlecontrol_ui_soldier_item_select.png",
        Drawing(250, 100, rect(2, 2, 246, 96, "none", radius=10, stroke=GOLD, stroke_width=4)))

# The light at the end of a health bar's fill.
picture(f"{BATTLE}battlecontrol_ui_hp_glow.png",
        Drawing(48, 34, ellipse(24, 17, 24, 17, radial((0, "#fffbe8", 0.95), (0.45, "#ffe9a0", 0.6), (1, "#ffd060", 0)))))
