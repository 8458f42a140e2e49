"""The alliance's window: the bands over a member's row by his position, and the nobility titles on his card."""

from art.theme.parts import *

ROW_WIDTH, ROW_HEIGHT = 342, 40

# Gold for the leader, then silver, purple and blue, as their position icons.
BANDS = {"leader": "#c9962e", "vice_leader": "#8e9aa6", "elder": "#7a4fa8", "officer": "#3a6fb0"}
for name, colour in BANDS.items():
    picture(f"KarthaneUI/union_ui/union_ui_member_item_back_{name}.png",
            Drawing(ROW_WIDTH, ROW_HEIGHT,
                    rect(0, 0, ROW_WIDTH, ROW_HEIGHT, linear(lighter(colour, 0.15), darker(colour, 0.3)), 12),
                    rect(6, ROW_HEIGHT - 5, ROW_WIDTH - 12, 2, WHITE, 1, opacity=0.3)))

# The nobility titles on a member's card, from the lowest; the player's own title art is the player page's.
NOBILITY_TINTS = ["wood", "bronze", "bronze", "silver", "silver", "gold", "gold", "blue", "blue", "purple", "purple", "red"]
for level, tint in enumerate(NOBILITY_TINTS):
    picture(f"KarthaneUI/nobility_ui/nobilityicon/nobility_ui_icon_{level}.png", icon("crown", tint, "round", size=48))

# The tags of the battle reports: red where a member suffered, green where he struck.
TAG_WIDTH, TAG_HEIGHT = 210, 44
for number, colour in ((1, "#b3261e"), (2, "#1d7027")):
    picture(f"KarthaneUI/union_ui/union_ui_event_item_tag_{number}.png",
            Drawing(TAG_WIDTH, TAG_HEIGHT,
                    rect(0, 0, TAG_WIDTH, TAG_HEIGHT, linear(lighter(colour, 0.15), darker(colour, 0.3)), 10),
                    rect(6, TAG_HEIGHT - 5, TAG_WIDTH - 12, 2, WHITE, 1, opacity=0.3)))

# The ground of an alliance text: dim while it is read, bright while it is typed into.
for suffix, fill in (("_disable", "#cfc8b4"), ("", "#f7f0dc")):
    picture(f"KarthaneUI/chat_ui/chat_ui_share_input_back{suffix}.png", box(688, 360, fill, edge=BRASS, radius=12))
