"""The city summary: its page dots, the places for heroes, the trends of the people's figures and the braziers."""

from art.icons.plates import plate
from art.theme.parts import *


def opaque(drawing):
    """For JPEG, which has no clear corners."""
    return Drawing(drawing.width, drawing.height, rect(0, 0, drawing.width, drawing.height, DEEP), drawing)


SUMMARY = "KarthaneUI/citysummary_ui/city_summary_ui_%s"
for name, glyph in {"city": "castle", "hero": "visored-helm", "army": "crossed-swords"}.items():
    picture(SUMMARY % f"page_dot_{name}.png", Drawing(64, 44, rect(2, 2, 60, 40, DEEP, 12, stroke=BRASS, stroke_width=2), icon(glyph, "silver", size=32).centred(32, 22)))
    picture(SUMMARY % f"page_dot_{name}_on.png", Drawing(64, 44, rect(2, 2, 60, 40, mix(DEEP, GOLD, 0.5), 12, stroke=GOLD, stroke_width=2), icon(glyph, "gold", size=32).centred(32, 22)))

picture(SUMMARY % "hero_back.jpg", opaque(Drawing(310, 150, rect(0, 0, 310, 150, linear(PAPER, darker(PAPER, 0.1)), 14, stroke=BRASS, stroke_width=3))))
picture(SUMMARY % "hero_back_blank.png", Drawing(310, 150, rect(2, 2, 306, 146, mix(PAPER, CONFIRM, 0.15), 14, stroke=CONFIRM, stroke_width=3, stroke_dasharray="10 6")))
picture(SUMMARY % "hero_back_lock.png", Drawing(310, 150, rect(2, 2, 306, 146, "#3a3f4a", 14, stroke="#6b7280", stroke_width=3)))
picture(SUMMARY % "hero_add_icon.png", icon("health-increase", "green", "round", size=72))
picture("KarthaneUI/switchcity_ui/switchcity_ui_lock_city.png", icon("padlock", "silver", "round", size=72))

TRENDS = {"up": ("up", CONFIRM), "down": ("down", DANGER), "steady": ("right", "#9aa3ad")}
for name, (direction, colour) in TRENDS.items():
    picture(f"KarthaneUI/resource_ui/resource_ui_trend_{name}.png", Drawing(32, 32, sign(direction, 16, 16, colour, 0.7)))

for level in range(1, 6):
    picture(f"KarthaneUI/battlecontrol_ui/defence_gold_icon_small_{level}.png", plate(icon(("arrow-cluster", "stone-tower", "spiked-fence", "catapult", "cannon")[level - 1], "stone"), "blue", 48))

flame = Drawing(24, 24, circle(12, 12, 11, glow("#ff9a30")))
particles("Images/Particles/huopeng1.plist", flame, rate=2, life=(1.6, 0.4), speed=(30, 8), startColor="#ff7a20", additive=True)
particles("Images/Particles/huopen.plist", flame, rate=12, life=(0.8, 0.2), speed=(40, 10), startColor="#ffd060", additive=True)

# The cities on the world's tiles, as their lists show them.
WORLD = "KarthaneUI/world_ui/%s.png"
CITIES = {
    "world_tile_city_player_lv1": ("house", "wood"), "world_tile_city_player_lv2": ("village", "wood"),
    "world_tile_city_player_lv3": ("castle", "stone"), "world_tile_city_player_lv4": ("castle", "silver"),
    "world_tile_city_player_lv5": ("castle", "gold"), "world_tile_city_county": ("tower-flag", "stone"),
    "world_tile_city_shire": ("tower-flag", "silver"), "world_little_city_province": ("crown", "silver"),
    "world_little_city_capital": ("crown", "gold"), "world_tile_city_npc": ("castle-ruins", "stone"),
    "world_tile_city_babarian": ("barbarian", "red"),
}
for name, (glyph, tint) in CITIES.items():
    picture(WORLD % name, Drawing(150, 110, ellipse(75, 88, 66, 18, "#6f8f3f"), icon(glyph, tint, size=96).centred(75, 52)))
picture("KarthaneUI/switchcity_ui/switchcity_ui_empty_city.png", Drawing(150, 110, ellipse(75, 88, 66, 18, "#b9a777", stroke=BRASS, stroke_width=2, stroke_dasharray="8 6")))
for number, colour in {1: mix(PAPER, BRASS, 0.1), 2: mix(PAPER, BRASS, 0.25)}.items():
    picture(f"KarthaneUI/nobility_ui/nobility_ui_need_back_{number}.png", Drawing(520, 42, rect(0, 0, 520, 42, colour, 6)))

# The list of the player's cities: the backs of a city's row and of the locked slot, and the tutorial's frame.
picture("KarthaneUI/world_ui/world_ui_light_bg.png", Drawing(690, 168, rect(2, 2, 686, 164, linear(PAPER, darker(PAPER, 0.08)), 14, stroke=BRASS, stroke_width=3)))
picture("KarthaneUI/switchcity_ui/switchcity_ui_lock_back.png", Drawing(690, 168, rect(2, 2, 686, 164, "#3a3f4a", 14, stroke="#6b7280", stroke_width=3)))
picture("KarthaneUI/guide_ui/guide_ui_arrow_rect.png", Drawing(72, 72, rect(4, 4, 64, 64, "none", 12, stroke=GOLD, stroke_width=6)))
