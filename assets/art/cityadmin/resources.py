"""The city's resource screens: the tabs, the production buffs and the goods that boost production."""

from art.icons.plates import plate, plates
from art.theme.parts import *
from art.theme.resources import coins, ingots, logs, stone, wheat

GOODS = "KarthaneUI/goods_ui/goodicon/good_icon_%s.jpg"


def opaque(drawing):
    """For JPEG, which has no clear corners."""
    return Drawing(drawing.width, drawing.height, rect(0, 0, drawing.width, drawing.height, DEEP), drawing)


for name, selected in {"normal": False, "pressed": True}.items():
    picture(f"KarthaneUI/resource_ui/resource_dlg_btn_tab_{name}.jpg", opaque(tab(selected, 136, 108)))

picture("KarthaneUI/chat_ui/chat_ui_back.jpg", Drawing(720, 256, rect(0, 0, 720, 256, PAPER)))
picture("KarthaneUI/main_ui/main_ui_bottom_up_part.png", Drawing(720, 12, rect(0, 0, 720, 12, linear(BRASS, darker(BRASS)))))

# The production buffs: 1 to 4 the four resources, 5 and 6 the army, 7 silver.
BOOSTED = {1: wheat, 2: logs, 3: stone, 4: ingots, 7: coins}
for number, resource in BOOSTED.items():
    picture(f"KarthaneUI/buffer_ui/buffer_icon_subtype_{number}.jpg", plate(resource(), "orange"))
pictures(plates("KarthaneUI/buffer_ui/buffer_icon_subtype_%s.jpg", """
    5  crossed-swords  silver  orange
    6  shield          silver  orange
"""))

# The goods that boost production, by the resource they boost.
for gid, resource in zip(range(601, 606), (coins, wheat, logs, stone, ingots)):
    picture(GOODS % gid, plate(resource(), "purple"))

# The table of levels: the stripe, the current level, and the looks a city takes as it grows.
picture("KarthaneUI/mail_ui/mail_ui_attach_top_banner.png", Drawing(600, 60, rect(0, 0, 600, 60, mix(PAPER, BRASS, 0.18))))
picture("KarthaneUI/main_ui/building_level_detail.png", Drawing(600, 60, rect(0, 0, 600, 60, mix(PAPER, CONFIRM, 0.35))))
pictures(icons("KarthaneUI/world_ui/world_ui_city_icon_%s.png", """
    littlecity    house          wood
    shirecounty   village        stone
    province      castle         silver
    capital       crown          gold
""", size=40))
