"""Equipment, materials and hero skills."""

from art.icons.plates import *
from content.art.icons import rim_of

FORGE = "KarthaneUI/blacksmith_ui/"

# By part: helmet, armour, shoes, accessory, weapon, horse. Each row is one group, which is also a suit.
GROUPS = [
    ("bronze", "wolf-head", "light-helm leather-armor leather-boot ring gladius horse-head"),
    ("silver", "lion", "visored-helm chest-armor metal-boot gem-pendant broadsword horse-head"),
    ("gold", "dragon-head", "crested-helmet layered-armor greaves gem-necklace winged-sword pegasus"),
]
for group_id, (tint, emblem, pieces) in enumerate(GROUPS, 1):
    picture(f"{FORGE}equipment_suit_icon_{group_id}.png", icon(emblem, tint, "round", SIDE))
    for part_id, name in enumerate(pieces.split(), 1):
        picture(f"{FORGE}equipment_icon_{part_id}_{group_id}.jpg", plate(icon(name, tint), "grey"))

for number, quality in enumerate(("grey", "green", "blue", "purple", "orange"), 1):
    picture(f"{FORGE}equipment_color_{number}.png", Drawing(140, 140, rim_of(140, QUALITIES[quality], 9)))
    picture(f"{FORGE}equipment_color_small_{number}.png", Drawing(96, 96, rim_of(96, QUALITIES[quality], 6)))

pictures(plates(FORGE + "%s.jpg", """
    equipment_icon_default         battle-gear     silver  grey
    blacksmith_ui_stuff_default    ore             stone   grey
    blacksmith_ui_stuff_special    crystal-shine   gem     purple
    blacksmith_ui_stuff_1          metal-bar       iron    grey
    blacksmith_ui_stuff_2          animal-hide     bronze  grey
    blacksmith_ui_stuff_3          rolled-cloth    ivory   grey
    blacksmith_ui_stuff_4          wood-beam       wood    grey
    blacksmith_ui_stuff_5          feather         ivory   grey
    blacksmith_ui_stuff_6          crystal-growth  purple  grey
"""))

pictures(plates("KarthaneUI/recruit_ui/hero_skill_icon/hero_skill_icon_%s.jpg", """
    101001  sword-brandish   silver  red
    102001  bordered-shield  silver  red
    103001  striking-arrows  ivory   red
    104001  heart-armor      ivory   red
    105001  run              ivory   red
    107001  saber-slash      gold    red
    108001  shield-bash      gold    red
    109001  sword-clash      gold    red
    110001  arrow-cluster    gold    red
    111001  shield-reflect   gold    red
    112001  swords-power     gold    red
    113001  fire-shield      orange  red
    114001  hunting-horn     gold    red
    205001  coins-pile       gold    green
    206001  castle           stone   green
    207001  cornucopia       food    green
    301001  wingfoot         ivory   blue
    302001  old-wagon        wood    blue
    303001  knapsack         wood    blue
    304001  rally-the-troops ivory   blue
    305001  sliced-bread     food    blue
    800001  star-swirl       gold    purple
"""))

pictures(icons("KarthaneUI/recruit_ui/recruithall_ui_hero_state_%s.png", """
    chief    crown     gold
    capture  manacles  red
""", frame="round", size=56))

SALE = "KarthaneUI/one_year_sale_hero_ui/one_year_"
for index in range(13):
    medal = icon("laurels", "gold", "round", 120)
    picture(f"{SALE}hero_medal_{index}.png", medal.with_shapes(text(str(index), 60, 68, 30, CREAM, "bold", OUTLINE)))
    for name, colour in {"time": CREAM, "time_buy": "#8fe07a"}.items():
        picture(f"{SALE}{name}_{index}.png", Drawing(140, 40, text(f"Month {index}", 70, 29, 26, colour, "title", OUTLINE)))
