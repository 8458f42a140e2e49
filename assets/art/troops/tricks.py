"""The stratagem dialog: the line between the grid's rows."""

from content.art import *

picture("KarthaneUI/union_ui/union_ui_info_back_top.png",
        Drawing(720, 10, rect(0, 3, 720, 4, darker(PAPER, 0.35), radius=2)))

