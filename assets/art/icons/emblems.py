"""Alliance emblems and menus, events and VIP levels; the top bar's rank badges and VIP lettering are the hud's."""

from art.theme.parts import *

UNION = "KarthaneUI/union_ui/"
EVENT = "KarthaneUI/event_ui/event_ui_"
VIP = "KarthaneUI/userinfo_ui/"
VIP_LEVELS = range(16)

# White, because the game tints them.
FLAG_EMBLEMS = """
    lion eagle-emblem wolf-head dragon-head bear-head stag-head boar griffin-symbol unicorn horse-head bull raven
    snake scorpion swan dolphin owl fox-head crown fleur-de-lys rose oak-leaf holy-oak wheat sun moon round-star
    flame lightning-trio crossed-swords crossed-axes trident bow-arrow warhammer mailed-fist visored-helm
    white-tower castle anchor key holy-grail crowned-skull
""".split()
# In a sheet of their own, so that a window that shows an alliance's flag does not keep the icons' atlas resident.
for number, name in enumerate(FLAG_EMBLEMS):
    sheet_picture("Images/flag_emblems.plist", f"{UNION}flagicon/union_io_flag_icon_{number}.png",
                  Drawing(96, 96, glyph(name, 48, 48, 86, WHITE, "#2a2a2a")))

pictures(icons(UNION + "union_ui_option_%s.png", """
    apply            scroll-quill
    invite           shaking-hands
    gift             present
    help             hand
    event            open-book
    relation         scales
    mail             envelope
    share            share
    change_flag      flying-flag
    intro            quill-ink
    change_position  stairs
    change_leader    crown
    exit             exit-door
    announce         trumpet-flag
""", tint="gold", frame="dark"))

pictures(icons(UNION + "union_ui_%s.png", """
    position_icon_0        round-shield    bronze
    position_icon_1        crown           gold
    position_icon_2        crenel-crown    silver
    position_icon_3        wizard-staff    purple
    position_icon_4        winged-sword    blue
    relation_icon_friend   shaking-hands   green
    relation_icon_neutral  scales          gold
    relation_icon_jostile  crossed-swords  red
""", frame="round", size=56))

pictures(icons(EVENT + "item_icon_%s.png", """
    3                  crossed-swords       silver
    4                  throne-king
    5                  castle
    6                  present              red
    8                  hammer-nails
    9                  visored-helm         silver
    10                 open-book            ivory
    11                 rally-the-troops
    12                 wheat                food
    14                 shaking-hands
    16                 anvil-impact         iron
    17                 cut-diamond          gem
    18                 love-letter          ivory
    19                 open-treasure-chest
    20                 beer-stein           food
    21                 dragon-head          red
    22                 sands-of-time
    23                 calendar             ivory
    nobility           crown
    force_rank         podium-winner
    war_prestige       swords-emblem
    easter_daily       easter-egg           green
    easter_world       rabbit               ivory
    share_and_receive  share
    olympic_2          laurels              green
    olympic_3          trade
    olympic_5          trophy-cup
    olympic_6          torch                orange
    olympic_7          sport-medal
""", tint="gold", frame="round", size=128))
pictures(icons(EVENT + "score_icon_%s.png", """
    gold   cut-diamond     gem
    kill   crossed-swords  red
    score  round-star      gold
""", size=48))
for name, colour in {"red": DANGER, "yellow": PREMIUM, "purpele": "#8a4fc4", "green": CONFIRM}.items():
    picture(f"{EVENT}item_top_{name}.png", ribbon(colour, 672))


def lettering(words, width, size, fill):
    return Drawing(width, size * 1.15, text(str(words), width / 2, size * 0.94, size, fill, "bold", OUTLINE))


for level in VIP_LEVELS:
    picture(f"{VIP}vip_number_{level}.png", lettering(level, 96, 72, gilt()))
    picture(f"{VIP}vip_small_number_{level}.png", lettering(level, 48, 34, gilt()))
