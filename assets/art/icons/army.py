"""Soldiers, defences, technologies and stratagems."""

from art.icons.plates import *

# By kind: the glyph, its tint, and the ground of its arm (helpers, foot, horse, engines).
SOLDIERS = [
    ("miner", "ivory", "grey"),
    ("farmer", "ivory", "green"),
    ("cloaked-figure-on-horseback", "ivory", "grey"),
    ("pikeman", "silver", "green"),
    ("swordman", "silver", "green"),
    ("bowman", "ivory", "green"),
    ("cavalry", "ivory", "blue"),
    ("mounted-knight", "silver", "blue"),
    ("old-wagon", "wood", "grey"),
    ("ballista", "food", "red"),
    ("siege-ram", "food", "red"),
    ("catapult", "food", "red"),
]
DEFENCES = [("wolf-trap", "iron"), ("stakes-fence", "wood"), ("guarded-tower", "ivory"), ("log", "wood"), ("falling-rocks", "stone")]
TASK_REWARD = "Images/Icons/taskicon/task_reward_icon_"
# The soldiers' faces have a sheet of their own: the windows that show them (the barracks', the school's, the
# embassy's) need none of the rest of the icons' atlas, which would keep some 16 MB resident for them.
FACES = "Images/soldier_faces.plist"

for kind, look in enumerate(SOLDIERS, 1):
    sheet_picture(FACES, f"KarthaneUI/barrack_ui/army_{kind}_big.png", icon(*look, size=200))
    sheet_picture(FACES, f"KarthaneUI/school_ui/soldier_icon_small_{kind}.png", icon(*look))
    picture(f"{TASK_REWARD}3_{kind}.png", icon(*look))

for kind, look in enumerate(DEFENCES, 1):
    picture(f"KarthaneUI/barrack_ui/defence_{kind}_big.jpg", plate(icon(*look), "grey", 200))
    picture(f"{TASK_REWARD}4_{kind}.jpg", plate(icon(*look), "grey"))
picture("KarthaneUI/barrack_ui/defence_wall_big.jpg", plate(icon("stone-wall", "stone"), "grey", 200))

pictures(plates("KarthaneUI/college_ui/college_ui_icon_%s.jpg", """
    1        plow               food    green
    2        axe-in-stump       wood    green
    3        stone-crafting     stone   green
    4        melting-metal      orange  green
    5        gears              bronze  blue
    6        knight-banner      gold    red
    7        spyglass           bronze  blue
    8        target-dummy       food    red
    9        crossed-swords     silver  red
    10       breastplate        silver  red
    11       knapsack           wood    blue
    12       boots              bronze  blue
    13       horseshoe          silver  blue
    14       bow-arrow          wood    red
    15       barrel             wood    green
    16       healing            ivory   red
    17       crane              food    green
    18       defensive-wall     stone   purple
    19       hammer-nails       silver  purple
    20       swap-bag           gold    purple
    default  open-book          ivory   grey
"""))

pictures(plates("KarthaneUI/buffer_ui/trick_ui_trick_icon_%s.jpg", """
    1        sprint             ivory   blue
    2        hooded-figure      ivory   blue
    3        hidden             ivory   blue
    4        drama-masks        gold    blue
    5        crossed-chains     iron    blue
    6        conversation       ivory   purple
    7        poison-bottle      green   purple
    8        burning-embers     orange  purple
    9        cloak-dagger       ivory   purple
    10       backward-time      ivory   green
    11       caltrops           iron    red
    12       fog                silver  red
    13       wingfoot           gold    green
    default  chess-knight       ivory   grey
"""))
