"""The task list: the icons of the task groups and the small badges that hint at a task's best reward."""

from art.theme.parts import *

pictures(icons("KarthaneUI/task_ui/task_ui_group_icon_%s.png", """
    0         castle          gold
    1         crossed-swords  red
    2         coins           orange
    3         checklist       blue
    4         open-chest      green
    complete  check-mark      gold
""", size=48))

pictures(icons("KarthaneUI/task_ui/task_ui_reward_preview_%s.png", """
    box   open-treasure-chest  gold
    gold  coins-pile           orange
    good  chest                blue
""", size=44))

# The five levels of a donation task.
pictures(icons("KarthaneUI/task_ui/task_donation_lvl%s.png", """
    1  wooden-crate      green
    2  locked-chest      blue
    3  chest             orange
    4  open-treasure-chest  red
    5  crown             gold
""", size=64))
