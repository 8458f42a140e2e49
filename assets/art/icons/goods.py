"""Goods, things, gift boxes and the shop's heaps of gold."""

from art.icons.plates import *
from art.theme.resources import coins, gem, ingots, logs, people, stone, wheat
from content.art import bitmap_font

GOODS = "KarthaneUI/goods_ui/goodicon/good_icon_%s.jpg"

pictures(plates(GOODS, """
    11      old-wagon           wood     green
    12      peace-dove          ivory    blue
    13      scroll-quill        ivory    green
    22      cycle               gem      blue
    24      compass             gold     green
    26      flying-flag         gold     blue
    27      quill-ink           gold     blue
    28      mailed-fist         gold     blue
    29      owl                 gold     blue
    30      oyster-pearl        ivory    green
    31      amber-mosquito      orange   green
    32      rupee               red      green
    33      emerald             green    blue
    34      topaz               gold     blue
    35      crystal-cluster     purple   blue
    36      saphir              blue     purple
    37      fire-gem            orange   purple
    38      cut-diamond         gem      purple
    41      locked-chest        wood     green
    42      locked-chest        silver   blue
    43      locked-chest        gold     purple
    50      card-exchange       ivory    green
    56      hammer-nails        gold     purple
    58      party-flags         red      blue
    59      village             ivory    blue
    63      wax-seal            ivory    blue
    67      notebook            ivory    grey    1m
    68      scroll-unfurled     ivory    green   5m
    69      scroll-unfurled     gold     blue    15m
    70      book-cover          gold     purple  1h
    71      whistle             silver   grey    1m
    72      drum                bronze   blue    15m
    73      wooden-sign         wood     blue
    74      quill               ivory    blue
    75      horse-head          ivory    purple  50%
    76      trumpet-flag        gold     purple  1h
    77      walking-boot        bronze   green   25%
    82      treasure-map        ivory    purple
    83      barrel              orange   green
    84      magic-portal        gem      orange
    117     ribbon-medal        silver   blue
    120     winged-shield       gold     orange
    124     star-medal          gold     orange
    131     transform           green    green
    132     transform           gold     purple
    150     camping-tent        ivory    blue
    160     crown               gold     blue    100
    161     crown               gold     purple  500
    162     crown               gold     orange  1000
    165     crown               gold     red     2500
    170     crown               gold     purple  1d
    171     crown               gold     orange  7d
    175     crown               gold     red     30d
    200     present             red      purple
    302     beer-stein          food     green
    401     flowers             red      blue
    506     ticket              gold     purple
    507     open-treasure-chest gold     orange
    508     key                 gold     blue
    517     treasure-map        gold     blue
    518     skeleton-key        silver   purple
    10001   present             red      purple
    40101   book-cover          red      blue
    40201   book-pile           green    blue
    40301   spell-book          gold     blue
    40401   white-book          ivory    blue
    40501   black-book          iron     blue
    999800  papers              ivory    green
    999801  papers              ivory    blue
    999802  papers              gold     purple
    999900  token               gold     purple
"""))
picture(GOODS % 0, plate(gem(), "orange"))
picture(GOODS % 20001, marked(plate(wheat(), "blue"), "5k"))
picture(GOODS % 57, plate(people(), "green"))
picture(GOODS % 611, marked(plate(coins(), "blue"), "5k"))
for gid, resource in enumerate((wheat, logs, stone, ingots), 612):
    picture(GOODS % gid, marked(plate(resource(), "green"), "20k"))

pictures(plates("KarthaneUI/%s.jpg", """
    lottery_ui/lottery_ui_lucky_item          clover        green   purple
    lottery_ui/special_lottery_ui_lucky_item  clover        gold    orange
    union_ui/union_ui_gift_wood_box           chest         wood    grey
    union_ui/union_ui_gift_brozen_box         chest         bronze  green
    union_ui/union_ui_gift_silver_box         chest         silver  blue
    union_ui/union_ui_gift_gold_box           chest         gold    purple
    union_ui/union_ui_gift_crystal_box        chest         gem     orange
"""))


def heap(rows):
    """A pyramid of gems, from the back to the front."""
    step = 150 / (rows + 1)
    places = [(80 + (i - row / 2) * step, 80 + (row - (rows - 1) / 2) * step * 0.7) for row in range(rows) for i in range(row + 1)]
    return Drawing(160, 160, circle(80, 80, 80, glow("#8fdcff", 0.5)), (gem().centred(x, y, step / 68) for x, y in places))


for number in range(5):
    picture(f"KarthaneUI/shop_ui/main_shop_ui_gold_{number}.png", heap(number + 1))

# The amounts written beside those heaps.
bitmap_font("KarthaneUI/font_ui/shop.fnt", 48)
