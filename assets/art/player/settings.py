"""The settings: the rows of the server lists and their icons, the marks of binding, the group buttons and season
icons of the grouped list, and the VIP pages, their dots and the bar's arrow."""

from art.theme.parts import *

SETTING = "KarthaneUI/setting_ui/"
SERVERS = "KarthaneUI/select_server_ui/"
VIP = "KarthaneUI/userinfo_ui/"

picture(f"{SETTING}setting_ui_serveritem__bg.png", box(672, 142, PAPER, TAN, edge_width=3))
picture(f"{SETTING}setting_ui_current_server_item_bg.png", box(672, 142, mix(PAPER, GOLD, 0.35), BRASS, edge_width=4))
picture(f"{SETTING}setting_ui_server_icon.png", icon("castle", "stone", frame="dark", size=96))
picture(f"{SETTING}setting_ui_current_server_icon.png", icon("castle", "gold", frame="dark", size=96))
picture(f"{SETTING}setting_ui_bind_google.png", icon("joystick", "ivory", size=48))
picture(f"{SETTING}setting_ui_bind_benefit.png", icon("padlock", "gold", frame="round", size=120))

picture(f"{SERVERS}select_server_season_item_back.png", box(168, 64, CREAM, TAN, radius=12))
picture(f"{SERVERS}select_server_season_item_select.png", box(168, 64, mix(CREAM, GOLD, 0.5), BRASS, radius=12, edge_width=3))
for season, (glyph, tint) in enumerate([("sprout", "green"), ("sun", "gold"), ("falling-leaf", "orange"),
                                        ("snowflake-1", "blue")], start=1):
    picture(f"{SERVERS}select_server_season_small_{season}.png", icon(glyph, tint, frame="dark", size=56))

picture(f"{VIP}vip_ui_item_back_now.png", box(580, 430, mix(NIGHT, GOLD, 0.25), GOLD, radius=18, edge_width=4))
picture(f"{VIP}vip_ui_item_back_active.png", box(580, 430, mix(NIGHT, CONFIRM, 0.25), BRASS, radius=18, edge_width=3))
picture(f"{VIP}vip_ui_item_back_unactive.png", box(580, 430, NIGHT, "#4a5466", radius=18, edge_width=3))
picture(f"{VIP}vip_ui_scroll_item.png", Drawing(28, 28, circle(14, 14, 11, GOLD, stroke=BRASS, stroke_width=2)))
picture(f"{VIP}vip_ui_scroll_item_empty.png", Drawing(28, 28, circle(14, 14, 10, "none", stroke=TAN, stroke_width=2)))
picture(f"{VIP}vip_ui_now_arrow.png", Drawing(28, 24, polygon([(2, 2), (26, 2), (14, 22)], GOLD, stroke=BRASS, stroke_width=2)))
