"""The queue panel: its category keys, the bars of marches and gatherings, and the speed-up dialog's pictures."""

from art.theme.parts import *

KEY = 76
ICON = 44

picture("KarthaneUI/main_ui/main_ui_btn_bottom.png", tab(False, KEY, KEY - 8))
picture("KarthaneUI/main_ui/main_ui_btn_bottom_pressed.png", tab(True, KEY, KEY - 8))
picture("KarthaneUI/main_ui/main_ui_bottom_progress_bar.png", bar(BAR_COLOURS["gold"]))
picture("KarthaneUI/main_ui/main_ui_bottom_progress_bar2.png", bar(BAR_COLOURS["blue"]))

pictures(icons("hud/queues/%s.png", """
    troop     knight-banner    ivory
    train     crossed-swords   ivory
    research  open-book        ivory
    build     claw-hammer      ivory
""", frame="none", size=ICON))

# One for each kind of row, in a round frame.
pictures(icons("hud/queues/row_%s.png", """
    building  claw-hammer                  gold
    research  open-book                    blue
    barrack   crossed-swords               silver
    defence   watchtower                   stone
    wounded   bandage-roll                 ivory
    escape    tattered-banner              red
    troop     cloaked-figure-on-horseback  gold
""", frame="round", size=56))

picture("hud/queues/fold.png", dark_panel(KEY - 8, KEY - 8))
picture("hud/queues/arrow.png", Drawing(40, 40, sign("down", 20, 20, GOLD)))
picture("hud/queues/row.png", dark_panel(64, 64, opacity=0.88))
picture("hud/queues/clock.png", icon("empty-hourglass", "gold", size=36))
picture("hud/queues/queue.png", icon("3d-hammer", "gold", "round", size=72))
