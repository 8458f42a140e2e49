"""The flag chooser: its tabs, dim and lit, the back of a colour in its strips, and the white swatch that the game
tints with a flag's colour."""

from art.theme.parts import *

TAB_W, TAB_H = 168, 88
picture("KarthaneUI/union_ui/union_ui_choose_flag_tab_btn.png", box(TAB_W, TAB_H, mix(NIGHT, BRASS, 0.2), edge=BRASS, radius=14))
picture("KarthaneUI/union_ui/union_ui_choose_flag_tab_btn_on.png",
        box(TAB_W, TAB_H, mix(NIGHT, GOLD, 0.45), edge=GOLD, radius=14, edge_width=4))
picture("KarthaneUI/union_ui/union_ui_choose_flag_item_back.png", box(92, 92, CREAM, edge=BRASS, radius=12, edge_width=3))
picture("KarthaneUI/union_ui/union_ui_choose_flag_swatch.png", box(48, 48, WHITE, edge=INK, radius=8))
