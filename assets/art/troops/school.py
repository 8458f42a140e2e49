"""The military school: the number plates under a kind of soldier that is being healed or called back."""

from art.theme.parts import *
from content.art import *

UI = "KarthaneUI/school_ui/"

# Red for the wounded in care, blue for the escaped on their way home.
picture(UI + "school_ui_wound_pnl_wound_number_back.png", box(140, 36, BAR_COLOURS["red"], TAN, radius=18))
picture(UI + "school_ui_wound_pnl_call_back_number_back.png", box(140, 36, BAR_COLOURS["blue"], TAN, radius=18))
