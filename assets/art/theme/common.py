"""The shared pictures that code names: all of KarthaneUI/common_ui/, and the resource icons of other folders."""

from art.theme.parts import *
from art.theme.resources import coins, framed, gem, ingots, logs, people, stone, wheat

PURPLE = "#8a4fc4"
SMALL = 48


def common(name, drawing):
    picture(f"KarthaneUI/common_ui/common_{name}", drawing, packed=name.endswith(".png"))


def marked(name, colour, size=SMALL):
    return Drawing(size, size, sign(name, size / 2, size / 2, colour, size / 44))


def switch(on):
    """An on/off switch whose label stands beside its knob."""
    ground = box(128, 52, linear(darker(CONFIRM), CONFIRM) if on else linear("#090d15", SLATE), BRASS, 26)
    return ground.with_shapes(disc(46, "#e8dcbc", BRASS).centred(102 if on else 26, 26))


def arrow(up):
    shape = polygon([(3, 5), (21, 5), (12, 19)], gilt(), stroke=OUTLINE, stroke_width=1.5)
    return Drawing(24, 24, group(shape, rotate=180 if up else 0, about=(12, 12)))


def opaque(drawing):
    """For JPEG, which has no clear corners."""
    return Drawing(drawing.width, drawing.height, rect(0, 0, drawing.width, drawing.height, DEEP), drawing)


# Resources
for name, drawing in {"gold": coins(), "food": wheat(), "wood": logs(), "rock": stone(), "iron": ingots(), "people": people()}.items():
    common(f"resource_{name}.png", drawing.resized(SMALL))
for name, drawing in {"silver": coins(), "food": wheat(), "wood": logs(), "stone": stone(), "iron": ingots()}.items():
    picture(f"KarthaneUI/resource_ui/resource_dlg_{name}_icon.png", drawing)
picture("KarthaneUI/resource_ui/resource_ui_icon_population_curr.png", people().resized(SMALL))
picture("KarthaneUI/resource_ui/resource_ui_icon_population_free.png", people(["#9aa3ad", "#9aa3ad", CONFIRM]).resized(SMALL))
picture("KarthaneUI/resource_ui/resource_dlg_iron_spin.jpg", opaque(icon("token", "gold", "purple")))
picture("KarthaneUI/world_ui/world_ui_pve_reward_gold.jpg", opaque(framed(gem(), "orange")))
picture("KarthaneUI/union_ui/union_gift_item_point.jpg", opaque(icon("shaking-hands", "gold", "blue")))
picture("KarthaneUI/setting_ui/setting_ui_bind_gold.png", gem())
picture("theme/gem.png", gem().resized(SMALL))
common("icon_buy_now.png", gem().resized(SMALL))

pictures(icons("KarthaneUI/%s.png", """
    common_ui/common_resource_need_building    castle           wood
    common_ui/common_resource_need_tech        spell-book       blue
    common_ui/common_resource_need_paper       scroll-unfurled  ivory
    common_ui/common_resource_wall_space       brick-wall       stone
    common_ui/common_resource_prestige         laurel-crown     gold
    common_ui/common_ui_lock                   padlock          gold
    main_ui/main_ui_upgrade_prestige           laurel-crown     gold
    resource_ui/resource_ui_icon_happiness     hearts           red
    resource_ui/resource_ui_icon_complaint     fist             orange
""", size=SMALL))
pictures(icons("theme/%s.png", """
    clock  hourglass       gold
    power  crossed-swords  gold
    star   round-star      gold
""", size=SMALL))
common("ui_icon_exp.png", Drawing(96, 96, star(48, 51, 47, gilt(), inner=0.58, stroke=OUTLINE, stroke_width=2.5), text("XP", 48, 62, 30, WHITE, "bold", OUTLINE)))

for name, colour in {"light": "#e0c899", "dark": BRASS}.items():
    common(f"scroll_flower_{name}.png", flourish(colour))

# Signs
common("icon_valid.png", marked("tick", "#4fc247"))
common("icon_invalid.png", marked("close", "#e5483c"))
common("ui_sort_icon_up.png", arrow(up=True))
common("ui_sort_icon_down.png", arrow(up=False))
common("badge_back.png", disc(36, "#d2352a"))
for direction in ("left", "right", "up", "down"):
    picture(f"theme/arrow_{direction}.png", marked(direction, "#f0c550"))

# Buttons. All stretch with the theme's slice of 18.
common("back_button.png", sign_button("back", NEUTRAL, 72))
common("ui_button_back_to_main.png", button(NEUTRAL, 72, 72).with_shapes(icon("house", size=48).centred(36, 34)))
common("ui_btn_back_upper.png", button(NEUTRAL, 140, 64))
common("ui_add_btn.png", sign_button("plus", CONFIRM, round=True))
common("ui_info_button.png", sign_button("info", NEUTRAL, round=True))
common("ui_notice.png", sign_button("info", PREMIUM, round=True))
common("ui_check_on.png", switch(on=True))
common("ui_check_off.png", switch(on=False))
for name, colour in {"blue": NEUTRAL, "green": CONFIRM, "orange": PREMIUM, "purple": PURPLE}.items():
    common(f"ui_button_scale9_{name}.png", button(colour))
for name, colour in {"green": CONFIRM, "purple": PURPLE}.items():
    common(f"ui_button_mid_{name}.png", button(colour, 200, 72))
for name, colour in {"green": CONFIRM, "red": DANGER}.items():
    common(f"ui_button_small_{name}.png", button(colour, 168, 64))
for name, colour in {"blue": NEUTRAL, "green": CONFIRM}.items():
    common(f"ui_dialog_button_{name}.png", button(colour, 220, 76))

# Tabs
for count in (2, 3, 4):
    common(f"dialog_tab{count}_btn_normal.png", tab(False, 696 // count - 4))
    common(f"dialog_tab{count}_btn_select.png", tab(True, 696 // count - 4))
for name, count in {"two": 2, "three": 3}.items():
    common(f"ui_tab_secondary_{name}.png", tab(False, 672 // count - 4, 64))
    common(f"ui_tab_secondary_{name}_on.png", button(NEUTRAL, 672 // count - 4, 64, 12))

# Grounds, which code tiles downwards
for name, colour in {"back": PAPER, "back_deep": NIGHT, "back_black": DEEP}.items():
    common(f"ui_{name}.jpg", Drawing(720, 256, rect(0, 0, 720, 256, colour), vignette(720, 256)))
common("ui_main_title_back.png", Drawing(720, 98, band(720, 98), rule(720, 95)))
common("ui_dialog_end_separate.png", Drawing(720, 6, rule(720, 3)))
common("redline_sep.png", Drawing(672, 2, rect(0, 0, 672, 2, fading_line(BRASS))))
common("ui_scrollview_sider.png", Drawing(14, 40, rect(0, 0, 14, 40, "#a98c4a", 3, opacity=0.85)))
