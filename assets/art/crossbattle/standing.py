"""The cross-server battle's event window: the buttons of the rankings, their medals and the stripes of their rows."""

from art.theme.parts import *

GOLD_MEDAL, SILVER_MEDAL, BRONZE_MEDAL = "#e3b23c", "#c2c8d0", "#c07a3e"

# The rankings' three buttons, chosen and not; they stretch with their label.
picture("KarthaneUI/crossserver_ui/crossserver_ui_rank_btn_select.png",
        box(120, 64, lighter(BRASS, 0.3), BRASS, radius=12, edge_width=3))
picture("KarthaneUI/crossserver_ui/crossserver_ui_rank_btn_unselect.png",
        box(120, 64, lighter(TAN, 0.35), TAN, radius=12, edge_width=3))

pictures(icons("KarthaneUI/crossserver_ui/crossserver_ui_rank_medal_%s.png", """
    gold     laurel-crown  """ + GOLD_MEDAL + """
    silver   laurel-crown  """ + SILVER_MEDAL + """
    bronze   laurel-crown  """ + BRONZE_MEDAL + """
""", frame="none", size=96))

# The grounds of the cards and the stripes of the rows.
for name, colour in {
    "pure_brown_1": "#efe3c4",
    "pure_brown_4": "#e3d3ac",
    "pure_brown_5": "#e8dab6",
    "pure_blue_1": "#dfe6ef",
    "pure_blue_2": "#cfdae8",
}.items():
    picture(f"KarthaneUI/crossserver_ui/crossserver_ui_{name}.png", box(64, 64, colour, TAN, radius=10, edge_width=2))

# The rewards' three buttons, chosen and not.
picture("KarthaneUI/crossserver_ui/crossserver_ui_reward_btn_select.png",
        box(120, 64, lighter(BRASS, 0.3), BRASS, radius=12, edge_width=3))
picture("KarthaneUI/crossserver_ui/crossserver_ui_reward_btn_unselect.png",
        box(120, 64, lighter(TAN, 0.35), TAN, radius=12, edge_width=3))

# The medals of the first three places of a ranking's rewards, and the marks of the first six bands.
pictures(icons("KarthaneUI/event_ui/event_ui_newking_rank%s_icon.png", """
    1   laurels-trophy  """ + GOLD_MEDAL + """
    2   laurels-trophy  """ + SILVER_MEDAL + """
    3   laurels-trophy  """ + BRONZE_MEDAL + """
""", frame="none", size=96))
pictures(icons("KarthaneUI/event_ui/event_ui_rank_reward_icon_%s.png", """
    1   rank-3   """ + GOLD_MEDAL + """
    2   rank-2   """ + SILVER_MEDAL + """
    3   rank-1   """ + BRONZE_MEDAL + """
    4   round-star  gold
    5   round-star  silver
    6   round-star  bronze
""", frame="none", size=48))
